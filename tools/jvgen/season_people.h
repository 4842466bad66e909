#pragma once
// The people stage of the season generator: trainers, jockeys, owners and breeders.
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

void makePeople(Rng& rng, SeasonModel& season);

} // namespace hoofline::jvgen
