/*
 * Fetches one weekly data spec through a DownloadRequest made for the caller's window. JvOpen
 * hands readLoop to runWeeklyRequest as its reading step. readLoop files each record with the
 * real-time race profile and, for "RACE", then writes the race records to the race list file in
 * one atomic replace.
 */
#include "acquire/jv_toku.h"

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
    // Replaces the request of any earlier JvOpen, so StopMode and request() reach this run's
    // request.
    request_.emplace(link_, window);
    runWeeklyRequest(*request_, dataSpec, fromTime, option, [&] { readLoop(dataSpec); });
}

void JvTOKU::readLoop(const std::string& dataSpec)
{
    DownloadRequest& request = *request_;
    RecordStore store(filingConfigOf(settings_), request.host(), &link_);
    const bool collectRaces = dataSpec == "RACE";
    std::string raceList;

    readRecords(request, ReadLoopTexts{3, 2, "-1"}, [&](const ReadRecord& read) {
        // Every record is filed below, the RA records included; the list only keeps a copy of
        // them, each ended by CR LF.
        if (collectRaces && read.bytes.substr(0, 2) == "RA")
            raceList.append(read.bytes).append("\r\n");
        request.noteFiling(store.FileRecord(read.bytes, FilingProfile::RealTimeRace),
                           recordPlace(read.file, read.ordinal));
        return true;
    });
    if (request.counts().recordsRefused > 0)
        request.host().setStatus(1, refusedRecordsText(request.counts().recordsRefused));
    if (!collectRaces)
        return;
    // The list ends with a blank line, so a "RACE" run that reads no RA record writes a file
    // holding a lone CR LF.
    raceList.append("\r\n");
    if (const StoreError error = writeFileAtomically(raceListFile_, raceList)) {
        const std::string text = error.text();
        request.host().message(text, MessageIcon::Error);
        request.fail(text);
    }
}

} // namespace hoofline
