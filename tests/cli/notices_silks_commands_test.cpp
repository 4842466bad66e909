// End to end through hoofline-cli: the notices update and list, the owner list and the silks
// fetches, on a generated feed whose week is 13-14 January 2024.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "feed_store_checker.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

// Builds one shell command from the binary path and the arguments as they stand, sends stdout and
// stderr to the two files, and returns the exit status only when the process ended normally; a
// process ended by a signal gives -1.
int runCli(const std::string& args, const fs::path& output, const fs::path& errors)
{
    const std::string command =
        std::string(HOOFLINE_CLI_PATH) + " " + args + " >" + output.string() + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps only the lines that end in '\n'. Text after the last newline is dropped and empty text
// gives no lines, so "a\n\nb" yields {"a", ""}.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    for (std::size_t e; (e = text.find('\n', b)) != std::string::npos; b = e + 1)
        out.push_back(text.substr(b, e - b));
    return out;
}

// Splits at every tab and always adds the piece after the last tab. A line with no tab gives one
// cell, an empty line gives one empty cell, and "a\t\tb" gives {"a", "", "b"}.
std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    for (std::size_t e; (e = line.find('\t', b)) != std::string::npos; b = e + 1)
        out.push_back(line.substr(b, e - b));
    out.push_back(line.substr(b));
    return out;
}

class NoticesSilksCommandsTest : public ::testing::Test {
protected:
    // Runs once for both tests, and they share the one folder and feed, so whatever one command
    // files is still there for the next test. The settings lines end in CRLF, and each store root
    // keeps a trailing slash.
    static void SetUpTestSuite()
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("notices");
        base = tempFolder->path();
        fs::create_directories(base / "home");
        std::ofstream(base / "home/Hoofline.ini", std::ios::binary)
            << "[Dir Directory]\r\nDenDir=" << (base / "RACE").string() << "/\r\nUmaDir=" << (base / "MASTER").string()
            << "/\r\nOdzDir=" << (base / "ODDS").string() << "/\r\n[RACE]\r\n9SIKI=1\r\n"; // owners
        // Generates nine days from 2024 with today set to 20240113, which gives the week the
        // notices test files. A failure stops the suite and shows gen's stderr.
        ASSERT_EQ(runCli("gen --out " + (base / "feed").string() + " --from 2024 --days 9 --today 20240113",
                         base / "gen.txt", base / "gen-err.txt"),
                  0)
            << readAll(base / "gen-err.txt");
    }
    static void TearDownTestSuite()
    {
        // The error_code overload keeps teardown from throwing when the folder is already gone or
        // cannot be removed.
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    int hoofline(const std::string& args)
    {
        // Each call overwrites out.txt and err.txt, so output() and errors() only ever show the
        // most recent command.
        return runCli("--home " + (base / "home").string() + " --feed " + (base / "feed").string() + " " + args,
                      base / "out.txt", base / "err.txt");
    }
    std::string output() const { return readAll(base / "out.txt"); }
    std::string errors() const { return readAll(base / "err.txt"); }

    static fs::path base;
    static inline std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
};
fs::path NoticesSilksCommandsTest::base;

