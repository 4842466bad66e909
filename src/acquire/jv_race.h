#pragma once
// JvRACE: fetches this week's race list: the "RACE" data spec of the week (option 2), whose
// race records are written to Jvinfo.txt, one per line, the other files skipped.
#include <filesystem>
#include <string>
#include <string_view>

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
    void StopMode() { stop_ = true; }

    bool failed() const { return failed_; }
    int races() const { return races_; }

private:
    void readLoop();

    JvLink& link_;
    UiHost& host_;
    std::filesystem::path raceListFile_;
    std::string today_;
    bool stop_ = false;
    bool failed_ = false;
    int readCount_ = 0;
    int downloadCount_ = 0;
    int races_ = 0;
};

} // namespace hoofline
