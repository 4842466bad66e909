#pragma once
// The notices window's update: this week's meeting list (from a fresh Jvinfo.txt, or fetched
// when it is empty), then one request of the change notices ("0B14") per meeting date of
// today or later, filed into the flash store without pauses: weather announcements into the
// day's weather file of their course, the other notices into single files.
#include <filesystem>
#include <string>
#include <vector>

#include "acquire/download_request.h"
#include "acquire/file_record.h"

namespace hoofline {

class JvLink;
class UiHost;

// A meeting of this week: date yyyymmdd, course code, and the race number when known.
struct MeetingEntry {
    std::string date;
    std::string course;
    std::string race;
    friend bool operator==(const MeetingEntry&, const MeetingEntry&) = default;
};

// The local date (yyyymmdd) of a file's last change; empty when it cannot be read.
std::string fileDateText(const std::filesystem::path& file);

// The meetings of Jvinfo.txt when the file was written today or later (else none): lines of
// at least 23 characters, date at 12-19 and course at 20-21; a line whose characters 12-21
// repeat the line before adds nothing.
std::vector<MeetingEntry> readMeetingList(const std::filesystem::path& jvinfo, const std::string& today);

class NoticeUpdate {
public:
    // flashRoot: where notices are filed; today: yyyymmdd.
    NoticeUpdate(JvLink& link, UiHost& host, std::string flashRoot, std::string today);

    // Fetches the meeting list into `meetings` when it is empty, then the notices of every
    // meeting date of today or later (consecutive entries of one date make one request).
    // Status texts go to panel 1, which is empty at the end.
    void run(std::vector<MeetingEntry>& meetings);
    // The loops end before their next read.
    void stop() { request_.stop(); }

    // The dates asked for, in order.
    const std::vector<std::string>& requestedDates() const { return requested_; }
    // Notices written (created, replaced, appended or deleted).
    int filed() const { return filed_; }
    // What the update did, for the window to say: "お知らせ " + filed + " 件保存".
    std::string outcomeText() const { return "お知らせ " + std::to_string(filed_) + " 件保存"; }
    bool failed() const { return request_.failed(); }

private:
    // The meeting list from the "RACE" data; false when the update cannot go on.
    bool fetchMeetings(std::vector<MeetingEntry>& meetings);
    // One "0B14" request: the notices of a meeting date.
    void readNotices(const std::string& date);

    DownloadRequest request_;
    FilingConfig config_;
    std::string today_;
    std::vector<std::string> requested_;
    int filed_ = 0;
};

} // namespace hoofline
