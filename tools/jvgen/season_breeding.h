#pragma once
// The breeding stage of the season generator: six generations of stallions and mares, and the
// stud book that numbers and names them and, later, the racing horses.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "jvgen/names.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct StudBook {
    static constexpr int kGenerations = 6;
    // Indexes into SeasonModel::breedingHorses by generation; generation 0 sires the racing
    // horses (their dams are made per foal and are in no layer).
    std::array<std::vector<int>, kGenerations> sires, dams;
    std::set<std::string> usedNames;
    int nextStallion = 0, nextMare = 0, nextKetto = 0;
};

void makeBreedingStock(Rng& rng, SeasonModel& season, StudBook& stud);

// A new stallion (sex 1) or mare (sex 2) of a generation; below the oldest generation its
// parents come from the generation above.
BreedingHorse newBreedingHorse(Rng& rng, StudBook& stud, int sex, int birthYear, int generation);

// A horse name that no horse of the stud book has yet.
HorseName uniqueHorseName(Rng& rng, StudBook& stud);

// The next pedigree number (kettoNo) of a horse born in birthYear.
std::string nextKettoNo(StudBook& stud, int birthYear);

} // namespace hoofline::jvgen
