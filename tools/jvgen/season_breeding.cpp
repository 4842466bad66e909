/*
 * Builds the breeding horses' pedigree one generation at a time, oldest first. Each horse is
 * appended to the season's breedingHorses, and its index is recorded in the stud book's sire or
 * dam list for its generation. Below the oldest layer, a new horse draws its sire and dam from the
 * lists one generation up, so that order is required. The stud book's counters and used-name set
 * give each horse its breeding number, its pedigree number and an unused name.
 */
#include "jvgen/season_breeding.h"

#include "jvgen/season_draws.h"
#include "jvgen/zero_pad.h"

namespace hoofline::jvgen {

namespace {

// Stallions and mares per generation, the youngest first; generation 0 dams are made per foal.
constexpr std::array<int, StudBook::kGenerations> kSiresPerGeneration{40, 24, 16, 10, 8, 6};
constexpr std::array<int, StudBook::kGenerations> kDamsPerGeneration{0, 240, 120, 60, 30, 14};
// Where imported breeding horses come from.
constexpr std::array<const char*, 5> kCountries{"米", "英", "愛", "仏", "豪"};

} // namespace

void makeBreedingStock(Rng& rng, SeasonModel& season, StudBook& stud)
{
    int baseYear = season.options.fromYear - 8;
    // Generation 5 is made first and gets no parents; generation 0 is made last. Birth years step
    // back 6 years per generation from fromYear - 8, less a random draw.
    for (int gen = StudBook::kGenerations - 1; gen >= 0; --gen) {
        auto& sireIdx = stud.sires[static_cast<size_t>(gen)];
        auto& damIdx = stud.dams[static_cast<size_t>(gen)];
        for (int sex = 1; sex <= 2; ++sex) {
            int count =
                sex == 1 ? kSiresPerGeneration[static_cast<size_t>(gen)] : kDamsPerGeneration[static_cast<size_t>(gen)];
            for (int i = 0; i < count; ++i) {
                BreedingHorse b = newBreedingHorse(rng, stud, sex, baseYear - gen * 6 - rng.range(0, 8), gen);
                (sex == 1 ? sireIdx : damIdx).push_back(static_cast<int>(season.breedingHorses.size()));
                season.breedingHorses.push_back(std::move(b));
            }
        }
    }
}

BreedingHorse newBreedingHorse(Rng& rng, StudBook& stud, int sex, int birthYear, int generation)
{
    BreedingHorse b;
    b.hansyokuNo = zeroPad(sex == 1 ? 1000000 + stud.nextStallion++ : 20000000 + stud.nextMare++, 8);
    HorseName n = uniqueHorseName(rng, stud);
    b.name = n.name;
    b.nameKana = n.name;
    b.nameEng = n.roman;
    b.birthYear = birthYear;
    b.sex = sex;
    b.coat = rng.range(1, 7);
    // Generations 2 and above are always imported. Imported horses get a country and an import
    // year but no pedigree number.
    b.imported = generation >= 2 || rng.chance(0.3);
    if (b.imported) {
        b.origin = kCountries[static_cast<size_t>(rng.range(0, 4))];
        b.importYear = birthYear + 3 + rng.range(0, 3);
    } else {
        b.origin = birthPlace(rng);
        b.kettoNo = nextKettoNo(stud, birthYear);
    }
    if (generation < StudBook::kGenerations - 1) {
        const auto& up = stud.sires[static_cast<size_t>(generation + 1)];
        const auto& upDams = stud.dams[static_cast<size_t>(generation + 1)];
        b.sire = up[static_cast<size_t>(pickIndex(rng, up.size()))];
        b.dam = upDams[static_cast<size_t>(pickIndex(rng, upDams.size()))];
    }
    return b;
}

HorseName uniqueHorseName(Rng& rng, StudBook& stud)
{
    for (;;) {
        HorseName n = horseName(rng);
        if (stud.usedNames.insert(n.name).second)
            return n;
        // Every pair of words taken: make a longer name from three pieces.
        HorseName extra = horseName(rng);
        // The joined name is taken only when it has at most 9 characters and is unused; otherwise
        // the loop draws again.
        std::string combined = firstChars(n.name, 5) + firstChars(extra.name, 4);
        if (charCount(combined) <= 9 && stud.usedNames.insert(combined).second)
            return {combined, n.roman + " " + extra.roman, n.meaning + "＋" + extra.meaning};
    }
}

std::string nextKettoNo(StudBook& stud, int birthYear)
{
    // A four-digit birth year is followed by six digits from one counter shared across all years,
    // so the first call for 2015 gives 2015100000.
    return zeroPad(birthYear, 4) + zeroPad(100000 + stud.nextKetto++, 6);
}

} // namespace hoofline::jvgen
