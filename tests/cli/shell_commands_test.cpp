// hoofline-cli as a user meets it: writing commands refused while another program holds the
// program folder (reading ones not), a missing file named as such, this week's races counted
// once each, progress on a terminal and on a pipe, the settings key named when a spec's
// kinds are all off, and the help for a call without a command.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/single_copy_lock.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::CliOptions;
using testing::CliRun;
using testing::readBytes;
using testing::runCli;
using testing::TempFolder;

std::vector<std::string> recordsOf(const fs::path& folder)
{
    std::vector<std::string> records;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file())
            continue;
        const std::string bytes = readBytes(e.path());
        for (std::size_t b = 0, end; (end = bytes.find("\r\n", b)) != std::string::npos; b = end + 2)
            records.push_back(bytes.substr(b, end - b));
    }
    return records;
}

// A program folder whose settings file stores under the sandbox, with a generated feed of
// one race day around 1 March 2024.
class ShellCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sandbox = new TempFolder("cli-shell");
        fs::create_directories(*sandbox / "home");
        ASSERT_EQ(
            runCli(*sandbox, {"gen", "--out", feed().string(), "--from", "2024", "--days", "1", "--today", "20240301"})
                .status,
            0);
    }
    static void TearDownTestSuite()
    {
        delete sandbox;
        sandbox = nullptr;
    }
    void SetUp() override
    {
        std::error_code ec;
        fs::remove_all(home(), ec);
        fs::create_directories(home());
        std::ofstream ini(home() / "Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << (*sandbox / "RACE/").string()
            << "\r\nUmaDir=" << (*sandbox / "MASTER/").string() << "\r\nOdzDir=" << (*sandbox / "ODDS/").string()
            << "\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=" << (i <= 7 || i == 11 || i == 17 ? 1 : 0) << "\r\n";
        ini << "[Odds]\r\n";
        for (int i = 0; i < 14; ++i)
            ini << i << "SIKI=1\r\n";
    }
    static fs::path home() { return *sandbox / "home"; }
    static fs::path feed() { return *sandbox / "feed"; }
    CliRun cli(std::vector<std::string> args, bool terminal = false)
    {
        args.insert(args.begin(), {"--home", home().string(), "--feed", feed().string()});
        CliOptions options;
        options.terminal = terminal;
        return runCli(*sandbox, args, options);
    }

    static TempFolder* sandbox;
};
TempFolder* ShellCommands::sandbox = nullptr;

TEST_F(ShellCommands, WritingCommandsAreRefusedWhileAnotherProgramHoldsTheProgramFolder)
{
    // This test program stands in for the desktop application: it holds the same lock.
    SingleCopyLock app(singleCopyLockPath(home()));
    ASSERT_EQ(app.tryLock(), SingleCopyLock::Result::Locked);
    const std::string file = sandbox->write("import/RA.txt", "RA1\r\n");
    const std::vector<std::vector<std::string>> writing{{"setup"},        {"setup", "SLOP"}, {"update"},
                                                        {"week", "RACE"}, {"meetings"},      {"rt", "0B12", "20240301"},
                                                        {"import", file}};
    const auto before = readBytes(home() / "Hoofline.ini");
    for (const auto& args : writing) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 3) << args[0] << ": " << r.err;
        EXPECT_NE(r.err.find(args[0] + ": refused: " + thisProgramName() + " (pid " + std::to_string(::getpid()) +
                             ") is using the program folder " + home().string()),
                  std::string::npos)
            << r.err;
    }
    // Nothing was written meanwhile.
    EXPECT_EQ(readBytes(home() / "Hoofline.ini"), before);
    EXPECT_FALSE(fs::exists(home() / "Hoofline.log"));
    EXPECT_FALSE(fs::exists(home() / "Jvinfo.txt"));

    // Reading goes on.
    const std::string ra = sandbox->write("read/RA.txt", "RA7" + std::string(1269, ' '));
    const CliRun read = cli({"read", ra});
    EXPECT_EQ(read.status, 0) << read.err;

    // Once the program has gone, the command runs.
    app.unlock();
    const CliRun r = cli({"meetings", "--today", "20240301"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(home() / "Jvinfo.txt"));
}

