/*
 * Fetches this week's change notices through the link and files them in the flash store.
 * readMeetingList takes the meetings from a race list written today or later; when that gives
 * none, run first asks the link for this year's race records. run then requests the notices of
 * each meeting date from today on, once per date, filing weather groups and single notices through
 * a RecordStore made when each request begins. filed_ counts the writes and requested_ the dates
 * asked for.
 */
#include "views/notices/notice_update.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

#include "acquire/jv_link.h"
#include "acquire/jv_request.h"
#include "acquire/record_id.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/ui_host.h"
#include "records/code_tables.h"

namespace hoofline {
namespace {

std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    // Positions are 1-based like the record layouts: bytesAt(r, 12, 8) is r.substr(11, 8). A
    // position past the end, or 0 (where pos - 1 wraps), gives an empty view.
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

// The notices filed as single files; every other type of the request but WE is ignored.
bool isSingleNotice(std::string_view id)
{
    for (std::string_view t : {"AV", "JC", "WH", "TC", "CC", "DM"})
        if (id == t)
            return true;
    return false;
}

bool wroteSomething(const FilingResult& r)
{
    return r.outcome == FilingOutcome::Created || r.outcome == FilingOutcome::Replaced ||
           r.outcome == FilingOutcome::Appended || r.outcome == FilingOutcome::Deleted;
}

} // namespace

std::string fileDateText(const std::filesystem::path& file)
{
    std::error_code ec;
    // A missing file sets ec and yields an empty text, which readMeetingList treats as no list.
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec)
        return {};
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written)));
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

std::vector<MeetingEntry> readMeetingList(const std::filesystem::path& jvinfo, const std::string& today)
{
    std::vector<MeetingEntry> meetings;
    const std::string written = fileDateText(jvinfo);
    // Both are yyyymmdd, so string order is date order.
    if (written.empty() || written < today)
        return meetings;
    std::ifstream in(jvinfo, std::ios::binary);
    std::string line, previous;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The race list holds ASCII up to the course code, so characters and bytes agree there.
        if (line.size() < 23)
            continue;
        // Bytes 12 to 21 of a line hold its date and course code, the same place as in an RA
        // record.
        const std::string dateCourse = line.substr(11, 10);
        // Only consecutive repeats are dropped: one entry per date and course as the list runs.
        if (dateCourse == previous)
            continue;
        previous = dateCourse;
        meetings.push_back({dateCourse.substr(0, 8), dateCourse.substr(8, 2), {}});
    }
    return meetings;
}

NoticeUpdate::NoticeUpdate(JvLink& link, UiHost& host, std::string flashRoot, std::string today)
    : request_(link, host), today_(std::move(today))
{
    config_.flashRoot = std::move(flashRoot);
}

void NoticeUpdate::run(std::vector<MeetingEntry>& meetings)
{
    request_.clearStop();
    // An empty list is fetched first; if that request never reached its end, nothing is asked.
    if (meetings.empty() && !fetchMeetings(meetings))
        return;
    std::string last;
    for (const MeetingEntry& m : meetings) {
        if (request_.stopped())
            break;
        // Past dates are skipped, and a date repeated right after itself, as with two courses on
        // one day, is requested once.
        if (m.date < today_ || m.date == last)
            continue;
        last = m.date;
        requested_.push_back(m.date);
        request_.host().setStatus(1, m.date);
        readNotices(m.date);
    }
    request_.host().setStatus(1, "");
}

bool NoticeUpdate::fetchMeetings(std::vector<MeetingEntry>& meetings)
{
    // Only the progress shows: the window has one status panel.
    RequestPolicy policy;
    policy.panels.counts = policy.panels.openResult = policy.panels.endOfData = policy.panels.fileChange = 0;
    bool read = false; // the reading began: the meetings it found are asked for
    RequestHandlers handlers;
    handlers.onRecord = [&](const ReadRecord& read) {
        const std::string_view record = read.bytes;
        // Other records skip the rest of their file, so only race records are read through.
        if (record.substr(0, 2) == "RA")
            meetings.push_back({std::string(bytesAt(record, 12, 8)), std::string(bytesAt(record, 20, 2)),
                                std::string(bytesAt(record, 26, 2))});
        else
            request_.link().skipFile();
        return true;
    };
    handlers.onEnd = [&](std::optional<int>) { read = true; };
    JvRequest(request_, policy).run(RequestSource::stored("RACE", today_.substr(0, 4) + "0101000000", 2), handlers);
    return read;
}

void NoticeUpdate::readNotices(const std::string& date)
{
    UiHost& host = request_.host();
    std::optional<RecordStore> store;
    RequestHandlers handlers;
    // The store is made only when a request actually begins, so a request that never starts
    // creates none.
    handlers.onBegin = [&] { store.emplace(config_, host); };
    handlers.onNextFile = [&] { store->forgetGroupKeys(); }; // the next file starts its weather file anew
    handlers.onRecord = [&](const ReadRecord& read) {
        const std::string_view record = read.bytes;
        const std::string id = NormalizeRecordId(bytesAt(record, 1, 2));
        // The status shows each record's date and course name as it arrives.
        host.setStatus(1, sjisToUtf8(bytesAt(record, 12, 8)) + courseName(sjisToUtf8(bytesAt(record, 20, 2))));
        if (id == "WE") {
            // A weather file that cannot be written ends the request (the message is shown).
            const FilingResult result = store->fileWeatherGroup(record);
            if (result.failed()) {
                host.message(result.message, MessageIcon::Error);
                request_.fail(result.message);
                return false;
            }
            // The bool adds 1 for created, replaced, appended or deleted, and 0 for any other
            // outcome.
            filed_ += wroteSomething(result);
        } else if (isSingleNotice(id)) {
            // A notice that cannot be written is lost (the message is shown); reading goes on.
            const FilingResult result = store->FileRecord(record, FilingProfile::Flash);
            if (result.failed()) {
                host.message(result.message, MessageIcon::Error);
                request_.fail(result.message);
            }
            filed_ += wroteSomething(result);
        }
        return true;
    };
    RequestPolicy policy;
    policy.panels.openResult = 1;
    policy.panels.damage = 1;
    JvRequest(request_, policy).run(RequestSource::live("0B14", date), handlers);
}

} // namespace hoofline
