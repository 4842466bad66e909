#pragma once
// The calendar stage of the season generator: the race days, and the race week around today.
#include <string>
#include <vector>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// The race days before the week that holds today (every Saturday and Sunday, and the Monday
// holidays of mid-January and mid-September, from 5 to 28 December), then that week's Saturday
// and Sunday. Sets the season's week (Monday..Sunday) and its first and last race day.
std::vector<std::string> planCalendar(SeasonModel& season);

// The records' weekday code of a race day: 1 Saturday, 2 Sunday, 3 a Monday (a holiday), 4..8
// Monday..Friday otherwise.
int weekdayCode(const std::string& date);

} // namespace hoofline::jvgen
