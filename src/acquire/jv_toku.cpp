#include "acquire/jv_toku.h"

#include <cerrno>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "acquire/store_error.h"
#include "base/atomic_file.h"
#include "base/ui_host.h"

namespace hoofline {

JvTOKU::JvTOKU(JvLink& link, const DownloadSettings& settings, std::filesystem::path raceListFile)
    : link_(link), settings_(settings), raceListFile_(std::move(raceListFile))
{
}

void JvTOKU::JvOpen(const std::string& fromTime, const std::string& dataSpec, int option, UiHost& window)
{
    stop_ = false;
    if (!runWeeklyRequest(link_, window, dataSpec, fromTime, option, readCount_, downloadCount_,
                          [&] { readLoop(dataSpec, window); }))
        failed_ = true;
}

void JvTOKU::readLoop(const std::string& dataSpec, UiHost& window)
{
    RecordStore store(filingConfigOf(settings_), window, &link_);
    const bool collectRaces = dataSpec == "RACE";
    std::string raceList;

    readRecords(link_, window, readCount_, ReadLoopTexts{3, 2, "-1"}, stop_, failed_, [&](std::string_view record, int) {
        if (collectRaces && record.substr(0, 2) == "RA")
            raceList.append(record).append("\r\n");
        if (store.FileRecord(record, FilingProfile::RealTimeRace, stop_).failed())
            failed_ = true;
        else
            ++recordsFiled_;
        return true;
    });
    if (!collectRaces)
        return;
    raceList.append("\r\n");
    if (!WriteFileAtomically(raceListFile_, raceList)) {
        window.message(StoreError::fromErrno(errno ? errno : EIO).text(), MessageIcon::Error);
        failed_ = true;
    }
}

} // namespace hoofline
