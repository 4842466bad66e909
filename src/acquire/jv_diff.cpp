/*
 * Runs one request for accumulated data through JV-Link and files its records into a RecordStore,
 * and works out the times a request starts from. StartTimes takes the start either from a date the
 * user gives or from the download log entry, which TimeFromFileName reads from the last file's
 * name. JvOpen opens the request with that time, waits for its files through DownloadProgress, and
 * hands over to readLoop. readLoop reads until a stop or until handleReadResult leaves. It skips
 * whole files that are older than the last update or belong to unwanted specs, files the records
 * of wanted ids, and moves the log forward as files begin. kSpecFlags and kIdKinds tie data specs
 * and record ids to the 18 race-kind flags of the settings.
 */
#include "acquire/jv_diff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <utility>

#include "acquire/download_log.h"
#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/record_id.h"
#include "acquire/result_text.h"
#include "base/sjis.h"
#include "base/store_error.h"
#include "base/ui_host.h"
#include "records/code_tables.h"

namespace hoofline {
namespace {

// The from-time used when neither a log entry nor a file name gives one. Times are 14-character
// yyyymmddhhmmss strings compared as text, so text order is time order.
constexpr const char* kEarliest = "19860101000000";
// Bytes offered to each JvRead, and the size reserved for the read buffer.
constexpr int kBufferSize = 120000;
// The least time between two moves of the log as files begin in readLoop.
constexpr auto kLogInterval = std::chrono::seconds(1);

// Characters pos..pos+len-1 (1-based) of an ASCII-keyed text, cut at its end.
std::string_view mid(std::string_view text, std::size_t pos, std::size_t len)
{
    // Positions are 1-based and the result is cut at the end: mid("ABCDEF", 5, 4) gives "EF",
    // while pos 0 or a pos past the end gives "".
    if (pos == 0 || pos > text.size())
        return {};
    return text.substr(pos - 1, len);
}

std::string lower(std::string_view text)
{
    std::string s(text);
    // The bytes go through unsigned char so that tolower never sees a negative value from a
    // non-ASCII byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool namesJvFile(std::string_view name) { return lower(name).find("jvd") != std::string::npos; }

// Race kind flags consulted per data spec: first flag and count.
struct SpecFlags {
    std::string_view spec;
    int first;
    int count;
};
// Each data spec owns a run of flag indexes: RACE 0-4, DIFN 5-10, BLDN 11-12, then one each for 13
// to 17. The runs do not overlap and together cover all 18 flags.
constexpr std::array<SpecFlags, 8> kSpecFlags{{{"RACE", 0, 5},
                                               {"DIFN", 5, 6},
                                               {"BLDN", 11, 2},
                                               {"SLOP", 13, 1},
                                               {"YSCH", 14, 1},
                                               {"HOSN", 15, 1},
                                               {"HOYU", 16, 1},
                                               {"SNPN", 17, 1}}};

// Specs that count as wanted whatever their flags when one item is set up.
constexpr std::array<std::string_view, 5> kAlwaysWantedForOneItem{"SLOP", "YSCH", "SNPN", "HOSN", "HOYU"};

struct IdKind {
    std::string_view id;
    int kind;
};
// Maps a record id to its flag index. TK (-1) is wanted whatever the flags; CK is handled apart in
// accumulatedKindOf.
constexpr std::array<IdKind, 25> kIdKinds{
    {{"TK", -1}, {"RA", 0},  {"SE", 1},  {"HR", 2},  {"WF", 2},  {"H1", 3},  {"H6", 3}, {"ZO", 4}, {"UO", 4},
     {"WO", 4},  {"SO", 4},  {"YO", 4},  {"QO", 4},  {"UM", 5},  {"KS", 6},  {"CH", 7}, {"BR", 8}, {"BN", 9},
     {"RC", 10}, {"HN", 11}, {"SK", 12}, {"HC", 13}, {"YS", 14}, {"HS", 15}, {"HY", 16}}};

} // namespace

// Characters 5-8 give the year, 9-12 the month and day, and 13-26 a full timestamp. A month and
// day other than "9999" give that date at midnight, with "99" read as "01": year 2020, month 05,
// day 99 and timestamp 20200512093000 give 20200501000000. For "9999", the result is the timestamp
// when it begins with the year, else 1 January of that year. The smaller of that time and the
// timestamp is returned, and a name without "jvd" gives kEarliest.
std::string TimeFromFileName(std::string_view name)
{
    if (!namesJvFile(name))
        return kEarliest;
    const std::string a(mid(name, 13, 14));
    const std::string y(mid(name, 5, 4));
    std::string t;
    if (mid(name, 9, 4) != "9999") {
        std::string m(mid(name, 9, 2));
        std::string d(mid(name, 11, 2));
        if (m == "99")
            m = "01";
        if (d == "99")
            d = "01";
        t = y + m + d + "000000";
    } else {
        t = a.substr(0, std::min<std::size_t>(4, a.size())) == y ? a : y + "0101000000";
    }
    return std::min(t, a);
}

DownloadStart StartTimes(const DownloadLogEntry& log, const std::optional<std::string>& userDate, UiHost& host)
{
    DownloadStart s;
    // A date from the user (yyyymmdd) sets both times and leaves readCode at its default.
    if (userDate) {
        s.fromTime = s.fromFileTime = *userDate + "000000";
    } else {
        if (namesJvFile(log.fileName)) {
            const std::string t = TimeFromFileName(log.fileName);
            // The time stored in the log wins for file skipping, while the opening time comes from
            // the name.
            s.fromFileTime = log.fileTime.empty() ? t : log.fileTime;
            s.fromTime = t;
        } else if (!log.fileTime.empty()) {
            const std::string question =
                "ダウンロードログが異常です\r\n更新日を指定しチェックしてから\r\nやり直してください。\r\n\r\n"
                "前回の更新日：" +
                log.fileTime +
                "　？\r\n"
                "このまま続行するときはＹＥＳ　中止するときはＮＯをクリックしてください";
            // Any answer but Yes cancels before a request is opened.
            if (host.message(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
                s.cancelled = true;
                return s;
            }
            s.fromTime = s.fromFileTime = log.fileTime;
        } else {
            s.fromTime = s.fromFileTime = kEarliest;
        }
        s.readCode = log.readCode;
    }
    // Keeps the time JVOpen starts from no later than the time readLoop uses to skip files.
    if (s.fromTime > s.fromFileTime)
        s.fromTime = s.fromFileTime;
    return s;
}

std::string displayKey(std::string_view id, std::string_view record)
{
    // Each slice is cut at fixed 1-based positions of the Shift JIS record and then converted. An
    // id not named below falls to the last form: eight characters at 12, the course at 20, two
    // characters at 26, then "R".
    auto text = [&](std::size_t pos, std::size_t len) { return sjisToUtf8(mid(record, pos, len)); };
    auto course = [&](std::size_t pos) { return courseName(sjisToUtf8(mid(record, pos, 2))); };
    if (id == "KS" || id == "CH" || id == "BR" || id == "BN" || id == "WF")
        return text(4, 8);
    if (id == "HN" || id == "SK" || id == "HS" || id == "HY")
        return text(4, 8) + text(12, 4);
    if (id == "RC")
        return course(21) + text(96, 4);
    if (id == "HC")
        return trainingCentreText(sjisToUtf8(mid(record, 12, 1))) + text(13, 8);
    if (id == "UM")
        return text(12, 10);
    if (id == "YS")
        return text(12, 8) + course(20);
    return text(12, 8) + course(20) + text(26, 2) + "R";
}

int accumulatedKindOf(std::string_view normalizedId)
{
    // CK has no entry in kIdKinds and takes flag 17. An id that is not listed gives -2, which
    // readLoop never files.
    if (normalizedId == "CK")
        return 17;
    for (const IdKind& k : kIdKinds)
        if (k.id == normalizedId)
            return k.kind;
    return -2;
}

bool accumulatedSpecWanted(std::string_view dataSpec, int option, const std::array<bool, 18>& raceKinds)
{
    // With option 3, the five specs of kAlwaysWantedForOneItem are wanted whatever the flags.
    // Otherwise a spec is wanted when any flag of its run is set: "BLDN" with only flag 12 set is
    // wanted. A spec missing from kSpecFlags is never wanted.
    if (option == 3 && std::find(kAlwaysWantedForOneItem.begin(), kAlwaysWantedForOneItem.end(), dataSpec) !=
                           kAlwaysWantedForOneItem.end())
        return true;
    for (const SpecFlags& f : kSpecFlags)
        if (f.spec == dataSpec)
            for (int i = f.first; i < f.first + f.count; ++i)
                if (raceKinds[static_cast<std::size_t>(i)])
                    return true;
    return false;
}

// store may be null; readLoop then builds a RecordStore of its own for each request.
JvDIFF::JvDIFF(JvLink& link, UiHost& host, const DownloadSettings& settings, std::filesystem::path logFile,
               RecordStore* store)
    : request_(link, host), settings_(settings), logFile_(std::move(logFile)), store_(store)
{
}

void JvDIFF::JvOpen(const std::string& readCode, const std::string& fromFileTime, const std::string& fromTime,
                    const std::string& dataSpec, int option)
{
    // Clears a stop left over from an earlier request, so that it does not end this one at once.
    request_.clearStop();
    JvLink& link = request_.link();
    UiHost& host = request_.host();
    RequestCounts& counts = request_.counts();
    DownloadProgress progress(host);
    progress.begin(dataSpec);
    const int r =
        link.JVOpen(dataSpec, fromTime, option, counts.readCount, counts.downloadCount, counts.lastFileTimestamp);
    if (r != 0) {
        link.JVClose();
        // A result of -1 closes the request without failing it and only clears the status lines;
        // any other non-zero result is shown to the user and fails the request.
        if (r != -1) {
            host.setStatus(1, "JvOpenエラー:" + std::to_string(r));
            host.setStatus(3, ResultText(r));
            host.message(dataSpec + " " + ResultText(r), MessageIcon::Error);
            request_.fail("JvOpenエラー:" + std::to_string(r));
        } else {
            host.setStatus(1, "");
            host.setStatus(3, "");
        }
    } else {
        // Records are read only when awaitFiles returns true. JVClose is called on both paths, and
        // progress.end runs whatever the result.
        if (progress.awaitFiles(request_))
            readLoop(readCode, fromFileTime, dataSpec, option);
        link.JVClose();
    }
    progress.end();
}

void JvDIFF::readLoop(const std::string& readCode, const std::string& fromFileTime, const std::string& dataSpec,
                      int option)
{
    JvLink& link = request_.link();
    UiHost& host = request_.host();
    RequestCounts& counts = request_.counts();
    const bool wantedSpec = accumulatedSpecWanted(dataSpec, option, settings_.raceKinds);
    // For options 1, 3 and 4, and any spec but "YSCH", whole files are skipped below: files older
    // than fromFileTime, files equal to it when readCode is "0", and every file of an unwanted
    // spec.
    const bool skipRuleApplies = dataSpec != "YSCH" && (option == 1 || option == 3 || option == 4);
    std::optional<RecordStore> ownStore;
    if (!store_)
        ownStore.emplace(filingConfigOf(settings_), host, &link);
    RecordStore& store = store_ ? *store_ : *ownStore;
    const DownloadLog log(logFile_);
    const ReadLoopTexts texts{3, 3, "ファイル切り替わり"};

    host.setProgress(2, 0, counts.readCount);
    host.setStatus(1, readingText(0, counts.readCount));

    std::string buffer;
    buffer.reserve(kBufferSize);
    std::string fileName, currentFile, fileTime;
    std::string previousId;
    bool wanted = false;
    bool logReported = false;
    long long ordinal = 0; // the record's position in its file
    int r = 0;
    bool anyRead = false;
    std::optional<std::chrono::steady_clock::time_point> lastLogMove;

    // The log cannot be written: the user is told which file and why, and the request stops
    // (the log keeps what it had, so the next update starts from there again).
    auto reportLogFailure = [&](const StoreError& error) {
        if (logReported)
            return;
        logReported = true;
        const std::string head = currentFile + "\r\n" + fileTime + "\r\n" + log.file().string() + "\r\n";
        const std::string text =
            error.aboutFiles() ? head + error.text() + std::string(diskCheckAdvice()) : head + "\r\n" + error.text();
        host.message(text, MessageIcon::Error);
        request_.fail(text);
        request_.stop();
    };

    for (;;) {
        host.processEvents();
        if (request_.stopped())
            break;
        int size = kBufferSize;
        r = link.JvRead(buffer, size, fileName);
        anyRead = true;
        if (fileName != currentFile) {
            currentFile = fileName;
            ordinal = 0;
            fileTime = link.currentFileTimestamp();
            // The log follows the files begun at most once a second, renamed into place but
            // not flushed: a setup begins thousands of files, and each move costs a rename
            // (and a flush milliseconds) on a disk. A kill leaves the last position moved to,
            // a power cut at worst an older one (the store's new files are no more durable
            // than that): the next update files the records from there again, which changes
            // nothing in the store. The request's last position is written and flushed below.
            const auto now = std::chrono::steady_clock::now();
            // lastLogMove starts empty, so the first file always moves the log.
            if (!lastLogMove || now - *lastLogMove >= kLogInterval) {
                lastLogMove = now;
                if (const StoreError error =
                        log.writeEntry(dataSpec, currentFile, fileTime, r, WriteDurability::Renamed)) {
                    reportLogFailure(error);
                    break;
                }
            }
        }
        // Results of zero or less carry no record. handleReadResult decides whether the loop
        // leaves or reads on.
        if (r <= 0) {
            if (handleReadResult(request_, r, currentFile, texts) == ReadStep::Leave)
                break;
            continue;
        }
        // Counts the records of the current file from 1; with recordPlace it names where a filed
        // record came from.
        ++ordinal;
        // The skip is made in JV-Link and counted in both filesBegun and filesSkipped. The status
        // shows the number of the next file.
        if (skipRuleApplies &&
            (fromFileTime > fileTime || (readCode == "0" && fileTime == fromFileTime) || !wantedSpec)) {
            host.setStatus(1, readingText(counts.filesBegun + 1, counts.readCount));
            link.skipFile();
            ++counts.filesBegun;
            ++counts.filesSkipped;
        }
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        const std::string id = NormalizeRecordId(record.substr(0, std::min<std::size_t>(2, record.size())));
        // The wanted flag is worked out only when the id changes; a run of records with the same
        // id reuses it.
        if (id != previousId) {
            previousId = id;
            const int kind = accumulatedKindOf(id);
            // -1 is always wanted and -2 never; any other id follows its race-kind flag.
            wanted = kind == -1 || (kind >= 0 && settings_.raceKinds[static_cast<std::size_t>(kind)]);
        }
        if (!wanted)
            continue;
        host.setStatus(2, currentFile);
        host.setStatus(3, id + displayKey(id, record));
        // Every filing result goes to the request with its file and ordinal, where refusals are
        // counted in counts.recordsRefused.
        request_.noteFiling(store.FileRecord(record, FilingProfile::Accumulated), recordPlace(currentFile, ordinal));
    }

    // anyRead stays false only when a stop came before the first JvRead.
    if (!anyRead)
        return; // stopped before the first read: the log keeps what it had
    host.setStatus(3, "ログ保存中。。。");
    // Writes the last file and the last read result with the default durability of writeEntry.
    if (const StoreError error = log.writeEntry(dataSpec, currentFile, fileTime, r))
        reportLogFailure(error);
    // Records left out make the request end failed, with their count where the window and
    // the command line look for the outcome.
    if (counts.recordsRefused > 0)
        host.setStatus(1, refusedRecordsText(counts.recordsRefused));
}

// Lists the flag indexes of a spec: "DIFN" gives 5 to 10, and a spec that is not listed gives an
// empty list.
std::vector<int> specRaceKinds(std::string_view dataSpec)
{
    std::vector<int> kinds;
    for (const SpecFlags& f : kSpecFlags)
        if (f.spec == dataSpec)
            for (int i = f.first; i < f.first + f.count; ++i)
                kinds.push_back(i);
    return kinds;
}

} // namespace hoofline
