// hoofline-cli pat over a generated meeting day: this week's race data and the day's weights
// filed through the command line, then the PAT files of every layout written and checked
// from their bytes; the option checks and the exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "base/settings_file.h"
#include "base/store_roots.h"
#include "base/text_ops.h"
#include "records/odds_readers.h"
#include "records/race_reader.h"
#include "support/pat_file_check.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDay = "20240106"; // the one generated race day, a Saturday of this week

// Same shape as the other suites' helper: the arguments are pasted into a shell line unquoted, and
// a process ended by a signal returns -1.
int runCli(const std::string& args, const fs::path& out, const fs::path& err)
{
    const std::string command =
        std::string(HOOFLINE_CLI_PATH) + " " + args + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Unlike a split on '\n' alone, getline also keeps a final line without a newline; empty text
// gives no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class PatCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        base = new TempFolder("pat-cli");
        const fs::path ini = base->path() / "home/Hoofline.ini";
        fs::create_directories(ini.parent_path());
        // DenDir, UmaDir and OdzDir end in a slash, but PatDir does not. This is the folder the
        // default test reads as the dialogs' output.
        WriteIni("Dir Directory", "DenDir", base->root() + "RACE/", ini);
        WriteIni("Dir Directory", "UmaDir", base->root() + "MASTER/", ini);
        WriteIni("Dir Directory", "OdzDir", base->root() + "ODDS/", ini);
        WriteIni("Dir Directory", "PatDir", base->root() + "PATDIR", ini);
        // Sets keys 0SIKI through 13SIKI, fourteen in all, to 1 under the Odds section.
        for (int i = 0; i < 14; ++i)
            WriteIni("Odds", std::to_string(i) + "SIKI", "1", ini);
        const std::string feed = base->root() + "feed";
        // The order matters: the feed must exist before week RACE files the week's race data, and
        // rt then files the day's data from the same feed. Any nonzero exit stops the suite with
        // the failing arguments and their stderr.
        for (const std::string& args : {"gen --out " + feed + " --from 2024 --days 1 --today " + kDay,
                                        cli("week RACE --yes"), cli(std::string("rt 0B11 ") + kDay)})
            ASSERT_EQ(runCli(args, base->path() / "o.txt", base->path() / "e.txt"), 0)
                << args << "\n"
                << readBytes(base->path() / "e.txt");
    }
    static void TearDownTestSuite()
    {
        // Deletes the folder object made in SetUpTestSuite and clears the pointer so no test can
        // reach a freed folder.
        delete base;
        base = nullptr;
    }
    static std::string cli(const std::string& args)
    {
        return "--home " + base->root() + "home --feed " + base->root() + "feed " + args;
    }
    // Runs `pat` with the arguments; its stdout lines in `printed`, stderr in `complaint`.
    int pat(const std::string& args)
    {
        // Every call refreshes both printed and complaint, so each assertion sees only this run.
        const int code = runCli(cli("pat " + args), base->path() / "pat-o.txt", base->path() / "pat-e.txt");
        printed = linesOf(readBytes(base->path() / "pat-o.txt"));
        complaint = readBytes(base->path() / "pat-e.txt");
        return code;
    }
    static StoreRoots roots()
    {
        // Matches DenDir and OdzDir of the settings file, the two roots the PAT checks are given.
        StoreRoots r;
        r[StoreRoot::Race] = base->root() + "RACE/";
        r[StoreRoot::Flash] = base->root() + "ODDS/";
        return r;
    }
    // The race keys of the day in the store.
    static std::vector<std::string> raceKeys()
    {
        std::vector<std::string> keys;
        // Race files are named RA plus a twelve-character key. Sorting makes keys[0] the smallest
        // key of the day.
        for (const auto& e : fs::directory_iterator(roots().race() + "2024/" + kDay)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("RA"))
                keys.push_back(name.substr(2, 12));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // The courses of the day.
    static size_t courses()
    {
        std::set<std::string> codes;
        for (const std::string& key : raceKeys())
            codes.insert(key.substr(8, 2));
        return codes.size();
    }

    static TempFolder* base;
    std::vector<std::string> printed;
    std::string complaint;
};
TempFolder* PatCommandTest::base = nullptr;

// The index of a name here is the layout number the PAT checks take, for example 3 for PAT60.
const char* kLayouts[] = {"PAT95", "PAT98", "PAT50", "PAT60"};

