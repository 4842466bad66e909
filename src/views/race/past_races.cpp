/*
 * Collects a runner's past races from the per-horse result files in its master-store folder.
 * pastRaceFileNames lists the matching file names and sorts them, and gatherPastRaces reads them
 * in that sorted order. It keeps only final results of races dated before the runner's current
 * race date, converts each with pastRaceOf and completes it with addRaceDetails, stopping at
 * kMaxPastRaces. Each kept race's interval is measured against the race kept just before it, so
 * the order of the list decides every interval.
 */
#include "views/race/past_races.h"

#include <filesystem>

#include "base/text_ops.h"
#include "records/master_paths.h"
#include "records/race_reader.h"
#include "records/runner_reader.h"
#include "records/sort.h"
#include "views/race/corner_text.h"
#include "views/race/news_runner.h"
#include "views/race/race_rows.h"
#include "views/race/race_store_paths.h"

namespace hoofline {

namespace {

// Copies the per-horse result fields of one past race into a PastRace; the race-level fields are
// added afterwards by addRaceDetails.
PastRace pastRaceOf(const JvSei& sei)
{
    PastRace p;
    p.date = sei.JvDate();
    p.xDate = sei.xDate();
    p.course = FitLeft(sei.Baba(), 6);
    p.horseNumber = sei.Uma();
    p.popularity = sei.Ninki();
    // A finishing place that reads as 0 is kept as an empty text rather than "0".
    const long long finish = integerValue(sei.ChakuKakutei());
    p.finish = finish == 0 ? std::string() : std::to_string(finish);
    p.arrival = sei.ChakuNyusen();
    p.odds = sei.Odds();
    p.blinker = sei.Blinker();
    p.jockey = sei.Kisi();
    p.jockeyCode = sei.KisiCode();
    p.apprentice = sei.Minarai();
    p.weight = sei.Futan();
    // The body weight is stored as Batai plus Zogen, while weightChange keeps Zogen on its own.
    p.bodyWeight = sei.Batai() + sei.Zogen();
    p.weightChange = sei.Zogen();
    p.time = sei.Time();
    p.timeDiff = sei.TimeDiff();
    p.last3f = sei.HaronTimeL3();
    p.runningStyle = sei.Kyakusitu();
    p.corners = cornerText({sei.Corner(1), sei.Corner(2), sei.Corner(3), sei.Corner(4)}, p.runningStyle);
    p.abnormalShort = sei.IjoRyaku();
    p.winnerName = sei.ChakuWinName(1);
    return p;
}

// The past race's own record, named from the stored runner's race key as every reader names
// it (a key that is not a race key names nothing).
void addRaceDetails(const StoreRoots& roots, const JvSei& sei, bool jumpRace, PastRace& p)
{
    const std::string key = sei.DateBabaRace();
    const std::string path = raceFilePath(roots.race(), key);
    // An empty path means the key names no race file, so only the runner-level fields are filled.
    if (path.empty())
        return;
    JvDen race;
    race.Jv_OLD(path);
    // The loaded record must carry the same key as the runner's record; otherwise the race details
    // stay empty.
    if (race.DateBabaRace() != key)
        return;
    p.raceShortName = race.Ryakusyo4();
    p.conditionSymbol = race.JokenKigo();
    p.weightType = race.Juryo2();
    p.courseCode = race.BabaNo();
    p.surfaceDistance = race.TrackRyaku() + race.Kyori();
    p.innerOuter = FitLeft(race.TrackUchiSoto(), 4);
    p.runnerCount = race.Tosu();
    p.raceSymbol = race.Kigo2();
    p.going = FitLeft(race.JotaiSiba() + race.JotaiDirt(), 4);
    p.pace = race.Pace();
    // Jump races take the SyogaiMileTime text in place of the pace lap text.
    p.lapText = jumpRace ? race.SyogaiMileTime() : race.Pace_LapTime();
}

} // namespace

std::vector<std::string> pastRaceFileNames(const std::string& masterRoot, const std::string& kettoNo)
{
    std::vector<std::string> names;
    if (kettoNo == "0000000000")
        return names;
    const std::string folder = horseFolderPath(masterRoot, kettoNo);
    if (folder.empty())
        return names;
    const std::string prefix = "SE" + kettoNo;
    std::error_code ec;
    // The error_code overloads end the loop on a listing error instead of throwing, so an
    // unreadable folder yields only the names found before the error.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A name must start with "SE" plus the number, end in ".txt", be longer than those two
        // parts together, and not contain "00.txt" anywhere.
        if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - 4, 4, ".txt") == 0 && name.find("00.txt") == std::string::npos)
            names.push_back(name);
    }
    Sort().Sort_Max_Text(names, static_cast<std::int32_t>(names.size()));
    return names;
}

std::vector<std::string> gatherPastRaces(const StoreRoots& roots, const JvDen& current, NewsRunner& runner)
{
    runner.pastRaces.clear();
    const std::vector<std::string> names = pastRaceFileNames(roots.master(), runner.kettoNo);
    // The count covers every listed file, including those skipped below.
    runner.pastFilesListed = static_cast<int>(names.size());
    const std::string folder = horseFolderPath(roots.master(), runner.kettoNo);
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + name);
    const std::string currentDate = runner.raceDate;
    // Without a current race date no file is read, though the listed paths are still returned.
    if (trimBlanks(currentDate).empty())
        return paths;
    const bool jumpRace = current.TrackRyaku() == "障";
    for (const std::string& name : names) {
        if (static_cast<int>(runner.pastRaces.size()) >= kMaxPastRaces)
            break;
        JvSei sei;
        sei.Jv_OLD(folder + name);
        // A file is skipped when it did not load, when its result is not final, when its key is
        // not a race key, or when its date does not sort before the current race's date.
        if (!sei.File() || !sei.DataKubunKakutei() || !isRaceKey(sei.DateBabaRace()) || !(sei.xDate() < currentDate))
            continue;
        PastRace p = pastRaceOf(sei);
        addRaceDetails(roots, sei, jumpRace, p);
        // The first kept race is measured against the current race's date, and each later one
        // against the race kept just before it.
        const std::string& later = runner.pastRaces.empty() ? current.JvDate() : runner.pastRaces.back().date;
        p.interval = intervalBetween(p.date, later);
        runner.pastRaces.push_back(std::move(p));
    }
    return paths;
}

} // namespace hoofline
