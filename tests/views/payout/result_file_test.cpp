// The result file: header, fitted rows, summary, Shift-JIS and CR LF, folders, replacement.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "base/sjis.h"
#include "support/temp_folder.h"
#include "views/payout/result_file.h"

namespace hoofline {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Checks the result file. Header and rows are fixed-width cells joined by ", ", sized in Shift-JIS
// bytes. ResultFileWriter makes the form's folder on open and keeps the rows away from the target
// until finish, which adds the summary and replaces the target in Shift-JIS with CR LF line ends.
// A save removes leftover part files of the same name that no process holds locked. fileText reads
// a file's bytes and converts them to UTF-8 for comparison.
std::string fileText(const fs::path& path) { return sjisToUtf8(testing::readBytes(path)); }

TEST(ResultFile, HeaderLine)
{
    const std::string header = resultHeaderLine();
    EXPECT_TRUE(header.starts_with("No      , 日付    , 馬場, "));
    // The width is counted in Shift-JIS bytes, where each full-width character takes two: the cell
    // widths total 180, plus 24 separators of two bytes.
    EXPECT_EQ(utf8ToSjis(header).size(), 180u + 24 * 2); // the widths, each with ", "
    EXPECT_NE(
        header.find("人気①, 人気②, 人気③, 結果①, 結果②, 結果③, 払戻人気, １着, ２着, ３着, オッズ  , 払戻      , "),
        std::string::npos);
    EXPECT_TRUE(header.ends_with(", ＭＧ利益            , "));
}

TEST(ResultFile, RowFittedLeftAndRight)
{
    // Twenty-four cells: オープン特別戦 is cut to オープ to fit its six-byte width, text is fitted to the
    // left and the numbers to the right.
    const ResultCells cells{"0001", "20240526", "東京", "芝",    "1600", "オープン特別戦",
                            "11",   "18",       "18",   "( 1 )", "",     "",
                            "1",    "",         "",     "1",     "7",    "",
                            "",     "2.1",      "210",  "100",   "210",  "110"};
    const std::string line = resultLine(cells);
    EXPECT_EQ(line,
              "0001    , 20240526, 東京, 芝  , 1600, オープ, 11  , 18  , 18  , ( 1 ) ,       ,       , 1     ,       , "
              "      , 1       , 7   ,     ,     ,      2.1,        210,                  100,                  210, "
              "                 110, ");
}

TEST(ResultFile, WritesHeaderRowsAndSummaryInShiftJis)
{
    TempFolder home;
    // resultFolder picks the CSV or TXT subfolder by form, and resultFileName puts HR before the
    // year and the form's extension after it.
    const fs::path file = resultFolder(home.path(), ResultForm::Csv) / resultFileName("2024", ResultForm::Csv);
    EXPECT_EQ(file, home.path() / "CSV" / "HR2024.csv");
    ResultFileWriter writer;
    ASSERT_TRUE(writer.open(file)); // makes the CSV folder
    ResultCells row{};
    row[0] = "1", row[1] = "20240526";
    writer.writeRow(row);
    EXPECT_FALSE(fs::exists(file)); // not there before it is finished
    ASSERT_TRUE(writer.finish("単勝    １人気\r\n\r\n的中率　           0.0%"));
    const std::string bytes = testing::readBytes(file);
    // Every line ends with CR LF, the summary's last line too.
    EXPECT_EQ(sjisToUtf8(bytes), resultHeaderLine() + "\r\n" + resultLine(row) + "\r\n" +
                                     "単勝    １人気\r\n\r\n的中率　           0.0%\r\n");
    EXPECT_EQ(bytes.substr(0, 14), "No      , \x93\xfa\x95\x74"); // 日付 in Shift-JIS
    // Only the finished file is left in the folder, no leftover from writing it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(ResultFile, EmptyListGivesHeaderAndSummaryAndReplacesTheOldFile)
{
    TempFolder home;
    const fs::path file = resultFolder(home.path(), ResultForm::Txt) / resultFileName("2023", ResultForm::Txt);
    // The old file is replaced; an empty row list still gives header and summary.
    home.write("TXT/HR2023.txt", "old");
    ResultFileWriter writer;
    ASSERT_TRUE(writer.open(file));
    ASSERT_TRUE(writer.finish("summary"));
    EXPECT_EQ(fileText(file), resultHeaderLine() + "\r\nsummary\r\n");
}

TEST(ResultFile, AbandonedOrFailedSaveKeepsTheOldFile)
{
    TempFolder home;
    const fs::path file = home.path() / "TXT" / "HR2024.txt";
    home.write("TXT/HR2024.txt", "old");
    {
        ResultFileWriter writer;
        ASSERT_TRUE(writer.open(file));
        writer.writeRow(ResultCells{});
    } // never finished
    EXPECT_EQ(testing::readBytes(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    // A folder that cannot be made: a file stands where it should be.
    home.write("blocked", "x");
    ResultFileWriter writer;
    // open fails because a file stands where the folder should be; the error text is set, and
    // finish fails as well.
    EXPECT_FALSE(writer.open(home.path() / "blocked" / "HR2024.txt"));
    EXPECT_FALSE(writer.error().empty());
    EXPECT_FALSE(writer.finish("summary"));
}

TEST(ResultFile, ASaveRemovesThePartFilesOfKilledSavesAndKeepsOnesStillWritten)
{
    TempFolder home;
    const fs::path file = home.path() / "TXT" / "HR2024.txt";
    home.write("TXT/HR2024.txt.part2370", "rows of a killed save");
    home.write("TXT/HR2024.txt.part2371", "rows of a save still running");
    home.write("TXT/HR2024.txt.partial", "not a part file");
    home.write("TXT/HR2023.txt.part2372", "another year's");
    // An exclusive, non-blocking flock on part2371 marks it as a save still running; part2370 has
    // no lock and goes.
    const int running = ::open((home.path() / "TXT/HR2024.txt.part2371").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);

    ResultFileWriter writer;
    ASSERT_TRUE(writer.open(file));
    ASSERT_TRUE(writer.finish("summary"));
    ::close(running);
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path()))
        names.insert(e.path().filename().string());
    // Names that do not end in .part and digits, and part files of another year's file, are left
    // alone.
    EXPECT_EQ(names, (std::set<std::string>{"HR2024.txt", "HR2024.txt.part2371", "HR2024.txt.partial",
                                            "HR2023.txt.part2372"}));
}

} // namespace
} // namespace hoofline
