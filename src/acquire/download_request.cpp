/*
 * Turns the result of each filing into the request's counts, its failure state and messages to the
 * host. A refused record lets the request go on but marks it failed. A failed filing also sets the
 * stop token, which the read loops check before their next read.
 */
#include "acquire/download_request.h"

#include "acquire/file_record.h"
#include "base/ui_host.h"

namespace hoofline {
namespace {

constexpr std::string_view kRefusedHead = "保存エラー:";

} // namespace

void DownloadRequest::fail(std::string_view reason)
{
    // The first reason is kept; later calls only keep failed_ set.
    if (!failed_)
        failure_ = reason;
    failed_ = true;
}

void DownloadRequest::noteFiling(const FilingResult& result, std::string_view place)
{
    switch (result.outcome) {
    case FilingOutcome::Created:
    case FilingOutcome::Replaced:
    case FilingOutcome::Appended: ++counts_.recordsFiled; return;
    case FilingOutcome::Rejected: {
        ++counts_.recordsRefused;
        std::string text = result.message;
        if (!place.empty())
            text.append("\r\n").append(place);
        host_.message(text, MessageIcon::Error);
        // While refused records are the reason, the reason carries their count so far.
        if (!failed_ || failure_.rfind(kRefusedHead, 0) == 0)
            failure_ = refusedRecordsText(counts_.recordsRefused);
        failed_ = true;
        return;
    }
    case FilingOutcome::Failed:
        host_.message(result.message, MessageIcon::Error);
        fail(result.message);
        stop();
        return;
    default: return;
    }
}

std::string recordPlace(std::string_view fileName, long long ordinal)
{
    return "ファイル: " + std::string(fileName) + "　" + std::to_string(ordinal) + "件目";
}

std::string refusedRecordsText(long long count) { return std::string(kRefusedHead) + std::to_string(count) + "件"; }

} // namespace hoofline
