#pragma once
// The flash window's automatic download without the window: a waiting phase that watches
// for the daily time window, and a fetch phase that fetches each race's odds a lead time
// before its post and the ticked kinds at a fixed interval. The window calls the two ticks
// from its one-second timers and switches the timers as the schedule says; the clock is
// injected so that the rules can be run tick by tick.
#include <functional>
#include <string>
#include <vector>

#include "views/flash/odds_race_list.h"

namespace hoofline {

// What the schedule reads from the window's lists at every tick.
struct ScheduleSettings {
    int startHour = 7, startMinute = 30;
    int endHour = 17, endMinute = 0;
    int intervalIndex = 0; // interval = index x 5 minutes; 0: no interval phase
    int leadMinutes = 0;   // 0: no pre-post phase
};

// One race of the day being fetched automatically.
struct RaceDayEntry {
    std::string label;  // the row text
    std::string key;    // race key
    std::string date;   // yyyy/mm/dd
    std::string post;   // hh:mm
    std::string moment; // date + " " + post: the sort key
    bool done = false;
};

// What the schedule asks of the window.
class ScheduleActions {
public:
    virtual ~ScheduleActions() = default;
    virtual ScheduleSettings scheduleSettings() const = 0;
    virtual void setStatus(int panel, const std::string& text) = 0;
    virtual std::string status(int panel) const = 0;
    // The timers as the schedule wants them.
    virtual void setTimers(bool waiting, bool fetching) = 0;
    // This week's race list fetched and the list rebuilt from it.
    virtual void fetchMeetingList() = 0;
    virtual std::vector<RaceRow> raceRows() const = 0;
    // The odds pass of the race and the date pass of its date, with the kind frame disabled.
    virtual void fetchRace(const RaceDayEntry& race) = 0;
    // The specified data pass; true when no row is ticked any more.
    virtual bool specifiedPass() = 0;
    virtual void showError(const std::string& text) = 0;
};

class OddsSchedule {
public:
    using Clock = std::function<LocalTime()>;

    OddsSchedule(ScheduleActions& actions, Clock clock);

    // "自動 ダウンロード": panels emptied, waiting timer on.
    void start();
    // "中止": timers off, stop flag set, race-day list emptied; when the automatic mode was on,
    // the panels say it has stopped ("中止されました", no next time).
    void stop();
    void waitingTick();
    void fetchTick();

    bool waiting() const { return waiting_; }
    bool fetching() const { return fetching_; }
    bool stopped() const { return stop_; }
    const std::vector<RaceDayEntry>& raceDay() const { return raceDay_; }
    LocalTime nextPrePostCheck() const { return nextPrePost_; }
    LocalTime nextInterval() const { return nextInterval_; }

private:
    void setTimers(bool waiting, bool fetching);
    void stoppedTexts();
    void beginFetching(LocalTime now);
    void prePostPhase(LocalTime now, const ScheduleSettings& s);
    void intervalPhase(LocalTime now, const ScheduleSettings& s);

    ScheduleActions& actions_;
    Clock clock_;
    bool waiting_ = false;
    bool fetching_ = false;
    bool stop_ = false;
    bool allDone_ = false;
    bool lastRace_ = false;
    bool inTick_ = false;
    std::string lastListDay_;
    LocalTime nextInterval_{};
    LocalTime nextPrePost_{};
    std::vector<RaceDayEntry> raceDay_;
};

} // namespace hoofline
