#pragma once
// One JV-Link request from its open to its close, the same for every engine and window that
// fetches: open stored data (JVOpen) and wait on JVStatus until its files are downloaded, or open
// real-time data (JVRTOpen); read until the data ends, an error, a stop or a time limit; close.
// What differs between callers is a policy (which status panel shows which text, whether an
// empty open is quiet, the time limit) and what they do with each record.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hoofline {

class DownloadRequest;

// The pause between two polls of JVStatus that found the download unfinished: windows stay
// alive and a stalled status does not spin.
inline constexpr int kStatusPollMs = 100;
// The pause after a read that found the data still downloading (-3).
inline constexpr int kStillDownloadingWaitMs = 1000;
// The read buffer's size as JV-Link is told it.
inline constexpr int kReadBufferSize = 120000;

// "データ読込み中．．．(" + files + "/" + readCount + ")".
std::string readingText(int files, int readCount);

// The record in a read buffer: the bytes up to the first CR LF (all of them without one).
std::string_view recordOf(std::string_view buffer);

// A record as the request hands it on: its bytes, and where it came from.
struct ReadRecord {
    std::string_view bytes;  // up to its CR LF
    const std::string& file; // the JV-Link file
    long long ordinal;       // its position in that file, from 1
};

// The status panel (1..4) of each text a request shows; 0: not shown.
struct RequestPanels {
    int progress = 1;   // the open's outcome, the download's and the reading's progress
    int counts = 2;     // "Read: n , Download: m" after a stored open
    int openResult = 2; // the result text of a failed open
    int endOfData = 3;  // "JvRead EndOfFile :0"
    int fileChange = 3; // fileChangeText when the next file begins
    std::string fileChangeText;
    int damage = 1; // "異常ファイルを削除しました。" of a real-time read
};

struct RequestPolicy {
    RequestPanels panels;
    // A stored open's -1 (nothing to read) ends the request quietly instead of failing it
    // (a real-time open's -1 is always quiet).
    bool emptyOpenIsQuiet = false;
    // The message of a failed stored open begins with the data spec.
    bool openMessageNamesSpec = false;
    // Looked at with the stop before each read: once true the request ends quietly.
    std::function<bool()> expired;
};

// What is asked: stored data (dataSpec, fromTime, option) or real-time data (dataSpec, key).
struct RequestSource {
    bool realTime = false;
    std::string dataSpec;
    std::string fromTimeOrKey;
    int option = 0;

    static RequestSource stored(std::string dataSpec, std::string fromTime, int option)
    {
        return {false, std::move(dataSpec), std::move(fromTime), option};
    }
    static RequestSource live(std::string dataSpec, std::string key)
    {
        return {true, std::move(dataSpec), std::move(key), 0};
    }
};

// What the caller does while the request reads. Every handler may be empty.
struct RequestHandlers {
    // Reading begins: the open succeeded and every file is downloaded.
    std::function<void()> onBegin;
    // After each read, before its result is handled: the result and its file; false leaves.
    std::function<bool(int result, const std::string& fileName)> afterRead;
    // A record; false leaves.
    std::function<bool(const ReadRecord& record)> onRecord;
    // The next file begins (-1).
    std::function<void()> onNextFile;
    // Reading has ended (before the close); the last read's result, none when it never read.
    // Not called when the open failed or the wait for the files did not end in reading.
    std::function<void(std::optional<int> lastResult)> onEnd;
};

class JvRequest {
public:
    // `request`: the link, the window, the counts, the stop token and the failure; the caller
    // clears the stop when a new run of its own begins.
    JvRequest(DownloadRequest& request, RequestPolicy policy);

    // Opens, waits, reads and closes. A failed open, a JVStatus error and a read error fail the
    // request with what was shown; a damaged file is deleted so that it is fetched again.
    void run(const RequestSource& source, const RequestHandlers& handlers);

private:
    bool openStored(const RequestSource& source);
    bool openRealTime(const RequestSource& source);
    bool awaitFiles();
    void read(bool realTime, const RequestHandlers& handlers);
    enum class Step { Again, Leave };
    Step storedResult(int r, const std::string& fileName);
    Step realTimeResult(int r, const std::string& fileName);
    void show(int panel, const std::string& text) const;

    DownloadRequest& request_;
    RequestPolicy policy_;
    int filesMaximum_ = 100;
};

} // namespace hoofline
