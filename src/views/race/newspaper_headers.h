#pragma once
// The header texts of the race newspaper that depend on the race: the course and distance
// columns (6, 7), the prize money of the first five places, the legends and, in the compact
// form, the moved past-race headers (9, 11, 13).
namespace hoofline {

class GridModel;
class JvDen;

inline constexpr int kPastRaceColumnWidth = 2630;
inline constexpr int kCompactSummaryColumnWidth = 2710;

void writeNewspaperHeaders(GridModel& grid, const JvDen& race, bool compact);

} // namespace hoofline
