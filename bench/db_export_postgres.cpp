// The PostgreSQL export of a generated year's store, into a throwaway server of its own (a
// cluster in a temporary folder, a Unix socket only; see tests/support/pg_cluster.h).
//   BM_PostgresFullExport   a full export into a fresh database: the rows sent with COPY per
//                           second (rows_per_s), the files, the rows, the database's size
//   BM_SqliteFullExport     the same store into a fresh SQLite file, in the same run, to set
//                           the two side by side
// Environment: see bench_support.h (HOOFLINE_BENCH_DAYS to measure fewer race days).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench_support.h"
#include "db/database.h"
#include "db/store_export.h"
#include "jvgen/filed_store.h"
#include "support/pg_cluster.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

// The store both benchmarks export: the whole generated season filed under scratch/store, with no
// split before a last race day.
struct Season {
    fs::path scratch;
    StoreRoots roots;
};

// Built once, on first call, through a function-local static. Each benchmark calls it before its
// loop, so generating and filing the season stay out of the timed iterations.
Season& season()
{
    static Season s = [] {
        Season s;
        s.scratch = bench::scratchFolder("hoofline-pg-bench-");
        const fs::path feed = bench::seasonFeed(s.scratch).folder;
        s.roots = jvgen::storeRootsUnder(s.scratch / "store");
        jvgen::fileFeedIntoStore(feed, s.roots);
        return s;
    }();
    return s;
}

// One cluster for the whole process, made on first call. Every call checks running() and throws
// with the cluster's problem text when no server runs, which ends the calling benchmark.
testing::PgCluster& cluster()
{
    static testing::PgCluster c;
    if (!c.running())
        throw std::runtime_error("no PostgreSQL server: " + c.problem());
    return c;
}

// Opens a connection of its own to ask the server for the current database's size. It gives -1
// when the query does not return rows.
std::int64_t databaseBytes(const std::string& conninfo)
{
    PGconn* connection = PQconnectdb(conninfo.c_str());
    PGresult* result = PQexec(connection, "SELECT pg_database_size(current_database())");
    const std::int64_t bytes =
        PQresultStatus(result) == PGRES_TUPLES_OK ? std::stoll(PQgetvalue(result, 0, 0)) : std::int64_t{-1};
    PQclear(result);
    PQfinish(connection);
    return bytes;
}

// Both benchmarks go through here with options.full set, so the PostgreSQL and SQLite numbers come
// from the same kind of export.
db::ExportResult fullExport(db::Database& database)
{
    db::ExportOptions options;
    options.full = true;
    db::ExportResult result;
    if (const db::DbStatus status = db::exportStore(season().roots, database, options, result); !status)
        throw std::runtime_error("export failed: " + status.error);
    return result;
}

void BM_PostgresFullExport(benchmark::State& state)
{
    season();
    std::int64_t rows = 0, files = 0, bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        // Making a fresh database and connecting to it stay outside the library's timer. The
        // steady_clock pair below times the export alone.
        state.PauseTiming();
        const std::string conninfo = cluster().freshDatabase();
        db::DbStatus status;
        auto database = db::openPostgres(conninfo, status);
        if (!database)
            throw std::runtime_error(status.error);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const db::ExportResult result = fullExport(*database);
        // Summed over the iterations for rows_per_s: 2 iterations of 5,000,000 rows taking 40 s in
        // all give 10,000,000 / 40 = 250,000 rows a second.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        rows = result.rowsWritten;
        files = result.filesExported;
        // Measured with the timer paused, over a connection of its own.
        bytes = databaseBytes(conninfo);
        state.ResumeTiming();
    }
    state.counters["files"] = double(files);
    state.counters["rows"] = double(rows);
    state.counters["rows_per_s"] = double(rows) * double(state.iterations()) / seconds;
    state.counters["db_MB"] = double(bytes) / 1e6;
}

void BM_SqliteFullExport(benchmark::State& state)
{
    season();
    std::int64_t rows = 0;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new file for each iteration (run1.db, run2.db), so no export finds the tables of an
        // earlier one.
        const fs::path file = season().scratch / ("run" + std::to_string(++run) + ".db");
        db::DbStatus status;
        auto database = db::openSqlite(file.string(), status);
        if (!database)
            throw std::runtime_error(status.error);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        rows = fullExport(*database).rowsWritten;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // The database is closed before its file and its -wal and -shm side files are removed.
        database.reset();
        std::error_code ec;
        fs::remove(file, ec);
        fs::remove(file.string() + "-wal", ec);
        fs::remove(file.string() + "-shm", ec);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.counters["rows_per_s"] = double(rows) * double(state.iterations()) / seconds;
}

} // namespace

BENCHMARK(BM_PostgresFullExport)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SqliteFullExport)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // season() here builds the season first if no benchmark called it, for example when a filter
    // selected none.
    fs::remove_all(season().scratch, ec);
    return 0;
}
