/*
 * Runs one request against JvLink from open to JVClose. Stored data is opened with JVOpen, waited
 * for by polling JVStatus and then read; real-time data is opened with JVRTOpen and read at once.
 * The read loop hands each record, cut at CR LF, with its file name and 1-based ordinal within
 * that file to RequestHandlers callbacks, and any callback can end the loop. Result codes of zero
 * or below go to storedResult or realTimeResult, which choose whether to read again or leave.
 * RequestPolicy picks the status panels, the deadline and how an empty open is reported, and
 * failures are recorded on the DownloadRequest with their text.
 */
#include "acquire/jv_request.h"

#include <algorithm>

#include "acquire/download_request.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "base/ui_host.h"

namespace hoofline {

// For example, readingText(3, 10) ends with "(3/10)".
std::string readingText(int files, int readCount)
{
    return "データ読込み中．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")";
}

// Returns the record without its CR LF and anything after it; a buffer with no CR LF is returned
// whole.
std::string_view recordOf(std::string_view buffer)
{
    const std::size_t end = buffer.find("\r\n");
    return end == std::string_view::npos ? buffer : buffer.substr(0, end);
}

JvRequest::JvRequest(DownloadRequest& request, RequestPolicy policy) : request_(request), policy_(std::move(policy)) {}

// A panel number of 0 or below switches a text off, which lets a policy leave a panel out.
void JvRequest::show(int panel, const std::string& text) const
{
    if (panel > 0)
        request_.host().setStatus(panel, text);
}

// Every path ends with JVClose, even when the open failed or reading stopped early. Real-time
// requests touch neither the progress bars nor the busy pointer.
void JvRequest::run(const RequestSource& source, const RequestHandlers& handlers)
{
    UiHost& host = request_.host();
    const std::string& spec = source.dataSpec;
    if (source.realTime) {
        if (openRealTime(source))
            read(true, handlers);
        request_.link().JVClose();
        return;
    }
    // Files bar 0, busy pointer, panel 1 "ダウンロード", panels 2 and 3 empty, panel 4 the data spec.
    filesMaximum_ = 100;
    host.setProgress(1, 0, filesMaximum_);
    host.setBusy(true);
    host.setStatus(1, "ダウンロード");
    host.setStatus(2, "");
    host.setStatus(3, "");
    host.setStatus(4, spec);
    // Reading starts only after a successful open and once every file has downloaded; a stop while
    // waiting skips reading.
    if (openStored(source) && awaitFiles())
        read(false, handlers);
    request_.link().JVClose();
    host.setStatus(4, "");
    host.setProgress(1, filesMaximum_, filesMaximum_);
    host.setBusy(false);
}

bool JvRequest::openStored(const RequestSource& source)
{
    RequestCounts& counts = request_.counts();
    // The counts are reset before JVOpen fills the read count, download count and last file
    // timestamp, so no numbers from an earlier request remain.
    counts = RequestCounts{};
    const int r = request_.link().JVOpen(source.dataSpec, source.fromTimeOrKey, source.option, counts.readCount,
                                         counts.downloadCount, counts.lastFileTimestamp);
    if (r == 0)
        return true;
    const RequestPanels& p = policy_.panels;
    // -1 (nothing to read) is quiet only when the policy says so; otherwise it is reported and
    // failed like any other code.
    if (r == -1 && policy_.emptyOpenIsQuiet) {
        show(p.progress, "");
        show(p.openResult, "");
        return false;
    }
    const std::string status = "JvOpenエラー:" + std::to_string(r);
    show(p.progress, status);
    show(p.openResult, ResultText(r));
    request_.host().message(policy_.openMessageNamesSpec ? source.dataSpec + " " + ResultText(r) : ResultText(r),
                            MessageIcon::Error);
    request_.fail(status);
    return false;
}

bool JvRequest::openRealTime(const RequestSource& source)
{
    request_.counts() = RequestCounts{};
    const int r = request_.link().JVRTOpen(source.dataSpec, source.fromTimeOrKey);
    // -1 is not a failure here, but only 0 leads to a read.
    const bool failed = r != 0 && r != -1;
    show(policy_.panels.openResult, failed ? ResultText(r) : std::string());
    if (failed)
        request_.fail(ResultText(r));
    return r == 0;
}

bool JvRequest::awaitFiles()
{
    UiHost& host = request_.host();
    const RequestPanels& p = policy_.panels;
    const int readCount = request_.counts().readCount;
    const int downloadCount = request_.counts().downloadCount;
    show(p.progress, "JvOpen正常終了:0");
    show(p.counts, "Read: " + std::to_string(readCount) + " , Download: " + std::to_string(downloadCount));
    // With nothing to download, bar 1 is filled (100 of 100) and reading starts without polling.
    if (downloadCount <= 0) {
        host.setProgress(1, filesMaximum_, filesMaximum_);
        return true;
    }
    show(p.progress, "ダウンロード中・・・");
    // From here on, bar 1 and run's final fill use the download count as their maximum.
    filesMaximum_ = downloadCount;
    host.setProgress(1, 0, downloadCount);
    const std::string total = std::to_string(downloadCount);
    for (;;) {
        host.processEvents();
        // A stop while waiting returns false without a failure, so the request ends as stopped.
        if (request_.stopped())
            return false;
        const int s = request_.link().JVStatus();
        host.processEvents();
        show(p.progress, "ダウンロード中．．．(" + std::to_string(s) + "/" + total + ")");
        if (s < 0) {
            const std::string text = "JVStatusエラー:" + std::to_string(s);
            show(p.progress, text);
            request_.fail(text);
            return false;
        }
        // A status beyond the count means every file is there as well.
        host.setProgress(1, std::min(s, downloadCount), downloadCount);
        if (s >= downloadCount)
            return true;
        // processEvents before and after each JVStatus keeps the window responsive and lets
        // StopMode take effect between polls.
        host.sleepMs(kStatusPollMs);
    }
}

