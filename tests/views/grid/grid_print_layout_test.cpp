// The page plan of a printed grid: fitted to the page keeping its shape, by width or height,
// whichever limits, inside the margins and the room the heading and the notes need.
#include <gtest/gtest.h>

#include "views/grid/grid_print_layout.h"

namespace hoofline {
namespace {

// A4 in twips (210 x 297 mm).
constexpr double kA4Width = 11906;
constexpr double kA4Height = 16838;

TEST(GridPrintLayout, TheGridFillsTheWidthOrTheHeightWhicheverLimits)
{
    struct Case {
        const char* what;
        double page[2];
        double grid[2];
        GridPrintOptions options;
        double scale;
    };
    const Case cases[] = {
        // 14 newspaper columns: wider than the page's shape, so the width limits.
        {"wide grid, portrait", {kA4Width, kA4Height}, {23990, 12000}, {}, kA4Width / 23990},
        // A tall grid: the room below the heading band limits.
        {"tall grid, portrait", {kA4Width, kA4Height}, {6000, 30000}, {}, (kA4Height - 450) / 30000},
        {"small grid grows", {kA4Height, kA4Width}, {1000, 500}, {}, kA4Height / 1000},
        {"left margin narrows the room",
         {10000, 20000},
         {9000, 1000},
         {.leftMarginTwips = 1134},
         (10000.0 - 1134) / 9000},
        {"top margin lowers the room",
         {10000, 10000},
         {1000, 9000},
         {.topMarginTwips = 567},
         (10000.0 - 567 - 450) / 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = planGridPage(c.page[0], c.page[1], c.grid[0], c.grid[1], c.options, 0, 0, 0);
        EXPECT_NEAR(plan.gridScale, c.scale, 1e-9);
        EXPECT_NEAR(plan.grid.width / plan.grid.height, c.grid[0] / c.grid[1], 1e-9); // shape kept
        EXPECT_DOUBLE_EQ(plan.grid.x, c.options.leftMarginTwips);
        EXPECT_DOUBLE_EQ(plan.grid.y, c.options.topMarginTwips + 450.0);
        EXPECT_LE(plan.grid.x + plan.grid.width, c.page[0] + 1e-6);
        EXPECT_LE(plan.grid.y + plan.grid.height, c.page[1] + 1e-6);
        EXPECT_DOUBLE_EQ(plan.headingX, c.options.leftMarginTwips);
        EXPECT_DOUBLE_EQ(plan.headingY, c.options.topMarginTwips);
    }
}

TEST(GridPrintLayout, AHeadingTallerThanItsBandPushesTheGridDown)
{
    const auto plan = planGridPage(kA4Width, kA4Height, 6000, 30000, {}, 560, 0, 0);
    EXPECT_DOUBLE_EQ(plan.grid.y, 560);
    EXPECT_NEAR(plan.grid.y + plan.grid.height, kA4Height, 1e-6);
}

TEST(GridPrintLayout, NotesGoBelowTheGridOrItsOffsetAndStayOnThePage)
{
    const GridPrintOptions margins{.leftMarginTwips = 567, .topMarginTwips = 1134};
    // Pedigree-like: wide grid, notes offset below the fitted grid.
    auto plan = planGridPage(kA4Width, kA4Height, 13100, 11385, margins, 0, 2000, 10800);
    EXPECT_NEAR(plan.gridScale, (kA4Width - 567) / 13100, 1e-9);
    EXPECT_DOUBLE_EQ(plan.notesX, 567);
    EXPECT_DOUBLE_EQ(plan.notesY, 1134 + 450 + 10800 + 284);

    // Offset above the grid's bottom: the notes follow the grid.
    plan = planGridPage(kA4Width, kA4Height, 13100, 11385, margins, 0, 2000, 3000);
    EXPECT_DOUBLE_EQ(plan.notesY, plan.grid.y + plan.grid.height + 284);

    // A tall grid leaves room for the notes under it.
    plan = planGridPage(kA4Width, kA4Height, 2000, 40000, margins, 0, 2000, 0);
    EXPECT_NEAR(plan.grid.y + plan.grid.height + 284 + 2000, kA4Height, 1e-6);
    EXPECT_NEAR(plan.notesY + 2000, kA4Height, 1e-6);

    // An offset past the page's bottom: the notes end at the bottom edge.
    plan = planGridPage(kA4Width, kA4Height, 13100, 2000, margins, 0, 2000, 20000);
    EXPECT_DOUBLE_EQ(plan.notesY, kA4Height - 2000);
}

TEST(GridPrintLayout, AnEmptyGridOrNoRoomGivesScaleZero)
{
    EXPECT_EQ(planGridPage(kA4Width, kA4Height, 0, 0, {}, 0, 0, 0).gridScale, 0);
    EXPECT_EQ(planGridPage(300, 300, 1000, 1000, {.topMarginTwips = 400}, 0, 0, 0).gridScale, 0);
}

TEST(GridPrintLayout, AnEnlargedPrintoutTakesTheSheetsItNeeds)
{
    // A4 landscape in twips; what the page uses at 100 %, and the sheets across and down.
    const double w = 16838, h = 11906;
    const struct {
        double usedWidth, usedHeight;
        int zoom, across, down;
    } cases[] = {
        {w, h, 100, 1, 1}, // at 100 % everything is on the page
        {w, h, 70, 1, 1},  // smaller: one sheet
        {w, h, 200, 2, 2},
        {w, h * 0.6, 150, 2, 1}, // the grid fills the width: 0.9 of the height at 150 %
        {w, h * 0.7, 150, 2, 2},
        {w * 0.5, h * 0.5, 200, 1, 1}, // a quarter of the page fits on one sheet at twice the size
        {w, h, 120, 2, 2},
        {w + 500, h, 100, 1, 1}, // content beyond the page at 100 % is not chased further
    };
    for (const auto& c : cases) {
        const PageTiles t = zoomedPageTiles(w, h, c.usedWidth, c.usedHeight, c.zoom);
        EXPECT_EQ(t.across, c.across) << c.zoom << " " << c.usedWidth << " x " << c.usedHeight;
        EXPECT_EQ(t.down, c.down) << c.zoom << " " << c.usedWidth << " x " << c.usedHeight;
    }
}

} // namespace
} // namespace hoofline
