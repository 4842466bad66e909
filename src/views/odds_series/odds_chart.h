#pragma once
// The chart of an odds series: one curve per runner or combination on a logarithmic odds axis
// (win curves in their bracket's colour, the second runner of a bracket dashed), the sharp
// falls (急落) marked, and the post time and the moment some minutes before it as vertical lines.
// It shows the race day (the day before's snapshots stay in the series and the table).
#include "views/chart/time_chart.h"
#include "views/odds_series/odds_series.h"

namespace hoofline {

TimeChart oddsChart(const OddsSeries& series, int minutesBefore);

} // namespace hoofline
