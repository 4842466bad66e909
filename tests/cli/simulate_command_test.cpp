// hoofline-cli simulate over hand-built races in the store the settings file names: the rows
// and the summary it prints, the result file it saves, the rank options, the day and course
// choice, and its refusals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/settings_file.h"
#include "base/sjis.h"
#include "support/run_cli.h"
#include "support/standard_race.h"
#include "views/payout/result_file.h"

namespace hoofline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Splits text at each occurrence of end and keeps a last piece that has no end after it; a text
// that ends with end yields no empty last element, so "a\nb\n" and "a\nb" both give {"a", "b"},
// and an empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text, const std::string& end = "\n")
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        out.push_back(text.substr(start, at - start));
    if (start < text.size())
        out.push_back(text.substr(start));
    return out;
}

// Fills the fixed-size cells left to right from the tab-separated pieces of line and stops at the
// first piece that has no tab after it.
ResultCells cellsOf(const std::string& line)
{
    ResultCells cells;
    std::size_t start = 0, i = 0;
    for (std::size_t at; i < cells.size(); start = at + 1, ++i) {
        at = line.find('\t', start);
        cells[i] = line.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos)
            break;
    }
    // i is the index of the last cell filled, so this holds only when the line has exactly
    // cells.size() - 1 tabs; with fewer the loop breaks early, and with more it runs out of cells
    // and the surplus text is dropped. The cells are returned either way.
    EXPECT_EQ(i, cells.size() - 1) << line;
    return cells;
}

// Two meeting days (Tokyo on 26 May, Kyoto on 2 June 2024), two standard races each, in the
// store that the sandbox's settings file names.
class SimulateCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* date : {"20240526", "20240602"})
            for (int n = 1; n <= 2; ++n) {
                FixtureRace r;
                r.date = date;
                // date is a const char*, so it is compared as text through std::string; comparing
                // it with a bare literal would compare pointers.
                r.course = date == std::string("20240526") ? "05" : "08";
                r.race = PayoutStore::twoDigits(n);
                writeStandardRace(store, r);
            }
        // The home folder is made before the settings file is written into it; only the race root
        // and the flash root are named there.
        fs::create_directories(sandbox / "home");
        const fs::path ini = sandbox / "home" / "Hoofline.ini";
        WriteIni("Dir Directory", "DenDir", store.roots().race(), ini);
        WriteIni("Dir Directory", "OdzDir", store.roots().flash(), ini);
    }
    CliRun simulate(std::vector<std::string> args)
    {
        args.insert(args.begin(), "simulate");
        return runCli(sandbox, args);
    }

    // Members are built in declaration order, so the store exists before the sandbox, and each
    // test gets its own fresh store and sandbox.
    PayoutStore store;
    TempFolder sandbox{"simulate-cli"};
};