TEST_F(ShellCommands, AProgramFolderLeftLockedByAProgramThatDiedIsTakenOver)
{
    const pid_t child = ::fork();
    if (child == 0) {
        SingleCopyLock lock(singleCopyLockPath(home()));
        lock.tryLock();
        ::_exit(0); // no unlock: the lock file stays behind, as after a crash
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(fs::exists(singleCopyLockPath(home())));
    const CliRun r = cli({"meetings", "--today", "20240301"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The command gives the lock back when it ends.
    EXPECT_FALSE(fs::exists(singleCopyLockPath(home())));
}

TEST_F(ShellCommands, ReadSaysThatAMissingFileDoesNotExist)
{
    const CliRun missing = runCli(*sandbox, {"read", "/missing/RA123.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "read: /missing/RA123.txt: no such file\n");
    const CliRun stem = cli({"read", "2099/20990101/RA209901010101"});
    EXPECT_EQ(stem.status, 1);
    EXPECT_NE(stem.err.find("no such file (nor a stored file of that name under the store roots)"), std::string::npos)
        << stem.err;
    // A file too short for a record id is another matter.
    const std::string empty = sandbox->write("read/empty.txt", "R");
    const CliRun shortFile = runCli(*sandbox, {"read", empty});
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_NE(shortFile.err.find("cannot read the record id"), std::string::npos) << shortFile.err;
}

TEST_F(ShellCommands, MeetingsCountsEachRaceOnceWhateverItsVersions)
{
    std::set<std::string> keys;
    std::size_t records = 0;
    for (const std::string& r : recordsOf(feed() / "week/RACE"))
        if (r.rfind("RA", 0) == 0) {
            keys.insert(r.substr(11, 16));
            ++records;
        }
    ASSERT_GT(records, keys.size()) << "the feed should hold races in more than one version";
    const CliRun r = cli({"meetings", "--today", "20240301"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::to_string(keys.size()) + " races (" + std::to_string(records) + " race records) in " +
                         (home() / "Jvinfo.txt").string() + "\n");
}

TEST_F(ShellCommands, ProgressIsOneLineInPlaceOnATerminalAndLinesOnAPipe)
{
    const CliRun onTerminal = cli({"meetings", "--today", "20240301"}, true);
    ASSERT_EQ(onTerminal.status, 0) << onTerminal.err;
    // Every progress text rewrites the line: a carriage return before it, the rest of the old
    // text erased after it, no new line between two of them.
    std::size_t rewrites = 0;
    for (std::size_t at = 0; (at = onTerminal.err.find("\r[1] ", at)) != std::string::npos; ++at)
        ++rewrites;
    EXPECT_GE(rewrites, 2u) << onTerminal.err;
    EXPECT_NE(onTerminal.err.find("\x1b[K\r[1] "), std::string::npos) << onTerminal.err;
    // The line is ended once, when the command is done (the terminal shows "\n" as "\r\n").
    EXPECT_EQ(onTerminal.err.back(), '\n');
    EXPECT_EQ(onTerminal.err.find("\n"), onTerminal.err.size() - 1) << onTerminal.err;

    const CliRun onPipe = cli({"meetings", "--today", "20240301"});
    ASSERT_EQ(onPipe.status, 0) << onPipe.err;
    EXPECT_EQ(onPipe.err.find('\r'), std::string::npos);
    EXPECT_EQ(onPipe.err.find("\x1b"), std::string::npos);
    EXPECT_EQ(onPipe.err.rfind("[1] ", 0), 0u) << onPipe.err;
    EXPECT_GE(std::count(onPipe.err.begin(), onPipe.err.end(), '\n'), 2) << onPipe.err;
}

TEST_F(ShellCommands, ASpecWhoseKindsAreAllOffNamesTheSettingThatTurnsThemOn)
{
    // The generated settings leave 13SIKI (slope training) off.
    const CliRun slope = cli({"setup", "SLOP"});
    EXPECT_EQ(slope.status, 1);
    const std::string ini = (home() / "Hoofline.ini").string();
    EXPECT_EQ(slope.err, "SLOP: not run: its record kind is off in the settings; turn it on with [RACE] 13SIKI=1 "
                         "(坂路調教情報) in " +
                             ini + "\n");
    EXPECT_EQ(slope.out, "SLOP: not run (record kinds off)\n");
    // Its download log entry did not move on.
    EXPECT_EQ(readBytes(home() / "Hoofline.log").find("SLOP"), std::string::npos);

    // A spec of several kinds names each of them.
    std::string settings = readBytes(ini);
    for (const char* key : {"8SIKI=0", "9SIKI=0"})
        ASSERT_NE(settings.find(key), std::string::npos);
    const auto pos = settings.find("11SIKI=1");
    settings.replace(pos, 8, "11SIKI=0");
    testing::writeBytes(ini, settings);
    const CliRun breeding = cli({"setup", "BLDN"});
    EXPECT_EQ(breeding.status, 1);
    EXPECT_NE(breeding.err.find("turn one on with [RACE] 11SIKI=1 (繁殖馬) or 12SIKI=1 (産駒) in " + ini),
              std::string::npos)
        << breeding.err;
}

TEST_F(ShellCommands, WithoutACommandTheHelpIsPrintedAndTheCallFails)
{
    const CliRun r = runCli(*sandbox, {});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    for (const char* command : {"gen", "import", "setup", "update", "week", "meetings", "rt", "read"})
        EXPECT_NE(r.err.find(command), std::string::npos) << command;
    EXPECT_EQ(runCli(*sandbox, {"--help"}).status, 0);
}

} // namespace
} // namespace hoofline
