/*
 * Loads one race and its runners into a RaceEntries. readRaceEntries opens the race record and
 * then the race's odds, sizes the runner list from the runner count, and reads one per-horse
 * record for each horse number. fillFromRecord copies a found record into its runner, with
 * confirmed results overriding the flash odds. A horse without a record gets only its bracket, its
 * bracket colours and its number, all taken from the race record.
 */
#include "views/race/race_entries.h"

#include <cstdio>

#include "base/text_ops.h"
#include "records/runner_reader.h"

namespace hoofline {

namespace {

std::string twoDigits(int n)
{
    char text[32];
    // Horse numbers are zero-padded to two digits to form the record name; 7 gives "07".
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

void fillFromRecord(const JvSei& sei, const RaceEntries& entries, int j, NewsRunner& r)
{
    r.read = true;
    const int bracket = static_cast<int>(integerValue(sei.Wak()));
    r.bracketColour = sei.WakColor(bracket);
    r.bracketTextColour = sei.Wkcfont(bracket);
    r.bracket = sei.Wak();
    r.horseNumber = sei.Uma();
    r.name = sei.Bamei();
    r.kettoNo = sei.KettoNo();
    r.age = numberText(sei.Age());
    r.sex = sei.Sex();
    r.coat = sei.Keiro();
    r.horseMark = sei.UmaKigo();
    r.blinker = sei.Blinker();
    r.jockey = sei.Kisi();
    r.jockeyCode = sei.KisiCode();
    r.apprentice = sei.Minarai();
    r.weight = sei.FutanW();
    r.weightKg = sei.Futan();
    r.trainer = sei.Chok();
    r.trainerCode = sei.ChokCode();
    r.affiliation = sei.Syozoku();
    r.eastWest = sei.Tozai();
    r.ownerCode = sei.BanusiCode();
    r.owner = sei.Banusi();
    r.silks = sei.Fukusyoku();
    r.raceDate = sei.xDate();
    // The flash odds are filled first and are replaced below when the record holds a confirmed
    // result.
    if (entries.oddsRead) {
        r.odds = entries.odds.Tan(j);
        r.popularity = entries.odds.TanNinki(j);
    }
    if (sei.DataFile()) {
        r.bodyWeight = sei.Batai();
        r.weightChange = sei.Zogen();
    }
    if (sei.DataKubunKakutei()) {
        r.odds = sei.Odds();
        r.popularity = sei.Ninki();
        // A confirmed runner with blank odds shows the Ijo4 text in the odds place instead.
        if (trimBlanks(r.odds).empty())
            r.odds = sei.Ijo4();
        r.time = sei.Time4();
        r.timeDiff = sei.TimeDiff();
        r.margin = sei.Chakusa();
        r.runningStyle = sei.Kyakusitu();
        r.finish = sei.ChakuKakuteiRyaku();
        r.arrival = sei.ChakuNyusen();
        r.abnormal = sei.Ijo();
        r.abnormalShort = sei.IjoRyaku();
        r.abnormalLong = sei.Ijo4();
    }
    // The jockey counts as changed whenever KisiBefore holds any non-blank text.
    r.jockeyChanged = !trimBlanks(sei.KisiBefore()).empty();
}

} // namespace

bool readRaceEntries(const StoreRoots& roots, const std::string& folder, const std::string& key, RaceEntries& entries)
{
    JvDen race;
    race.Jv_Open(roots.race() + folder + "RA" + key + ".txt");
    if (!race.File())
        return false;

    // The reset clears every field left over from an earlier race before anything new is filled
    // in.
    entries = RaceEntries{};
    entries.folder = folder;
    entries.key = key;
    entries.race = race;
    entries.odds.setRoots(roots);
    entries.odds.Jv_Open(folder + "ZO" + key);
    // fillFromRecord reads the flash odds only when this flag is set.
    entries.oddsRead = entries.odds.File();
    entries.runnerCount = static_cast<int>(integerValue(race.Tosu()));
    // A negative count becomes 0 so that the runner list can still be sized.
    if (entries.runnerCount < 0)
        entries.runnerCount = 0;
    // The list holds one slot more than the count, so horse number j sits at index j.
    entries.runners.assign(static_cast<size_t>(entries.runnerCount) + 1, NewsRunner{});

    for (int j = 1; j <= entries.runnerCount; ++j) {
        NewsRunner& r = entries.runner(j);
        JvSei sei;
        sei.Jv_Open_AUTO(folder + "SE" + key + twoDigits(j) + ".txt", roots);
        if (sei.File()) {
            fillFromRecord(sei, entries, j, r);
            continue;
        }
        // The bracket comes from the race record's Wakjun for this horse number.
        const int bracket = static_cast<int>(integerValue(race.Wakjun(j)));
        r.bracket = race.Wakjun(j);
        r.bracketColour = race.WakColor(bracket);
        r.bracketTextColour = race.Wkcfont(bracket);
        r.horseNumber = std::to_string(j);
    }
    return true;
}

} // namespace hoofline
