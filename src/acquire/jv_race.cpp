#include "acquire/jv_race.h"

#include <ctime>
#include <utility>

#include "acquire/download_steps.h"
#include "acquire/jv_link.h"
#include "acquire/result_text.h"
#include "base/atomic_file.h"
#include "base/store_error.h"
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
    : request_(link, host), raceListFile_(std::move(raceListFile)), today_(std::move(today))
{
}

void JvRACE::JvOpen()
{
    const std::string fromTime = meetingListFromTime(today_);
    request_.clearStop();
    runWeeklyRequest(request_, "RACE", fromTime, 2, [this] { readLoop(); });
}

void JvRACE::readLoop()
{
    // The list is collected and replaces the previous one whole, renamed into place: a stop,
    // a kill or a full disk leaves the previous list as it was. A damaged file ends the loop
    // with the races read so far, which make the new list.
    std::string list;
    readRecords(request_, ReadLoopTexts{2, 2, "-1"}, [&](const ReadRecord& read) {
        const std::string_view record = read.bytes;
        if (record.substr(0, 2) != "RA") {
            request_.host().setStatus(1, readingText(request_.counts().filesBegun, request_.counts().readCount));
            request_.link().skipFile();
            return true;
        }
        list.append(record).append("\r\n");
        ++races_;
        return true;
    });
    if (request_.stopped())
        return;
    if (const StoreError error = writeFileAtomically(raceListFile_, list)) {
        const std::string text = error.text();
        request_.host().message(text, MessageIcon::Error);
        request_.fail(text);
    }
}

} // namespace hoofline
