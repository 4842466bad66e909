#pragma once
// The running of a race: the furlong laps with the first and last three and four furlongs
// (flat races), the mile time (jump races), and the passing order at each corner.
#include <vector>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Laps that add up to the winner's time (tenths of a second), none under 10.0 seconds.
void makeLaps(Rng& rng, Race& race, int winnerTime);

// Mile time as m ss f in one number (1:34.5 is 1345), from tenths of a second.
int mileTimeOf(int tenths);

// The corners' passing orders: early corners follow the running styles, later ones the finish.
void makeCorners(Rng& rng, Race& race, const std::vector<Runner*>& byArrival);

} // namespace hoofline::jvgen
