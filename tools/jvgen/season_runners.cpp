/*
 * Picks and seats the runners of a race. fillRunners asks chooseField for horses that pass
 * eligible and are not in the busy set, shuffles them into gate order, and seatRunner gives each
 * horse its number, bracket, jockey and carried weight. The busy set passed in is updated here, so
 * later races given the same set skip these horses. chooseField may add new horses to the season
 * when the existing ones cannot fill the field.
 */
#include "jvgen/season_runners.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "jvgen/gen_dates.h"
#include "jvgen/market.h"
#include "jvgen/season_draws.h"

namespace hoofline::jvgen {

namespace {

constexpr int kMinRestDays = 13;

bool eligible(const SeasonModel& season, const Stable& stable, int h, const RaceSpec& spec, int year, long day)
{
    const Horse& horse = season.horses[static_cast<size_t>(h)];
    const HorseState& st = stable.form[static_cast<size_t>(h)];
    // A horse that last ran on day 100 can run again from day 113.
    if (horse.retired || day - st.lastRaceDay < kMinRestDays)
        return false;
    // Age counts birth years only, so a horse born at any time in 2021 is 3 throughout 2024.
    int age = year - std::stoi(horse.birthDate.substr(0, 4));
    // Age kinds 2 and 3 need exactly that age, 33 needs three or older, and any other kind needs
    // four or older.
    switch (spec.ageKind) {
    case 2:
        if (age != 2)
            return false;
        break;
    case 3:
        if (age != 3)
            return false;
        break;
    case 33:
        if (age < 3)
            return false;
        break;
    default:
        if (age < 4)
            return false;
        break;
    }
    if (st.jumper != spec.jump)
        return false;
    if (spec.fillies && horse.sex != 2)
        return false;
    if (spec.debut)
        return !st.started;
    // A maiden race takes unraced horses only when it is a jump race.
    if (spec.level == 0)
        return st.level == 0 && (st.started || spec.jump);
    // Open races take horses at level 3 or above.
    if (spec.level == 4)
        return st.level >= 3;
    // Otherwise a horse runs at its own level or steps up. For a level 3 race, levels 1, 2 and 3
    // qualify, but maidens never do.
    return st.level == spec.level || (st.level >= 1 && st.level < spec.level);
}

int fieldSizeWanted(Rng& rng, const RaceSpec& spec)
{
    int want = spec.fieldSize;
    // A size of 16 becomes 10 to 18 runners, and any jump race gets 8 to 14 whatever its size.
    if (want == 16)
        want = rng.range(10, 18);
    if (spec.jump)
        want = rng.range(8, 14);
    return want;
}

// The horses of the field in the order they were chosen: random probes first, a scan when the
// probes fall short, and new horses of the right kind when even that leaves the field short.
std::vector<int> chooseField(Rng& rng, SeasonModel& season, Stable& stable, const std::set<int>& busyToday,
                             const Race& r, const RaceSpec& spec)
{
    int year = std::stoi(r.date.substr(0, 4));
    long day = dayNumber(r.date);
    int want = fieldSizeWanted(rng, spec);
    std::vector<int> chosen;
    std::set<int> taken;
    auto take = [&](int h) {
        if (!taken.count(h) && !busyToday.count(h) && eligible(season, stable, h, spec, year, day)) {
            chosen.push_back(h);
            taken.insert(h);
        }
    };
    int n = static_cast<int>(season.horses.size());
    // Up to 40 random probes per wanted runner, then a scan from horse 0 that favours the lowest
    // indices.
    for (int tries = 0; tries < want * 40 && static_cast<int>(chosen.size()) < want; ++tries)
        take(rng.range(0, n - 1));
    for (int h = 0; h < n && static_cast<int>(chosen.size()) < want; ++h)
        take(h);
    // New horses make up the field only to a floor: want 12 is topped up to 10, want 9 to 8, and
    // any want of 8 or less in full.
    while (static_cast<int>(chosen.size()) < std::min(want, std::max(8, want - 2))) {
        int age = spec.ageKind == 2 ? 2 : spec.ageKind == 3 ? 3 : rng.range(spec.ageKind == 33 ? 3 : 4, 6);
        int sex = spec.fillies ? 2 : (rng.chance(0.4) ? 2 : 1);
        int level = spec.debut ? 0 : spec.level == 4 ? rng.range(3, 4) : spec.level;
        // The new horse is made to fit this race: born in the year minus the age, of the race's
        // kind, and at a fitting level. It is taken without the busy and eligibility checks.
        int h = makeHorse(rng, season, stable, year - age, sex, level, spec.jump, !spec.debut);
        chosen.push_back(h);
        taken.insert(h);
    }
    return chosen;
}

// A jockey of the horse's side (east or west) more often than not.
int pickJockey(Rng& rng, const SeasonModel& season, int tozai)
{
    int n = static_cast<int>(season.jockeys.size());
    // Four tries for a jockey of the horse's side, then any jockey at all.
    for (int i = 0; i < 4; ++i) {
        int j = rng.range(0, n - 1);
        if (season.jockeys[static_cast<size_t>(j)].tozai == tozai)
            return j;
    }
    return rng.range(0, n - 1);
}

// Carried weight in tenths of kg: by age and sex, by ability in a handicap, less the
// apprentice's allowance outside the special races.
int carriedWeight(const Horse& horse, const Runner& ru, const RaceSpec& spec)
{
    // Example: a three-year-old filly on the flat carries 560 − 20 = 540, or 520 with an
    // apprentice of rank 2. In a handicap an ability of 75 gives 535, whatever the horse's sex.
    int base = spec.jump ? 600 : ru.age <= 3 ? (ru.age == 2 ? 550 : 560) : 580;
    if (horse.sex == 2)
        base -= 20;
    if (spec.handicap)
        base = 520 + std::clamp(horse.ability - 60, 0, 60);
    if (ru.apprentice && !spec.special)
        base -= std::array<int, 4>{0, 10, 20, 30}[static_cast<size_t>(ru.apprentice)];
    return base;
}

Runner seatRunner(Rng& rng, const SeasonModel& season, const Stable& stable, const Race& r, const RaceSpec& spec, int h,
                  int umaban)
{
    int year = std::stoi(r.date.substr(0, 4));
    const Horse& horse = season.horses[static_cast<size_t>(h)];
    Runner ru;
    ru.horse = h;
    ru.umaban = umaban;
    // Needs r.registered to be set already; fillRunners sets it before seating.
    ru.wakuban = bracketOfHorse(ru.umaban, r.registered);
    ru.age = year - std::stoi(horse.birthDate.substr(0, 4));
    ru.trainer = horse.trainer;
    ru.owner = horse.owner;
    ru.jockey = pickJockey(rng, season, horse.tozai);
    ru.apprentice = season.jockeys[static_cast<size_t>(ru.jockey)].apprentice;
    ru.futan = carriedWeight(horse, ru, spec);
    ru.blinker = rng.chance(0.12);
    if (rng.chance(0.012)) {
        int other = pickJockey(rng, season, horse.tozai);
        // A redraw that lands on the same jockey moves to the next one, wrapping at the end of the
        // list.
        if (other == ru.jockey)
            other = (other + 1) % static_cast<int>(season.jockeys.size());
        changeJockey(season, ru, other);
    }
    // Read before the race is run, while the form still shows whether the horse has started.
    ru.debut = !stable.form[static_cast<size_t>(h)].started;
    return ru;
}

} // namespace

void fillRunners(Rng& rng, SeasonModel& season, Stable& stable, std::set<int>& busyToday, Race& r, const RaceSpec& spec)
{
    std::vector<int> chosen = chooseField(rng, season, stable, busyToday, r, spec);
    shuffleInPlace(rng, chosen); // the gate draw
    // registered counts the whole chosen field, because each number's bracket depends on it.
    r.registered = static_cast<int>(chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        // Marking the horse busy keeps it out of later races given the same set.
        busyToday.insert(chosen[i]);
        r.runners.push_back(seatRunner(rng, season, stable, r, spec, chosen[i], static_cast<int>(i) + 1));
    }
}

void changeJockey(const SeasonModel& season, Runner& runner, int jockey)
{
    // The old jockey is kept as jockeyBefore, and the apprentice rank follows the new jockey.
    runner.jockeyBefore = runner.jockey;
    runner.jockey = jockey;
    runner.apprentice = season.jockeys[static_cast<size_t>(jockey)].apprentice;
}

} // namespace hoofline::jvgen
