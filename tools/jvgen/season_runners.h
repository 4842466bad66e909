#pragma once
// Runner choice for a race: horses eligible by age, sex, class and rest (new horses when the
// field runs short), the gate draw, jockeys, carried weights and blinkers.
#include <set>

#include "jvgen/season_cards.h"
#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Fills race.runners and race.registered. `busyToday` holds the horses that already run that
// day; the chosen ones are added to it.
void fillRunners(Rng& rng, SeasonModel& season, Stable& stable, std::set<int>& busyToday, Race& race,
                 const RaceSpec& spec);

// A runner's jockey replaced (the change notice shows the one before).
void changeJockey(const SeasonModel& season, Runner& runner, int jockey);

} // namespace hoofline::jvgen
