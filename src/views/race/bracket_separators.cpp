/*
 * Inserts a separator row before each runner whose column-0 bracket differs from the row above,
 * starting from the header's column-0 text.
 */
#include "views/race/bracket_separators.h"

#include "views/grid/grid_model.h"

namespace hoofline {

void insertBracketSeparators(GridModel& grid)
{
    std::string previous = grid.rowCount() > 0 && grid.columnCount() > 0 ? grid.cell(0, 0).text : std::string();
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string bracket = grid.cell(r, 0).text;
        if (bracket != previous) {
            grid.insertSeparatorRow(r, kBracketSeparatorTwips);
            // Steps over the runner the separator pushed down, so that runner is not compared
            // again.
            ++r;
        }
        previous = bracket;
    }
}

} // namespace hoofline
