// The day list of a year, the course choice and the payout files a run takes, and the checks
// before a run.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "views/payout/meeting_days.h"
#include "views/payout/payout_bets.h"
#include "views/payout/run_checks.h"

namespace hoofline {
namespace {

using testing::TempFolder;

// Checks the payout view's preparation. meetingDays lists the date folders of a year that hold
// payout files, and chosenRaces turns the checked days and courses into payout file paths in path
// order. The course boxes keep the all-courses box and the single courses apart, and the run
// checks give the message to show before a run, or empty text when it may start. The popularity
// item lists of each bet type are checked last.
TEST(MeetingDays, DateFoldersWithPayoutFilesInPathOrder)
{
    TempFolder store;
    const std::string root = store.root();
    // Left out: the folder with only a race file, the date of another year, the seven-character
    // name, and 20240120, whose payout file ends in upper-case .TXT; 20240113 stays on its one
    // well-formed file.
    for (const char* f : {"2024/20240106/HR202401060601.txt", "2024/20240106/HR202401060801.txt",
                          "2024/20240107/RA202401070601.txt", // no payout file: left out
                          "2024/20240113/HR202401130612.txt", "2024/20240113/HR20240113061.txt", // one short
                          "2024/20231231/HR202312310601.txt",                                    // another year's date
                          "2024/2024011/HR2024011x0601.txt",                                     // seven characters
                          "2024/20240120/SE20240120060101.txt", "2024/20240120/HR202401200601.TXT"})
        store.write(f, "x");
    // A plain file with a date name is not taken as a date folder.
    store.write("2024/20240127", "a file, not a folder");
    const auto days = meetingDays(root, "2024");
    ASSERT_EQ(days.size(), 2u);
    // Numbers are padded to the digits of the four date folders found (one digit).
    EXPECT_EQ(days[0].number, "1");
    EXPECT_EQ(days[0].date, "20240106");
    EXPECT_EQ(days[0].folder, root + "2024/20240106/");
    EXPECT_EQ(days[1].number, "2");
    EXPECT_EQ(days[1].date, "20240113");
    // The count is padded to two places before 日.
    EXPECT_EQ(dayCountText(days.size()), " 2 日");
}

TEST(MeetingDays, NumbersPaddedToTheFolderCount)
{
    TempFolder store;
    for (int d = 1; d <= 12; ++d) {
        // Twelve days, 20240201 to 20240212, each with one payout file; twelve folders need two
        // digits, so the numbers run 01 to 12.
        const std::string date = "202402" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        store.write("2024/" + date + "/HR" + date + "0501.txt", "x");
    }
    const auto days = meetingDays(store.root(), "2024");
    ASSERT_EQ(days.size(), 12u);
    EXPECT_EQ(days[0].number, "01");
    EXPECT_EQ(days[11].number, "12");
}

TEST(MeetingDays, YearWithoutDateFoldersGivesNone)
{
    TempFolder store;
    // A missing year folder and one holding only a file both give an empty list.
    EXPECT_TRUE(meetingDays(store.root(), "2024").empty());
    store.write("2024/readme.txt", "x");
    EXPECT_TRUE(meetingDays(store.root(), "2024").empty());
}

TEST(CourseChoice, AllCoursesAndSingleCoursesExcludeEachOther)
{
    // Index 0 is the all-courses box and the other indexes are single courses.
    CourseChecks checks{};
    checks[0] = true;
    checks[5] = true; // "東京" checked while "全場" is on
    // Checking a single course clears the all-courses box.
    applyCourseCheck(checks, 5);
    EXPECT_FALSE(checks[0]);
    checks[9] = true;
    applyCourseCheck(checks, 9);
    EXPECT_TRUE(checks[5] && checks[9]);
    checks[0] = true;
    // Checking all-courses clears every single course; CourseChecks{true} is index 0 set and all
    // the rest false.
    applyCourseCheck(checks, 0);
    EXPECT_EQ(checks, (CourseChecks{true}));
    checks[0] = false; // unchecking changes nothing else
    applyCourseCheck(checks, 0);
    // Unchecking all-courses leaves every box off, so anyCourse is false.
    EXPECT_FALSE(anyCourse(checks));
    EXPECT_STREQ(kCourseNames[5], "東京");
}

TEST(ChosenRaces, CheckedDaysAndChosenCoursesSortedByPath)
{
    TempFolder store;
    for (const char* f :
         {"2024/20240113/HR202401130612.txt", "2024/20240113/HR202401130501.txt", "2024/20240113/HR202401131001.txt",
          "2024/20240113/RA202401130501.txt", "2024/20240106/HR202401060611.txt", "2024/20240120/HR202401200601.txt"})
        store.write(f, "x");
    // The RA file is not a payout file, and 20240120 becomes the third day, which is then removed
    // as unchecked.
    auto days = meetingDays(store.root(), "2024");
    ASSERT_EQ(days.size(), 3u);
    days.erase(days.begin() + 2); // the third day unchecked
    std::swap(days[0], days[1]);  // list order does not matter: paths are sorted
    const std::string r = store.root() + "2024/";
    CourseChecks all{true};
    // With all courses on, every payout file of the two days is returned in path order.
    EXPECT_EQ(chosenRaces(days, all),
              (std::vector<std::string>{r + "20240106/HR202401060611.txt", r + "20240113/HR202401130501.txt",
                                        r + "20240113/HR202401130612.txt", r + "20240113/HR202401131001.txt"}));
    CourseChecks some{};
    some[6] = some[10] = true; // 中山, 小倉
    // Only the 20240113 key with 05 in the course places is dropped; the 06 and 10 keys stay.
    EXPECT_EQ(chosenRaces(days, some),
              (std::vector<std::string>{r + "20240106/HR202401060611.txt", r + "20240113/HR202401130612.txt",
                                        r + "20240113/HR202401131001.txt"}));
    // The count is padded with a full-width space.
    EXPECT_EQ(raceCountText(3), "　3 レース");
}

TEST(RunChecks, MessagesBeforeARun)
{
    // none has no course checked; all has only index 0 set, the all-courses box.
    CourseChecks none{}, all{true};
    const std::vector<int> r1{1}, empty;
    struct Case {
        const char* what;
        std::string problem;
        const char* message;
    } cases[] = {
        {"no course", popularityRunProblem(none, kWin, 1), "馬場リストエラー"},
        {"no course first", popularityRunProblem(none, 0, 0), "馬場リストエラー"},
        {"bet caption", popularityRunProblem(all, 0, 1), "リストエラー"},
        {"rank caption", popularityRunProblem(all, kTrio, 0), "リストエラー"},
        {"rank beyond the type", popularityRunProblem(all, kWin, 19), "リストエラー"},
        {"trifecta last rank", popularityRunProblem(all, kTrifecta, 4896), ""},
        {"combination, no course", combinationRunProblem(none, kQuinella, {r1, r1, empty}), "馬場リストエラー"},
        {"list 1 empty", combinationRunProblem(all, kQuinella, {empty, r1, empty}), "①人気リストエラー"},
        {"list 2 empty", combinationRunProblem(all, kQuinella, {r1, empty, r1}), "②人気リストエラー"},
        {"trio needs list 3", combinationRunProblem(all, kTrio, {r1, r1, empty}), "③人気リストエラー"},
        {"trifecta needs list 3", combinationRunProblem(all, kTrifecta, {r1, r1, empty}), "③人気リストエラー"},
        {"pairs do not", combinationRunProblem(all, kWide, {r1, r1, empty}), ""},
        {"place runs as quinella", combinationRunProblem(all, kPlace, {r1, r1, empty}), ""},
    };
    // The cases show the order of the checks: the course comes first even when bet and rank are
    // unset too, then the bet and rank captions, then each rank list the bet type needs. Rank 19
    // is beyond the 18 win ranks, while 4896 is the last trifecta rank and passes.
    for (const Case& c : cases)
        EXPECT_EQ(c.problem, c.message) << c.what;
    // An unset bet and place both map to quinella and bracket stays itself, which is why place
    // needs no third list.
    EXPECT_EQ(combinationBet(0), kQuinella);
    EXPECT_EQ(combinationBet(kPlace), kQuinella);
    EXPECT_EQ(combinationBet(kBracket), kBracket);
}

TEST(BetTypes, RankListOfEachType)
{
    struct Case {
        int bet;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {{0, 18, "01 人気", "18 人気"},          {kWin, 18, "01 人気", "18 人気"},
                 {kBracket, 36, "01 人気", "36 人気"},   {kQuinella, 153, "001 人気", "153 人気"},
                 {kExacta, 306, "001 人気", "306 人気"}, {kWide, 153, "001 人気", "153 人気"},
                 {kTrio, 816, "001 人気", "816 人気"},   {kTrifecta, 4896, "0001 人気", "4896 人気"}};
    // Counts follow 18 horses: 153 = 18 × 17 / 2 quinella pairs and 306 ordered exacta pairs. Each
    // list starts with the 指定人気 caption, and the ranks are padded to the digits of the count, four
    // digits for 4896. Bet 0 gets the win list.
    for (const Case& c : cases) {
        const auto items = popularityItems(c.bet);
        // The caption is the extra item.
        ASSERT_EQ(items.size(), c.count + 1) << c.bet;
        EXPECT_EQ(items[0], "指定人気");
        EXPECT_EQ(items[1], c.first);
        EXPECT_EQ(items.back(), c.last);
    }
}

} // namespace
} // namespace hoofline
