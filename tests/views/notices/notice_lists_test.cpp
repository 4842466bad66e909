// The notices window's lists without the window: the five tabs of a date from the flash store
// and the meeting dates of a year from the race store.
#include <gtest/gtest.h>

#include "notice_fixtures.h"
#include "support/temp_folder.h"
#include "views/notices/notice_lists.h"

namespace hoofline {
namespace {

using testing::TempFolder;

// The meeting day shared by every test here; kFolder is where its notices sit under the flash
// root, a year folder and then a date folder, and that is where listNotices finds them.
const std::string kDate = "20240113";
const std::string kFolder = "2024/20240113/";

// Each weather notice shows only the fields its change kind covers. Kind 1, now "112" with before
// "000", gives "→晴", "→良" and "→稍". Kind 2, weather "3" with before "1", gives "晴→雨" and leaves
// turf and dirt blank. Kind 3 shows only the turf column.
TEST(NoticeLists, WeatherRowsShowOnlyTheChangedPartsAsBeforeArrowAfter)
{
    TempFolder flash;
    // 08:30 all three announced; 10:30 weather only (turf and dirt "0"); 12:00 turf only.
    flash.write(kFolder + "WE2024011306.txt", testing::weNotice(kDate, "01130830", "1", "112", "000") +
                                                  testing::weNotice(kDate, "01131030", "2", "300", "100") +
                                                  testing::weNotice(kDate, "01131200", "3", "020", "010"));
    // Tab 0 is the weather tab. A row's key is the course followed by the announcement MMDDhhmm,
    // so course "06" announced at "01130830" gives "0601130830".
    const NoticeTabRows tabs = listNotices(flash.root(), kDate);
    ASSERT_EQ(tabs[0].size(), 3u);
    const std::vector<NoticeRow> expected{
        {"2024/01/13", "08:30", "中山", "01", "01", "天候馬場変更", "→晴", "→良", "→稍", "0601130830"},
        {"2024/01/13", "10:30", "中山", "01", "01", "天候状態変更", "晴→雨", "", "", "0601131030"},
        {"2024/01/13", "12:00", "中山", "01", "01", "馬場状態変更", "", "良→稍", "", "0601131200"},
    };
    EXPECT_EQ(tabs[0], expected);
    // Only a WE file was written, so the other four tabs stay empty.
    for (int t = 1; t < kNoticeTabCount; ++t)
        EXPECT_TRUE(tabs[t].empty()) << t;
}

TEST(NoticeLists, EachTabHasItsRowsSortedByKey)
{
    TempFolder flash;
    // Jockey changes are written race 11 first, but the key sorts race 02 ahead of it.
    flash.write(kFolder + "JC20240113061107.txt", testing::jcNotice(kDate, "20240113", "11", "07", "騎手Ａ"));
    flash.write(kFolder + "JC20240113060203.txt", testing::jcNotice(kDate, "20240113", "02", "03", "騎手Ｂ"));
    // An AV notice with data kind "2" lists in tab 1 as 競走除外.
    flash.write(kFolder + "AV20240113060512.txt", testing::avNotice(kDate, "05", "12", "2"));
    flash.write(kFolder + "TC202401130609.txt", testing::tcNotice(kDate, "09", "1505", "1450"));
    flash.write(kFolder + "CC202401130610.txt", testing::ccNotice(kDate, "10"));
    // Not notices of a race: names holding "00.txt", other dates, other types.
    flash.write(kFolder + "TC202401130600.txt", testing::tcNotice(kDate, "00", "1000", "0950"));
    flash.write(kFolder + "TC202401140601.txt", testing::tcNotice("20240114", "01", "1000", "0950"));
    flash.write(kFolder + "WH202401130601.txt", "WH");

    const NoticeTabRows tabs = listNotices(flash.root(), kDate);
    ASSERT_EQ(tabs[1].size(), 1u);
    // The AV key joins course 06, race 05, horse 12 and announcement 01130900.
    EXPECT_EQ(tabs[1][0], (NoticeRow{"2024/01/13", "01/13 09:00", "中山", "01", "01", "05R", "トリケシ", "競走除外",
                                     "06051201130900"}));
    ASSERT_EQ(tabs[2].size(), 2u);
    EXPECT_EQ(tabs[2][0][5], "02R");
    EXPECT_EQ(tabs[2][1][5], "11R");
    // Weight "560" shows as 56.0 before the jockey. The ☆ follows only the before jockey, whose
    // byte 159 is "1"; the after jockey's byte 116 is "0".
    EXPECT_EQ(tabs[2][1], (NoticeRow{"2024/01/13", "01/13 08:30", "中山", "01", "01", "11R", "テストホース",
                                     "56.0騎手Ａ", "57.0前田☆", "061101130830"}));
    ASSERT_EQ(tabs[3].size(), 1u);
    // Post times "1505" and "1450" are shown as hh:mm.
    EXPECT_EQ(tabs[3][0],
              (NoticeRow{"2024/01/13", "01/13 10:00", "中山", "01", "01", "09R", "15:05", "14:50", "060901131000"}));
    ASSERT_EQ(tabs[4].size(), 1u);
    // Track "23" with 1800 shows as ダ1800, track "10" with 2000 as 芝2000, and reason "3" as 雪.
    EXPECT_EQ(tabs[4][0][6], "ダ1800");
    EXPECT_EQ(tabs[4][0][7], "芝2000");
    EXPECT_EQ(tabs[4][0][8], "雪");
}

TEST(NoticeLists, ADateWithoutNoticesOrAMalformedDateListsNothing)
{
    TempFolder flash;
    // The date is an existing day with an empty store, a four-digit year and an empty string; each
    // one leaves all five tabs empty.
    for (const std::string& date : {std::string("20240113"), std::string("2024"), std::string()}) {
        const NoticeTabRows tabs = listNotices(flash.root(), date);
        for (const auto& rows : tabs)
            EXPECT_TRUE(rows.empty()) << date;
    }
}

TEST(NoticeLists, TabsHaveTheirCaptionsListsAndKeyLast)
{
    const auto& tabs = noticeTabs();
    const char* captions[] = {"天候馬場状態", "出走取消・競走除外", "騎手変更", "発走時刻変更", "コース変更"};
    const std::size_t widths[] = {10, 9, 10, 9, 10};
    for (int t = 0; t < kNoticeTabCount; ++t) {
        EXPECT_STREQ(tabs[t].caption, captions[t]);
        // The tabs' lists are named ListView2 to ListView6 in tab order.
        EXPECT_EQ(std::string(tabs[t].listName), "ListView" + std::to_string(t + 2));
        EXPECT_EQ(tabs[t].columns.size(), widths[t]);
        EXPECT_STREQ(tabs[t].columns.back().caption, "KEY");
    }
}

// Every date folder is reported to the callback, newest first. A date counts only when it holds an
// RA file whose name is long enough to carry a date.
TEST(MeetingDates, DateFoldersWithRaceFilesNewestFirst)
{
    TempFolder race;
    race.write("2024/20240106/RA202401060601.txt", "RA");
    race.write("2024/20240113/SE20240113060101.txt", "SE"); // no race file: not a meeting date
    race.write("2024/20240114/RA202401140611.txt", "RA");
    race.write("2024/20240107/RA202401070501.txt", "RA");
    race.write("2024/20240120/RA2024.txt", "RA"); // a name too short to hold a date
    std::vector<std::string> seen;
    const auto dates = meetingDates(race.root(), 2024, [&](const std::string& f) { seen.push_back(f); });
    EXPECT_EQ(dates, (std::vector<std::string>{"20240114", "20240107", "20240106"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"20240120", "20240114", "20240113", "20240107", "20240106"}));

    // A year folder for 1984 that holds a race file still lists nothing, and 2023, which has no
    // folder at all, lists nothing too.
    race.write("1984/19840101/RA198401010101.txt", "RA");
    EXPECT_TRUE(meetingDates(race.root(), 1984).empty());
    EXPECT_TRUE(meetingDates(race.root(), 2023).empty());
}

TEST(YearBox, ArrowsStepFromTheBoxNumberOrFromTheFallback)
{
    const struct {
        const char* text;
        int year;
    } cases[] = {{"2024", 2024}, {"２０２３", 2023}, {" 2022 ", 2022}, {"", 2030}, {"abc", 2030}, {"20x4", 2030}};
    for (const auto& c : cases)
        EXPECT_EQ(yearInBox(c.text, 2030), c.year) << c.text;
}

} // namespace
} // namespace hoofline
