/*
 * Works out, in twips, where a printed grid's heading, scaled grid and notes go on a page, and how
 * many sheets a zoomed printout takes. Neither function keeps state, so they can be called in any
 * order.
 */
#include "views/grid/grid_print_layout.h"

#include <algorithm>
#include <cmath>

namespace hoofline {

GridPagePlan planGridPage(double pageWidth, double pageHeight, double gridWidth, double gridHeight,
                          const GridPrintOptions& options, double headingHeight, double notesHeight,
                          double notesOffsetTwips)
{
    GridPagePlan plan;
    // Negative margins count as zero.
    const double left = std::max(options.leftMarginTwips, 0);
    const double top = std::max(options.topMarginTwips, 0);
    plan.headingX = left;
    plan.headingY = top;
    plan.grid.x = left;
    plan.grid.y = top + std::max<double>(kHeadingBandTwips, headingHeight);

    const double notesRoom = notesHeight > 0 ? kNotesGapTwips + notesHeight : 0;
    const double roomWidth = std::max(pageWidth - plan.grid.x, 0.0);
    const double roomHeight = std::max(pageHeight - plan.grid.y - notesRoom, 0.0);
    // An empty grid leaves gridScale at 0. Example: room of 14000 x 10000 for a grid of 7000 x
    // 8000 gives min(2, 1.25) = 1.25.
    if (gridWidth > 0 && gridHeight > 0)
        plan.gridScale = std::min(roomWidth / gridWidth, roomHeight / gridHeight);
    plan.grid.width = gridWidth * plan.gridScale;
    plan.grid.height = gridHeight * plan.gridScale;

    plan.notesX = left;
    const double below = plan.grid.y + std::max(plan.grid.height, notesOffsetTwips) + kNotesGapTwips;
    // The notes are first held on the page, then kept from starting above the grid's bottom; on a
    // page too short for both, the grid's bottom wins.
    plan.notesY = std::max(std::min(below, pageHeight - notesHeight), plan.grid.y + plan.grid.height);
    return plan;
}

PageTiles zoomedPageTiles(double pageWidth, double pageHeight, double usedWidth, double usedHeight, int zoomPercent)
{
    PageTiles tiles;
    if (zoomPercent <= 100 || pageWidth <= 0 || pageHeight <= 0)
        return tiles;
    const double zoom = zoomPercent / 100.0;
    // A content edge within a twip of a page edge needs no further sheet.
    auto sheets = [](double extent, double page) {
        // Example: page 11906 wide, used 11906 at 150 % gives 17859 and ceil(17858 / 11906) = 2
        // sheets; used 5953 at 200 % gives 11906 and ceil(11905 / 11906) = 1.
        return std::max(1, static_cast<int>(std::ceil((extent - 1) / page)));
    };
    tiles.across = sheets(std::min(usedWidth, pageWidth) * zoom, pageWidth);
    tiles.down = sheets(std::min(usedHeight, pageHeight) * zoom, pageHeight);
    return tiles;
}

} // namespace hoofline
