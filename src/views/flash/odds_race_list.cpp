/*
 * Qt-free helpers for the flash window: race rows built from race records, either from the week
 * information file or from the dated store folders, the choice of rows that start ticked, and date
 * and clock arithmetic on LocalTime. A row's key is its record's xDate, course number and race
 * number, and both readers end sorted by that key. Day dates travel as eight-digit text, while
 * RaceRow.date is read as slashed text by momentOf and tickFromToday. The check-off and list
 * helpers pair with frmODDS, which turns list indices into minutes with the same steps used to
 * build the lists.
 */
#include "views/flash/odds_race_list.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/folder_walk.h"
#include "base/text_ops.h"
#include "records/race_reader.h"

namespace hoofline {
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name as a number when it is all digits.
std::optional<long long> nameNumber(const std::string& name)
{
    // The 12-digit limit keeps std::stoll from overflowing; longer names are not numbers here.
    if (!allDigits(name) || name.size() > 12)
        return std::nullopt;
    return std::stoll(name);
}

// The folders in `parent` named by a number from `low` to `high`, in name order.
std::vector<fs::path> numberedFolders(const fs::path& parent, long long low, long long high)
{
    std::vector<fs::path> found;
    forEachEntry(parent, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        auto n = nameNumber(entry.path().filename().string());
        // Directory errors are caught in ec and count as not a folder.
        if (n && *n >= low && *n <= high && entry.is_directory(ec))
            found.push_back(entry.path());
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> timeItems(int count, int step, const char* unit)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(FitNumber(static_cast<long long>(i * step), 3) + unit);
    return items;
}

} // namespace

RaceRow raceRowOf(const vDen& race)
{
    RaceRow row;
    // The label joins the course, the race number and "R"; the key starts with the date, so
    // sorting by key groups races by day.
    row.label = race.Baba() + race.Race() + "R";
    row.date = race.JvDate();
    row.post = race.StartTime();
    row.cls = race.Class();
    row.tosu = race.Tosu();
    row.special = race.Ryakusyo10();
    row.key = race.xDate() + race.BabaNo() + race.Race();
    return row;
}

bool tickedFromWeekList(const std::string& raceDay, const std::string& gradeCode, bool gradeMaeuri,
                        const std::string& today)
{
    // Races of today are always ticked and earlier days never; both compare eight-digit text,
    // which orders like the date.
    if (raceDay == today)
        return true;
    if (raceDay <= today)
        return false;
    // Before 25 March only the graded and listed races of later days are sold in advance.
    if (today.size() == 8 && today.substr(4) < "0325")
        return gradeCode == "A" || gradeCode == "F";
    return gradeMaeuri;
}

bool readWeekRaceList(const fs::path& jvinfo, const std::string& today, std::vector<RaceRow>& rows)
{
    std::error_code ec;
    if (!fs::is_regular_file(jvinfo, ec))
        return false;
    rows.clear();
    vDen race;
    race.Jv_Open_INFO(jvinfo.string());
    // Records are numbered from 1 to Count inclusive.
    for (int i = 1; i <= race.Count(); ++i) {
        race.Jv_Read(i);
        if (!race.DataKubunFlag())
            continue;
        RaceRow row = raceRowOf(race);
        row.ticked = tickedFromWeekList(race.xDate(), race.GradeCD(), race.GradeMaeuri(), today);
        // The list holds a race once per record sent (card, then results): one row per race,
        // from its latest record, so that no race is fetched twice.
        auto same = std::find_if(rows.begin(), rows.end(), [&](const RaceRow& r) { return r.key == row.key; });
        if (same != rows.end())
            *same = std::move(row);
        else
            rows.push_back(std::move(row));
    }
    race.Jv_Close();
    sortRowsByKey(rows);
    return true;
}

std::vector<fs::path> storeDateFolders(const std::string& raceRoot, long long start, long long end)
{
    std::vector<fs::path> found;
    // Dividing an eight-digit date number by 10000 drops month and day, so year folders are picked
    // first and the dated folders inside each are then filtered on the full number.
    for (const auto& year : numberedFolders(raceRoot, start / 10000, end / 10000)) {
        const auto dates = numberedFolders(year, start, end);
        found.insert(found.end(), dates.begin(), dates.end());
    }
    return found;
}

std::vector<RaceRow> storeRaceRows(const fs::path& dateFolder, std::string* firstFile)
{
    const std::string date = dateFolder.filename().string();
    std::vector<std::string> names;
    forEachEntry(dateFolder, [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        // "RA" + date + four characters + ".txt"
        if (name.size() == 18 && name.compare(0, 2, "RA") == 0 && name.compare(2, 8, date) == 0 &&
            name.compare(14, 4, ".txt") == 0)
            names.push_back(name);
    });
    std::sort(names.begin(), names.end());
    if (firstFile)
        *firstFile = names.empty() ? std::string() : names.front();
    std::vector<RaceRow> rows;
    for (const auto& name : names) {
        const std::string course = name.substr(10, 2);
        // The course is the two characters after the date; only "01" to "10" are read, compared as
        // two-digit text.
        if (!allDigits(course) || course < "01" || course > "10")
            continue;
        vDen race;
        race.Jv_Open_Loop((dateFolder / name).string());
        // A file that does not open as a race record is skipped, not reported.
        if (!race.File())
            continue;
        RaceRow row = raceRowOf(race);
        row.ticked = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

void sortRowsByKey(std::vector<RaceRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const RaceRow& a, const RaceRow& b) { return a.key < b.key; });
}

std::string minutesText(int minutes)
{
    char text[8];
    // Hours wrap at 100 to fit two digits: 450 gives "07:30", while 6000 minutes gives "00:00".
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return text;
}

LocalTime localNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the POSIX call; the result keeps whole seconds.
    localtime_r(&t, &tm);
    const year_month_day ymd{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                             day{static_cast<unsigned>(tm.tm_mday)}};
    return local_days{ymd} + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

std::optional<LocalTime> momentOf(const std::string& date, const std::string& post)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char tail = 0;
    // The trailing %c makes any extra character raise the count: "12:30" scans 2 fields and
    // passes, "12:30x" scans 3 and is rejected; the date is checked the same way.
    if (std::sscanf(date.c_str(), "%4d/%2d/%2d%c", &y, &mo, &d, &tail) != 3)
        return std::nullopt;
    if (std::sscanf(post.c_str(), "%2d:%2d%c", &h, &mi, &tail) != 2 || h < 0 || h > 23 || mi < 0 || mi > 59)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Rejects dates that scan but do not exist, such as month 13 or day 31 of a 30-day month.
    if (!ymd.ok())
        return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi};
}

