#pragma once
// The outside races stage of the season generator: races away from the central courses that
// the season's horses run in, a dirt graded race at a local course every eight weeks and one
// abroad each autumn. Only the Japanese runners are in the data; the fields were larger.
#include <string>
#include <vector>

#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

void addOutsideRaces(Rng& rng, SeasonModel& season, Stable& stable, const std::vector<std::string>& raceDays);

} // namespace hoofline::jvgen
