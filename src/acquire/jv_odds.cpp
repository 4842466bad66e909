/*
 * Decides which real-time data specs and record ids the flash kind flags want, and downloads one
 * real-time spec through a JvRequest, filing records into a RecordStore. JvOpen gives JvRequest
 * handlers that share local state: the store made when reading begins, the last record id seen and
 * whether it is wanted. Panel 1 shows the download and refused-record text, and panel 2 shows
 * where each record belongs or why filing failed. The injected clock bounds the whole request by
 * kDeadlineMs.
 */
#include "acquire/jv_odds.h"

#include <chrono>
#include <optional>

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
// A spec not listed here, other than "0B41" and "0B42", is never wanted. "0B30" needs flags 4, 5
// and 6 together; every other spec needs any one of its flags.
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
// Several ids share one flag; for example "ZO", "UO", "WO" and "SO" all answer to flag 4.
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

// The default clock of JvOdds, in milliseconds of std::chrono::steady_clock, which never goes
// backwards, so changes of the wall clock do not move the deadline.
std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes bytes at a 1-based position, as record layouts count them. substr clamps len at the
// record's end, and a position past the end (or 0, which wraps the unsigned subtraction) gives an
// empty view; for example bytesAt("RA1", 2, 5) is "A1".
std::string_view bytesAt(std::string_view record, std::size_t pos, std::size_t len)
{
    return pos - 1 < record.size() ? record.substr(pos - 1, len) : std::string_view();
}

} // namespace

// Each list is read until its first -1. For the "0B30" row with flags 4 and 5 on and 6 off, any is
// true and all is false, so the result is false.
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

// "TM" is checked before the table and shares flag 13 with "DM".
int flashKindOf(std::string_view normalizedId)
{
    if (normalizedId == "TM")
        return 13;
    for (const IdKind& k : kIdKinds)
        if (k.id == normalizedId)
            return k.kind;
    return -1;
}

// An empty clock falls back to steadyMs.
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
    // This is computed once per request, and afterRead uses it after every read.
    const bool specWanted = realTimeSpecWanted(dataSpec, settings_.flashKinds);
    std::optional<RecordStore> store;
    std::string previousId;
    bool wanted = false;

    RequestHandlers handlers;
    // The store is made only when JvRequest starts reading after a successful open, before
    // onNextFile or onRecord can use it; a failed or empty open makes none.
    handlers.onBegin = [&] { store.emplace(filingConfigOf(settings_), host, &link); };
    // A spec that is not wanted leaves every file after its first read.
    handlers.afterRead = [&](int, const std::string&) {
        // This is called after every read result, records and result codes alike; returning true
        // keeps the loop going.
        if (!specWanted)
            link.skipFile();
        return true;
    };
    // Runs on each -1 (next file) result, so group keys the store remembers do not carry over into
    // the next file.
    handlers.onNextFile = [&] { store->forgetGroupKeys(); };
    handlers.onRecord = [&](const ReadRecord& read) {
        const std::string_view record = read.bytes;
        const std::string id = NormalizeRecordId(bytesAt(record, 1, 2));
        // Wanted is looked up again only when the id changes from the previous record's.
        if (id != previousId) {
            previousId = id;
            const int kind = flashKindOf(id);
            wanted = kind >= 0 && settings_.flashKinds[static_cast<std::size_t>(kind)];
        }
        // With allData 1, a record of an unwanted id is still filed. Even for an unwanted spec,
        // the first record of each file reaches here, because skipFile is called only after that
        // read.
        if (!wanted && allData != 1)
            return true;
        // Panel 2 shows the 8 bytes from position 12 and the course name of the two bytes at 20,
        // then, except for "WE", the two bytes at 26, each decoded from Shift-JIS.
        std::string where = sjisToUtf8(bytesAt(record, 12, 8)) + courseName(sjisToUtf8(bytesAt(record, 20, 2)));
        if (id != "WE") // a weather announcement is for the whole course and day
            where += sjisToUtf8(bytesAt(record, 26, 2));
        host.setStatus(2, where);
        const FilingResult filed = store->fileRealTimeRecord(record, dataSpec);
        request_.noteFiling(filed, recordPlace(read.file, read.ordinal));
        // The filing result goes to request_ in every case; only a failed write that carries an
        // error shows that error.
        if (filed.writeFailed() && filed.error)
            host.setStatus(2, filed.error.text());
        return true;
    };
    // onEnd runs once after the loop, however it ended; panel 1 then shows the refused-record text
    // or is cleared.
    handlers.onEnd = [&](std::optional<int>) {
        const long long refused = request_.counts().recordsRefused;
        host.setStatus(1, refused > 0 ? refusedRecordsText(refused) : std::string());
    };

    RequestPolicy policy;
    policy.panels.openResult = 1;
    policy.panels.damage = 2;
    // A request ends quietly after five minutes; what was filed stays.
    const std::int64_t deadline = clock_() + kDeadlineMs;
    // The deadline is taken before the open, so opening and waiting count against it too. Expiry
    // is checked before each read and ends the loop without recording a failure.
    policy.expired = [&] { return clock_() > deadline; };
    JvRequest(request_, policy).run(RequestSource::live(dataSpec, key), handlers);
    // Clears what the last record left on panel 2, including a filing error.
    host.setStatus(2, "");
}

} // namespace hoofline
