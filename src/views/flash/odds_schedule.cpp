#include "views/flash/odds_schedule.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace hoofline {
using namespace std::chrono;

namespace {

// Errors a tick cannot go on from: a bad index (9) and a value of the wrong kind (13).
struct TickError {
    int number;
    const char* description;
};

// Marks that a tick is running; a tick that falls due meanwhile (the engines process window
// messages while they read) is dropped, the next one comes a second later.
class TickGuard {
public:
    explicit TickGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~TickGuard()
    {
        if (entered_)
            flag_ = false;
    }
    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

// Runs a tick's body unless a tick is running already. An error the tick cannot go on from
// goes to onError while the tick still counts as running; other errors end the tick quietly
// and the next one runs as usual.
template <typename Body, typename OnError>
void runTick(bool& inTick, Body body, OnError onError)
{
    TickGuard guard(inTick);
    if (!guard.entered())
        return;
    std::optional<TickError> error;
    try {
        body();
    } catch (const std::out_of_range&) {
        error = TickError{9, "インデックスが有効範囲にありません。"};
    } catch (const std::invalid_argument&) {
        error = TickError{13, "型が一致しません。"};
    } catch (const std::bad_cast&) {
        error = TickError{13, "型が一致しません。"};
    } catch (const std::exception&) {
    }
    if (error)
        onError(*error);
}

} // namespace

OddsSchedule::OddsSchedule(ScheduleActions& actions, Clock clock) : actions_(actions), clock_(std::move(clock)) {}

void OddsSchedule::setTimers(bool waiting, bool fetching)
{
    waiting_ = waiting;
    fetching_ = fetching;
    actions_.setTimers(waiting, fetching);
}

void OddsSchedule::start()
{
    for (int panel = 1; panel <= 4; ++panel)
        actions_.setStatus(panel, "");
    // A stop of an earlier run must not end this one at its first tick.
    stop_ = false;
    setTimers(true, false);
}

void OddsSchedule::stop()
{
    const bool automatic = waiting_ || fetching_ || inTick_;
    setTimers(false, false);
    stop_ = true;
    raceDay_.clear();
    // With its timers off no tick comes to say so: the waiting texts and the next time would
    // stay on the panels.
    if (automatic)
        stoppedTexts();
}

void OddsSchedule::stoppedTexts()
{
    // An error shown in panel 1 stays; anything else there (a waiting text, the progress of
    // the request that was running) gives way.
    if (actions_.status(1).find("エラー") == std::string::npos)
        actions_.setStatus(1, "中止されました");
    for (int panel = 2; panel <= 4; ++panel)
        actions_.setStatus(panel, "");
}

void OddsSchedule::waitingTick()
{
    runTick(
        inTick_,
        [&] {
            const LocalTime now = clock_();
            const ScheduleSettings s = actions_.scheduleSettings();
            actions_.setStatus(1, "タイマー待機中。。。");
            const LocalTime start = atClock(now, s.startHour, s.startMinute);
            const LocalTime end = atClock(now, s.endHour, s.endMinute);
            allDone_ = false;
            lastRace_ = false;
            if (start < now && now < end) {
                setTimers(false, false);
                beginFetching(now);
            }
            if (stop_) {
                setTimers(false, false);
                actions_.setStatus(1, "中止されました");
            }
        },
        [&](const TickError& error) {
            setTimers(false, false);
            actions_.showError("Err " + std::to_string(error.number) + " " + error.description);
        });
}

void OddsSchedule::beginFetching(LocalTime now)
{
    const std::string today = dayText(now);
    if (today != lastListDay_) {
        lastListDay_ = today;
        actions_.setStatus(1, "開催情報取得中");
        actions_.fetchMeetingList();
    }
    const std::string date = slashDateText(now);
    raceDay_.clear();
    for (const RaceRow& row : actions_.raceRows())
        if (row.date == date)
            raceDay_.push_back({row.label, row.key, row.date, row.post, row.date + " " + row.post, false});
    if (raceDay_.empty()) {
        actions_.showError("開催レースがありません。");
        return;
    }
    std::stable_sort(raceDay_.begin(), raceDay_.end(),
                     [](const RaceDayEntry& a, const RaceDayEntry& b) { return a.moment < b.moment; });
    stop_ = false;
    nextInterval_ = nextPrePost_ = now;
    setTimers(false, true);
}

void OddsSchedule::fetchTick()
{
    runTick(
        inTick_,
        [&] {
            const LocalTime now = clock_();
            const LocalTime minute = floor<minutes>(now);
            const ScheduleSettings s = actions_.scheduleSettings();
            if (minute >= atClock(now, s.endHour, s.endMinute)) {
                setTimers(true, false);
                actions_.setStatus(1, "待機中。。。");
                for (int panel = 2; panel <= 4; ++panel)
                    actions_.setStatus(panel, "");
                return;
            }
            if (minute >= atClock(now, s.startHour, s.startMinute)) {
                prePostPhase(now, s);
                if (!stop_)
                    intervalPhase(now, s);
                if (!stop_) {
                    actions_.setStatus(1, "待機中。。。");
                    actions_.setStatus(2, "");
                }
            }
            if (stop_) {
                setTimers(false, false);
                stoppedTexts();
            }
        },
        [&](const TickError& error) {
            setTimers(false, false);
            actions_.setStatus(1, "取得中止");
            actions_.setStatus(2, "エラー " + std::to_string(error.number));
        });
}

void OddsSchedule::prePostPhase(LocalTime now, const ScheduleSettings& s)
{
    if (raceDay_.empty() || s.leadMinutes <= 0)
        return;
    const minutes lead{s.leadMinutes};
    if (!lastRace_ && now >= nextPrePost_) {
        for (std::size_t i = 0; i < raceDay_.size(); ++i) {
            RaceDayEntry& race = raceDay_[i];
            if (race.done)
                continue;
            const auto moment = momentOf(race.date, race.post);
            if (!moment || now > *moment) {
                race.done = true; // missed: its post time passed before a check reached it
                continue;
            }
            if (*moment - lead <= now && now < *moment) {
                race.done = true;
                const RaceDayEntry fetched = race;
                actions_.fetchRace(fetched);
                if (stop_ || raceDay_.size() <= i)
                    return; // stopped meanwhile: the list is gone
                if (i + 1 == raceDay_.size()) {
                    lastRace_ = true;
                    nextPrePost_ = *moment;
                    actions_.setStatus(4, fetched.label + " " + fetched.post);
                } else {
                    nextPrePost_ = *moment - lead;
                    actions_.setStatus(4, raceDay_[i + 1].label + " " + raceDay_[i + 1].post);
                }
                break; // at most one race per second
            }
        }
    }
    // After the last race's post the pre-post checks rest until the end of the window.
    if (raceDay_.back().done && now >= nextPrePost_) {
        actions_.setStatus(4, "締め切り");
        nextPrePost_ = atClock(now, s.endHour, s.endMinute);
    }
}

void OddsSchedule::intervalPhase(LocalTime now, const ScheduleSettings& s)
{
    if (s.intervalIndex <= 0 || allDone_ || now < nextInterval_)
        return;
    actions_.setStatus(3, "取得開始");
    nextInterval_ = now + minutes{s.intervalIndex * 5};
    allDone_ = actions_.specifiedPass();
    actions_.setStatus(3, "次の取得　" + clockText(nextInterval_));
}

} // namespace hoofline
