#include "acquire/jv_diff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <utility>

#include "acquire/download_log.h"
#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_link.h"
#include "acquire/record_id.h"
#include "acquire/result_text.h"
#include "acquire/store_error.h"
#include "base/ui_host.h"
#include "records/code_tables.h"
#include "base/sjis.h"

namespace hoofline {
namespace {

constexpr const char* kEarliest = "19860101000000";
constexpr int kBufferSize = 120000;

// Characters pos..pos+len-1 (1-based) of an ASCII-keyed text, cut at its end.
std::string_view mid(std::string_view text, std::size_t pos, std::size_t len)
{
    if (pos == 0 || pos > text.size())
        return {};
    return text.substr(pos - 1, len);
}

std::string lower(std::string_view text)
{
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool namesJvFile(std::string_view name)
{
    return lower(name).find("jvd") != std::string::npos;
}

// Race kind flags consulted per data spec: first flag and count.
struct SpecFlags {
    std::string_view spec;
    int first;
    int count;
};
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
constexpr std::array<IdKind, 25> kIdKinds{{{"TK", -1}, {"RA", 0},  {"SE", 1},  {"HR", 2},  {"WF", 2},
                                           {"H1", 3},  {"H6", 3},  {"ZO", 4},  {"UO", 4},  {"WO", 4},
                                           {"SO", 4},  {"YO", 4},  {"QO", 4},  {"UM", 5},  {"KS", 6},
                                           {"CH", 7},  {"BR", 8},  {"BN", 9},  {"RC", 10}, {"HN", 11},
                                           {"SK", 12}, {"HC", 13}, {"YS", 14}, {"HS", 15}, {"HY", 16}}};

} // namespace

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
    if (userDate) {
        s.fromTime = s.fromFileTime = *userDate + "000000";
    } else {
        if (namesJvFile(log.fileName)) {
            const std::string t = TimeFromFileName(log.fileName);
            s.fromFileTime = log.fileTime.empty() ? t : log.fileTime;
            s.fromTime = t;
        } else if (!log.fileTime.empty()) {
            const std::string question = "ダウンロードログが異常です\r\n更新日を指定しチェックしてから\r\nやり直してください。\r\n\r\n"
                                         "前回の更新日：" + log.fileTime + "　？\r\n"
                                         "このまま続行するときはＹＥＳ　中止するときはＮＯをクリックしてください";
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
    if (s.fromTime > s.fromFileTime)
        s.fromTime = s.fromFileTime;
    return s;
}

std::string displayKey(std::string_view id, std::string_view record)
{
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
    if (normalizedId == "CK")
        return 17;
    for (const IdKind& k : kIdKinds)
        if (k.id == normalizedId)
            return k.kind;
    return -2;
}

JvDIFF::JvDIFF(JvLink& link, UiHost& host, const DownloadSettings& settings, std::filesystem::path logFile)
    : link_(link), host_(host), settings_(settings), logFile_(std::move(logFile))
{
}

bool JvDIFF::specWanted(std::string_view dataSpec, int option) const
{
    if (option == 3 && std::find(kAlwaysWantedForOneItem.begin(), kAlwaysWantedForOneItem.end(), dataSpec) !=
                           kAlwaysWantedForOneItem.end())
        return true;
    for (const SpecFlags& f : kSpecFlags)
        if (f.spec == dataSpec)
            for (int i = f.first; i < f.first + f.count; ++i)
                if (settings_.raceKinds[static_cast<std::size_t>(i)])
                    return true;
    return false;
}

void JvDIFF::JvOpen(const std::string& readCode, const std::string& fromFileTime, const std::string& fromTime,
                    const std::string& dataSpec, int option)
{
    stop_ = false;
    DownloadProgress progress(host_);
    progress.begin(dataSpec);
    const int r = link_.JVOpen(dataSpec, fromTime, option, readCount_, downloadCount_, lastFileTimestamp_);
    if (r != 0) {
        link_.JVClose();
        if (r != -1) {
            host_.setStatus(1, "JvOpenエラー:" + std::to_string(r));
            host_.setStatus(3, ResultText(r));
            host_.message(dataSpec + " " + ResultText(r), MessageIcon::Error);
            failed_ = true;
        } else {
            host_.setStatus(1, "");
            host_.setStatus(3, "");
        }
    } else {
        if (progress.awaitFiles(link_, readCount_, downloadCount_))
            readLoop(readCode, fromFileTime, dataSpec, option);
        else
            failed_ = true;
        link_.JVClose();
    }
    progress.end();
}

void JvDIFF::readLoop(const std::string& readCode, const std::string& fromFileTime, const std::string& dataSpec,
                      int option)
{
    const bool wantedSpec = specWanted(dataSpec, option);
    const bool skipRuleApplies = dataSpec != "YSCH" && (option == 1 || option == 3 || option == 4);
    RecordStore store(filingConfigOf(settings_), host_, &link_);
    const DownloadLog log(logFile_);
    const ReadLoopTexts texts{3, 3, "ファイル切り替わり"};

    host_.setProgress(2, 0, readCount_);
    host_.setStatus(1, readingText(0, readCount_));

    std::string buffer;
    buffer.reserve(kBufferSize);
    std::string fileName, currentFile, fileTime;
    std::string previousId;
    bool wanted = false;
    bool logReported = false;
    int files = 0;
    int r = 0;
    bool anyRead = false;

    auto reportLogFailure = [&](int errnoValue) {
        if (logReported)
            return;
        logReported = true;
        const StoreError error = StoreError::fromErrno(errnoValue ? errnoValue : EIO);
        const std::string head = currentFile + "\r\n" + fileTime + "\r\n";
        host_.message(error.aboutFiles() ? head + error.text() + std::string(diskCheckAdvice())
                                         : head + "\r\n" + error.text(),
                      MessageIcon::Error);
        failed_ = true;
        stop_ = true;
    };

    for (;;) {
        host_.processEvents();
        if (stop_)
            break;
        int size = kBufferSize;
        r = link_.JvRead(buffer, size, fileName);
        anyRead = true;
        if (fileName != currentFile) {
            currentFile = fileName;
            fileTime = link_.currentFileTimestamp();
            errno = 0;
            if (!log.write(dataSpec, currentFile, fileTime, r)) {
                reportLogFailure(errno);
                break;
            }
        }
        if (r <= 0) {
            if (handleReadResult(r, link_, host_, currentFile, files, readCount_, texts, failed_) == ReadStep::Leave)
                break;
            continue;
        }
        if (skipRuleApplies &&
            (fromFileTime > fileTime || (readCode == "0" && fileTime == fromFileTime) || !wantedSpec)) {
            host_.setStatus(1, readingText(files + 1, readCount_));
            link_.skipFile();
            ++files;
            ++filesSkipped_;
        }
        const std::string_view record = recordOf(std::string_view(buffer).substr(0, static_cast<std::size_t>(r)));
        const std::string id = NormalizeRecordId(record.substr(0, std::min<std::size_t>(2, record.size())));
        if (id != previousId) {
            previousId = id;
            const int kind = accumulatedKindOf(id);
            wanted = kind == -1 || (kind >= 0 && settings_.raceKinds[static_cast<std::size_t>(kind)]);
        }
        if (!wanted)
            continue;
        host_.setStatus(2, currentFile);
        host_.setStatus(3, id + displayKey(id, record));
        const FilingResult filed = store.FileRecord(record, FilingProfile::Accumulated, stop_);
        if (filed.failed())
            failed_ = true;
        else if (filed.outcome == FilingOutcome::Created || filed.outcome == FilingOutcome::Replaced)
            ++recordsFiled_;
    }

    if (!anyRead)
        return;  // stopped before the first read: the log keeps what it had
    host_.setStatus(3, "ログ保存中。。。");
    errno = 0;
    if (!log.write(dataSpec, currentFile, fileTime, r))
        reportLogFailure(errno);
}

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
