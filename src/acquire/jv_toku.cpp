#include "acquire/jv_toku.h"

#include <cerrno>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "acquire/store_error.h"
#include "app/atomic_file.h"
#include "app/ui_host.h"

namespace hoofline {

JvTOKU::JvTOKU(JvLink& link, const DownloadSettings& settings, std::filesystem::path raceListFile)
    : link_(link), settings_(settings), raceListFile_(std::move(raceListFile))
{
}

void JvTOKU::JvOpen(const std::string& fromTime, const std::string& dataSpec, int option, UiHost& window)
{
    stop_ = false;
    DownloadProgress progress(window);
    progress.begin(dataSpec);
    std::string lastFileTimestamp;
    const int r = link_.JVOpen(dataSpec, fromTime, option, readCount_, downloadCount_, lastFileTimestamp);
    if (r != 0) {
        link_.JVClose();
        window.setStatus(1, "JvOpenエラー:" + std::to_string(r));
        window.setStatus(2, ResultText(r));
        window.setStatus(3, "");
        window.message(ResultText(r), MessageIcon::Error);
        failed_ = true;
    } else {
        if (progress.awaitFiles(link_, readCount_, downloadCount_))
            readLoop(dataSpec, window);
        else
            failed_ = true;
        link_.JVClose();
    }
    progress.end();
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
