#pragma once
// The steps the accumulated and weekly engines share: the start and end status of a request,
// the wait for JV-Link's download, and the handling of read results that are not records.
#include <functional>
#include <string>
#include <string_view>

#include "base/download_settings.h"

namespace hoofline {

class JvLink;
class UiHost;
struct FilingConfig;

// The store's configuration for a download.
FilingConfig filingConfigOf(const DownloadSettings& settings);

// Tracks the files progress bar so that "full" means the maximum last set.
class DownloadProgress {
public:
    explicit DownloadProgress(UiHost& host) : host_(host) {}
    // Files bar 0, busy pointer, panel 1 "ダウンロード", panels 2 and 3 empty, panel 4 the data spec.
    void begin(std::string_view dataSpec);
    // After a successful open: the open texts, then the polling of JVStatus until every file
    // is downloaded (no pause, no stop check). True when the read loop may run.
    bool awaitFiles(JvLink& link, int readCount, int downloadCount);
    // Panel 4 empty, files bar full, normal pointer.
    void end();

private:
    UiHost& host_;
    int filesMaximum_ = 100;
};

// One request of a weekly engine: begin, open `dataSpec` with `option`, wait for its files,
// run `readLoop`, close, end. A failed open is reported on panels 1-3 and in a message box.
// False when the open or the wait failed (what the read loop finds it reports itself).
bool runWeeklyRequest(JvLink& link, UiHost& host, const std::string& dataSpec, const std::string& fromTime, int option,
                      int& readCount, int& downloadCount, const std::function<void()>& readLoop);

// "データ読込み中．．．(" + files + "/" + readCount + ")".
std::string readingText(int files, int readCount);

// What a read loop does after a result that is not a record.
enum class ReadStep { Again, Leave };

struct ReadLoopTexts {
    int endPanel = 3;                 // where "JvRead EndOfFile :0" goes
    int fileChangePanel = 3;          // where the change of file is shown
    std::string fileChangeText;       // its text
};

// Handles r <= 0 (r = 0, -1, -3, -402/-403, other errors) with the status texts and
// messages of the read loops; `files` counts the files begun. `failed` is set when a
// message reported an error.
ReadStep handleReadResult(int r, JvLink& link, UiHost& host, const std::string& fileName, int& files,
                          int readCount, const ReadLoopTexts& texts, bool& failed);

// The record in a read buffer: the bytes up to the first CR LF (all of them without one).
std::string_view recordOf(std::string_view buffer);

// The weekly engines' read loop: records bar 2 and the reading text, then JvRead until a
// result other than a record ends it or `stop` is set (looked at after each processEvents).
// Each record goes to onRecord with the files begun so far; false from it leaves the loop.
void readRecords(JvLink& link, UiHost& host, int readCount, const ReadLoopTexts& texts, const bool& stop,
                 bool& failed, const std::function<bool(std::string_view record, int files)>& onRecord);

} // namespace hoofline
