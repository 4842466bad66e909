// hoofline-cli db export and db status as a user runs them: the exact summary line, the status
// lines, the exit codes (2 for a malformed argument, 1 for a database or store error with the
// message naming what failed), a read-only database left as it was, and an export killed with
// SIGKILL at several points that the next run completes to what a full export gives.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

#include "db_season.h"
#include "support/run_cli.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

class DbCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(sandbox / "home");
        roots = jvgen::storeRootsUnder(sandbox / "store");
        std::ofstream ini(sandbox / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << roots.race() << "\r\nUmaDir=" << roots.master()
            << "\r\nOdzDir=" << roots.flash() << "\r\n";
    }
    fs::path database() const { return sandbox / "home/Hoofline.db"; }

    TempFolder sandbox{"db-command"};
    StoreRoots roots;
};

TEST_F(DbCommand, MalformedArgumentsExitWithTwoAndWriteNothing)
{
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"db"},
             std::vector<std::string>{"db", "export", "--sqlite"},
             std::vector<std::string>{"db", "export", "--sqlite", ""},
             std::vector<std::string>{"db", "export", "--postgres", ""},
             std::vector<std::string>{"db", "export", "--sqlite", "a.db", "--postgres", "dbname=x"},
             std::vector<std::string>{"db", "export", "--fast"},
             std::vector<std::string>{"db", "status", "--full"},
             std::vector<std::string>{"db", "import"},
         }) {
        const CliRun r = runCli(sandbox, args);
        EXPECT_EQ(r.status, 2) << args.back() << "\n" << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(database()));
    EXPECT_FALSE(fs::exists("a.db"));
}

TEST_F(DbCommand, ExportPrintsItsSummaryAndStatusEveryTableWithTheLastExport)
{
    jvgen::fileFeedIntoStore(generatedFeed(1), roots);
    const CliRun none = runCli(sandbox, {"db", "status"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("Hoofline.db"), std::string::npos) << none.err;

    CliOptions terminal;
    terminal.terminal = true;
    const CliRun first = runCli(sandbox, {"db", "export"}, terminal);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(std::regex_match(first.out, std::regex("[1-9][0-9]* files exported, [1-9][0-9]* rows written, 0 "
                                                       "files removed\n")))
        << first.out;
    EXPECT_NE(first.err.find("\rdb export: "), std::string::npos) << first.err;
    EXPECT_TRUE(fs::exists(database()));

    const CliRun again = runCli(sandbox, {"db", "export", "--sqlite", database().string()});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "0 files exported, 0 rows written, 0 files removed\n");
    EXPECT_EQ(again.err, ""); // no progress line when stderr is no terminal

    const CliRun status = runCli(sandbox, {"db", "status"});
    ASSERT_EQ(status.status, 0) << status.err;
    std::istringstream lines(status.out);
    std::string line;
    for (const db::Table& table : db::tables()) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(std::regex_match(line, std::regex(table.name + " +[0-9]+"))) << line;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(std::regex_match(line, std::regex("last export: 20[0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-9:]{8}Z")))
        << line;
    EXPECT_FALSE(std::getline(lines, line));
}

TEST_F(DbCommand, DatabaseAndStoreErrorsExitWithOneAndNameWhatFailed)
{
    jvgen::fileFeedIntoStore(generatedFeed(1), roots);
    ASSERT_EQ(runCli(sandbox, {"db", "export"}).status, 0);
    const std::string before = readBytes(database());

    // A read-only database file (run as an unprivileged user: root writes whatever the mode),
    // with a new store file to export.
    fs::create_directories(roots.race() + "2024/20240302");
    writeBytes(roots.race() + "2024/20240302/RA2024030206 01.txt", "");
    handToUnprivileged(sandbox.path());
    ::chmod(database().c_str(), 0444);
    CliOptions unprivileged;
    unprivileged.unprivileged = true;
    const CliRun readOnly = runCli(sandbox, {"db", "export"}, unprivileged);
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.out, "");
    EXPECT_NE(readOnly.err.find(database().string()), std::string::npos) << readOnly.err;
    EXPECT_NE(readOnly.err.find("read-only"), std::string::npos) << readOnly.err;
    EXPECT_EQ(readBytes(database()), before);
    ::chmod(database().c_str(), 0644);

    // A database file that is no database.
    writeBytes(sandbox / "text.db", std::string(8192, 'x'));
    const CliRun notDb = runCli(sandbox, {"db", "export", "--sqlite", (sandbox / "text.db").string()});
    EXPECT_EQ(notDb.status, 1);
    EXPECT_NE(notDb.err.find("text.db"), std::string::npos) << notDb.err;
    EXPECT_EQ(readBytes(sandbox / "text.db"), std::string(8192, 'x'));

    // A store root that is a file: the export stops before it changes anything.
    fs::remove_all(roots.flash());
    writeBytes(roots.flash().substr(0, roots.flash().size() - 1), "x");
    const CliRun store = runCli(sandbox, {"db", "export"});
    EXPECT_EQ(store.status, 1);
    EXPECT_NE(store.err.find(roots.flash()), std::string::npos) << store.err;
    EXPECT_EQ(readBytes(database()), before);
}

