#include "acquire/jv_toku.h"

#include <optional>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "base/atomic_file.h"
#include "base/store_error.h"
#include "base/ui_host.h"

namespace hoofline {

JvTOKU::JvTOKU(JvLink& link, const DownloadSettings& settings, std::filesystem::path raceListFile)
    : link_(link), settings_(settings), raceListFile_(std::move(raceListFile))
{
}

void JvTOKU::JvOpen(const std::string& fromTime, const std::string& dataSpec, int option, UiHost& window)
{
    request_.emplace(link_, window);
    DownloadRequest& request = *request_;
    std::optional<RecordStore> store;
    const bool collectRaces = dataSpec == "RACE";
    std::string raceList;

    RequestHandlers handlers;
    handlers.onBegin = [&] { store.emplace(filingConfigOf(settings_), request.host(), &link_); };
    handlers.onRecord = [&](const ReadRecord& read) {
        if (collectRaces && read.bytes.substr(0, 2) == "RA")
            raceList.append(read.bytes).append("\r\n");
        request.noteFiling(store->FileRecord(read.bytes, FilingProfile::RealTimeRace),
                           recordPlace(read.file, read.ordinal));
        return true;
    };
    handlers.onEnd = [&](std::optional<int>) {
        if (request.counts().recordsRefused > 0)
            request.host().setStatus(1, refusedRecordsText(request.counts().recordsRefused));
        if (collectRaces)
            writeRaceList(raceList + "\r\n");
    };
    JvRequest(request, weeklyPolicy(3)).run(RequestSource::stored(dataSpec, fromTime, option), handlers);
}

void JvTOKU::writeRaceList(const std::string& list)
{
    if (const StoreError error = writeFileAtomically(raceListFile_, list)) {
        const std::string text = error.text();
        request_->host().message(text, MessageIcon::Error);
        request_->fail(text);
    }
}

} // namespace hoofline
