#include "acquire/download_steps.h"

#include <algorithm>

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
    c.NoWait = settings.NoWait;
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

bool DownloadProgress::awaitFiles(JvLink& link, int readCount, int downloadCount)
{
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
        const int s = link.JVStatus();
        host_.processEvents();
        host_.setStatus(1, "ダウンロード中．．．(" + std::to_string(s) + "/" + total + ")");
        if (s < 0) {
            host_.setStatus(1, "JVStatusエラー:" + std::to_string(s));
            return false;
        }
        host_.setProgress(1, std::min(s, downloadCount), downloadCount);
        if (s >= downloadCount)
            return true;
    }
}

void DownloadProgress::end()
{
    host_.setStatus(4, "");
    host_.setProgress(1, filesMaximum_, filesMaximum_);
    host_.setBusy(false);
}

bool runWeeklyRequest(JvLink& link, UiHost& host, const std::string& dataSpec, const std::string& fromTime, int option,
                      int& readCount, int& downloadCount, const std::function<void()>& readLoop)
{
    DownloadProgress progress(host);
    progress.begin(dataSpec);
    std::string lastFileTimestamp;
    bool ok = true;
    const int r = link.JVOpen(dataSpec, fromTime, option, readCount, downloadCount, lastFileTimestamp);
    if (r != 0) {
        link.JVClose();
        host.setStatus(1, "JvOpenエラー:" + std::to_string(r));
        host.setStatus(2, ResultText(r));
        host.setStatus(3, "");
        host.message(ResultText(r), MessageIcon::Error);
        ok = false;
    } else {
        if (progress.awaitFiles(link, readCount, downloadCount))
            readLoop();
        else
            ok = false;
        link.JVClose();
    }
    progress.end();
    return ok;
}

std::string readingText(int files, int readCount)
{
    return "データ読込み中．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")";
}

ReadStep handleReadResult(int r, JvLink& link, UiHost& host, const std::string& fileName, int& files,
                          int readCount, const ReadLoopTexts& texts, bool& failed)
{
    switch (r) {
    case 0:
        host.setStatus(1, "データ読込み終了．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")");
        host.setStatus(texts.endPanel, "JvRead EndOfFile :0");
        host.setProgress(2, std::max(readCount, 1), std::max(readCount, 1));
        return ReadStep::Leave;
    case -402:
    case -403:
        link.JVFileDelete(fileName);
        host.message("JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除", MessageIcon::Error);
        failed = true;
        return ReadStep::Leave;
    case -3:
        Wait(host, 1000);
        return ReadStep::Again;
    case -1:
        host.setStatus(texts.fileChangePanel, texts.fileChangeText);
        ++files;
        host.setProgress(2, std::min(files, readCount), readCount);
        host.setStatus(1, readingText(files, readCount));
        return ReadStep::Again;
    default:
        host.message("JvReadエラー:" + ResultText(r), MessageIcon::Error);
        failed = true;
        return ReadStep::Leave;
    }
}

std::string_view recordOf(std::string_view buffer)
{
    const std::size_t end = buffer.find("\r\n");
    return end == std::string_view::npos ? buffer : buffer.substr(0, end);
}

void readRecords(JvLink& link, UiHost& host, int readCount, const ReadLoopTexts& texts, const bool& stop,
                 bool& failed, const std::function<bool(std::string_view record, int files)>& onRecord)
{
    host.setProgress(2, 0, readCount);
    host.setStatus(1, readingText(0, readCount));
    std::string buffer;
    buffer.reserve(120000);
    std::string fileName;
    int files = 0;
    for (;;) {
        host.processEvents();
        if (stop)
            break;
        int size = 120000;
        const int r = link.JvRead(buffer, size, fileName);
        if (r <= 0) {
            if (handleReadResult(r, link, host, fileName, files, readCount, texts, failed) == ReadStep::Leave)
                break;
            continue;
        }
        if (!onRecord(recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r))), files))
            break;
    }
}

} // namespace hoofline