void JvRequest::read(bool realTime, const RequestHandlers& handlers)
{
    UiHost& host = request_.host();
    JvLink& link = request_.link();
    // onBegin runs before the first read, even when the loop then stops at once.
    if (handlers.onBegin)
        handlers.onBegin();
    if (!realTime) {
        const int readCount = request_.counts().readCount;
        host.setProgress(2, 0, readCount);
        show(policy_.panels.progress, readingText(0, readCount));
    }
    std::string buffer;
    buffer.reserve(kReadBufferSize);
    std::string fileName, currentFile;
    long long ordinal = 0;
    // last stays empty until a read happens, so onEnd gets nullopt when a stop or the deadline
    // comes first.
    std::optional<int> last;
    for (;;) {
        host.processEvents();
        // Stop and deadline are checked only between reads, so a record already handed over is
        // always handled to the end.
        if (request_.stopped() || (policy_.expired && policy_.expired()))
            break;
        // size is set back each time, since the link takes it by reference.
        int size = kReadBufferSize;
        const int r = realTime ? link.readBytes(buffer, size, fileName) : link.JvRead(buffer, size, fileName);
        last = r;
        // A new file name restarts the ordinal, so the first record of each file has ordinal 1.
        if (fileName != currentFile) {
            currentFile = fileName;
            ordinal = 0;
        }
        // afterRead sees every result, records and codes alike, before any is handled; false ends
        // the loop before a file change is counted.
        if (handlers.afterRead && !handlers.afterRead(r, currentFile))
            break;
        if (r <= 0) {
            const Step step = realTime ? realTimeResult(r, currentFile) : storedResult(r, currentFile);
            // onNextFile runs only for -1, after the result handler has counted the new file.
            if (r == -1 && handlers.onNextFile)
                handlers.onNextFile();
            if (step == Step::Leave)
                break;
            continue;
        }
        // The record is the first r bytes of the buffer, cut again at its first CR LF.
        const ReadRecord record{recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r))), currentFile,
                                ++ordinal};
        if (handlers.onRecord && !handlers.onRecord(record))
            break;
    }
    if (handlers.onEnd)
        handlers.onEnd(last);
}

JvRequest::Step JvRequest::storedResult(int r, const std::string& fileName)
{
    UiHost& host = request_.host();
    const RequestPanels& p = policy_.panels;
    const int readCount = request_.counts().readCount;
    int& files = request_.counts().filesBegun;
    switch (r) {
    case 0:
        show(p.progress, "データ読込み終了．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")");
        show(p.endOfData, "JvRead EndOfFile :0");
        // Using at least 1 lets a read count of 0 still end with a full bar 2 (1 of 1).
        host.setProgress(2, std::max(readCount, 1), std::max(readCount, 1));
        return Step::Leave;
    case -1:
        show(p.fileChange, p.fileChangeText);
        // The bar is clamped at readCount when more files begin than JVOpen announced.
        ++files;
        host.setProgress(2, std::min(files, readCount), readCount);
        show(p.progress, readingText(files, readCount));
        return Step::Again;
    case -3: Wait(host, kStillDownloadingWaitMs); return Step::Again;
    case -402:
    case -403: {
        // The damaged file is deleted so that a later request downloads it again; this request
        // fails and ends.
        request_.link().JVFileDelete(fileName);
        const std::string text = "JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除";
        host.message(text, MessageIcon::Error);
        request_.fail(text);
        return Step::Leave;
    }
    // Any other negative code shows a message box, fails the request and ends the read.
    default: {
        const std::string text = "JvReadエラー:" + ResultText(r);
        host.message(text, MessageIcon::Error);
        request_.fail(text);
        return Step::Leave;
    }
    }
}

// Handles the same codes as storedResult but without progress bars or message boxes: texts go to
// the damage panel, and the damaged-file text does not name the file.
JvRequest::Step JvRequest::realTimeResult(int r, const std::string& fileName)
{
    switch (r) {
    case 0: return Step::Leave;
    case -1: ++request_.counts().filesBegun; return Step::Again;
    case -3: Wait(request_.host(), kStillDownloadingWaitMs); return Step::Again;
    case -402:
    case -403: {
        request_.link().JVFileDelete(fileName);
        const std::string text = "異常ファイルを削除しました。";
        show(policy_.panels.damage, text);
        request_.fail(text);
        return Step::Leave;
    }
    default: {
        const std::string text = "JvReadエラー:" + ResultText(r);
        show(policy_.panels.damage, text);
        request_.fail(text);
        return Step::Leave;
    }
    }
}

} // namespace hoofline
