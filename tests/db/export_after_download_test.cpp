// With [Database] Export=1 a download command ends by exporting into the database the settings
// name; a failed export is said (without the password) and the command's own result stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/db_dump.h"
#include "db/store_export.h"
#include "pg_fixture.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline::db {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::TempFolder;

// A sandbox whose settings want every race kind and [Database] as given, and a generated feed.
class Sandbox {
public:
    // The settings file is written with CRLF lines. It names the three store folders, switches on
    // all 18 race kinds with nSIKI=1, and ends with the given [Database] section. A one-day feed
    // (seed 3) is then generated for setup to read.
    explicit Sandbox(const std::string& databaseSection)
    {
        fs::create_directories(folder / "home");
        roots.paths = {(folder / "store/RACE").string() + "/", (folder / "store/MASTER").string() + "/",
                       (folder / "store/ODDS").string() + "/"};
        std::ofstream ini(folder / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << roots.race() << "\r\nUmaDir=" << roots.master()
            << "\r\nOdzDir=" << roots.flash() << "\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=1\r\n";
        ini << databaseSection;
        ini.close();
        const CliRun gen = runCli(folder.path(), {"gen", "--out", (folder / "feed").string(), "--from", "2024",
                                                  "--days", "1", "--today", "20240301", "--seed", "3"});
        EXPECT_EQ(gen.status, 0) << gen.err;
    }
    // Runs setup against the generated feed, with the sandbox folder as the working folder, so
    // settings are read from its home.
    CliRun setup() const { return runCli(folder.path(), {"--feed", (folder / "feed").string(), "setup"}); }

    TempFolder folder{"db-after"};
    StoreRoots roots;
};

// Gives an empty dump, with a failed expectation, when the file cannot be opened.
std::string dumpOfSqlite(const std::string& file)
{
    DbStatus status;
    auto database = openSqlite(file, status);
    EXPECT_TRUE(database) << status.error;
    std::string dump;
    if (database) {
        EXPECT_TRUE(dumpDatabase(*database, dump));
    }
    return dump;
}

// With Export=0 no Hoofline.db appears and stderr has no database-export line. With Export=1
// stdout is identical to the plain run, and stderr reports the files exported.
TEST(ExportAfterDownload, setupEndsByExportingIntoTheDefaultDatabaseOnlyWhenAsked)
{
    Sandbox off("[Database]\r\nExport=0\r\n");
    const CliRun plain = off.setup();
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(fs::exists(off.folder / "home/Hoofline.db"));
    EXPECT_EQ(plain.err.find("データベース出力"), std::string::npos) << plain.err;

    Sandbox on("[Database]\r\nExport=1\r\n");
    const CliRun setup = on.setup();
    ASSERT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(setup.out, plain.out);
    EXPECT_NE(setup.err.find("データベース出力: "), std::string::npos) << setup.err;
    EXPECT_NE(setup.err.find(" files exported, "), std::string::npos) << setup.err;

    // The database holds what an export of the store by itself gives.
    TempFolder reference("db-after-ref");
    DbStatus status;
    auto database = openSqlite((reference / "x.db").string(), status);
    ASSERT_TRUE(database) << status.error;
    ExportResult result;
    ASSERT_TRUE(exportStore(on.roots, *database, {}, result));
    EXPECT_GT(result.rowsWritten, 0);
    std::string expected;
    ASSERT_TRUE(dumpDatabase(*database, expected));
    EXPECT_EQ(dumpOfSqlite((on.folder / "home/Hoofline.db").string()), expected);
}

// A PostgreSQL target at a socket folder that does not exist fails to connect. Setup still exits
// 0, its message leaves out the password, and the race folder shows the download was filed. An
// unknown scheme is reported by naming the setting line.
TEST(ExportAfterDownload, aFailedExportIsSaidWithoutThePasswordAndTheDownloadStands)
{
    Sandbox broken("[Database]\r\nExport=1\r\nTarget=postgres:host=/nonexistent/hoofline password=hush\r\n");
    const CliRun setup = broken.setup();
    EXPECT_EQ(setup.status, 0) << setup.err;
    EXPECT_NE(setup.err.find("データベース出力に失敗しました: PostgreSQL"), std::string::npos) << setup.err;
    EXPECT_EQ(setup.err.find("hush"), std::string::npos) << setup.err;
    EXPECT_TRUE(fs::exists(broken.roots.race())) << "the download filed nothing";

    Sandbox nonsense("[Database]\r\nExport=1\r\nTarget=mysql:x\r\n");
    const CliRun second = nonsense.setup();
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("[Database] Target=mysql:x is neither"), std::string::npos) << second.err;
}

class ExportAfterDownloadPostgres : public testing::PostgresTest {};

// The target is the fixture's server. After setup, a recorded last export and a positive row total
// across all tables show that the export reached PostgreSQL.
TEST_F(ExportAfterDownloadPostgres, setupEndsByExportingIntoThePostgresTarget)
{
    Sandbox on("[Database]\r\nExport=1\r\nTarget=postgres:" + conninfo() + "\r\n");
    const CliRun setup = on.setup();
    ASSERT_EQ(setup.status, 0) << setup.err;
    EXPECT_NE(setup.err.find(" files exported, "), std::string::npos) << setup.err;
    DbStatus status;
    auto database = openPostgres(conninfo(), status);
    ASSERT_TRUE(database) << status.error;
    std::string last;
    ASSERT_TRUE(database->lastExport(last));
    EXPECT_FALSE(last.empty());
    std::vector<std::pair<std::string, std::int64_t>> counts;
    ASSERT_TRUE(database->tableCounts(counts));
    std::int64_t rows = 0;
    for (const auto& [name, count] : counts)
        rows += count;
    EXPECT_GT(rows, 0);
}

} // namespace
} // namespace hoofline::db
