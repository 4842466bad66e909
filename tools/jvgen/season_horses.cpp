/*
 * Creates racing horses with their names, people, breeding links, sale data and hidden ability.
 * makeHorse pushes onto season.horses and stable.form together, so one index serves both.
 * damOfFoal either reuses a sibling's dam or adds a new mare to season.breedingHorses.
 * makeInitialHorses sizes the opening pool from the race-day count and calls makeHorse with a
 * spread of ages, classes and sexes. The owners, breeders, trainers and first-generation sires
 * must all be non-empty before any call.
 */
#include "jvgen/season_horses.h"

#include <algorithm>
#include <array>

#include "jvgen/gen_dates.h"
#include "jvgen/season_draws.h"

namespace hoofline::jvgen {

namespace {

// Each foal has its own dam (a generation-0 mare), sometimes shared with a sibling.
int damOfFoal(Rng& rng, SeasonModel& season, StudBook& stud, int birthYear)
{
    // With 15% chance the foal shares the dam of a random horse already made.
    if (!season.horses.empty() && rng.chance(0.15))
        return season.horses[static_cast<size_t>(pickIndex(rng, season.horses.size()))].dam;
    // A new dam is a mare (sex 2) born 4 to 14 years before the foal.
    BreedingHorse dam = newBreedingHorse(rng, stud, 2, birthYear - 4 - rng.range(0, 10), 0);
    season.breedingHorses.push_back(std::move(dam));
    return static_cast<int>(season.breedingHorses.size()) - 1;
}

} // namespace

int makeHorse(Rng& rng, SeasonModel& season, Stable& stable, int birthYear, int sex, int level, bool jumper,
              bool started)
{
    Horse h;
    HorseName n = uniqueHorseName(rng, stable.stud);
    h.kettoNo = nextKettoNo(stable.stud, birthYear);
    h.name = n.name;
    h.nameKana = n.name;
    h.nameEng = n.roman;
    h.nameMeaning = n.meaning;
    h.birthDate = dateText(daysFromCivil(birthYear, rng.range(2, 5), rng.range(1, 28)));
    h.sex = sex;
    // Coat 7 comes with a 1/7 chance; otherwise a second draw picks 1..6 evenly.
    h.coat = rng.range(1, 7) == 7 ? 7 : rng.range(1, 6);
    // Symbol 6 has a 4% chance; failing that, symbol 4 has 5%.
    h.symbol = rng.chance(0.04) ? 6 : (rng.chance(0.05) ? 4 : 0);
    const auto& sires = stable.stud.sires[0];
    h.sire = sires[static_cast<size_t>(pickIndex(rng, sires.size()))];
    h.dam = damOfFoal(rng, season, stable.stud, birthYear);
    h.owner = pickIndex(rng, season.owners.size());
    h.breeder = pickIndex(rng, season.breeders.size());
    h.trainer = pickIndex(rng, season.trainers.size());
    h.tozai = season.trainers[static_cast<size_t>(h.trainer)].tozai;
    h.origin = h.symbol == 6 ? "米" : birthPlace(rng);
    h.registeredDate = dateText(daysFromCivil(birthYear + 2, rng.range(3, 9), rng.range(1, 28)));
    // Three horses in ten get a sale of 3 to 120 million yen, in July of the birth year or the
    // next.
    if (rng.chance(0.3)) {
        h.salePrice = 1000000L * rng.range(3, 120);
        h.saleDate = dateText(daysFromCivil(birthYear + (rng.chance(0.5) ? 0 : 1), 7, rng.range(10, 25)));
    }
    // ability spans 40 + 8 × level to 80 + 8 × level; for level 2 that is 56..96.
    h.ability = 40 + level * 8 + rng.range(0, 20) + rng.range(0, 20);
    HorseState st;
    st.level = level;
    st.dirt = rng.chance(0.45);
    st.jumper = jumper;
    st.started = started;
    // Fillies and mares start 14 kg lighter.
    st.baseWeight = rng.range(420, 530) - (sex == 2 ? 14 : 0);
    st.lastWeight = st.baseWeight;
    // Both vectors grow together, and the returned index is valid for each.
    season.horses.push_back(std::move(h));
    stable.form.push_back(st);
    return static_cast<int>(season.horses.size()) - 1;
}

void makeInitialHorses(Rng& rng, SeasonModel& season, Stable& stable, int raceDayCount)
{
    // 36 races a day, as 3 courses of 12.
    int races = raceDayCount * 36;
    // About two horses per race, kept between 300 and 9000; 100 race days give 3600 races and 7200
    // horses.
    int pool = std::clamp(races * 2, 300, 9000);
    int year = season.options.fromYear;
    for (int i = 0; i < pool; ++i) {
        // Ages cycle every ten horses: 3 fills 30%, 4 and 5 fill 20% each, and 2, 6 and 7 fill 10%
        // each.
        int age = std::array<int, 10>{3, 3, 3, 4, 4, 5, 5, 6, 2, 7}[static_cast<size_t>(i % 10)];
        // 2-year-olds are maidens; 60% of 3-year-olds are too, the rest level 1..2. Older horses
        // get 0..4, and at 5 and above at least 1.
        int level = age <= 2 ? 0 : age == 3 ? (rng.chance(0.6) ? 0 : rng.range(1, 2)) : rng.range(age >= 5 ? 1 : 0, 4);
        // A jumper gets level 0 or 1 in place of its flat level.
        bool jumper = age >= 4 && rng.chance(0.07);
        // Sex is 45% filly, then 10% of the rest geldings, otherwise colts; 2-year-olds are never
        // marked as started.
        makeHorse(rng, season, stable, year - age, rng.chance(0.45) ? 2 : (rng.chance(0.1) ? 3 : 1),
                  jumper ? rng.range(0, 1) : level, jumper, age >= 3 && rng.chance(0.9));
    }
}

} // namespace hoofline::jvgen
