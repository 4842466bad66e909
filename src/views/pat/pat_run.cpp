/*
 * Runs a PAT output. It can first clear old PAT files from the output folder, makes sure that
 * folder exists, then walks the race rows. Through one PatWriter it writes a meeting file whenever
 * the date and course change, and for each checked race the race, odds, weight and results files.
 * It also turns the dialog's moment choice into the yyyymmddhhmm time the odds readers take, and
 * supplies the dialog's hour, minute and minutes-before lists. The writer's error text stops the
 * loop. A race that was written without error gets unchecked, so a rerun skips it.
 */
#include "views/pat/pat_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "base/folder_walk.h"
#include "base/text_ops.h"
#include "base/ui_host.h"
#include "records/race_reader.h"
#include "views/pat/pat_writer.h"

namespace hoofline {
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

std::string twoDigits(int n)
{
    char text[8];
    // Taking n % 100 keeps the text at two digits.
    std::snprintf(text, sizeof text, "%02d", n % 100);
    return text;
}

bool isDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// Minutes since midnight of "hh:mm" (or "hhmm"); -1 when it is no time of day.
int minutesOfDay(const std::string& post)
{
    std::string hhmm = post;
    // Colons are dropped first, so "15:25" and "1525" both give 925.
    hhmm.erase(std::remove(hhmm.begin(), hhmm.end(), ':'), hhmm.end());
    if (hhmm.size() != 4 || !isDigits(hhmm))
        return -1;
    const int hour = std::stoi(hhmm.substr(0, 2));
    const int minute = std::stoi(hhmm.substr(2, 2));
    // Values out of range, such as "24:00" or "12:60", give -1.
    return hour < 24 && minute < 60 ? hour * 60 + minute : -1;
}

std::string dayBefore(const std::string& date)
{
    const year_month_day day{year{std::stoi(date.substr(0, 4))},
                             month{static_cast<unsigned>(std::stoi(date.substr(4, 2)))},
                             std::chrono::day{static_cast<unsigned>(std::stoi(date.substr(6, 2)))}};
    // An impossible date, such as a month of 13, is returned unchanged.
    if (!day.ok())
        return date;
    // Day arithmetic on sys_days crosses month and year ends, so the first of a month gives the
    // last day of the month before.
    const year_month_day before{sys_days{day} - days{1}};
    char text[12];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(before.year()),
                  static_cast<unsigned>(before.month()), static_cast<unsigned>(before.day()));
    return text;
}

std::vector<std::string> numberItems(int count, int step, const char* unit)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(twoDigits(i * step) + unit);
    return items;
}

std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A PAT file of the prefix ("uy-"), whatever the case of its name.
bool isPatFile(const std::string& name, const char* prefix)
{
    const std::string lower = lowerCase(name);
    // A name needs at least 7 characters: a 3-character prefix plus ".jra".
    return lower.size() >= 7 && lower.compare(0, 3, prefix) == 0 && lower.compare(lower.size() - 4, 4, ".jra") == 0;
}

system_clock::time_point localMidnight(system_clock::time_point now)
{
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Setting tm_isdst to -1 lets mktime decide whether daylight saving applies at that midnight.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

bool folderExists(const std::string& folder)
{
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

} // namespace

std::string patMomentOf(const PatMoment& moment, const std::string& date, const std::string& post)
{
    switch (moment.mode) {
    case PatMomentMode::Latest: return {};
    case PatMomentMode::SetTime: return date + twoDigits(moment.hour) + twoDigits(moment.minute);
    case PatMomentMode::BeforePost: {
        int at = minutesOfDay(post);
        if (at < 0 || date.size() != 8 || !isDigits(date))
            return {};
        at -= moment.minutesBefore;
        std::string day = date;
        if (at < 0) {
            at += 24 * 60;
            day = dayBefore(date);
        }
        return day + twoDigits(at / 60) + twoDigits(at % 60);
    }
    }
    return {};
}

std::vector<std::string> patHourItems() { return numberItems(24, 1, ""); }
std::vector<std::string> patMinuteItems() { return numberItems(60, 1, ""); }
std::vector<std::string> patBeforeItems() { return numberItems(19, 5, " 分前"); }

void deleteOldPatFiles(const std::string& folder, system_clock::time_point now)
{
    std::vector<fs::path> files;
    std::error_code ec;
    forEachEntry(folder, [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file(ec))
            files.push_back(entry.path());
    });
    std::sort(files.begin(), files.end());

    // The paths are sorted, so the first "uy-" file by name decides the age of all the meeting
    // files.
    const auto meeting = std::find_if(files.begin(), files.end(),
                                      [](const fs::path& f) { return isPatFile(f.filename().string(), "uy-"); });
    bool meetingsOld = false;
    if (meeting != files.end()) {
        const auto written = fs::last_write_time(*meeting, ec);
        // Meeting files count as old only when that file was last written before today's local
        // midnight. If its time cannot be read, they are kept.
        meetingsOld = !ec && file_clock::to_sys(written) < localMidnight(now);
    }
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        bool old = meetingsOld && isPatFile(name, "uy-");
        // Files with the odds, results, weight and "de-" prefixes are removed whatever their age.
        // Any remove error is ignored.
        for (const char* prefix : {"de-", "zo-", "uo-", "so-", "yo-", "qo-", "ks-"})
            old = old || isPatFile(name, prefix);
        if (old)
            fs::remove(file, ec);
    }
}