std::string dayText(LocalTime t)
{
    const year_month_day ymd{floor<days>(t)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string slashDateText(LocalTime t)
{
    const std::string d = dayText(t);
    return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2);
}

std::string clockText(LocalTime t)
{
    // Minutes since midnight with the seconds dropped.
    const auto sinceMidnight = floor<minutes>(t - floor<days>(t));
    return minutesText(static_cast<int>(sinceMidnight.count()));
}

// Hour and minute are added to midnight of now's day, so a sum past 24 hours rolls into the next
// day.
LocalTime atClock(LocalTime now, int hour, int minute) { return floor<days>(now) + hours{hour} + minutes{minute}; }

bool pastCheckOff(const RaceRow& row, int checkOffMinutes, LocalTime now)
{
    auto moment = momentOf(row.date, row.post);
    // A row whose date or post time does not parse is never past. With post 15:40 and 10 minutes,
    // the row is past only after 15:50:00, not at it.
    return moment && *moment + minutes{checkOffMinutes} < now;
}

int applyCheckOff(std::vector<RaceRow>& rows, int checkOffMinutes, LocalTime now)
{
    // Counts only rows that were ticked and are now unticked.
    int n = 0;
    for (auto& row : rows)
        if (row.ticked && pastCheckOff(row, checkOffMinutes, now)) {
            row.ticked = false;
            ++n;
        }
    return n;
}

void tickFromToday(std::vector<RaceRow>& rows, LocalTime now)
{
    const std::string today = slashDateText(now);
    // Every row is rewritten: slashed dates of today or later are ticked, earlier ones unticked.
    for (auto& row : rows)
        row.ticked = row.date >= today;
}

// Intervals run 0 to 90 minutes in steps of 5, lead times 0 to 30 in steps of 1, check-offs 0 to
// 45 in steps of 5; a list index times its step is the minutes.
std::vector<std::string> intervalItems() { return timeItems(19, 5, " 分間隔"); }
std::vector<std::string> leadItems() { return timeItems(31, 1, " 分前"); }
std::vector<std::string> checkOffItems() { return timeItems(10, 5, " 分後"); }

} // namespace hoofline