TEST_F(NoticesSilksCommandsTest, NoticesUpdateFilesTheWeeksNoticesAndListPrintsTheFiveTabs)
{
    ASSERT_EQ(hoofline("notices update --today 20240113"), 0) << errors();
    // The update reports both days of the week, and the filed notices land under the OdzDir root
    // by year and date.
    EXPECT_NE(output().find("notices filed 20240113 20240114"), std::string::npos) << output();
    EXPECT_TRUE(fs::exists(base / "ODDS/2024/20240113"));

    ASSERT_EQ(hoofline("notices list 20240113"), 0) << errors();
    const std::vector<std::string> lines = splitLines(output());
    const std::vector<std::string> captions{"天候馬場状態", "出走取消・競走除外", "騎手変更", "発走時刻変更",
                                            "コース変更"};
    // Cells per row for each caption in the same order: a row of the first caption splits into ten
    // tab-separated cells.
    const std::vector<std::size_t> columns{10, 9, 10, 9, 10};
    std::size_t at = 0;
    std::size_t rows = 0;
    for (std::size_t t = 0; t < captions.size(); ++t) {
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], captions[t]);
        // Reads the rows of one caption up to its blank separator line, counting every row across
        // the five captions.
        for (; at < lines.size() && !lines[at].empty(); ++at, ++rows) {
            const std::vector<std::string> row = cells(lines[at]);
            ASSERT_EQ(row.size(), columns[t]) << lines[at];
            for (const std::string& cell : row)
                EXPECT_TRUE(cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') << cell;
            // The first cell of each row is the quoted date of the listing.
            EXPECT_EQ(row[0], "\"2024/01/13\"");
        }
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], "");
    }
    // After the fifth caption's blank line nothing may follow.
    EXPECT_EQ(at, lines.size());
    EXPECT_GT(rows, 0u);

    // A date without notices: the captions and blank lines only; a bad date is refused.
    ASSERT_EQ(hoofline("notices list 20240106"), 0);
    // Five captions and five blank lines make ten.
    EXPECT_EQ(splitLines(output()).size(), 10u);
    // A seven-digit date must give a nonzero exit.
    EXPECT_NE(hoofline("notices list 2024011"), 0);
}

TEST_F(NoticesSilksCommandsTest, SilksListAndFetch)
{
    ASSERT_EQ(hoofline("silks list"), 0);
    // Before any owner data is set up, only the header line is printed and the absence is reported
    // on stderr.
    EXPECT_EQ(splitLines(output()).size(), 1u) << output();
    EXPECT_TRUE(output().starts_with("\"No\"\t\"CODE\"\t\"馬主\""));
    EXPECT_NE(errors().find("馬主データがありません。"), std::string::npos);

    ASSERT_EQ(hoofline("setup DIFN --yes"), 0) << errors();
    std::vector<fs::path> bitmaps;
    std::size_t owners = 0;
    // Each .txt file under MASTER/BN is counted as one owner and each .bmp as one bitmap.
    for (const auto& e : fs::directory_iterator(base / "MASTER/BN")) {
        owners += e.path().extension() == ".txt";
        if (e.path().extension() == ".bmp")
            bitmaps.push_back(e.path());
    }
    ASSERT_GT(owners, 0u);
    ASSERT_FALSE(bitmaps.empty());
    ASSERT_EQ(hoofline("silks list"), 0);
    std::vector<std::string> lines = splitLines(output());
    // One header line plus one line per owner file.
    ASSERT_EQ(lines.size(), owners + 1);
    std::vector<std::string> first = cells(lines[1]);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0], "\"1\"");
    EXPECT_NE(first[4].find("万\""), std::string::npos);
    // The cell holds a literal backslash-r backslash-n pair, not a real line break, since
    // splitLines would otherwise have cut the row.
    EXPECT_NE(first[6].find("\\r\\n2着 5着"), std::string::npos);

    // Without its bitmap an owner is fetched by --missing; the others are left alone.
    fs::remove(bitmaps[0]);
    ASSERT_EQ(hoofline("silks fetch --missing"), 0) << errors();
    EXPECT_EQ(output(), "1 bitmaps written\n");
    EXPECT_TRUE(fs::exists(bitmaps[0]));
    // Without --missing every owner's bitmap is written again, so the count equals the bitmaps
    // found after setup.
    ASSERT_EQ(hoofline("silks fetch"), 0) << errors();
    EXPECT_EQ(output(), std::to_string(bitmaps.size()) + " bitmaps written\n");

    // The meeting's data of the generated week holds no owner records.
    ASSERT_EQ(hoofline("silks fetch --meeting-owners"), 0) << errors();
    EXPECT_EQ(output(), "0 bitmaps written, 0 owners filed\n");
    // The two selections together are refused.
    EXPECT_NE(hoofline("silks fetch --missing --meeting-silks"), 0);
}

} // namespace
} // namespace hoofline::testing