PatRunResult runPatOutput(std::vector<PatRaceRow>& rows, const PatRunOptions& options, const StoreRoots& roots,
                          UiHost& host, system_clock::time_point now)
{
    PatRunResult result;
    const std::string& folder = options.folder;
    if (options.deleteOld)
        deleteOldPatFiles(folder, now);
    // The user is asked whether to create the folder. A "no", or a failed creation, ends the run
    // at the check below.
    if (!folderExists(folder) && host.message(folder + "フォルダを作成しますか", MessageIcon::Question,
                                              MessageButtons::YesNo) == MessageAnswer::Yes)
        MakeFolderTree(folder);
    if (!folderExists(folder)) {
        host.message("PATフォルダが見つかりません", MessageIcon::Exclamation);
        return result;
    }
    // The result is marked as run only once the folder exists.
    result.ran = true;

    const std::unique_ptr<PatWriter> writer = makePatWriter(options.type, roots, &host);
    const PatLayout& layout = writer->layout();
    std::string previousCourse;
    int group = 0;
    for (PatRaceRow& row : rows) {
        host.processEvents();
        // Group numbers count the changes of date plus course, in row order. With rows in key
        // order, each course's races are next to each other and get a single group.
        if (row.date + row.baba != previousCourse) {
            previousCourse = row.date + row.baba;
            ++group;
            if (options.meetingFiles)
                writer->meetingFile(folder, group, row.date, row.patInfo);
        }
        // After an error, no more race files are written. Unchecked rows, and rows with bad keys,
        // still advance the group number.
        if (writer->error().empty() && row.checked && isRaceKey(row.key)) {
            host.setStatus(1, row.key);
            // Builds the store path: year + "/" + date + "/", then the prefix and the key. For
            // example, stemOf("ZO") gives that day's folder followed by "ZO" and the key.
            const std::string day = row.key.substr(0, 4) + "/" + row.key.substr(0, 8) + "/";
            const auto stemOf = [&](const char* prefix) { return day + prefix + row.key; };
            const std::string raceName = row.special;
            const std::string cls = ToWide(row.cls);
            // The post time is passed without its colon, so "15:25" becomes "1525". The moment is
            // taken from row.start, which minutesOfDay accepts either way.
            std::string post = row.start;
            post.erase(std::remove(post.begin(), post.end(), ':'), post.end());
            const std::string moment = patMomentOf(options.moment, row.key.substr(0, 8), row.start);

            writer->raceFile(folder, row.folder, row.key);
            writer->PAT_WAK(folder, stemOf("ZO"), moment, raceName, row.sara, cls, post);
            writer->PAT_UMA(folder, stemOf("UO"), moment, raceName, row.sara, cls, post, stemOf("WO"));
            // The win/place/bracket and quinella writers are always called. Each of the other
            // three is called only when the layout carries that bet type.
            if (layout.exacta.written)
                writer->PAT_TAN(folder, stemOf("SO"), moment, raceName, row.sara, cls, post);
            if (layout.trio.written)
                writer->PAT_FUK(folder, stemOf("YO"), moment, raceName, row.sara, cls, post);
            if (layout.trifecta.written)
                writer->PAT_TAN3(folder, stemOf("QO"), moment, raceName, row.sara, cls, post);
            // The announced horse weights, as the flash download files them.
            writer->PAT_TKG(folder, roots.flash() + stemOf("WH") + ".txt", raceName, row.sara, cls);
            vDen race;
            race.Jv_Open_AUTO(stemOf("RA"), roots);
            if (race.File())
                writer->PAT_SEI(folder, race.SeiFolder() + stemOf("SE"), raceName, row.sara, cls,
                                race.SeiFolder() + stemOf("HR"));
            // The write calls' return values are not looked at; only the writer's error text
            // decides whether the row is unchecked.
            if (writer->error().empty())
                row.checked = false;
        }
        if (!writer->error().empty())
            break;
    }
    host.setStatus(1, "");
    result.written = writer->written();
    result.error = writer->error();
    if (!result.error.empty())
        host.message(result.error, MessageIcon::Error);
    return result;
}

} // namespace hoofline
