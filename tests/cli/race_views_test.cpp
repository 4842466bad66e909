// End to end through hoofline-cli: a generated season is set up into a store, then every race
// of one race day is built as a newspaper (normal and compact) and a pedigree newspaper, and
// every runner's pedigree is built; the commands' error exits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "feed_store_checker.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

// The decoded result of one run. rows are the tab-separated JSON strings before the first blank
// line, trailer holds the JSON lines after it, and text is stdout plus stderr for failure
// messages.
struct Output {
    int code = -1;
    std::vector<std::vector<std::string>> rows; // the grid's cells, decoded
    std::vector<std::string> trailer;           // title (and heading, notes)
    std::string text;
};

// Only newline-terminated lines are kept; trailing text without '\n' is dropped.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

class RaceViewsTest : public ::testing::Test {
protected:
    // Runs once: settings, a generated three-day season ending at today 20230301, then setup, so
    // every test reads the same store.
    static void SetUpTestSuite()
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("race-views");
        base = tempFolder->path();
        fs::create_directories(base / "home");
        std::ofstream ini(base / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << (base / "RACE").string() << "/\r\nUmaDir=" << (base / "MASTER").string()
            << "/\r\nOdzDir=" << (base / "ODDS").string() << "/\r\n[RACE]\r\n";
        // Race kinds wanted: races, runners, payouts, votes, odds, horses, jockeys, trainers,
        // breeders, owners (their silks), breeding horses, race-day statistics.
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=" << ((i <= 9 || i == 11 || i == 17) ? 1 : 0) << "\r\n";
        ini.close();
        ASSERT_EQ(run("gen --out " + (base / "feed").string() + " --from 2023 --days 3 --today 20230301"), 0);
        ASSERT_EQ(run("--home " + (base / "home").string() + " --feed " + (base / "feed").string() + " setup --yes"),
                  0);
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    static int run(const std::string& args)
    {
        // Each run overwrites out.txt and err.txt. The home folder is added by view, not here.
        const std::string command = std::string(HOOFLINE_CLI_PATH) + " " + args + " >" + (base / "out.txt").string() +
                                    " 2>" + (base / "err.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs a race subcommand on the store and decodes its output.
    static Output view(const std::string& args)
    {
        Output out;
        out.code = run("--home " + (base / "home").string() + " " + args);
        out.text = readAll(base / "out.txt") + readAll(base / "err.txt");
        // On failure rows and trailer stay empty, and only code and text are filled.
        if (out.code != 0)
            return out;
        const std::vector<std::string> lines = splitLines(readAll(base / "out.txt"));
        std::size_t i = 0;
        for (; i < lines.size() && !lines[i].empty(); ++i) {
            std::vector<std::string> cells;
            std::size_t start = 0;
            const std::string& line = lines[i];
            // Running j up to line.size() closes the last cell, which has no tab after it. Every
            // cell must be a JSON string literal, or parse throws and the test fails.
            for (std::size_t j = 0; j <= line.size(); ++j)
                if (j == line.size() || line[j] == '\t') {
                    cells.push_back(nlohmann::json::parse(line.substr(start, j - start)).get<std::string>());
                    start = j + 1;
                }
            out.rows.push_back(cells);
        }
        // The ++i skips the blank separator. With no blank line i passes the end and the trailer
        // stays empty.
        for (++i; i < lines.size(); ++i)
            out.trailer.push_back(nlohmann::json::parse(lines[i]).get<std::string>());
        return out;
    }

    // The last race day of the store with at least twelve races.
    static fs::path raceDay()
    {
        // Walks RACE/<year>/<day>, counting RA files per day folder. Paths are sorted so the last
        // one is the latest qualifying day, and an empty path means none qualified.
        std::vector<fs::path> days;
        for (const auto& year : fs::directory_iterator(base / "RACE"))
            for (const auto& day : fs::directory_iterator(year.path())) {
                int races = 0;
                for (const auto& f : fs::directory_iterator(day.path()))
                    races += f.path().filename().string().rfind("RA", 0) == 0;
                if (races >= 12)
                    days.push_back(day.path());
            }
        std::sort(days.begin(), days.end());
        return days.empty() ? fs::path() : days.back();
    }

    static fs::path base;
    static inline std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
};
fs::path RaceViewsTest::base;

TEST_F(RaceViewsTest, EveryRaceOfADayAndEveryRunnersPedigreeBuild)
{
    const fs::path day = raceDay();
    ASSERT_FALSE(day.empty());
    std::vector<std::string> keys;
    std::vector<std::string> runnerFiles;
    for (const auto& f : fs::directory_iterator(day)) {
        const std::string name = f.path().filename().string();
        if (name.rfind("RA", 0) == 0)
            keys.push_back(name.substr(2, 12));
        else if (name.rfind("SE", 0) == 0)
            runnerFiles.push_back(f.path().string());
    }
    std::sort(keys.begin(), keys.end());
    ASSERT_GE(keys.size(), 12u);

    int withPastRaces = 0;
    for (const std::string& key : keys) {
        // The horse numbers of the race's runner records: each has its row.
        std::set<std::string> numbers;
        for (const std::string& file : runnerFiles)
            if (fs::path(file).filename().string().substr(2, 12) == key)
                numbers.insert(std::to_string(std::stoi(fs::path(file).filename().string().substr(14, 2))));
        for (const char* form : {"newspaper ", "newspaper --compact ", "pedigree-news "}) {
            const Output out = view(form + key);
            ASSERT_EQ(out.code, 0) << form << key << "\n" << out.text;
            ASSERT_EQ(out.trailer.size(), 1u) << form << key;
            // The title must contain the key's date with slashes; a key starting 20230226 needs
            // "2023/02/26".
            EXPECT_NE(out.trailer[0].find(key.substr(0, 4) + "/" + key.substr(4, 2) + "/" + key.substr(6, 2)),
                      std::string::npos)
                << "the title names the race's date: " << out.trailer[0];
            ASSERT_GE(out.rows.size(), 2u);
            // Pedigree newspapers have ten columns and newspapers fourteen.
            const std::size_t columns = std::string(form).rfind("pedigree", 0) == 0 ? 10u : 14u;
            std::set<std::string> shown;
            for (const auto& row : out.rows) {
                ASSERT_EQ(row.size(), columns) << form << key;
                // The first row is skipped. A later row counts as a runner when its columns 0 and
                // 2 are filled, and column 1 is its horse number.
                if (&row != &out.rows.front() && !row[0].empty() && !row[2].empty())
                    shown.insert(row[1]);
            }
            EXPECT_EQ(shown, numbers) << form << key;
            if (std::string(form) == "newspaper ")
                for (const auto& row : out.rows)
                    withPastRaces += &row != &out.rows.front() && !row[8].empty();
        }
    }
    EXPECT_GT(withPastRaces, 0) << "the day's runners have past races in the season";

    ASSERT_GT(runnerFiles.size(), 100u);
    std::set<std::string> horses;
    for (const std::string& file : runnerFiles)
        horses.insert(readAll(file).substr(30, 10));
    for (const std::string& ketto : horses) {
        const Output out = view("pedigree " + ketto);
        ASSERT_EQ(out.code, 0) << ketto << "\n" << out.text;
        // A pedigree is 33 rows plus three trailer lines: title, heading and origin.
        ASSERT_EQ(out.rows.size(), 33u) << ketto;
        ASSERT_EQ(out.trailer.size(), 3u) << ketto;
        EXPECT_FALSE(out.trailer[0].empty()) << ketto;
        // The heading must contain the title up to its first space; a title with no space is
        // searched whole.
        EXPECT_NE(out.trailer[1].find(out.rows.empty() ? "" : out.trailer[0].substr(0, out.trailer[0].find(' '))),
                  std::string::npos)
            << "the heading names the horse";
        EXPECT_EQ(out.trailer[2].rfind("産地：", 0), 0u) << out.trailer[2];
        // Row 8, column 0 is where the sire must appear.
        EXPECT_FALSE(out.rows[8][0].empty()) << "the sire of " << ketto;
    }
}

TEST_F(RaceViewsTest, ErrorExits)
{
    const fs::path day = raceDay();
    ASSERT_FALSE(day.empty());
    const std::string date = day.filename().string();
    // Race 99 of course 01 is well formed but absent, so the exit is 1, not the 2 of malformed
    // input.
    EXPECT_EQ(view("newspaper " + date + "0199").code, 1); // no 99th race
    EXPECT_EQ(view("pedigree-news " + date + "0199").code, 1);
    EXPECT_EQ(view("pedigree 1999999999").code, 1);
    // Malformed input exits 2: a seven-digit date, an eleven-digit key, relative paths, and nine-
    // or eleven-digit horse numbers.
    for (const char* bad : {"newspaper 2023013", "newspaper 20230132051", "newspaper ../../etc/p", "pedigree-news x",
                            "pedigree 123456789", "pedigree 12345678901", "pedigree ../../../x"}) {
        const Output out = view(bad);
        EXPECT_EQ(out.code, 2) << bad << "\n" << out.text;
    }
    EXPECT_NE(view("newspaper " + date + "0199").text.find("is not in the store"), std::string::npos);
}

} // namespace
} // namespace hoofline::testing
