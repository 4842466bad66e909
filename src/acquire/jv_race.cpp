#include "acquire/jv_race.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "acquire/store_error.h"
#include "app/ui_host.h"

namespace hoofline {

std::string meetingListFromTime(std::string_view today)
{
    int year = std::stoi(std::string(today.substr(0, 4)));
    const std::string_view monthDay = today.substr(4, 4);
    if (monthDay >= "0101" && monthDay <= "0103")
        --year;
    return std::to_string(year) + "0101000000";
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

JvRACE::JvRACE(JvLink& link, UiHost& host, std::filesystem::path raceListFile, std::string today)
    : link_(link), host_(host), raceListFile_(std::move(raceListFile)), today_(std::move(today))
{
}

void JvRACE::JvOpen()
{
    const std::string fromTime = meetingListFromTime(today_);
    stop_ = false;
    DownloadProgress progress(host_);
    progress.begin("RACE");
    std::string lastFileTimestamp;
    const int r = link_.JVOpen("RACE", fromTime, 2, readCount_, downloadCount_, lastFileTimestamp);
    if (r != 0) {
        link_.JVClose();
        host_.setStatus(1, "JvOpenエラー:" + std::to_string(r));
        host_.setStatus(2, ResultText(r));
        host_.setStatus(3, "");
        host_.message(ResultText(r), MessageIcon::Error);
        failed_ = true;
    } else {
        if (progress.awaitFiles(link_, readCount_, downloadCount_))
            readLoop();
        else
            failed_ = true;
        link_.JVClose();
    }
    progress.end();
}

void JvRACE::readLoop()
{
    std::ofstream list(raceListFile_, std::ios::binary | std::ios::trunc);
    auto reportWriteError = [&] {
        const StoreError e = StoreError::fromErrno(errno ? errno : EIO);
        host_.message("Err " + std::to_string(e.number) + " " + e.description, MessageIcon::Error);
        failed_ = true;
    };
    if (!list) {
        reportWriteError();
        return;
    }
    host_.setProgress(2, 0, readCount_);
    host_.setStatus(1, readingText(0, readCount_));
    const ReadLoopTexts texts{2, 2, "-1"};
    std::string buffer;
    buffer.reserve(120000);
    std::string fileName;
    int files = 0;
    for (;;) {
        host_.processEvents();
        if (stop_)
            break;
        int size = 120000;
        const int r = link_.JvRead(buffer, size, fileName);
        if (r <= 0) {
            if (handleReadResult(r, link_, host_, fileName, files, readCount_, texts, failed_) == ReadStep::Leave)
                break;
            continue;
        }
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        if (record.substr(0, 2) == "RA") {
            errno = 0;
            if (!list.write(record.data(), static_cast<std::streamsize>(record.size())).write("\r\n", 2).flush()) {
                reportWriteError();
                break;
            }
            ++races_;
        } else {
            host_.setStatus(1, readingText(files, readCount_));
            link_.skipFile();
        }
    }
    list.close();
    if (list.fail() && !failed_)
        reportWriteError();
}

} // namespace hoofline
