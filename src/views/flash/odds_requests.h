#pragma once
// The flash window's requests without the window: which real-time specs the odds pass and
// the date pass ask for, and the passes over the race list (specified data, all data, time
// series), each request one JvOdds engine that the stop button can end.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "acquire/jv_odds.h"
#include "base/download_settings.h"
#include "views/flash/odds_race_list.h"

namespace hoofline {

class JvLink;
class UiHost;

// Odds pass of a race: "0B30" when flags 4, 5 and 6 are all on, else "0B31".."0B34" (flag 4),
// "0B35" (flag 5), "0B36" (flag 6); then "0B20" when flag 3 is on.
std::vector<std::string> oddsPassSpecs(const std::array<bool, 14>& flashKinds);
// Date pass of a day: "0B12" (flags 0-2), "0B14" (flags 8-12), "0B11" (flag 7), "0B13" and
// "0B17" (flag 13).
std::vector<std::string> datePassSpecs(const std::array<bool, 14>& flashKinds);

class OddsRequests {
public:
    OddsRequests(JvLink& link, UiHost& host, std::function<DownloadSettings()> settings, JvOdds::Clock clock = {});

    // One request; the stop button ends it through stop().
    void request(const std::string& dataSpec, const std::string& key, int allData);
    void oddsPass(const std::string& raceKey);
    void datePass(const std::string& day);

    // "指定データダウンロード": for each ticked row the odds pass and, for a new day, the date
    // pass; rows past their check-off are unticked. A stop ends only the request running.
    // True when no row is ticked any more.
    bool specifiedPass(std::vector<RaceRow>& rows, int checkOffMinutes, const std::function<LocalTime()>& now);
    // "全データダウンロード": every spec of each ticked row and its day, all records filed.
    // `stop` is looked at after each row; when set it is cleared and the pass ends.
    void allData(std::vector<RaceRow>& rows, bool& stop);
    // "時系列オッズ": each ticked row unticked, then its time-series specs.
    void timeSeries(std::vector<RaceRow>& rows, bool& stop);

    // StopMode on the running engine (nothing when none runs).
    void stop();
    bool running() const { return engine_ != nullptr; }
    // Requests made so far, "spec key allData" (for the window's tests and the log of a run).
    const std::vector<std::string>& made() const { return made_; }

private:
    JvLink& link_;
    UiHost& host_;
    std::function<DownloadSettings()> settings_;
    JvOdds::Clock clock_;
    JvOdds* engine_ = nullptr;
    std::vector<std::string> made_;
};

} // namespace hoofline