TEST_F(SimulateCommand, PrintsRowsThenTheSummary)
{
    const CliRun run = simulate({"--year", "2024", "--bet", "7", "--rank", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    // One row per race, four races, each of them a hit, then nine summary lines.
    ASSERT_EQ(out.size(), 4u + 9u);
    const ResultCells first = cellsOf(out[0]);
    EXPECT_EQ(first[kColNo], "1");
    EXPECT_EQ(first[kColDate], "20240526");
    EXPECT_EQ(first[kColCourse], "東京");
    EXPECT_EQ(first[kColRank1], "( 1 )");
    EXPECT_EQ(first[kColPayout], "800");
    EXPECT_EQ(cellsOf(out[3])[kColCourse], "京都");
    // The first three summary lines: the bet with its rank, a blank line, and the hit rate.
    EXPECT_EQ(std::vector<std::string>(out.begin() + 4, out.begin() + 7),
              (std::vector<std::string>{"３連複  １", "", "的中率         100.0%"}));
    EXPECT_EQ(out.back(), "利益額        2800 円");
    EXPECT_NE(run.err.find(" 2 日　4 レース"), std::string::npos);
}

TEST_F(SimulateCommand, SavesTheWindowsResultFile)
{
    const CliRun run = simulate({"--year", "2024", "--bet", "2", "--rank", "1", "--save", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // With no --out the csv goes to CSV under the home folder, and its path is the last line on
    // stdout.
    const fs::path file = sandbox / "home" / "CSV" / "HR2024.csv";
    const auto out = lines(run.out);
    EXPECT_EQ(out.back(), file.string());
    // Place popularity 1 (horse 2) against three entries in four races: twelve rows.
    const auto saved = lines(sjisToUtf8(readBytes(file)), "\r\n");
    // The file has a header line that stdout lacks, and stdout has the path line that the file
    // lacks, so the counts match.
    ASSERT_EQ(saved.size(), out.size()); // header + rows + summary; the path line instead of the header
    EXPECT_EQ(saved[0], resultHeaderLine());
    // File rows 1 to 12 are the stdout rows 0 to 11 joined again by resultLine.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(saved[static_cast<size_t>(i) + 1], resultLine(cellsOf(out[static_cast<size_t>(i)])));
    // Index 13 follows the header and the twelve rows: the first summary line.
    EXPECT_EQ(saved[13], "複勝    １人気");
    EXPECT_EQ(saved.back(), out[out.size() - 2]); // the place odds note
    EXPECT_EQ(saved.back(), "※複勝のオッズは最低オッズ（下限）で集計しています");

    // A txt save into a folder two levels deep that does not yet exist must hold the same bytes as
    // the csv save.
    const CliRun txt = simulate({"--year", "2024", "--bet", "2", "--rank", "1", "--save", "txt", "--out",
                                 (sandbox / "out" / "deeper").string()});
    ASSERT_EQ(txt.status, 0) << txt.err;
    EXPECT_EQ(readBytes(sandbox / "out" / "deeper" / "HR2024.txt"), readBytes(file));
}

TEST_F(SimulateCommand, RankCombinationsWithTheDoublingStake)
{
    const CliRun run =
        simulate({"--year", "2024", "--bet", "8", "--ranks1", "1", "--ranks2", "3,1", "--ranks3", "2", "--martingale"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 4u + 15u);
    EXPECT_EQ(cellsOf(out[0])[kColMgPayout], "3000");
    EXPECT_EQ(out[4], "３連単  ");
    EXPECT_EQ(out[5], "01-03-02人気"); // 01-01-02 is no combination
    EXPECT_EQ(out[6], "");
    EXPECT_EQ(out.back(), "利益額             11600 円");
}

TEST_F(SimulateCommand, DaysAndCourses)
{
    // No race in the store is at course 10, so --courses 08,10 keeps just the Kyoto day, and its
    // output must equal the output of choosing that day with --days.
    const CliRun kyoto = simulate({"--year", "2024", "--bet", "4", "--rank", "2", "--courses", "08,10"});
    ASSERT_EQ(kyoto.status, 0) << kyoto.err;
    const CliRun day = simulate({"--year", "2024", "--bet", "4", "--rank", "2", "--days", "20240602"});
    ASSERT_EQ(day.status, 0) << day.err;
    EXPECT_EQ(kyoto.out, day.out);
    EXPECT_EQ(cellsOf(lines(kyoto.out)[0])[kColDate], "20240602");
    EXPECT_EQ(cellsOf(lines(kyoto.out)[1])[kColDate], "20240602");
    EXPECT_EQ(lines(kyoto.out)[2], "馬連    ２");
}

TEST_F(SimulateCommand, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"--year", "2024", "--bet", "7", "--ranks1", "1", "--ranks2", "2"}, 2, "③人気リストエラー"},
        {{"--year", "2024", "--bet", "1", "--rank", "19"}, 2, "リストエラー"},
        {{"--year", "2024", "--bet", "4", "--rank", "1", "--days", "20240527"}, 2, "20240527 is no meeting day"},
        {{"--year", "2024", "--bet", "4", "--rank", "1", "--ranks1", "1"}, 0, "excludes"},
        {{"--year", "2024", "--bet", "4"}, 0, "--rank or --ranks1"},
        {{"--year", "2024", "--bet", "4", "--ranks1", "1"}, 0, "requires"},
        {{"--year", "2024", "--bet", "9", "--rank", "1"}, 0, "9"},
        {{"--year", "2024", "--bet", "4", "--rank", "1", "--courses", "11"}, 0, "11"},
        {{"--year", "2024", "--bet", "4", "--ranks1", "19", "--ranks2", "1"}, 0, "19"},
        {{"--year", "2024", "--bet", "4", "--rank", "1", "--save", "pdf"}, 0, "pdf"},
        {{"--year", "24", "--bet", "4", "--rank", "1"}, 0, "not a year"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        // The joined arguments name the failing case in the test output.
        SCOPED_TRACE(joined);
        const CliRun run = simulate(c.args);
        if (c.status)
            EXPECT_EQ(run.status, c.status);
        else
            EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // 的中率 is part of the summary, so its absence shows that no simulation result was printed.
        EXPECT_EQ(run.out.find("的中率"), std::string::npos);
    }
}

// The part files of saves of `file` in its folder.
std::vector<std::string> partFilesOf(const fs::path& file)
{
    std::vector<std::string> parts;
    std::error_code ec;
    // The error_code overloads keep a missing folder or a failed step from throwing: the loop ends
    // and returns the names found so far.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(file.filename().string() + ".part"))
            parts.push_back(it->path().filename().string());
    return parts;
}

// Races 03 to 12 are added on both days, giving 24 races, and the target file is given earlier
// content before the save.
TEST_F(SimulateCommand, ASaveEndedByASignalLeavesNoPartFileAndTheEarlierFile)
{
    // Enough races that the rows outgrow a pipe nobody reads yet: the run is in the middle
    // when the signal comes.
    for (int n = 3; n <= 12; ++n)
        for (const char* date : {"20240526", "20240602"}) {
            FixtureRace r;
            r.date = date;
            r.course = date == std::string("20240526") ? "05" : "08";
            r.race = PayoutStore::twoDigits(n);
            writeStandardRace(store, r);
        }
    const fs::path out = sandbox / "out";
    const fs::path file = out / "HR2024.txt";
    fs::create_directories(out);
    std::ofstream(file, std::ios::binary) << "earlier";

    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        CliOptions options;
        // The callback runs while the child's output is not yet read. It polls every 5 ms until a
        // part file appears or waitpid reports that the child has ended, so it cannot wait
        // forever, and then it sends the signal.
        options.whileOutputHeld = [&](pid_t pid) {
            // The part file exists once the save has begun.
            while (partFilesOf(file).empty() && ::waitpid(pid, nullptr, WNOHANG) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ::kill(pid, signal);
        };
        const CliRun run = runCli(sandbox,
                                  {"simulate", "--year", "2024", "--bet", "8", "--ranks1", "1,2,3,4,5,6", "--ranks2",
                                   "1,2,3,4,5,6", "--ranks3", "1,2,3,4,5,6", "--save", "txt", "--out", out.string()},
                                  options);
        EXPECT_EQ(run.signal, signal) << "status " << run.status << "\n" << run.err;
        // After the signal the target keeps its earlier bytes and no part file is left beside it.
        EXPECT_EQ(partFilesOf(file), std::vector<std::string>{});
        EXPECT_EQ(readBytes(file), "earlier");
    }
}

} // namespace
} // namespace hoofline
