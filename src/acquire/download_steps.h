#pragma once
// The steps the accumulated and weekly engines share: the start and end status of a request,
// the wait for JV-Link's download, and the handling of read results that are not records.
#include <functional>
#include <string>
#include <string_view>

#include "base/download_settings.h"

namespace hoofline {

class DownloadRequest;
class UiHost;
struct FilingConfig;

// The store's configuration for a download.
FilingConfig filingConfigOf(const DownloadSettings& settings);

// The pause between two polls of JVStatus that found the download unfinished: windows stay
// alive and a stalled status does not spin.
inline constexpr int kStatusPollMs = 100;

// Tracks the files progress bar so that "full" means the maximum last set.
class DownloadProgress {
public:
    explicit DownloadProgress(UiHost& host) : host_(host) {}
    // Files bar 0, busy pointer, panel 1 "ダウンロード", panels 2 and 3 empty, panel 4 the data spec.
    void begin(std::string_view dataSpec);
    // After a successful open: the open texts, then the polling of JVStatus until every file
    // is downloaded (a status at or beyond the count), with a pause between polls. True when
    // the read loop may run; a stop ends the wait (false), a JVStatus error fails the request.
    bool awaitFiles(DownloadRequest& request);
    // Panel 4 empty, files bar full, normal pointer.
    void end();

private:
    UiHost& host_;
    int filesMaximum_ = 100;
};

// One request of a weekly engine: begin, open `dataSpec` with `option`, wait for its files,
// run `readLoop`, close, end. A failed open is reported on panels 1-3 and in a message box;
// it and a failed wait fail the request (what the read loop finds it reports itself).
void runWeeklyRequest(DownloadRequest& request, const std::string& dataSpec, const std::string& fromTime, int option,
                      const std::function<void()>& readLoop);

// "データ読込み中．．．(" + files + "/" + readCount + ")".
std::string readingText(int files, int readCount);

// What a read loop does after a result that is not a record.
enum class ReadStep { Again, Leave };

struct ReadLoopTexts {
    int endPanel = 3;           // where "JvRead EndOfFile :0" goes
    int fileChangePanel = 3;    // where the change of file is shown
    std::string fileChangeText; // its text
};

// Handles r <= 0 (r = 0, -1, -3, -402/-403, other errors) with the status texts and
// messages of the read loops; the request counts the files begun and fails when a message
// reported an error.
ReadStep handleReadResult(DownloadRequest& request, int r, const std::string& fileName, const ReadLoopTexts& texts);

// The record in a read buffer: the bytes up to the first CR LF (all of them without one).
std::string_view recordOf(std::string_view buffer);

// A record as the read loops hand it on: its bytes, and where it came from.
struct ReadRecord {
    std::string_view bytes;  // up to its CR LF
    const std::string& file; // the JV-Link file
    long long ordinal;       // its position in that file, from 1
};

// The weekly engines' read loop: records bar 2 and the reading text, then JvRead until a
// result other than a record ends it or the request is stopped (looked at after each
// processEvents). Each record goes to onRecord; false from it leaves the loop.
void readRecords(DownloadRequest& request, const ReadLoopTexts& texts,
                 const std::function<bool(const ReadRecord& record)>& onRecord);

} // namespace hoofline
