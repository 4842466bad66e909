// The automatic download's schedule, run tick by tick on a clock the test moves.
#include <gtest/gtest.h>

#include <map>

#include "views/flash/odds_schedule.h"

namespace hoofline {
namespace {
using namespace std::chrono;

// Builds a moment in January 2024. Day 13 is the default, the same day row() uses.
LocalTime at(int hour, int minute, int second = 0, int day = 13)
{
    return local_days{year{2024} / January / day} + hours{hour} + minutes{minute} + seconds{second};
}

// Builds a row with post as given. The key is the date digits, "06" and the label's first two
// characters: row("11", "15:40") gives key 202401130611.
RaceRow row(std::string label, std::string post, std::string date = "2024/01/13")
{
    RaceRow r;
    r.label = std::move(label);
    r.post = post;
    r.date = date;
    r.key = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "06" + r.label.substr(0, 2);
    return r;
}

// Records what OddsSchedule asks of the window: panel texts by number, timer states, meeting-list
// fetches, race fetches with their times, passes and errors.
class FakeWindow : public ScheduleActions {
public:
    ScheduleSettings settings;
    std::vector<RaceRow> rows;
    std::map<int, std::string> panels;
    std::vector<std::string> fetched; // race keys fetched by the pre-post phase
    std::vector<LocalTime> fetchedAt;
    int passes = 0;
    bool passLeavesNothingTicked = false;
    int meetingListFetches = 0;
    std::vector<std::string> errors;
    bool waiting = false, fetching = false;
    // The clock is set in SetUp. fetchRace dereferences it, so it must point somewhere before any
    // race is fetched.
    LocalTime* clock = nullptr;
    // Lets a test act inside a fetch, for example stopping the schedule or ticking it again.
    std::function<void()> duringFetch;

    ScheduleSettings scheduleSettings() const override { return settings; }
    void setStatus(int panel, const std::string& text) override { panels[panel] = text; }
    std::string status(int panel) const override
    {
        auto it = panels.find(panel);
        return it == panels.end() ? std::string() : it->second;
    }
    void setTimers(bool w, bool f) override { waiting = w, fetching = f; }
    void fetchMeetingList() override { ++meetingListFetches; }
    std::vector<RaceRow> raceRows() const override { return rows; }
    void fetchRace(const RaceDayEntry& race) override
    {
        fetched.push_back(race.key);
        fetchedAt.push_back(*clock);
        if (duringFetch)
            duringFetch();
    }
    bool specifiedPass() override
    {
        ++passes;
        // The interval pass reports whether nothing is left ticked. Setting this to true ends the
        // passes.
        return passLeavesNothingTicked;
    }
    void showError(const std::string& text) override { errors.push_back(text); }
};

class OddsScheduleTest : public ::testing::Test {
protected:
    LocalTime now = at(7, 0);
    FakeWindow window;
    // The schedule reads the fixture's now, so the test moves time by changing that one member.
    OddsSchedule schedule{window, [this] { return now; }};

    void SetUp() override { window.clock = &now; }

