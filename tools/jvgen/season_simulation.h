#pragma once
// The race simulation stage of the season generator: scratches, the betting market, body
// weights, the finish, the running and the last furlongs, prize money, the data-mining
// forecast and the payouts; afterwards the runners' form moves on.
#include <vector>

#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Events a race is made to show whatever the draws say.
struct ForcedEvents {
    bool abandon = false;  // abandoned after the weigh-in: no results, every bet refunded
    bool deadHeat = false; // the first two arrive together
    bool scratch = false;  // one runner is scratched
};

void simulateRace(Rng& rng, const SeasonModel& season, std::vector<HorseState>& form, Race& race,
                  const ForcedEvents& forced);

} // namespace hoofline::jvgen