TEST_F(DbCommand, WithoutAnOptionTheSettingsTargetIsTheDatabase)
{
    const auto setTarget = [&](const std::string& target) {
        std::ofstream ini(sandbox / "home/Hoofline.ini", std::ios::binary | std::ios::app);
        ini << "[Database]\r\nExport=0\r\nTarget=" << target << "\r\n";
    };
    setTarget("sqlite:" + (sandbox / "elsewhere.db").string());
    const CliRun run = runCli(sandbox, {"db", "export"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0 files exported, 0 rows written, 0 files removed\n"); // an empty store
    EXPECT_TRUE(fs::exists(sandbox / "elsewhere.db"));
    EXPECT_FALSE(fs::exists(database()));
    EXPECT_EQ(runCli(sandbox, {"db", "status"}).status, 0);

    // A target of no known kind is a settings error; a password in it is not shown.
    fs::remove(sandbox / "home/Hoofline.ini");
    fs::create_directories(sandbox / "home");
    setTarget("mysql:host=db user=me password=secret");
    const CliRun bad = runCli(sandbox, {"db", "export"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("Target"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.err.find("secret"), std::string::npos) << bad.err;
}

TEST_F(DbCommand, AnExportKilledAtSeveralPointsIsCompletedByTheNextRun)
{
    jvgen::fileFeedIntoStore(generatedFeed(2), roots);
    const std::string full = freshExportDump(roots, sandbox / "full.db");
    ASSERT_FALSE(full.empty());

    // Killed in the middle of a write to the database or its log, when the log is made, and
    // before the log is removed; a first run with --full, later ones going on from there.
    struct Kill {
        std::vector<std::string> args;
        std::string op;
        long at;
    };
    const std::vector<Kill> kills = {
        {{"db", "export"}, "write", 3},    {{"db", "export", "--full"}, "write", 400},
        {{"db", "export"}, "create", 1},   {{"db", "export"}, "write", 1500},
        {{"db", "export"}, "write", 2500}, {{"db", "export", "--full"}, "write", 700},
        {{"db", "export"}, "unlink", 1},   {{"db", "export"}, "write", 900},
    };
    int killed = 0;
    for (const Kill& kill : kills) {
        CliOptions options;
        options.env = {std::string("LD_PRELOAD=") + HOOFLINE_KILL_AFTER_PATH,
                       "HOOFLINE_KILL_UNDER=" + (sandbox / "home").string() + "/",
                       "HOOFLINE_KILL_AT=" + std::to_string(kill.at),
                       "HOOFLINE_KILL_OP=" + kill.op,
                       "HOOFLINE_KILL_MATCH=Hoofline.db",
                       "ASAN_OPTIONS=verify_asan_link_order=0"};
        const CliRun r = runCli(sandbox, kill.args, options);
        std::cout << kill.args.back() << " killed at " << kill.op << " " << kill.at << ": "
                  << (r.signal == SIGKILL ? "killed" : "ran to its end") << std::endl;
        if (r.signal == SIGKILL)
            ++killed;
        else
            EXPECT_EQ(r.status, 0) << r.err;
    }
    EXPECT_GE(killed, 6) << "too few runs were killed to show anything";

    const CliRun last = runCli(sandbox, {"db", "export"});
    ASSERT_EQ(last.status, 0) << last.err;
    auto resumed = openSqliteOrFail(database());
    ASSERT_TRUE(resumed);
    EXPECT_TRUE(sameDump(dumpOf(*resumed), full));
    std::string when;
    ASSERT_TRUE(resumed->lastExport(when));
    EXPECT_FALSE(when.empty());
}

} // namespace
} // namespace hoofline::testing
