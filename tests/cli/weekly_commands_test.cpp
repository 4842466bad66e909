// End to end through hoofline-cli: this week's race list, a weekly data spec and real-time
// data specs from a generated feed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "feed_store_checker.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

int runCli(const std::string& args, const fs::path& output)
{
    // stdout goes to output and stderr is sent after it into the same file; args is pasted into
    // the shell line as it is.
    const std::string command = std::string(HOOFLINE_CLI_PATH) + " " + args + " >" + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // Gives the exit code of the shell, or -1 when WIFEXITED reports no normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Records of every file below a feed folder, in file-name order.
std::vector<std::string> recordsBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files.push_back(e.path());
    // recursive_directory_iterator gives no set order; sorting the paths makes the record order
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> records;
    for (const fs::path& f : files) {
        const std::string bytes = readAll(f);
        // Records end at CRLF, and bytes after the last CRLF are not kept.
        for (std::size_t b = 0, e; (e = bytes.find("\r\n", b)) != std::string::npos; b = e + 2)
            records.push_back(bytes.substr(b, e - b));
    }
    return records;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    // Text after the last CRLF is dropped, so "a\r\nb" gives {"a"}, and a text ending in an empty
    // line gives a last element "".
    for (std::size_t b = 0, e; (e = text.find("\r\n", b)) != std::string::npos; b = e + 2)
        out.push_back(text.substr(b, e - b));
    return out;
}

class WeeklyCommandsTest : public ::testing::Test {
protected:
    // One folder serves the whole suite: a settings file with the three store roots (each ending
    // in a slash) and Odds kinds 0 to 13 on, then a feed generated once.
    static void SetUpTestSuite()
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("week");
        base = tempFolder->path();
        fs::create_directories(base / "home");
        std::ofstream ini(base / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << (base / "RACE").string() << "/\r\nUmaDir=" << (base / "MASTER").string()
            << "/\r\nOdzDir=" << (base / "ODDS").string() << "/\r\n[Odds]\r\n";
        for (int i = 0; i < 14; ++i)
            ini << i << "SIKI=1\r\n";
        // Closing flushes the settings file before any CLI run reads it.
        ini.close();
        ASSERT_EQ(runCli("gen --out " + (base / "feed").string() + " --from 2024 --days 1 --today 20240301",
                         base / "gen.txt"),
                  0)
            << readAll(base / "gen.txt");
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        // Errors are ignored, and the unique_ptr still owns the TempFolder until exit.
        fs::remove_all(base, ec);
    }
    // Each call overwrites out.txt, so output() shows only the last run.
    int hoofline(const std::string& args)
    {
        return runCli("--home " + (base / "home").string() + " --feed " + (base / "feed").string() + " " + args,
                      base / "out.txt");
    }
    std::string output() const { return readAll(base / "out.txt"); }
    std::string raceList() const { return readAll(base / "home/Jvinfo.txt"); }

    static fs::path base;
    static inline std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
};
// base is not inline, so it needs this definition outside the class; tempFolder is an inline
// static.
fs::path WeeklyCommandsTest::base;

TEST_F(WeeklyCommandsTest, TheRaceListHoldsTheWeeksRacesAndTheWeeklyRaceFetchRewritesIt)
{
    std::vector<std::string> races;
    for (const std::string& r : recordsBelow(base / "feed/week/RACE"))
        if (r.rfind("RA", 0) == 0)
            races.push_back(r);
    ASSERT_FALSE(races.empty());
    // A multiset keeps repeated records, so the list must hold each version as often as the feed
    // does.
    const std::multiset<std::string> expected(races.begin(), races.end());

    ASSERT_EQ(hoofline("meetings --today 20240301"), 0) << output();
    const std::vector<std::string> listed = lines(raceList());
    EXPECT_EQ(std::multiset<std::string>(listed.begin(), listed.end()), expected);

    ASSERT_EQ(hoofline("week RACE"), 0) << output();
    std::vector<std::string> rewritten = lines(raceList());
    ASSERT_FALSE(rewritten.empty());
    // Because lines() drops text after the last CRLF, a last "" means the list ends with an empty
    // line.
    EXPECT_EQ(rewritten.back(), "") << "the list ends with one more line end";
    rewritten.pop_back();
    EXPECT_EQ(std::multiset<std::string>(rewritten.begin(), rewritten.end()), expected);
    for (const std::string& ra : races) {
        if (ra[2] == '1')
            continue; // races of data kind 1 are not kept
        const std::string date = ra.substr(11, 8);
        const fs::path file =
            base / "RACE" / date.substr(0, 4) / date / ("RA" + date + ra.substr(19, 2) + ra.substr(25, 2) + ".txt");
        EXPECT_TRUE(fs::exists(file)) << file;
    }

    const std::string before = raceList();
    ASSERT_EQ(hoofline("week TOKU"), 0) << output();
    // A weekly spec other than RACE leaves the race list byte for byte as it was.
    EXPECT_EQ(raceList(), before);
}

TEST_F(WeeklyCommandsTest, RealTimeOddsGoToTheirSeriesFileInTheFlashStore)
{
    const fs::path keys = base / "feed/rt/0B31";
    ASSERT_TRUE(fs::is_directory(keys));
    // Any key folder will do; the first entry listed is taken, and its 12 characters start with
    // the date.
    const std::string key = fs::directory_iterator(keys)->path().filename().string();
    ASSERT_EQ(key.size(), 12u);
    std::vector<std::string> onSale;
    for (const std::string& r : recordsBelow(keys / key))
        if (r.size() > 40 && r[39] == '7' && r[2] != '0')
            onSale.push_back(r);

    ASSERT_EQ(hoofline("rt 0B31 " + key), 0) << output();
    const std::string date = key.substr(0, 8);
    const std::string series = readAll(base / "ODDS" / date.substr(0, 4) / date / ("ZO" + key + ".odz"));
    ASSERT_FALSE(series.empty()) << output();
    const std::set<std::string> sold(onSale.begin(), onSale.end());
    for (const std::string& line : lines(series))
        EXPECT_TRUE(sold.count(line)) << "only odds on sale of this race are kept: " << line.substr(0, 40);

    // "2024" is four characters, neither the 8 of a date nor the 12 of a race key.
    ASSERT_NE(hoofline("rt 0B31 2024"), 0) << "a key that is neither a date nor a race key is refused";
}

} // namespace
} // namespace hoofline::testing
