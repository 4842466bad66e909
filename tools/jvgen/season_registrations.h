#pragma once
// The registrations stage of the season generator: the special registrations of the graded
// races, made the Sunday before each race.
#include <vector>

#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Needs the races in their final order: a registration points at its race by index.
void makeSpecialRegistrations(Rng& rng, SeasonModel& season, const std::vector<HorseState>& form);

} // namespace hoofline::jvgen
