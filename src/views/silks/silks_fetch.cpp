/*
 * Draws owners' silks bitmaps through the JvLink and optionally files owner records, counting
 * bitmaps written and failed and owners filed. drawSilks works over OwnerRows already listed.
 * meetingOwners instead runs a stored-data request for "RCVN" starting from January 1 of today's
 * year and handles each BN record as it arrives. The counters only grow, and outcomeText reads
 * them, so one SilksFetch per run gives that run's totals.
 */
#include "views/silks/silks_fetch.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/jv_request.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/text_ops.h"
#include "base/ui_host.h"

namespace hoofline {
namespace {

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
    // An empty view counts as blank.
    return true;
}

std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    // pos is 1-based. A pos past the end gives an empty view, and pos 0 wraps to the largest
    // size_t and gives the same. A short tail gives fewer than len bytes.
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

} // namespace

SilksFetch::SilksFetch(JvLink& link, UiHost& host, std::string masterRoot, std::string today)
    : request_(link, host), masterRoot_(std::move(masterRoot)), today_(std::move(today))
{
    // Makes masterRoot_ + "BN" name a subfolder.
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
    // Only a result of 0 counts as written; any other result counts as failed.
    if (request_.link().silksBitmap(std::string(silks), path) == 0)
        ++bitmapsWritten_;
    else
        ++bitmapsFailed_;
}

void SilksFetch::drawSilks(const std::vector<OwnerRow>& rows, bool onlyUnmarked)
{
    UiHost& host = request_.host();
    // Clears a stop left over from an earlier run, which would otherwise end this one at once.
    request_.clearStop();
    std::error_code ec;
    std::filesystem::create_directories(masterRoot_ + "BN", ec); // a failure shows as failed bitmaps
    for (const OwnerRow& row : rows) {
        // Events are handled before each row, so a stop asked for lands before the next bitmap.
        host.processEvents();
        if (request_.stopped())
            break;
        // With onlyUnmarked, a row whose 取得 cell holds anything, whether from an existing bitmap
        // or a click, is skipped.
        if (onlyUnmarked && !row.cells[kOwnerMarkColumn].empty())
            continue;
        host.setStatus(2, row.code() + "　" + std::string(trimBlanks(row.cells[kOwnerSilksColumn])));
        // Blank silks draw nothing and add to neither count.
        if (!isBlank(row.silks))
            drawBitmap(row.silks, row.bitmapPath);
    }
    host.setStatus(2, "");
}

void SilksFetch::meetingOwners(bool fileOwners)
{
    UiHost& host = request_.host();
    std::error_code ec;
    // Without the master folder, the user gets a message, the request is marked failed and nothing
    // is read.
    if (!std::filesystem::is_directory(masterRoot_, ec)) {
        const std::string text = masterRoot_ + "フォルダが見つかりません";
        host.message(text, MessageIcon::Error);
        request_.fail(text);
        return;
    }
    std::filesystem::create_directories(masterRoot_ + "BN", ec);
    request_.clearStop();
    std::optional<RecordStore> store;
    RequestHandlers handlers;
    // The RecordStore is made only when the request begins. The handlers capture locals by
    // reference, which live until run returns.
    handlers.onBegin = [&] {
        FilingConfig config;
        config.masterRoot = masterRoot_;
        store.emplace(config, host);
    };
    handlers.onRecord = [&](const ReadRecord& read) {
        const std::string_view record = read.bytes;
        // A record other than BN shows the read counts and skips the rest of its file; returning
        // true keeps the request going.
        if (record.substr(0, 2) != "BN") {
            host.setStatus(2, readingText(request_.counts().filesBegun, request_.counts().readCount));
            request_.link().skipFile();
            return true;
        }
        // Byte 296 (1-based) is the same offset 295 that buildOwnerList reads; the owner code is
        // the 6 bytes from byte 12.
        const std::string_view silks = bytesAt(record, 296, 60);
        if (!isBlank(silks))
            drawBitmap(silks, silksBitmapPath(masterRoot_, std::string(bytesAt(record, 12, 6))));
        if (fileOwners) {
            // A store file that cannot be written ends the reading before its next read; a
            // malformed record is left out and reading goes on.
            const FilingResult filed = store->FileRecord(record, FilingProfile::Owner);
            // A failed filing is reported but does not stop reading on its own; only a write
            // failure stops it.
            if (filed.failed()) {
                host.message(filed.message, MessageIcon::Error);
                request_.fail(filed.message);
            }
            if (filed.writeFailed())
                request_.stop();
            else if (filed.outcome == FilingOutcome::Created || filed.outcome == FilingOutcome::Replaced ||
                     filed.outcome == FilingOutcome::Deleted)
                ++ownersFiled_;
        }
        return true;
    };
    // The progress on panel 2, the counts, the result text of a failed open, the end of the
    // data and the change of file ("-1") on panel 1.
    RequestPolicy policy;
    RequestPanels& panels = policy.panels;
    panels.progress = 2;
    panels.counts = panels.openResult = panels.endOfData = panels.fileChange = 1;
    panels.fileChangeText = "-1";
    // The start is the year of today followed by "0101000000"; the request option is passed as 2.
    JvRequest(request_, policy).run(RequestSource::stored("RCVN", today_.substr(0, 4) + "0101000000", 2), handlers);
}

} // namespace hoofline
