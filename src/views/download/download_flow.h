#pragma once
// The download window's flows without the window: the setup of one item, the update of all
// specs (with or without this week's special data), the update after this week's data is
// final, and stop. The window gives it its JV-Link, its host (status panels, progress bars,
// messages) and hooks for the controls the flows touch.
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/download_log.h"
#include "base/download_settings.h"
#include "base/paced_host.h"

namespace hoofline {

class JvLink;
class UiHost;
class MainControls;
class JvDIFF;
class RecordStore;

// The data spec of item button 0..7.
inline constexpr std::array<std::string_view, 8> kItemDataSpecs{"RACE", "DIFN", "BLDN", "SLOP",
                                                                "YSCH", "SNPN", "HOSN", "HOYU"};

// "RACE", "DIFN", "BLDN", then "SLOP", "YSCH", "HOSN", "HOYU", "SNPN" when their race kind
// flag (13, 14, 15, 16, 17) is on.
std::vector<std::string> updateDataSpecs(const std::array<bool, 18>& raceKinds);

// "セットアップ  h 時間 m 分" and "データ更新  m 分 s 秒" of an elapsed time in seconds.
std::string setupElapsedText(long long seconds);
std::string updateElapsedText(long long seconds);

// "yyyy0101000000" of a yyyymmdd date.
std::string yearStartTime(std::string_view yyyymmdd);

// The question asked before the first download (no download log yet).
extern const char* const kDiskSpaceQuestion;

struct DownloadFlowHooks {
    // The settings as the window's check boxes hold them now.
    std::function<DownloadSettings()> settings;
    // The user's date (year, month and day fields) when "指定日より更新" is on.
    std::function<std::optional<std::string>()> userDate;
    // Whether "セットアップ" is selected.
    std::function<bool()> setupSelected;
    // Frames 1..6 enabled or not; labels 1 and 2.
    std::function<void(bool)> setFramesEnabled;
    std::function<void(const std::string&, const std::string&)> setLabels;
    // Text of status panel 1..4.
    std::function<std::string(int)> status;
    // Shows the rows of the log list (one per data spec of kLogDataSpecs).
    std::function<void(const std::vector<DownloadLogEntry>&)> showLog;
    // After a run that was not stopped (the window exports to the SQL database when asked).
    std::function<void()> afterRun = [] {};
};

class DownloadFlow {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    DownloadFlow(JvLink& link, UiHost& host, MainControls& mainControls, std::filesystem::path programFolder,
                 DownloadFlowHooks hooks, Clock clock = &std::chrono::steady_clock::now);

    // Item button 0..7: setup (option 3) of one spec.
    void itemButton(int index);
    // Update button 0 (data specs) or 1 (then this week's special data "TOKU").
    void updateButton(int index);
    // Update button 2: this week's race data ("RACE", option 2), which also rewrites Jvinfo.txt.
    void updateAfterWeek();
    // "中止": main controls back, stop flag, the running engine stopped after its record.
    void stop();

    // Reads the download log anew, shows it and copies the entries of completed specs into
    // Hoofline.txt; without a log the rows are empty.
    void refreshLog();
    const std::vector<DownloadLogEntry>& logRows() const { return log_; }

    bool running() const { return running_; }
    bool stopFlag() const { return stop_; }
    // Today as yyyymmdd (replaceable in tests).
    std::function<std::string()> today;

private:
    bool diskSpaceAgreed();
    void begin();
    // store: shared by the data specs of one run; null for a store of the request's own.
    void runSpec(const std::string& spec, int option, RecordStore* store = nullptr);
    void weekly(const std::string& spec);
    void finish(const std::string& elapsed);
    long long elapsedSeconds() const;

    JvLink& link_;
    // The window's host, its events processed once a time slice while the engines file.
    PacedHost host_;
    MainControls& mainControls_;
    std::filesystem::path programFolder_;
    DownloadFlowHooks hooks_;
    Clock clock_;
    bool stop_ = false;
    bool running_ = false;
    JvDIFF* engine_ = nullptr;
    std::chrono::steady_clock::time_point started_{};
    std::vector<DownloadLogEntry> log_;
};

} // namespace hoofline
