#pragma once
// The synthetic seasons the read-back tests decode: sixteen race days from January 2024,
// generated once per seed for the whole test program.
#include <cstdint>
#include <map>

#include "jvgen/season_model.h"

namespace hoofline::testing {

inline const jvgen::SeasonModel& sixteenDaySeason(std::uint64_t seed)
{
    static std::map<std::uint64_t, jvgen::SeasonModel> seasons;
    auto it = seasons.find(seed);
    if (it == seasons.end()) {
        jvgen::GenOptions options;
        options.seed = seed;
        options.fromYear = 2024;
        options.days = 16;
        options.today = "20240401";
        it = seasons.emplace(seed, jvgen::generateSeason(options)).first;
    }
    return it->second;
}

} // namespace hoofline::testing
