#include "views/silks/silks_fetch.h"

#include <filesystem>
#include <system_error>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/text_ops.h"
#include "base/ui_host.h"

namespace hoofline {
namespace {

constexpr int kBufferSize = 120000;

// Blank after trimming half-width and full-width blanks (Shift-JIS bytes).
bool isBlank(std::string_view sjis)
{
    for (std::size_t i = 0; i < sjis.size();) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (c == ' ')
            ++i;
        else if (c == 0x81 && i + 1 < sjis.size() && static_cast<unsigned char>(sjis[i + 1]) == 0x40)
            i += 2;
        else
            return false;
    }
    return true;
}

std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

} // namespace

SilksFetch::SilksFetch(JvLink& link, UiHost& host, std::string masterRoot, std::string today)
    : link_(link), host_(host), masterRoot_(std::move(masterRoot)), today_(std::move(today))
{
    if (!masterRoot_.ends_with('/'))
        masterRoot_ += '/';
}

std::string SilksFetch::outcomeText(bool ownersAsked) const
{
    std::string text = "勝負服 " + std::to_string(bitmapsWritten_) + " 件保存";
    if (bitmapsFailed_ > 0)
        text += "、" + std::to_string(bitmapsFailed_) + " 件保存できませんでした";
    if (ownersAsked)
        text += "、馬主 " + std::to_string(ownersFiled_) + " 件登録";
    return text;
}

void SilksFetch::drawBitmap(std::string_view silks, const std::string& path)
{
    if (path.empty()) // no usable owner code
        return;
    if (link_.silksBitmap(std::string(silks), path) == 0)
        ++bitmapsWritten_;
    else
        ++bitmapsFailed_;
}

void SilksFetch::drawSilks(const std::vector<OwnerRow>& rows, bool onlyUnmarked)
{
    stop_ = false;
    std::error_code ec;
    std::filesystem::create_directories(masterRoot_ + "BN", ec); // a failure shows as failed bitmaps
    for (const OwnerRow& row : rows) {
        host_.processEvents();
        if (stop_)
            break;
        if (onlyUnmarked && !row.cells[kOwnerMarkColumn].empty())
            continue;
        host_.setStatus(2, row.code() + "　" + std::string(trimBlanks(row.cells[kOwnerSilksColumn])));
        if (!isBlank(row.silks))
            drawBitmap(row.silks, row.bitmapPath);
    }
    host_.setStatus(2, "");
}

void SilksFetch::meetingOwners(bool fileOwners)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(masterRoot_, ec)) {
        host_.message(masterRoot_ + "フォルダが見つかりません", MessageIcon::Error);
        failed_ = true;
        return;
    }
    std::filesystem::create_directories(masterRoot_ + "BN", ec);
    stop_ = false;
    host_.setBusy(true);
    host_.setStatus(1, "ダウンロード");
    host_.setStatus(2, "");
    int readCount = 0, downloadCount = 0;
    std::string lastFile;
    const int r = link_.JVOpen("RCVN", today_.substr(0, 4) + "0101000000", 2, readCount, downloadCount, lastFile);
    if (r != 0) {
        link_.JVClose();
        failed_ = true;
        host_.setStatus(2, "JvOpenエラー:" + std::to_string(r));
        host_.setStatus(1, ResultText(r));
        host_.setBusy(false);
        host_.message(ResultText(r), MessageIcon::Error);
        return;
    }
    host_.setStatus(2, "JvOpen正常終了:0");
    host_.setStatus(1, "Read: " + std::to_string(readCount) + " , Download: " + std::to_string(downloadCount));
    if (awaitDownload(downloadCount))
        readOwners(fileOwners, readCount);
    link_.JVClose();
    host_.setBusy(false);
}

bool SilksFetch::awaitDownload(int downloadCount)
{
    if (downloadCount <= 0)
        return true;
    host_.setStatus(2, "ダウンロード中・・・");
    for (;;) {
        host_.processEvents();
        if (stop_)
            return false;
        const int s = link_.JVStatus();
        if (s < 0) {
            host_.setStatus(2, "JVStatusエラー:" + std::to_string(s));
            failed_ = true;
            return false;
        }
        host_.setStatus(2, "ダウンロード中．．．(" + std::to_string(s) + "/" + std::to_string(downloadCount) + ")");
        if (s >= downloadCount)
            return true;
        host_.sleepMs(kStatusPollMs);
    }
}

void SilksFetch::readOwners(bool fileOwners, int readCount)
{
    FilingConfig config;
    config.masterRoot = masterRoot_;
    RecordStore store(config, host_);
    std::string buffer, fileName;
    int files = 0;
    for (;;) {
        host_.processEvents();
        if (stop_)
            return;
        int size = kBufferSize;
        const int r = link_.readBytes(buffer, size, fileName);
        if (r == 0) {
            host_.setStatus(2,
                            "データ読込み終了．．．(" + std::to_string(files) + "/" + std::to_string(readCount) + ")");
            host_.setStatus(1, "JvRead EndOfFile :0");
            return;
        }
        if (r == -402 || r == -403) {
            link_.JVFileDelete(fileName);
            failed_ = true;
            host_.message("JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除",
                          MessageIcon::Error);
            return;
        }
        if (r == -3) {
            Wait(host_, 1000);
            continue;
        }
        if (r == -1) {
            ++files;
            host_.setStatus(1, "-1");
            host_.setStatus(2, readingText(files, readCount));
            continue;
        }
        if (r < 0) {
            failed_ = true;
            host_.message("JvReadエラー:" + ResultText(r), MessageIcon::Error);
            return;
        }
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        if (record.substr(0, 2) != "BN") {
            host_.setStatus(2, readingText(files, readCount));
            link_.skipFile();
            continue;
        }
        const std::string_view silks = bytesAt(record, 296, 60);
        if (!isBlank(silks))
            drawBitmap(silks, silksBitmapPath(masterRoot_, std::string(bytesAt(record, 12, 6))));
        if (fileOwners) {
            // A store file that cannot be written ends the loop before its next read; a malformed
            // record is left out and reading goes on.
            const FilingResult filed = store.FileRecord(record, FilingProfile::Owner);
            if (filed.failed())
                host_.message(filed.message, MessageIcon::Error);
            if (filed.writeFailed())
                stop_ = true;
            if (filed.failed())
                failed_ = true;
            else if (filed.outcome == FilingOutcome::Created || filed.outcome == FilingOutcome::Replaced ||
                     filed.outcome == FilingOutcome::Deleted)
                ++ownersFiled_;
        }
    }
}

} // namespace hoofline
