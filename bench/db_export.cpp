// The SQLite export of a generated year's store.
//   BM_ExportAgainstPlainInserts   in every round, the order alternating, a full export into a
//                                  fresh database file next to a plain program that reads the
//                                  same files, turns them into the same rows and inserts them
//                                  with one prepared statement a table in one transaction (no
//                                  state table, no file ids, no batches): ratio plain time /
//                                  export time; the database's size
//   BM_IncrementalAfterOneRaceDay  the store as a setup left it before the year's last race day,
//                                  exported; then that day's update filed (its races, the week's
//                                  changes of the masters) and exported again: the files read,
//                                  and the time next to a full export of the same store
// Environment: see bench_support.h (HOOFLINE_BENCH_DAYS to measure fewer race days).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "bench_support.h"
#include "db/database.h"
#include "db/sql_text.h"
#include "db/store_export.h"
#include "db/store_files_walk.h"
#include "feed_split.h"
#include "jvgen/filed_store.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

fs::path gScratch;

struct Season {
    fs::path scratch;
    StoreRoots roots;     // the store before the last race day
    fs::path lastDay;     // the feed of the last race day's update
    std::string lastDate; // yyyymmdd
    std::int64_t storeFiles = 0;
};

Season& season()
{
    static Season s = [] {
        Season s;
        s.scratch = bench::scratchFolder("hoofline-db-bench-");
        gScratch = s.scratch;
        const fs::path feed = bench::seasonFeed(s.scratch).folder;
        // The last race day: the latest data date of the payout files (characters 5 to 12).
        for (const auto& e : fs::directory_iterator(feed / "RACE")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("HR", 0) == 0 && name.size() >= 26)
                s.lastDate = std::max(s.lastDate, name.substr(4, 8));
        }
        if (s.lastDate.empty())
            throw std::runtime_error("no race file in the feed");
        testing::splitFeed(feed, s.lastDate + "000000", "99999999999999", s.scratch / "before", s.scratch / "after");
        s.lastDay = s.scratch / "after";
        s.roots = jvgen::storeRootsUnder(s.scratch / "store");
        jvgen::fileFeedIntoStore(s.scratch / "before", s.roots);
        std::vector<db::StoreFile> files;
        std::string error;
        if (!db::walkStoreFiles(s.roots, files, error))
            throw std::runtime_error(error);
        s.storeFiles = std::int64_t(files.size());
        return s;
    }();
    return s;
}

db::ExportResult exportInto(const StoreRoots& roots, const fs::path& file, bool full = false)
{
    db::DbStatus status;
    auto database = db::openSqlite(file.string(), status);
    db::ExportResult result;
    db::ExportOptions options;
    options.full = full;
    if (status)
        status = db::exportStore(roots, *database, options, result);
    if (!status)
        throw std::runtime_error("export failed: " + status.error);
    return result;
}

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The plain program: the same rows, one prepared INSERT a table, one transaction.
class PlainInserts : public db::RowSink {
public:
    explicit PlainInserts(const fs::path& file)
    {
        check(sqlite3_open(file.c_str(), &db_), db_, "open");
        std::string sql = "BEGIN;";
        for (const db::Table& table : db::tables())
            sql += db::createTableSql(table, db::SqlDialect::Sqlite) + ";";
        check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), db_, "create");
    }
    ~PlainInserts() override
    {
        for (auto& [table, s] : inserts_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    void row(const db::Table& table, std::vector<db::Value>&& values) override
    {
        sqlite3_stmt*& s = inserts_[&table];
        if (!s)
            check(sqlite3_prepare_v2(db_, db::insertSql(table, "INSERT OR REPLACE INTO ").c_str(), -1, &s, nullptr),
                  db_, "prepare");
        int i = 1;
        for (const db::Value& v : values) {
            if (const auto* n = std::get_if<std::int64_t>(&v))
                sqlite3_bind_int64(s, i, *n);
            else if (const auto* d = std::get_if<double>(&v))
                sqlite3_bind_double(s, i, *d);
            else if (const auto* t = std::get_if<std::string>(&v))
                sqlite3_bind_text(s, i, t->data(), int(t->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(s, i);
            ++i;
        }
        sqlite3_bind_int64(s, i, 0); // the file_id column the tables have
        check(sqlite3_step(s), db_, "insert");
        sqlite3_reset(s);
        ++rows;
    }
    void commit() { check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), db_, "commit"); }
    std::int64_t rows = 0;

private:
    sqlite3* db_ = nullptr;
    std::map<const db::Table*, sqlite3_stmt*> inserts_;
};

std::int64_t plainInsertsInto(const StoreRoots& roots, const fs::path& file)
{
    PlainInserts plain(file);
    std::vector<db::StoreFile> files;
    std::string error;
    if (!db::walkStoreFiles(roots, files, error))
        throw std::runtime_error(error);
    WholeFileReader reader;
    for (const db::StoreFile& f : files) {
        std::string_view bytes;
        if (reader.read(f.fullPath.c_str(), bytes) != 0)
            continue;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
            db::RecordFault fault;
            db::rowsOfRecord(bytes.substr(at, end - at), plain, fault);
            at = end + 2;
        }
    }
    plain.commit();
    return plain.rows;
}

