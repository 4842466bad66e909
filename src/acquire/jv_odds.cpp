#include "acquire/jv_odds.h"

#include <chrono>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/record_id.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/ui_host.h"
#include "records/code_tables.h"

namespace hoofline {
namespace {

// Flash kind flags of a spec; `all` means every listed flag must be on, otherwise any.
struct SpecCondition {
    std::string_view spec;
    std::array<int, 5> flags; // -1 ends the list
    bool all;
};
constexpr std::array<SpecCondition, 13> kSpecConditions{{
    {"0B11", {7, -1, -1, -1, -1}, false},
    {"0B12", {0, 1, 2, -1, -1}, false},
    {"0B13", {13, -1, -1, -1, -1}, false},
    {"0B17", {13, -1, -1, -1, -1}, false},
    {"0B14", {8, 9, 10, 11, 12}, false},
    {"0B20", {3, -1, -1, -1, -1}, false},
    {"0B30", {4, 5, 6, -1, -1}, true},
    {"0B31", {4, -1, -1, -1, -1}, false},
    {"0B32", {4, -1, -1, -1, -1}, false},
    {"0B33", {4, -1, -1, -1, -1}, false},
    {"0B34", {4, -1, -1, -1, -1}, false},
    {"0B35", {5, -1, -1, -1, -1}, false},
    {"0B36", {6, -1, -1, -1, -1}, false},
}};

struct IdKind {
    std::string_view id;
    int kind;
};
constexpr std::array<IdKind, 18> kIdKinds{{{"RA", 0},
                                           {"SE", 1},
                                           {"HR", 2},
                                           {"H1", 3},
                                           {"H6", 3},
                                           {"ZO", 4},
                                           {"UO", 4},
                                           {"WO", 4},
                                           {"SO", 4},
                                           {"YO", 5},
                                           {"QO", 6},
                                           {"WH", 7},
                                           {"WE", 8},
                                           {"AV", 9},
                                           {"JC", 10},
                                           {"TC", 11},
                                           {"CC", 12},
                                           {"DM", 13}}};

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

} // namespace

bool realTimeSpecWanted(std::string_view dataSpec, const std::array<bool, 14>& flashKinds)
{
    if (dataSpec == "0B41" || dataSpec == "0B42")
        return true;
    for (const SpecCondition& c : kSpecConditions) {
        if (c.spec != dataSpec)
            continue;
        bool any = false, all = true;
        for (int f : c.flags) {
            if (f < 0)
                break;
            any = any || flashKinds[static_cast<std::size_t>(f)];
            all = all && flashKinds[static_cast<std::size_t>(f)];
        }
        return c.all ? all : any;
    }
    return false;
}

int flashKindOf(std::string_view normalizedId)
{
    if (normalizedId == "TM")
        return 13;
    for (const IdKind& k : kIdKinds)
        if (k.id == normalizedId)
            return k.kind;
    return -1;
}

JvOdds::JvOdds(JvLink& link, UiHost& host, const DownloadSettings& settings, Clock clock)
    : request_(link, host), settings_(settings), clock_(clock ? std::move(clock) : Clock(steadyMs))
{
}

void JvOdds::JvOpen(const std::string& dataSpec, const std::string& key, int allData)
{
    JvLink& link = request_.link();
    UiHost& host = request_.host();
    host.setStatus(1, "ダウンロード中");
    host.setStatus(2, "");
    request_.clearStop();
    const int r = link.JVRTOpen(dataSpec, key);
    host.setStatus(1, "");
    if (r != 0) {
        if (r != -1) {
            host.setStatus(1, ResultText(r));
            request_.fail(ResultText(r));
        }
        link.JVClose();
    } else {
        readLoop(dataSpec, allData == 1);
        host.setStatus(1, request_.counts().recordsRefused > 0 ? refusedRecordsText(request_.counts().recordsRefused)
                                                               : std::string());
        link.JVClose();
    }
    host.setStatus(2, "");
}

void JvOdds::readLoop(const std::string& dataSpec, bool allData)
{
    JvLink& link = request_.link();
    UiHost& host = request_.host();
    const bool specWanted = realTimeSpecWanted(dataSpec, settings_.flashKinds);
    const std::int64_t deadline = clock_() + kDeadlineMs;
    RecordStore store(filingConfigOf(settings_), host, &link);
    std::string buffer;
    buffer.reserve(120000);
    std::string fileName, currentFile, previousId;
    long long ordinal = 0;
    bool wanted = false;
    for (;;) {
        host.processEvents(); // a window's host: once a time slice, never a pause
        if (request_.stopped() || clock_() > deadline)
            break;
        int size = 120000;
        const int r = link.readBytes(buffer, size, fileName);
        if (fileName != currentFile) {
            currentFile = fileName;
            ordinal = 0;
        }
        if (!specWanted)
            link.skipFile();
        if (r == -402 || r == -403) {
            link.JVFileDelete(fileName);
            host.setStatus(2, "異常ファイルを削除しました。");
            request_.fail("異常ファイルを削除しました。");
            break;
        }
        if (r == -3) {
            Wait(host, 1000);
            continue;
        }
        if (r == -1) {
            store.forgetGroupKeys();
            continue;
        }
        if (r < 1)
            break;
        ++ordinal;
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        const std::string id = NormalizeRecordId(bytesAt(record, 1, 2));
        if (id != previousId) {
            previousId = id;
            const int kind = flashKindOf(id);
            wanted = kind >= 0 && settings_.flashKinds[static_cast<std::size_t>(kind)];
        }
        if (!wanted && !allData)
            continue;
        std::string where = sjisToUtf8(bytesAt(record, 12, 8)) + courseName(sjisToUtf8(bytesAt(record, 20, 2)));
        if (id != "WE") // a weather announcement is for the whole course and day
            where += sjisToUtf8(bytesAt(record, 26, 2));
        host.setStatus(2, where);
        const FilingResult filed = store.fileRealTimeRecord(record, dataSpec);
        request_.noteFiling(filed, recordPlace(currentFile, ordinal));
        if (filed.writeFailed() && filed.error)
            host.setStatus(2, filed.error.text());
    }
}

} // namespace hoofline
