#include "acquire/download_steps.h"

#include <algorithm>

#include "acquire/download_request.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "base/ui_host.h"

namespace hoofline {

FilingConfig filingConfigOf(const DownloadSettings& settings)
{
    FilingConfig c;
    c.raceRoot = settings.raceRoot;
    c.masterRoot = settings.masterRoot;
    c.flashRoot = settings.flashRoot;
    c.MasterUM = settings.MasterUM;
    c.MasterRC = settings.MasterRC;
    c.OdzSave = settings.OdzSave;
    return c;
}

void DownloadProgress::begin(std::string_view dataSpec)
{
    host_.setProgress(1, 0, filesMaximum_);
    host_.setBusy(true);
    host_.setStatus(1, "ダウンロード");
    host_.setStatus(2, "");
    host_.setStatus(3, "");
    host_.setStatus(4, std::string(dataSpec));
}

bool DownloadProgress::awaitFiles(DownloadRequest& request)
{
    const int readCount = request.counts().readCount;
    const int downloadCount = request.counts().downloadCount;
    host_.setStatus(1, "JvOpen正常終了:0");
    host_.setStatus(2, "Read: " + std::to_string(readCount) + " , Download: " + std::to_string(downloadCount));
    if (downloadCount <= 0) {
        filesMaximum_ = 100;
        host_.setProgress(1, 100, 100);
        return true;
    }
    host_.setStatus(1, "ダウンロード中・・・");
    filesMaximum_ = downloadCount;
    host_.setProgress(1, 0, downloadCount);
    const std::string total = std::to_string(downloadCount);
    for (;;) {
        host_.processEvents();
        if (request.stopped())
            return false;
        const int s = request.link().JVStatus();
        host_.processEvents();
        host_.setStatus(1, "ダウンロード中．．．(" + std::to_string(s) + "/" + total + ")");
        if (s < 0) {
            host_.setStatus(1, "JVStatusエラー:" + std::to_string(s));
            request.fail("JVStatusエラー:" + std::to_string(s));
            return false;
        }
        host_.setProgress(1, std::min(s, downloadCount), downloadCount);
        if (s >= downloadCount)
            return true;
        host_.sleepMs(kStatusPollMs);
    }
}

void DownloadProgress::end()
{
    host_.setStatus(4, "");
    host_.setProgress(1, filesMaximum_, filesMaximum_);
    host_.setBusy(false);
}

void runWeeklyRequest(DownloadRequest& request, const std::string& dataSpec, const std::string& fromTime, int option,
                      const std::function<void()>& readLoop)
{
    UiHost& host = request.host();
    JvLink& link = request.link();
    RequestCounts& counts = request.counts();
    DownloadProgress progress(host);
    progress.begin(dataSpec);
    const int r =
        link.JVOpen(dataSpec, fromTime, option, counts.readCount, counts.downloadCount, counts.lastFileTimestamp);
    if (r != 0) {
        link.JVClose();
        host.setStatus(1, "JvOpenエラー:" + std::to_string(r));
        host.setStatus(2, ResultText(r));
        host.setStatus(3, "");
        host.message(ResultText(r), MessageIcon::Error);
        request.fail("JvOpenエラー:" + std::to_string(r));
    } else {
        if (progress.awaitFiles(request))
            readLoop();
        link.JVClose();
    }
    progress.end();
}

std::string readingText(int files, int readCount)
{
    return "データ読込み中．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")";
}

ReadStep handleReadResult(DownloadRequest& request, int r, const std::string& fileName, const ReadLoopTexts& texts)
{
    UiHost& host = request.host();
    const int readCount = request.counts().readCount;
    int& files = request.counts().filesBegun;
    switch (r) {
    case 0:
        host.setStatus(1, "データ読込み終了．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")");
        host.setStatus(texts.endPanel, "JvRead EndOfFile :0");
        host.setProgress(2, std::max(readCount, 1), std::max(readCount, 1));
        return ReadStep::Leave;
    case -402:
    case -403: {
        request.link().JVFileDelete(fileName);
        const std::string text = "JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除";
        host.message(text, MessageIcon::Error);
        request.fail(text);
        return ReadStep::Leave;
    }
    case -3: Wait(host, 1000); return ReadStep::Again;
    case -1:
        host.setStatus(texts.fileChangePanel, texts.fileChangeText);
        ++files;
        host.setProgress(2, std::min(files, readCount), readCount);
        host.setStatus(1, readingText(files, readCount));
        return ReadStep::Again;
    default: {
        const std::string text = "JvReadエラー:" + ResultText(r);
        host.message(text, MessageIcon::Error);
        request.fail(text);
        return ReadStep::Leave;
    }
    }
}

std::string_view recordOf(std::string_view buffer)
{
    const std::size_t end = buffer.find("\r\n");
    return end == std::string_view::npos ? buffer : buffer.substr(0, end);
}

void readRecords(DownloadRequest& request, const ReadLoopTexts& texts,
                 const std::function<bool(const ReadRecord& record)>& onRecord)
{
    UiHost& host = request.host();
    const int readCount = request.counts().readCount;
    host.setProgress(2, 0, readCount);
    host.setStatus(1, readingText(0, readCount));
    std::string buffer;
    buffer.reserve(120000);
    std::string fileName, currentFile;
    long long ordinal = 0;
    for (;;) {
        host.processEvents();
        if (request.stopped())
            break;
        int size = 120000;
        const int r = request.link().JvRead(buffer, size, fileName);
        if (fileName != currentFile) {
            currentFile = fileName;
            ordinal = 0;
        }
        if (r <= 0) {
            if (handleReadResult(request, r, fileName, texts) == ReadStep::Leave)
                break;
            continue;
        }
        const ReadRecord record{recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r))), currentFile,
                                ++ordinal};
        if (!onRecord(record))
            break;
    }
}

} // namespace hoofline