    // Runs the timers' ticks second by second until `until`, as the window's two timers would.
    void runUntil(LocalTime until)
    {
        // The loop stops before until, so runUntil(at(9, 10)) runs ticks up to 09:09:59. Each
        // second runs at most one tick, and the fetch tick only runs when not waiting.
        for (; now < until; now += seconds{1}) {
            if (schedule.waiting())
                schedule.waitingTick();
            else if (schedule.fetching())
                schedule.fetchTick();
        }
    }
};

TEST_F(OddsScheduleTest, WaitsOutsideTheWindowAndFetchesTheMeetingListOnceADayWhenEntering)
{
    window.rows = {row("11", "15:40")};
    window.settings.leadMinutes = 10;
    schedule.start();
    EXPECT_TRUE(window.waiting);
    runUntil(at(7, 30)); // 07:30:00 is not yet inside: the window opens after its start
    EXPECT_TRUE(schedule.waiting());
    EXPECT_EQ(window.panels[1], "タイマー待機中。。。");
    EXPECT_EQ(window.meetingListFetches, 0);
    // The tick at 07:30:01 enters the window. It switches the timers, fetches the meeting list,
    // and builds the race day from today's rows as date and post.
    runUntil(at(7, 30, 2));
    EXPECT_FALSE(window.waiting);
    EXPECT_TRUE(window.fetching);
    EXPECT_EQ(window.meetingListFetches, 1);
    ASSERT_EQ(schedule.raceDay().size(), 1u);
    EXPECT_EQ(schedule.raceDay()[0].moment, "2024/01/13 15:40");
}

TEST_F(OddsScheduleTest, LeadTenFetchesA1540RaceInTheFirstTickFrom1530)
{
    window.rows = {row("12", "16:10"), row("11", "15:40"), row("10", "15:05")};
    window.settings.leadMinutes = 10;
    // Starting at 15:20, the 15:05 race has passed. The 15:40 race is due at 15:40 − 10 = 15:30,
    // and the 16:10 race is due at 16:00.
    now = at(15, 20);
    schedule.start();
    runUntil(at(15, 29, 59));
    // 15:05 had passed before the first check: done, not fetched.
    EXPECT_TRUE(window.fetched.empty());
    // raceDay is ordered by post time, so index 0 is the 15:05 race even though it came last in
    // the list.
    EXPECT_TRUE(schedule.raceDay()[0].done);
    EXPECT_FALSE(schedule.raceDay()[1].done);
    runUntil(at(15, 30, 1));
    ASSERT_EQ(window.fetched.size(), 1u);
    EXPECT_EQ(window.fetched[0], "2024011306"
                                 "11");
    EXPECT_EQ(window.fetchedAt[0], at(15, 30));
    EXPECT_EQ(window.panels[4], "12 16:10"); // the next race
    runUntil(at(16, 10, 1));
    ASSERT_EQ(window.fetched.size(), 2u);
    EXPECT_EQ(window.fetchedAt[1], at(16, 0));
    EXPECT_EQ(window.panels[4], "締め切り");
    // With no race left, the next check falls at 17:00, the time the window closes in the
    // end-of-window test.
    EXPECT_EQ(schedule.nextPrePostCheck(), at(17, 0));
}

TEST_F(OddsScheduleTest, RacesOrderedByPostTimeWhateverTheListOrder)
{
    window.rows = {row("02", "10:30"), row("01", "10:00")};
    window.settings.leadMinutes = 5;
    now = at(9, 0);
    schedule.start();
    runUntil(at(10, 40));
    EXPECT_EQ(window.fetched, (std::vector<std::string>{"2024011306"
                                                        "01",
                                                        "2024011306"
                                                        "02"}));
    // With lead 5, the races are due at 10:00 − 5 = 09:55 and 10:30 − 5 = 10:25, fetched in post
    // order.
    EXPECT_EQ(window.fetchedAt, (std::vector<LocalTime>{at(9, 55), at(10, 25)}));
}

TEST_F(OddsScheduleTest, LeadZeroAndIntervalZeroSwitchBothPhasesOff)
{
    // Default settings give lead 0 and interval 0. The schedule still enters fetching, but does
    // nothing there.
    window.rows = {row("11", "15:40")};
    now = at(15, 0);
    schedule.start();
    runUntil(at(16, 30));
    EXPECT_TRUE(schedule.fetching());
    EXPECT_TRUE(window.fetched.empty());
    EXPECT_EQ(window.passes, 0);
    EXPECT_EQ(window.panels[1], "待機中。。。");
}

TEST_F(OddsScheduleTest, IntervalPassRunsEveryIntervalUntilNothingIsTicked)
{
    window.rows = {row("11", "15:40")};
    // Passes come every 10 minutes. The first pass sets the next time to 09:10, shown in panel 3.
    window.settings.intervalIndex = 2; // 10 minutes
    now = at(9, 0);
    schedule.start();
    runUntil(at(9, 0, 2));
    EXPECT_EQ(window.passes, 1); // the first fetching tick
    EXPECT_EQ(window.panels[3], "次の取得　09:10");
    // The ticks up to 09:09:59 run no second pass. The one at 09:10:00 or 09:10:01 does.
    runUntil(at(9, 10, 0));
    EXPECT_EQ(window.passes, 1);
    runUntil(at(9, 10, 2));
    EXPECT_EQ(window.passes, 2);
    window.passLeavesNothingTicked = true;
    runUntil(at(9, 20, 2));
    EXPECT_EQ(window.passes, 3);
    runUntil(at(10, 0));
    EXPECT_EQ(window.passes, 3); // all done: no more passes
}

TEST_F(OddsScheduleTest, EndOfWindowReturnsToWaitingAndTheNextDayStartsAgain)
{
    window.rows = {row("11", "15:40"), row("11", "15:40", "2024/01/14")};
    // Index 1 is 5 minutes.
    window.settings.intervalIndex = 1;
    now = at(16, 58);
    schedule.start();
    // At 17:00, the schedule leaves fetching. Panel 1 first shows "待機中。。。" and then, on the next
    // waiting tick, "タイマー待機中。。。".
    runUntil(at(17, 0, 1));
    EXPECT_TRUE(schedule.waiting());
    EXPECT_FALSE(schedule.fetching());
    EXPECT_EQ(window.panels[1], "待機中。。。");
    runUntil(at(17, 0, 2));
    EXPECT_EQ(window.panels[1], "タイマー待機中。。。");
    const int passesAtEnd = window.passes;
    // The window on the 14th opens at 07:30:01. The meeting list is fetched a second time, and the
    // race day now holds only the 14th's row.
    runUntil(at(7, 30, 2, 14));
    EXPECT_EQ(window.passes, passesAtEnd); // nothing fetched overnight
    EXPECT_TRUE(schedule.fetching());
    EXPECT_EQ(window.meetingListFetches, 2); // once for each day
    ASSERT_EQ(schedule.raceDay().size(), 1u);
    EXPECT_EQ(schedule.raceDay()[0].date, "2024/01/14");
}

TEST_F(OddsScheduleTest, ADayWithoutRacesShowsTheMessageAndLeavesBothTimersOff)
{
    window.rows = {row("11", "15:40", "2024/01/14")};
    now = at(9, 0);
    schedule.start();
    // The single waiting tick at 09:00 finds no race today. It shows the error and turns both
    // timers off.
    schedule.waitingTick();
    EXPECT_EQ(window.errors, std::vector<std::string>{"開催レースがありません。"});
    EXPECT_FALSE(window.waiting);
    EXPECT_FALSE(window.fetching);
}

TEST_F(OddsScheduleTest, StopDuringAFetchEndsAutomaticModeAndEmptiesTheRaceDay)
{
    window.rows = {row("01", "10:00"), row("02", "10:30")};
    window.settings.leadMinutes = 5;
    window.settings.intervalIndex = 1;
    now = at(9, 55);
    // The stop runs inside fetchRace of the first race, due at 09:55.
    window.duringFetch = [this] { schedule.stop(); };
    schedule.start();
    runUntil(at(9, 55, 3));
    EXPECT_EQ(window.fetched.size(), 1u);
    EXPECT_FALSE(window.waiting);
    EXPECT_FALSE(window.fetching);
    EXPECT_TRUE(schedule.raceDay().empty());
    EXPECT_EQ(window.passes, 0); // the interval phase does not start after a stop
    EXPECT_EQ(window.panels[2], "");
    // A new start waits again instead of ending at once on the old stop; the race day is
    // built anew, so the first race is fetched once more.
    window.duringFetch = {};
    // now is 09:55:03, and the first race's post time of 10:00 is still ahead. The rebuilt race
    // day counts it as due again.
    schedule.start();
    runUntil(at(10, 26));
    EXPECT_EQ(window.fetched, (std::vector<std::string>{"2024011306"
                                                        "01",
                                                        "2024011306"
                                                        "01",
                                                        "2024011306"
                                                        "02"}));
}

TEST_F(OddsScheduleTest, AStopBetweenTicksSaysAutomaticModeHasStopped)
{
    window.rows = {row("01", "16:00")};
    window.settings.intervalIndex = 1;
    now = at(9, 0);
    // Manual mode: a stop leaves the panels alone.
    window.panels[1] = "ダウンロード終了";
    schedule.stop();
    EXPECT_EQ(window.panels[1], "ダウンロード終了");

    // Fetching: the interval phase has left its next time, then "中止" is pressed.
    schedule.start();
    // With 5-minute passes, the first pass at 09:00:01 sets the next time to 09:05.
    runUntil(at(9, 0, 3));
    ASSERT_TRUE(window.fetching);
    ASSERT_EQ(window.panels[1], "待機中。。。");
    ASSERT_EQ(window.panels[3], "次の取得　09:05");
    schedule.stop();
    EXPECT_EQ(window.panels[1], "中止されました");
    for (int panel = 2; panel <= 4; ++panel)
        EXPECT_EQ(window.panels[panel], "") << panel;

    // Waiting for the daily window: the same.
    now = at(6, 0);
    schedule.start();
    runUntil(at(6, 0, 2));
    ASSERT_TRUE(window.waiting);
    ASSERT_EQ(window.panels[1], "タイマー待機中。。。");
    schedule.stop();
    EXPECT_EQ(window.panels[1], "中止されました");

    // An error in panel 1 stays.
    schedule.start();
    runUntil(at(6, 0, 4));
    window.panels[1] = "JvOpenエラー:-1";
    schedule.stop();
    EXPECT_EQ(window.panels[1], "JvOpenエラー:-1");
}

TEST_F(OddsScheduleTest, ATickDueWhileAnotherRunsIsDropped)
{
    window.rows = {row("01", "10:00")};
    window.settings.leadMinutes = 5;
    int nested = 0;
    // The nested tick must be dropped. If it fetched, duringFetch would run again and nested would
    // pass 1.
    window.duringFetch = [&] {
        ++nested;
        schedule.fetchTick(); // what a timer firing inside the engine's message loop does
    };
    now = at(9, 56);
    schedule.start();
    runUntil(at(9, 56, 3));
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(window.fetched.size(), 1u);
}

TEST_F(OddsScheduleTest, ABadIndexInAFetchTickStopsAutomaticMode)
{
    // The throwing pass stands for a row index out of range. The clock stays null, but with lead 0
    // no race is fetched.
    class Throwing : public FakeWindow {
        bool specifiedPass() override { throw std::out_of_range("row"); }
    } throwing;
    throwing.rows = {row("01", "10:00")};
    throwing.settings.intervalIndex = 1;
    LocalTime t = at(9, 0);
    // A separate schedule with its own clock t, because the fixture's schedule is bound to the
    // fixture's window.
    OddsSchedule s(throwing, [&] { return t; });
    s.start();
    // At 09:00, the window is already open, so one waiting tick moves to fetching.
    s.waitingTick();
    ASSERT_TRUE(s.fetching());
    // With interval 1, this tick runs the pass. The exception ends automatic mode and leaves the
    // two panel texts.
    s.fetchTick();
    EXPECT_FALSE(throwing.fetching);
    EXPECT_FALSE(throwing.waiting);
    EXPECT_EQ(throwing.panels[1], "取得中止");
    EXPECT_EQ(throwing.panels[2], "エラー 9");
}

} // namespace
} // namespace hoofline
