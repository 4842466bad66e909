#pragma once
// The three grids of the race information window as they are before anything is shown: their
// columns, header rows and fixed colours. The builders start from these.
#include "views/grid/grid_model.h"

namespace hoofline {

inline constexpr Rgb kLightGrey{240, 240, 240};
inline constexpr int kNewsHeaderHeight = 1200;

// MSFlexGrid1: the five-generation pedigree, 33 rows (header and 32), 6 columns.
GridModel pedigreeGrid();
// The background colour of a cell of rows 1 ... 32 of the pedigree grid, if it has one.
std::optional<Rgb> pedigreeCellColour(int row, int column);

// MSFlexGrid2: the race newspaper's header row and 14 columns.
GridModel newspaperGrid();
// MSFlexGrid3: the pedigree newspaper's header row and 10 columns.
GridModel pedigreeNewsGrid();

// "\n"-joined lines.
std::string joinLines(std::initializer_list<std::string> lines);

} // namespace hoofline
