#include "views/notices/notice_update.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "acquire/download_steps.h"
#include "acquire/jv_link.h"
#include "acquire/record_id.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/ui_host.h"
#include "records/code_tables.h"

namespace hoofline {
namespace {

constexpr int kBufferSize = 120000;

std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

bool isDamagedFile(int r) { return r == -402 || r == -403; }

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
        const std::string dateCourse = line.substr(11, 10);
        if (dateCourse == previous)
            continue;
        previous = dateCourse;
        meetings.push_back({dateCourse.substr(0, 8), dateCourse.substr(8, 2), {}});
    }
    return meetings;
}

NoticeUpdate::NoticeUpdate(JvLink& link, UiHost& host, std::string flashRoot, std::string today)
    : link_(link), host_(host), today_(std::move(today))
{
    config_.flashRoot = std::move(flashRoot);
}

void NoticeUpdate::run(std::vector<MeetingEntry>& meetings)
{
    stop_ = false;
    if (meetings.empty() && !fetchMeetings(meetings))
        return;
    std::string last;
    for (const MeetingEntry& m : meetings) {
        if (stop_)
            break;
        if (m.date < today_ || m.date == last)
            continue;
        last = m.date;
        requested_.push_back(m.date);
        host_.setStatus(1, m.date);
        const int r = link_.JVRTOpen("0B14", m.date);
        if (r != 0)
            host_.setStatus(1, ResultText(r));
        else
            readNotices();
        link_.JVClose();
    }
    host_.setStatus(1, "");
}

bool NoticeUpdate::fetchMeetings(std::vector<MeetingEntry>& meetings)
{
    int readCount = 0, downloadCount = 0;
    std::string lastFile;
    const int r = link_.JVOpen("RACE", today_.substr(0, 4) + "0101000000", 2, readCount, downloadCount, lastFile);
    if (r != 0) {
        link_.JVClose();
        failed_ = true;
        host_.setStatus(1, "JvOpenエラー:" + std::to_string(r));
        host_.message(ResultText(r), MessageIcon::Error);
        return false;
    }
    host_.setStatus(1, "JvOpen正常終了:0");
    bool ready = true;
    if (downloadCount > 0) {
        host_.setStatus(1, "ダウンロード中・・・");
        for (;;) {
            host_.processEvents();
            if (stop_) {
                ready = false;
                break;
            }
            const int s = link_.JVStatus();
            if (s < 0) {
                host_.setStatus(1, "JVStatusエラー:" + std::to_string(s));
                failed_ = true;
                ready = false;
                break;
            }
            host_.setStatus(1, "ダウンロード中．．．(" + std::to_string(s) + "/" + std::to_string(downloadCount) + ")");
            if (s >= downloadCount)
                break;
            host_.sleepMs(kStatusPollMs);
        }
    }
    if (ready)
        readMeetings(meetings, readCount);
    link_.JVClose();
    return ready;
}

int NoticeUpdate::read(std::string& record, std::string& fileName)
{
    int size = kBufferSize;
    return link_.readBytes(record, size, fileName);
}

void NoticeUpdate::readMeetings(std::vector<MeetingEntry>& meetings, int readCount)
{
    const std::string count = "/" + std::to_string(readCount) + ")";
    host_.setStatus(1, readingText(0, readCount));
    std::string buffer, fileName;
    int files = 0;
    for (;;) {
        host_.processEvents();
        if (stop_)
            return;
        const int r = read(buffer, fileName);
        if (r > 0) {
            const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
            if (record.substr(0, 2) == "RA")
                meetings.push_back({std::string(bytesAt(record, 12, 8)), std::string(bytesAt(record, 20, 2)),
                                    std::string(bytesAt(record, 26, 2))});
            else
                link_.skipFile();
        } else if (r == -1) {
            host_.setStatus(1, readingText(++files, readCount));
        } else if (r == -3) {
            Wait(host_, 1000);
        } else if (r == 0) {
            host_.setStatus(1, "データ読込み終了．．．(" + std::to_string(files) + count);
            return;
        } else if (isDamagedFile(r)) {
            link_.JVFileDelete(fileName);
            host_.setStatus(1, "JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除");
            failed_ = true;
            return;
        } else {
            host_.setStatus(1, "JvReadエラー:" + ResultText(r));
            failed_ = true;
            return;
        }
    }
}

void NoticeUpdate::readNotices()
{
    RecordStore store(config_, host_);
    std::string buffer, fileName;
    for (;;) {
        host_.processEvents();
        if (stop_)
            return;
        const int r = read(buffer, fileName);
        if (r == -3) {
            Wait(host_, 1000);
            continue;
        }
        if (r == -1) { // the next file starts its weather file anew
            store.forgetGroupKeys();
            continue;
        }
        if (isDamagedFile(r)) {
            link_.JVFileDelete(fileName);
            host_.setStatus(1, "異常ファイルを削除しました。");
            failed_ = true;
            return;
        }
        if (r <= 0)
            return;
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        const std::string id = NormalizeRecordId(bytesAt(record, 1, 2));
        host_.setStatus(1, sjisToUtf8(bytesAt(record, 12, 8)) + courseName(sjisToUtf8(bytesAt(record, 20, 2))));
        if (id == "WE") {
            // A weather file that cannot be written ends the request (the message is shown).
            const FilingResult result = store.fileWeatherGroup(record);
            if (result.failed()) {
                host_.message(result.message, MessageIcon::Error);
                failed_ = true;
                return;
            }
            filed_ += wroteSomething(result);
        } else if (isSingleNotice(id)) {
            // A notice that cannot be written is lost (the message is shown); reading goes on.
            const FilingResult result = store.FileRecord(record, FilingProfile::Flash);
            if (result.failed())
                host_.message(result.message, MessageIcon::Error);
            failed_ = failed_ || result.failed();
            filed_ += wroteSomething(result);
        }
    }
}

} // namespace hoofline
