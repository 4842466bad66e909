/*
 * Builds the PAT dialog's lists by walking the race store's folders. A year's date folders become
 * meeting days, and a day's central race files are opened with the race reader and turned into
 * rows sorted by key. Folder and file names are gathered in sorted order, so both lists come out
 * in a repeatable order. patRaceRows finds the year folder from the first four characters of the
 * date.
 */
#include "views/pat/pat_race_list.h"

#include <algorithm>
#include <filesystem>

#include "base/folder_walk.h"
#include "base/ui_host.h"
#include "records/race_reader.h"
#include "views/pat/pat_writer.h"

namespace hoofline {
namespace fs = std::filesystem;

namespace {

bool digits(const std::string& s, size_t length)
{
    // The string must have exactly the given length and contain only ASCII digits.
    return s.size() == length && s.find_first_not_of("0123456789") == std::string::npos;
}

// "RA" + date + course + race + ".txt" of a central course (01-10).
bool centralRaceFile(const std::string& name, const std::string& date)
{
    // The 18-character name is "RA" at 0-1, the date at 2-9, the course at 10-11, the race at
    // 12-13 and ".txt" at 14-17. The race part is not checked.
    if (name.size() != 18 || name.compare(0, 2, "RA") != 0 || name.compare(2, 8, date) != 0 ||
        name.compare(14, 4, ".txt") != 0)
        return false;
    const std::string course = name.substr(10, 2);
    // A text comparison acts as a numeric one here because the course is exactly two digits.
    return digits(course, 2) && course >= "01" && course <= "10";
}

std::vector<std::string> namesIn(const fs::path& folder, bool folders)
{
    std::vector<std::string> names;
    forEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        // Keeps folders or files as asked. An entry whose kind cannot be read counts as a
        // non-folder.
        if (entry.is_directory(ec) == folders)
            names.push_back(entry.path().filename().string());
    });
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

PatRaceRow patRaceRowOf(const vDen& race, const std::string& raceRoot)
{
    PatRaceRow row;
    row.baba = race.Baba();
    row.race = race.Race();
    row.cls = race.Class();
    row.special = race.Ryakusyo10();
    row.tosu = race.Tosu();
    row.start = race.StartTime();
    row.sara = race.Sara();
    row.date = race.xDate();
    row.key = race.DateBabaRace();
    row.folder = raceRoot + race.Year() + "/" + race.xDate() + "/";
    row.patInfo = race.PAT_KAISAI();
    return row;
}

std::vector<std::string> patMeetingDays(const std::string& raceRoot, const std::string& year, UiHost* host)
{
    std::vector<std::string> days;
    if (!digits(year, 4))
        return days;
    std::vector<std::string> folders = namesIn(fs::path(raceRoot + year), true);
    // The names come sorted ascending, so reversing them puts the newest day first.
    std::reverse(folders.begin(), folders.end());
    for (const std::string& day : folders) {
        if (!digits(day, 8))
            continue;
        for (const std::string& name : namesIn(fs::path(raceRoot + year) / day, false)) {
            if (host)
                host->setStatus(1, name);
            if (centralRaceFile(name, day)) {
                days.push_back(day);
                // One matching file is enough to list the day, so the scan of that folder stops
                // there.
                break;
            }
        }
    }
    if (host)
        host->setStatus(1, "");
    return days;
}

std::vector<PatRaceRow> patRaceRows(const std::string& raceRoot, const std::string& date)
{
    std::vector<PatRaceRow> rows;
    if (!digits(date, 8))
        return rows;
    const fs::path folder = fs::path(raceRoot + date.substr(0, 4)) / date;
    for (const std::string& name : namesIn(folder, false)) {
        if (!centralRaceFile(name, date))
            continue;
        vDen race;
        race.Jv_Open_Loop((folder / name).string());
        PatRaceRow row = patRaceRowOf(race, raceRoot);
        // The row is built before the check, but it is kept only when the file opened and its key
        // passes isRaceKey.
        if (race.File() && isRaceKey(row.key))
            rows.push_back(std::move(row));
    }
    // A stable sort keeps the file-name order among rows with equal keys.
    std::stable_sort(rows.begin(), rows.end(), [](const PatRaceRow& a, const PatRaceRow& b) { return a.key < b.key; });
    return rows;
}

} // namespace hoofline
