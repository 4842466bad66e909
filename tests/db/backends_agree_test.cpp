// The two back ends hold the same rows: a generated store exported into SQLite and into
// PostgreSQL gives equal sorted dumps of every table, after a full export, after an
// incremental one that follows changed and removed store files, and after exports to
// PostgreSQL killed at any point and run again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "db/db_dump.h"
#include "db/store_export.h"
#include "db/store_files_walk.h"
#include "pg_fixture.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline::db {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::TempFolder;

// A store of a few generated race days, filed by the command line's setup.
class GeneratedStore {
public:
    GeneratedStore()
    {
        fs::create_directories(sandbox.path() / "home");
        roots.paths = {(sandbox / "store/RACE").string() + "/", (sandbox / "store/MASTER").string() + "/",
                       (sandbox / "store/ODDS").string() + "/"};
        std::ofstream ini(sandbox / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << roots.race() << "\r\nUmaDir=" << roots.master()
            << "\r\nOdzDir=" << roots.flash() << "\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=1\r\n";
        ini.close();
        const CliRun gen = runCli(sandbox.path(), {"gen", "--out", (sandbox / "feed").string(), "--from", "2024",
                                                   "--days", "2", "--today", "20240301", "--seed", "5"});
        EXPECT_EQ(gen.status, 0) << gen.err;
        const CliRun setup = runCli(sandbox.path(), {"--feed", (sandbox / "feed").string(), "setup"});
        EXPECT_EQ(setup.status, 0) << setup.err;
    }

    // The store files the exporter takes, in its order.
    std::vector<fs::path> files() const
    {
        std::vector<StoreFile> found;
        std::string error;
        EXPECT_TRUE(walkStoreFiles(roots, found, error)) << error;
        std::vector<fs::path> out;
        for (const StoreFile& file : found)
            out.push_back(file.fullPath);
        return out;
    }

    TempFolder sandbox{"db-agree"};
    StoreRoots roots;
};

std::string dumpOf(Database& database)
{
    std::string dump;
    const DbStatus status = dumpDatabase(database, dump);
    EXPECT_TRUE(status) << status.error;
    return dump;
}

// Equal dumps, or the first line where they part.
void expectSameDump(const std::string& expected, const std::string& actual, const std::string& what)
{
    if (expected == actual)
        return;
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    ADD_FAILURE() << what << ": the dumps part at\n  " << expected.substr(from, expected.find('\n', from) - from)
                  << "\n  " << actual.substr(from, actual.find('\n', from) - from);
}

ExportResult exportInto(const StoreRoots& roots, Database& database, bool full)
{
    ExportOptions options;
    options.full = full;
    ExportResult result;
    const DbStatus status = exportStore(roots, database, options, result);
    EXPECT_TRUE(status) << status.error;
    return result;
}

class BackendsAgree : public testing::PostgresTest {};

TEST_F(BackendsAgree, aGeneratedStoreGivesTheSameRowsInSqliteAndPostgresFullAndIncremental)
{
    GeneratedStore store;
    ASSERT_FALSE(HasFailure());
    DbStatus status;
    auto sqlite = openSqlite((store.sandbox / "Hoofline.db").string(), status);
    ASSERT_TRUE(sqlite) << status.error;
    auto postgres = openPostgres(conninfo(), status);
    ASSERT_TRUE(postgres) << status.error;

    const ExportResult inSqlite = exportInto(store.roots, *sqlite, true);
    const ExportResult inPostgres = exportInto(store.roots, *postgres, true);
    EXPECT_EQ(inPostgres.filesExported, inSqlite.filesExported);
    EXPECT_EQ(inPostgres.rowsWritten, inSqlite.rowsWritten);
    const std::string dump = dumpOf(*sqlite);
    expectSameDump(dump, dumpOf(*postgres), "full export");

    // The comparison means something only when the store's kinds gave rows.
    std::vector<std::pair<std::string, std::int64_t>> counts;
    ASSERT_TRUE(postgres->tableCounts(counts));
    int filled = 0;
    for (const auto& [name, rows] : counts)
        filled += rows > 0;
    EXPECT_GE(filled, 20) << "tables with rows";
    EXPECT_GT(inSqlite.rowsWritten, 1000);

    // One file removed, one cut short (its last records gone), one written again unchanged:
    // both back ends follow the store the same way.
    const std::vector<fs::path> files = store.files();
    ASSERT_GE(files.size(), 3u);
    fs::remove(files[0]);
    const std::string bytes = testing::readBytes(files[1]);
    testing::writeBytes(files[1], bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2));
    testing::writeBytes(files[2], testing::readBytes(files[2]));
    const ExportResult again = exportInto(store.roots, *postgres, false);
    EXPECT_EQ(again.filesRemoved, 1);
    EXPECT_EQ(again.filesExported, 2);
    exportInto(store.roots, *sqlite, false);
    const std::string changed = dumpOf(*sqlite);
    EXPECT_NE(changed, dump);
    expectSameDump(changed, dumpOf(*postgres), "incremental export");

    // And an incremental export equals a full one.
    auto fresh = openPostgres(cluster().freshDatabase(), status);
    ASSERT_TRUE(fresh) << status.error;
    exportInto(store.roots, *fresh, true);
    expectSameDump(changed, dumpOf(*fresh), "full export of the changed store");
}

TEST_F(BackendsAgree, anExportToPostgresKilledAnywhereCompletesOnTheNextRun)
{
    GeneratedStore store;
    ASSERT_FALSE(HasFailure());
    DbStatus status;
    auto reference = openPostgres(cluster().freshDatabase(), status);
    ASSERT_TRUE(reference) << status.error;
    exportInto(store.roots, *reference, true);
    const std::string expected = dumpOf(*reference);

    // The command line as a user runs it, killed after a growing while; each run goes on from
    // what the one before it left.
    const std::vector<std::string> args{"db", "export", "--postgres", conninfo()};
    const auto started = std::chrono::steady_clock::now();
    const CliRun whole = runCli(store.sandbox.path(), args);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const auto wholeTime = std::chrono::steady_clock::now() - started;
    auto byCommand = openPostgres(conninfo(), status);
    ASSERT_TRUE(byCommand) << status.error;
    expectSameDump(expected, dumpOf(*byCommand), "export by the command line");

    const std::string killedConninfo = cluster().freshDatabase();
    auto killed = openPostgres(killedConninfo, status);
    ASSERT_TRUE(killed) << status.error;
    int cut = 0;
    for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(wholeTime * share);
        testing::CliOptions options;
        options.whileOutputHeld = [delay](pid_t pid) {
            std::this_thread::sleep_for(delay);
            ::kill(pid, SIGKILL);
        };
        const CliRun run = runCli(store.sandbox.path(), {"db", "export", "--postgres", killedConninfo}, options);
        cut += run.signal == SIGKILL;
    }
    EXPECT_GT(cut, 0) << "no run was cut short";
    const CliRun last = runCli(store.sandbox.path(), {"db", "export", "--postgres", killedConninfo});
    ASSERT_EQ(last.status, 0) << last.err;
    expectSameDump(expected, dumpOf(*killed), "export killed and run again");
}

} // namespace
} // namespace hoofline::db
