// The flash window's race list: rows from this week's list and from the store, tick rules,
// check-off, and the texts of the time lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "jvgen/record_builder.h"
#include "support/failing_readdir.h"
#include "support/temp_folder.h"
#include "views/flash/odds_race_list.h"

namespace hoofline {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;
using namespace std::chrono;

// RA: data kind (3), race date (12-19), course (20-21), race (26-27), short name (573, 20),
// grade code (615), post time hhmm (874).
std::string ra(std::string_view date, std::string_view course, std::string_view race, std::string_view grade = " ",
               std::string_view kind = "2", std::string_view post = "1540")
{
    // Builds one 1272-byte RA record. Position 4 and the short name are the same in every call, so
    // records differ only by date, course, race, grade, data kind and post time.
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, kind)
        .put(4, 8, "20240110")
        .put(12, 8, date)
        .put(20, 2, course)
        .put(26, 2, race)
        .put(573, 20, "フェアリーＳ")
        .put(615, 1, grade)
        .put(874, 4, post)
        .bytes();
}

void write(const fs::path& file, const std::string& bytes)
{
    // The date folders such as 2024/20240113 must exist first. An ofstream on a missing folder
    // fails to open, and the write would silently do nothing.
    fs::create_directories(file.parent_path());
    // Binary mode writes the record's bytes with no newline translation.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The 25 March rule is judged by today, not by the race day. The 20240325 race seen on 20240324
// stays unticked because grade B does not count yet. From today 20240325, only the advance-sale
// flag ticks a later race.
TEST(OddsRaceList, TickRuleOfTheWeekList)
{
    struct Case {
        const char* day;
        const char* grade;
        bool maeuri;
        const char* today;
        bool ticked;
    } cases[] = {
        {"20240113", " ", false, "20240113", true}, // today, whatever its grade
        {"20240112", "A", true, "20240113", false}, // a past day
        {"20240114", "A", true, "20240113", true},  // later, graded, before 25 March
        {"20240114", "F", true, "20240113", true},
        {"20240114", "B", true, "20240113", false}, // GradeMaeuri does not count before 25 March
        {"20240324", "B", true, "20240324", true},
        {"20240325", "B", true, "20240324", false},
        {"20240326", "B", true, "20240325", true},   // from 25 March: sold in advance
        {"20240326", "A", false, "20240325", false}, // the grade alone no longer counts
        {"20241231", "D", false, "20241228", false},
    };
    // On failure, the day, grade and today are printed so the failing case can be found.
    for (const Case& c : cases)
        EXPECT_EQ(tickedFromWeekList(c.day, c.grade, c.maeuri, c.today), c.ticked)
            << c.day << " " << c.grade << " " << c.today;
}

TEST(OddsRaceList, WeekListRowsArePublishedRacesSortedByKeyAndTicked)
{
    TempFolder folder;
    const fs::path info = folder.path() / "Jvinfo.txt";
    // The records are out of key order, and race 08-11 comes twice (kinds 2 and 7). The reader has
    // to sort, keep one row per race, and drop the kind "1" record of course 05.
    write(info, ra("20240114", "06", "11", "A") + ra("20240113", "06", "02") + ra("20240113", "05", "01", " ", "1") +
                    ra("20240114", "08", "01") + ra("20240113", "08", "11", " ", "2", "1530") +
                    ra("20240113", "08", "11", " ", "7", "1545")); // the same race again, with results
    std::vector<RaceRow> rows;
    // Today is 20240113. It decides which rows are ticked.
    ASSERT_TRUE(readWeekRaceList(info, "20240113", rows));
    ASSERT_EQ(rows.size(), 4u); // data kind 1 (no race card yet) is left out; one row per race
    // A key is date, course and race joined: 20240113 + 06 + 02 gives 202401130602.
    EXPECT_EQ(rows[0].key, "202401130602");
    EXPECT_EQ(rows[1].key, "202401130811");
    EXPECT_EQ(rows[2].key, "202401140611");
    EXPECT_EQ(rows[3].key, "202401140801");
    EXPECT_EQ(rows[1].label, "京都11R");
    // The eight-digit date comes back with slashes. The kind-7 record's 1545 is read after the
    // kind-2 record's 1530, which is why 15:45 wins.
    EXPECT_EQ(rows[1].date, "2024/01/13");
    EXPECT_EQ(rows[1].post, "15:45"); // from the race's latest record
    EXPECT_EQ(rows[1].special, "フェアリーＳ");
    EXPECT_TRUE(rows[0].ticked);
    EXPECT_TRUE(rows[1].ticked);
    EXPECT_TRUE(rows[2].ticked);  // graded race of tomorrow
    EXPECT_FALSE(rows[3].ticked); // plain race of tomorrow
    // A file that cannot be read makes the call return false.
    EXPECT_FALSE(readWeekRaceList(folder.path() / "none.txt", "20240113", rows));
    EXPECT_EQ(rows.size(), 4u); // a missing file leaves the rows as they were
}

TEST(OddsRaceList, StoreRowsComeFromTheDateFoldersBetweenTheTwoDates)
{
    TempFolder folder;
    // Passed as a string ending in "/", which is the form storeDateFolders is called with.
    const std::string root = folder.path().string() + "/";
    // The adjacent literals join into RA202312280611.txt under the 2023 year folder. The range
    // below must therefore look across two year folders.
    write(folder.path() / "2023/20231228/RA2023122806"
                          "11.txt",
          ra("20231228", "06", "11"));
    write(folder.path() / "2024/20240106/RA2024010606"
                          "01.txt",
          ra("20240106", "06", "01"));
    write(folder.path() / "2024/20240113/RA2024011306"
                          "11.txt",
          ra("20240113", "06", "11"));
    write(folder.path() / "2024/20240113/RA2024011330"
                          "11.txt",
          ra("20240113", "30", "11")); // not a JRA course
    // An SE file in the same date folder must not produce a row.
    write(folder.path() / "2024/20240113/SE2024011306"
                          "1101.txt",
          "x");
    write(folder.path() / "2024/20240120/RA2024012006"
                          "11.txt",
          ra("20240120", "06", "11"));
    // A non-date folder at the root must not show up among the dates.
    fs::create_directories(folder.path() / "misc");

    // The range includes both ends. It finds 20231228, 20240106 and 20240113, and leaves out
    // 20240120.
    const auto dates = storeDateFolders(root, 20231201, 20240113);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[0].filename(), "20231228");
    EXPECT_EQ(dates[2].filename(), "20240113");
    std::string first;
    // first receives the name of the RA file. The course-30 record beside it gives no row.
    const auto rows = storeRaceRows(dates[2], &first);
    EXPECT_EQ(first, "RA202401130611.txt");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "202401130611");
    EXPECT_TRUE(rows[0].ticked);
    // A range holding no date folder gives an empty list.
    EXPECT_TRUE(storeDateFolders(root, 20240114, 20240119).empty());
}

