#pragma once
// JvDIFF: downloads one data spec of accumulated data and files every wanted record into the
// store (accumulated profile). The download log remembers per data spec how far the last download
// got, so that the next update asks only for newer files and skips files already filed.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/download_request.h"
#include "base/download_settings.h"

namespace hoofline {

class JvLink;
class RecordStore;
class UiHost;
struct DownloadLogEntry;

// Where a download of one spec starts.
struct DownloadStart {
    bool cancelled = false;   // the user answered No to the damaged-log question
    std::string readCode;     // the log's ReadCode ("" with a user date)
    std::string fromFileTime; // files older than this are skipped
    std::string fromTime;     // the JVOpen from-time
};

// Start times of a spec from its log entry, or from the user's date (yyyymmdd as the window's
// year, month and day fields give it) when one is given. A log entry that has a time but no
// JV-Link file name is asked about through the host.
DownloadStart StartTimes(const DownloadLogEntry& log, const std::optional<std::string>& userDate, UiHost& host);

// The start time a JV-Link file name stands for (see the definition for the rules).
std::string TimeFromFileName(std::string_view name);

// The text after the record id in status panel 3 while a record is filed.
std::string displayKey(std::string_view id, std::string_view record);

// Race kind flag (0..17) that makes an accumulated record wanted; -1: always (TK); -2: never.
int accumulatedKindOf(std::string_view normalizedId);

// Whether any race kind flag of the data spec is on (with option 3, "SLOP", "YSCH", "SNPN",
// "HOSN" and "HOYU" always are): a spec that is not wanted is read, but every file is left
// after its first record and nothing is filed.
bool accumulatedSpecWanted(std::string_view dataSpec, int option, const std::array<bool, 18>& raceKinds);
// The race kind flags (0..17) whose records a data spec brings; while all of them are off
// nothing of that data spec is filed. Empty for a data spec that is not one of accumulated data.
std::vector<int> specRaceKinds(std::string_view dataSpec);

class JvDIFF {
public:
    // `store`: where the records go, shared by the data specs of one setup or update so that
    // the folders it knows stay known; when null, each request files through a store of its
    // own made from the settings.
    JvDIFF(JvLink& link, UiHost& host, const DownloadSettings& settings, std::filesystem::path logFile,
           RecordStore* store = nullptr);

    // Downloads and files one data spec (option 1 update, 3 one item, 4 all items).
    void JvOpen(const std::string& readCode, const std::string& fromFileTime, const std::string& fromTime,
                const std::string& dataSpec, int option);
    // The read loop ends before its next read.
    void StopMode() { request_.stop(); }

    // After JvOpen: its counts, whether it failed (open, status, read, filing or log errors,
    // records left out) and why.
    const DownloadRequest& request() const { return request_; }

private:
    DownloadRequest request_;
    DownloadSettings settings_;
    std::filesystem::path logFile_;
    RecordStore* store_;
};

} // namespace hoofline
