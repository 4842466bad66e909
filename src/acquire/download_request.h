#pragma once
// One request of a download engine: the JV-Link it reads, the window (host) it reports to,
// what it counted, whether it failed and the token that stops it. An engine owns one for the
// request it runs and hands it to the steps it shares with the other engines; its caller reads
// the outcome from it instead of from status texts.
#include <string>
#include <string_view>

namespace hoofline {

class JvLink;
class UiHost;
struct FilingResult;

// What a request counted.
struct RequestCounts {
    int readCount = 0;             // files to read, as JVOpen answered
    int downloadCount = 0;         // files to download, as JVOpen answered
    std::string lastFileTimestamp; // as JVOpen answered
    int filesBegun = 0;            // changes of file seen by the read loop (and files skipped)
    int filesSkipped = 0;          // files left after their first record by the skip rule
    long long recordsFiled = 0;    // records that created, replaced, appended to or deleted a store file
    long long recordsRefused = 0;  // malformed records reported and left out
};

class DownloadRequest {
public:
    DownloadRequest(JvLink& link, UiHost& host) : link_(link), host_(host) {}

    JvLink& link() const { return link_; }
    UiHost& host() const { return host_; }
    RequestCounts& counts() { return counts_; }
    const RequestCounts& counts() const { return counts_; }

    // The stop token: set by the window's stop button (StopMode) or by a failure that must
    // end the request; the read loops look at it before each read.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // A new request begins (the engines clear the token when they open).
    void clearStop() { stopped_ = false; }

    // The request failed; the first reason is kept (what the user was told, or the status text).
    void fail(std::string_view reason);
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

    // The outcome of filing one record. A malformed record is reported with where it came
    // from (`place`: the file and the record's position) and left out: the request goes on and
    // ends failed. A store file that cannot be written is reported and stops the request.
    // Every other outcome that changed the store is counted.
    void noteFiling(const FilingResult& result, std::string_view place);

private:
    JvLink& link_;
    UiHost& host_;
    RequestCounts counts_;
    bool stopped_ = false;
    bool failed_ = false;
    std::string failure_;
};

// "ファイル: " + name + "　" + ordinal + "件目": where a record of a JV-Link file came from.
std::string recordPlace(std::string_view fileName, long long ordinal);

// The status text that ends a request which left records out: "保存エラー:" + count + "件".
std::string refusedRecordsText(long long count);

} // namespace hoofline
