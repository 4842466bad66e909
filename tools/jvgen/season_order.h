#pragma once
// The season put in order once every race is made: races by date, course and race number,
// their result dates, and the meetings that index them.
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

void orderSeason(SeasonModel& season);

} // namespace hoofline::jvgen
