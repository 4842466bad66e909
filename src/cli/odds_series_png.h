#pragma once
// The chart of an odds series drawn into a PNG file, as the window draws it. Needs the desktop
// build (Qt); without it a message says so.
#include <string>

#include "views/odds_series/odds_series.h"

namespace hoofline::cli {

// False, with a message on stderr, when the picture could not be written.
bool writeOddsChartPng(const std::string& file, const OddsSeries& series, int minutesBefore);

} // namespace hoofline::cli
