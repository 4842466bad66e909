#pragma once
// Rows of a window's list printed for the command line: each cell as a JSON string (blanks,
// full-width spaces and line ends stay visible), cells separated by tabs, one row a line.
#include <iosfwd>
#include <string>
#include <vector>

namespace hoofline::cli {

void printJsonRow(std::ostream& out, const std::vector<std::string>& cells);

} // namespace hoofline::cli