std::int64_t databaseBytes(const fs::path& file)
{
    std::error_code ec;
    std::int64_t size = std::int64_t(fs::file_size(file, ec));
    const auto wal = fs::file_size(file.string() + "-wal", ec);
    return size + (ec ? 0 : std::int64_t(wal));
}

void BM_ExportAgainstPlainInserts(benchmark::State& state)
{
    Season& s = season();
    std::int64_t rows = 0, plainRows = 0, bytes = 0;
    int run = 0;
    bench::compareInRounds(
        state,
        {"plain",
         [&](const fs::path& folder) {
             fs::create_directories(folder);
             plainRows = plainInsertsInto(s.roots, folder / "plain.db");
         }},
        {"export",
         [&](const fs::path& folder) {
             fs::create_directories(folder);
             rows = exportInto(s.roots, folder / "Hoofline.db").rowsWritten;
             bytes = databaseBytes(folder / "Hoofline.db");
         }},
        false, [&](const std::string& name) { return s.scratch / (name + std::to_string(++run)); }, false);
    state.counters["files"] = double(s.storeFiles);
    state.counters["rows"] = double(rows);
    state.counters["plain_rows"] = double(plainRows);
    state.counters["db_MB"] = double(bytes) / 1e6;
    std::printf("store: %lld files; export: %lld rows (plain: %lld); database %.1f MB\n", (long long)s.storeFiles,
                (long long)rows, (long long)plainRows, double(bytes) / 1e6);
}
BENCHMARK(BM_ExportAgainstPlainInserts)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_IncrementalAfterOneRaceDay(benchmark::State& state)
{
    Season& s = season();
    for (auto _ : state) {
        const fs::path file = s.scratch / "incremental.db";
        fs::remove(file);
        exportInto(s.roots, file);
        jvgen::fileFeedIntoStore(s.lastDay, s.roots);
        auto start = std::chrono::steady_clock::now();
        const db::ExportResult update = exportInto(s.roots, file);
        const double incremental = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        const db::ExportResult full = exportInto(s.roots, s.scratch / "after-full.db", true);
        const double fullSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["files_read"] = double(update.filesExported);
        state.counters["files_removed"] = double(update.filesRemoved);
        state.counters["files"] = double(full.filesExported);
        state.counters["incremental_s"] = incremental;
        state.counters["full_s"] = fullSeconds;
        state.counters["incremental/full"] = incremental / fullSeconds;
        std::printf("race day %s: %lld of %lld files read, %lld removed, %lld rows; %.2f s against a full export's "
                    "%.2f s (%.1f %%)\n",
                    s.lastDate.c_str(), (long long)update.filesExported, (long long)full.filesExported,
                    (long long)update.filesRemoved, (long long)update.rowsWritten, incremental, fullSeconds,
                    100 * incremental / fullSeconds);
    }
}
// Last: it files the race day into the store the other benchmark reads.
BENCHMARK(BM_IncrementalAfterOneRaceDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (!gScratch.empty())
        fs::remove_all(gScratch, ec);
    return 0;
}