TEST(OddsRaceList, AFolderWhoseReadingFailsGivesWhatWasReadBeforeAndNoException)
{
    TempFolder folder;
    const std::string root = folder.path().string() + "/";
    for (const char* date : {"20240106", "20240113", "20240120"})
        write(folder.path() / "2024" / date / ("RA" + std::string(date) + "0611.txt"), ra(date, "06", "11"));
    write(folder.path() / "2024/20240113/RA2024011306"
                          "12.txt",
          ra("20240113", "06", "12"));

    std::vector<fs::path> dates;
    {
        // While reads of the 2024 folder fail, the listing must not throw. It keeps the one date
        // folder it got before the failure.
        const testing::FailFolderReads failing(folder.path() / "2024", 1);
        ASSERT_NO_THROW(dates = storeDateFolders(root, 20240101, 20241231));
    }
    EXPECT_EQ(dates.size(), 1u);

    std::vector<RaceRow> rows;
    // The date folder holds two RA files. After the failed read, only the first row comes back.
    const testing::FailFolderReads failing(folder.path() / "2024/20240113", 1);
    ASSERT_NO_THROW(rows = storeRaceRows(folder.path() / "2024/20240113", nullptr));
    EXPECT_EQ(rows.size(), 1u);
}

TEST(OddsRaceList, MinutesTextsAndListItems)
{
    // Minutes are shown as hh:mm: 90 gives 01:30.
    EXPECT_EQ(minutesText(0), "00:00");
    EXPECT_EQ(minutesText(45), "00:45");
    EXPECT_EQ(minutesText(60), "01:00");
    EXPECT_EQ(minutesText(90), "01:30");
    EXPECT_EQ(minutesText(120), "02:00");

    const auto interval = intervalItems();
    // intervalItems has 19 entries, from 5 minutes at index 1 to 90 at index 18. The minutes are
    // right-aligned in three characters.
    ASSERT_EQ(interval.size(), 19u);
    EXPECT_EQ(interval[1], "  5 分間隔");
    EXPECT_EQ(interval[18], " 90 分間隔");
    const auto lead = leadItems();
    // leadItems has 31 entries, from 0 at index 0 to 30 at index 30.
    ASSERT_EQ(lead.size(), 31u);
    EXPECT_EQ(lead[0], "  0 分前");
    EXPECT_EQ(lead[30], " 30 分前");
    const auto off = checkOffItems();
    ASSERT_EQ(off.size(), 10u);
    EXPECT_EQ(off[9], " 45 分後");
}

TEST(OddsRaceList, CheckOffUnticksRacesPastTheirPostPlusTheOffset)
{
    // In order, the fields are label, date, post, three empty texts, key and ticked.
    RaceRow early{"中山01R", "2024/01/13", "10:05", "", "", "", "202401130601", true};
    RaceRow late{"中山11R", "2024/01/13", "15:40", "", "", "", "202401130611", true};
    RaceRow broken{"中山12R", "2024/01/13", "", "", "", "", "202401130612", true};
    std::vector<RaceRow> rows{early, late, broken};
    const LocalTime now = local_days{year{2024} / January / 13} + hours{16} + minutes{25};
    // index 9: 45 minutes; 15:40 + 45 = 16:25 is not before 16:25
    EXPECT_EQ(applyCheckOff(rows, 45, now), 1);
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_TRUE(rows[1].ticked);
    EXPECT_TRUE(rows[2].ticked); // no post time: never checked off
    // The first row is already off, so only 15:40 counts. The call returns 1 again.
    EXPECT_EQ(applyCheckOff(rows, 45, now + seconds{1}), 1);
    EXPECT_FALSE(rows[1].ticked);
}

TEST(OddsRaceList, TickFromTodayTicksOnlyTodayAndLater)
{
    std::vector<RaceRow> rows{{"a", "2024/01/13", "10:00", "", "", "", "k1", true},
                              {"b", "2024/01/14", "10:00", "", "", "", "k2", false}};
    // At 09:00 on the 14th, the row of the 13th is unticked even though it was ticked. The row of
    // the 14th is ticked.
    tickFromToday(rows, local_days{year{2024} / January / 14} + hours{9});
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_TRUE(rows[1].ticked);
}

} // namespace
} // namespace hoofline
