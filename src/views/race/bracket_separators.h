#pragma once
// The dark bars between the brackets of a newspaper: before the first runner of each bracket
// an empty row 40 twips high, painted across every column.
namespace hoofline {

class GridModel;

inline constexpr int kBracketSeparatorTwips = 40;

// Rows 1 ... end hold runners, their bracket in column 0. A bar goes before every row whose
// bracket differs from the row above it (the header counts as a row above).
void insertBracketSeparators(GridModel& grid);

} // namespace hoofline
