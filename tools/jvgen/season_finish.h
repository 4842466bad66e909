#pragma once
// The finish of a race: the order of arrival drawn by the runners' true strengths
// (Plackett-Luce through Gumbel keys), the winner's time by distance, surface and going, the
// gaps behind, placings with dead heats and margins, and the rare demotion.
#include <vector>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct Finish {
    std::vector<Runner*> byArrival; // the runners that finished, in order of arrival
    int winnerTime = 0;             // tenths of a second
};

// `strength` is by runner (the order of race.runners). Sets the starters and finishers, and
// each runner's arrival, placing, time and margin; a runner stopped in the race gets ijo 4.
Finish runFinish(Rng& rng, Race& race, const std::vector<double>& strength, bool forceDeadHeat);

} // namespace hoofline::jvgen
