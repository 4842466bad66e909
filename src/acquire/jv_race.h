#pragma once
// JvRACE: fetches this week's race list: the "RACE" data spec of the week (option 2), whose
// race records are written to Jvinfo.txt, one per line, the other files skipped.
#include <filesystem>
#include <string>
#include <string_view>

#include "acquire/download_request.h"

namespace hoofline {

class JvLink;
class UiHost;

// From-time of the week's list: this year's 1 January, or the previous year's from 1 to
// 3 January (the first meetings of a year still belong to the previous one's list).
std::string meetingListFromTime(std::string_view todayYyyymmdd);

// Today as yyyymmdd in local time.
std::string todayText();

class JvRACE {
public:
    // raceListFile: Jvinfo.txt of the program folder; today: yyyymmdd.
    JvRACE(JvLink& link, UiHost& host, std::filesystem::path raceListFile, std::string today = todayText());

    void JvOpen();
    void StopMode() { request_.stop(); }

    const DownloadRequest& request() const { return request_; }
    // Race records written to the list.
    int races() const { return races_; }

private:
    void writeList(const std::string& list);

    DownloadRequest request_;
    std::filesystem::path raceListFile_;
    std::string today_;
    int races_ = 0;
};

} // namespace hoofline