TEST_F(PatCommandTest, EveryLayoutOfTheDayIsWrittenAndPrinted)
{
    ASSERT_GE(raceKeys().size(), 12u);
    for (int layout = 0; layout < 4; ++layout) {
        const fs::path out = base->path() / "out" / kLayouts[layout];
        ASSERT_EQ(pat(std::string("--date ") + kDay + " --layout " + kLayouts[layout] + " --meeting-files --out " +
                      out.string()),
                  0)
            << complaint;
        // The printed names are the files of the folder, each once.
        std::set<std::string> inFolder;
        for (const auto& e : fs::directory_iterator(out))
            inFolder.insert(e.path().filename().string());
        // Equal sets together with equal sizes mean no file name was printed twice.
        EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()), inFolder);
        EXPECT_EQ(printed.size(), inFolder.size());
        // Every race has its race and odds files; weights and results where the store has them.
        EXPECT_EQ(patFilesByKind(out), patExpectedFiles(roots(), kDay, layout));
        size_t meetings = 0;
        for (const std::string& name : printed)
            meetings += name.starts_with("UY-");
        EXPECT_EQ(meetings, courses());
        // Each problem becomes its own failure, labelled with the layout.
        for (const std::string& problem : patFolderProblems(out, layout, roots(), kDay))
            ADD_FAILURE() << kLayouts[layout] << " " << problem;
    }
}

TEST_F(PatCommandTest, DefaultsAreTheLatestOddsOfEveryRaceInPAT60IntoTheDialogsFolder)
{
    // With only --date, the files must match layout 3 (PAT60) in the PatDir folder of the settings
    // file.
    ASSERT_EQ(pat(std::string("--date ") + kDay), 0) << complaint;
    const fs::path folder = base->path() / "PATDIR";
    EXPECT_EQ(patFilesByKind(folder), patExpectedFiles(roots(), kDay, 3));
    for (const std::string& name : printed)
        EXPECT_FALSE(name.starts_with("UY-")) << name; // no meeting files unless asked
    EXPECT_TRUE(patFolderProblems(folder, 3, roots(), kDay).empty());
    for (const std::string& name : printed)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(PatCommandTest, ChosenRacesAtAMoment)
{
    const auto keys = raceKeys();
    const fs::path out = base->path() / "chosen";
    ASSERT_EQ(pat(std::string("--date ") + kDay + " --layout PAT50 --before 20 --races " + keys[0] + "," + keys[2] +
                  " --out " + out.string()),
              0)
        << complaint;
    EXPECT_GE(printed.size(), 10u); // 5 of each race, and the weights and results there are
    EXPECT_LE(printed.size(), 14u);
    vDen first;
    // Opens the first chosen race's RA file so its own PatFile name can be checked against the
    // folder.
    first.Jv_Open(roots().race() + "2024/" + kDay + "/RA" + keys[0] + ".txt");
    EXPECT_TRUE(fs::exists(out / first.PatFile()));
    EXPECT_TRUE(patFolderProblems(out, 2, roots(), kDay).empty());

    // A single race at 12:30, written into the same folder as the previous run.
    ASSERT_EQ(pat(std::string("--date ") + kDay + " --at 1230 --races " + keys[1] + " --out " + out.string()), 0)
        << complaint;
    EXPECT_GE(printed.size(), 6u);
    EXPECT_LE(printed.size(), 8u);
}

TEST_F(PatCommandTest, RefusalsAndTheirExitCodes)
{
    const fs::path out = base->path() / "refused";
    // A date with no races in the store exits 1, prints nothing and names the date.
    EXPECT_EQ(pat("--date 20240113 --out " + out.string()), 1);
    EXPECT_NE(complaint.find("no races of 20240113"), std::string::npos) << complaint;
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(pat(std::string("--date ") + kDay + " --races 202401060699 --out " + out.string()), 1);
    EXPECT_NE(complaint.find("202401060699"), std::string::npos) << complaint;
    // The refusals above must not create the output folder.
    EXPECT_FALSE(fs::exists(out));
    // Options that do not parse: nothing runs.
    for (const std::string& bad : {std::string(" --before 7"), std::string(" --before 95"), std::string(" --at 2460"),
                                   std::string(" --latest --at 1200"), std::string(" --layout PAT70"),
                                   std::string(" --races 2024"), std::string(" --at 1200 --before 10")}) {
        // Covers out-of-range values, clashing --latest/--at and --at/--before pairs, an unknown
        // layout and a short race key. Each exits nonzero before printing.
        EXPECT_NE(pat(std::string("--date ") + kDay + bad + " --out " + out.string()), 0) << bad;
        EXPECT_TRUE(printed.empty()) << bad;
    }
    EXPECT_NE(pat("--out " + out.string()), 0); // --date is required
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
} // namespace hoofline::testing
