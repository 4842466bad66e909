/*
 * Turns a card slot's RaceSpec and the meeting's day into a complete race record. makeRace fills
 * the fields in a fixed order: the track first, then the conditions, then the grade and name, then
 * prizes and post time, which read the grade. Last come the random changes of the day, through
 * delayPost and moveToDirt, which keep the earlier values in the before fields. The race-day code
 * also calls delayPost and moveToDirt to force the change notices.
 */
#include "jvgen/season_race_terms.h"

#include <algorithm>
#include <array>
#include <string>

#include "jvgen/race_names.h"
#include "jvgen/zero_pad.h"

namespace hoofline::jvgen {

namespace {

// Class codes of the race conditions.
constexpr int kDebut = 701, kMaiden = 703, kOpen = 999;

// Levels outside 0..4 are clamped, so a level of 7 reads as open (999).
int classCodeOf(int level) // horse class level 0..4 -> condition code
{
    static const std::array<int, 5> codes{kMaiden, 5, 10, 16, kOpen};
    return codes[static_cast<size_t>(std::clamp(level, 0, 4))];
}

bool leftHanded(const std::string& course) { return course == "04" || course == "05" || course == "07"; }

// Left-handed courses use dirt track code 23 and the others 24. The same rule places the dirt
// races and the moves to dirt.
std::string dirtTrackOf(const std::string& course) { return leftHanded(course) ? "23" : "24"; }

// hhmm of minutes since midnight.
std::string clockText(int minutes) { return zeroPad(minutes / 60, 2) + zeroPad(minutes % 60, 2); }

void placeOnTrack(Rng& rng, Race& r, const RaceSpec& spec)
{
    static const std::array<int, 7> turf{1200, 1400, 1600, 1800, 2000, 2200, 2400};
    static const std::array<int, 5> dirt{1000, 1200, 1400, 1600, 1800};
    static const std::array<int, 6> jump{2750, 2880, 3000, 3200, 3350, 3570};
    bool left = leftHanded(r.course);
    if (spec.jump) {
        r.distance = jump[static_cast<size_t>(rng.range(0, 5))];
        r.track = rng.chance(0.5)
                      ? "54"
                      : std::array<const char*, 4>{"51", "52", "55", "57"}[static_cast<size_t>(rng.range(0, 3))];
    } else if (spec.dirt) {
        // Only two-year-old races can be 1000 m; all others start from 1200 m.
        r.distance = dirt[static_cast<size_t>(rng.range(spec.ageKind == 2 ? 0 : 1, 4))];
        r.track = dirtTrackOf(r.course);
    } else {
        // Only level 3 and open races can reach 2400 m.
        r.distance = turf[static_cast<size_t>(rng.range(0, spec.level >= 3 ? 6 : 5))];
        r.track = left ? (rng.chance(0.3) ? "12" : "11") : (rng.chance(0.3) ? "18" : "17");
        // Only turf races get a course division; moveToDirt clears it.
        r.courseDivision = std::string(1, "ABC"[rng.range(0, 2)]) + " ";
    }
}

// Race kind, condition codes by age, race symbol, weight type and condition name.
void setConditions(Rng& rng, Race& r, const RaceSpec& spec)
{
    r.raceKind = spec.jump            ? (spec.ageKind == 33 ? "18" : "19")
                 : spec.ageKind == 2  ? "11"
                 : spec.ageKind == 3  ? "12"
                 : spec.ageKind == 33 ? "13"
                                      : "14";
    int code = spec.debut ? kDebut : classCodeOf(spec.level);
    std::string c = zeroPad(code, 3);
    // Five slots by age: two-year-olds, three-year-olds, two slots for older horses, and a last
    // slot that is always set. For example, level 2 for three and up gives 000, 010, 010, 010,
    // 010.
    r.conditions = {"000", "000", "000", "000", c};
    if (spec.ageKind == 2)
        r.conditions[0] = c;
    else if (spec.ageKind == 3)
        r.conditions[1] = c;
    else {
        if (spec.ageKind == 33)
            r.conditions[1] = c;
        r.conditions[2] = c;
        r.conditions[3] = c;
    }
    // A level 4 race is mixed 'A' six times in ten and 'N' otherwise; the other winners' races are
    // always 'A', and maiden and jump races get '0'.
    char mixed = spec.level >= 1 && !spec.jump ? (rng.chance(0.6) ? 'A' : (spec.level == 4 ? 'N' : 'A')) : '0';
    char sexLimit = spec.fillies ? '2' : '0';
    // Special races get rider code '3'. Otherwise only maiden and level 1 races may get '1', three
    // times in ten.
    char rider = spec.level <= 1 && !spec.special ? (rng.chance(0.3) ? '1' : '0') : (spec.special ? '3' : '0');
    r.symbol = std::string{mixed, sexLimit, rider};
    r.weightType = spec.handicap ? 1 : spec.grade != ' ' ? (rng.chance(0.5) ? 2 : 4) : 3;
    static const std::array<const char*, 5> levelNames{"未勝利", "１勝クラス", "２勝クラス", "３勝クラス", "オープン"};
    // spec.level indexes the names directly, so it must be 0..4 here.
    r.conditionName = spec.debut ? "新馬" : levelNames[static_cast<size_t>(spec.level)];
}

// Prize money in hundreds of yen: places 1..5 share the first prize; special and graded races
// add their added money.
void setPrizes(Race& r, const RaceSpec& spec)
{
    long first =
        spec.debut ? 70000 : std::array<long, 5>{55000, 78000, 108000, 150000, 220000}[static_cast<size_t>(spec.level)];
    if (spec.special)
        first += 20000;
    // The grade replaces both the base prize and the special bonus.
    if (r.grade == 'A' || r.grade == 'F')
        first = 1500000;
    else if (r.grade == 'B' || r.grade == 'G')
        first = 650000;
    else if (r.grade == 'C' || r.grade == 'H')
        first = 430000;
    // An ungraded jump race has its own prize, which also replaces the special bonus.
    if (spec.jump && r.grade == ' ')
        first = spec.level == 0 ? 100000 : 200000;
    const std::array<int, 7> share{100, 40, 25, 15, 10, 0, 0};
    for (size_t i = 0; i < 7; ++i)
        r.prize[i] = first * share[i] / 100 / 10 * 10;
    if (spec.special || r.grade != ' ')
        for (size_t i = 0; i < 3; ++i)
            r.added[i] = std::array<long, 3>{1160, 330, 170}[i] * (r.grade == 'A' ? 10 : 1);
}

// The courses run ten minutes apart; a G1 a quarter of an hour later.
void setPostTime(Race& r, const CardSlot& slot)
{
    static const std::array<int, 12> post{950, 1020, 1050, 1120, 1210, 1240, 1310, 1340, 1415, 1450, 1525, 1610};
    int t = post[static_cast<size_t>(slot.raceNo - 1)];
    // Example: race 11 at the third course starts from 15:25, which is 925 minutes. Adding 20
    // gives 945 minutes, written 1545; a grade 'A' race there would be 1600.
    int minutes = t / 100 * 60 + t % 100 + slot.courseIndex * 10 + (r.grade == 'A' ? 15 : 0);
    r.postTime = clockText(minutes);
}

} // namespace

Race makeRace(Rng& rng, const Meeting& meeting, const DayConditions& day, const CardSlot& slot, const RaceSpec& spec)
{
    Race r;
    r.date = meeting.date;
    r.course = meeting.course;
    r.kai = meeting.kai;
    r.nichi = meeting.nichi;
    r.raceNo = slot.raceNo;
    r.weekday = meeting.weekday;
    r.dataKind = '7';
    r.jump = spec.jump;
    placeOnTrack(rng, r, spec);
    r.weather = day.weather;
    r.turfGoing = day.going;
    r.dirtGoing = day.going;
    setConditions(rng, r, spec);
    // names of special and graded races
    r.grade = spec.grade != ' ' ? spec.grade : (spec.special ? 'E' : ' ');
    // nameRace runs after the grade is set, and setPrizes and setPostTime below read r.grade, so
    // this order matters.
    if (spec.special || spec.grade != ' ')
        nameRace(r, spec.grade != ' ', spec.jump, spec.level, slot.month, slot.courseIndex);
    setPrizes(r, spec);
    setPostTime(r, slot);
    // changes announced on the day
    if (rng.chance(0.01))
        delayPost(r);
    // Only turf flat races move, and only on a day with a weather code of 3 or above.
    if (!spec.jump && !spec.dirt && day.weather >= 3 && rng.chance(0.1))
        moveToDirt(r);
    // Graded races count editions from 1950, plus the course index, so a 2024 race at the second
    // course is edition 75. Special ('E') and ungraded races get 0.
    r.edition = r.grade != ' ' && r.grade != 'E' ? std::stoi(meeting.date.substr(0, 4)) - 1950 + slot.courseIndex : 0;
    return r;
}

void delayPost(Race& r)
{
    // Adds ten minutes to the hhmm text and keeps the old time, so 1545 becomes 1555. A second
    // call overwrites the kept time.
    int minutes = std::stoi(r.postTime.substr(0, 2)) * 60 + std::stoi(r.postTime.substr(2, 2)) + 10;
    r.postTimeBefore = r.postTime;
    r.postTime = clockText(minutes);
}

void moveToDirt(Race& r)
{
    r.trackBefore = r.track;
    // The distance stays the same; distanceBefore only records it next to the old track.
    r.distanceBefore = r.distance;
    r.track = dirtTrackOf(r.course);
    r.courseDivision.clear();
}

} // namespace hoofline::jvgen
