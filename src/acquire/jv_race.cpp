#include "acquire/jv_race.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "acquire/store_error.h"
#include "base/ui_host.h"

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
    if (!runWeeklyRequest(link_, host_, "RACE", fromTime, 2, readCount_, downloadCount_, [this] { readLoop(); }))
        failed_ = true;
}

void JvRACE::readLoop()
{
    std::ofstream list(raceListFile_, std::ios::binary | std::ios::trunc);
    auto reportWriteError = [&] {
        host_.message(StoreError::fromErrno(errno ? errno : EIO).text(), MessageIcon::Error);
        failed_ = true;
    };
    if (!list) {
        reportWriteError();
        return;
    }
    readRecords(link_, host_, readCount_, ReadLoopTexts{2, 2, "-1"}, stop_, failed_,
                [&](std::string_view record, int files) {
                    if (record.substr(0, 2) != "RA") {
                        host_.setStatus(1, readingText(files, readCount_));
                        link_.skipFile();
                        return true;
                    }
                    errno = 0;
                    if (!list.write(record.data(), static_cast<std::streamsize>(record.size())).write("\r\n", 2).flush()) {
                        reportWriteError();
                        return false;
                    }
                    ++races_;
                    return true;
                });
    list.close();
    if (list.fail() && !failed_)
        reportWriteError();
}

} // namespace hoofline
