/*
 * Tests the saving and restoring of window positions in an INI-style settings file, plus the
 * geometry helpers that keep a window on screen, cascade windows and tile them. Placements are
 * read and written per window name prefix (Main, Pay, Diff) under the [Preview Window] section.
 * The geometry tests trace exact pixel results, while the tiling test checks general properties
 * over many window counts.
 */
#include <gtest/gtest.h>

#include "base/window_placement.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(WindowPlacement, NegativeTopAndLeftReadAsZero)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    // Only top and left are clamped to zero: a width of 9000 and a height of -5 come back
    // unchanged. Pay has no size keys, so its width reads 0, yet it still counts as stored.
    writeBytes(file, "[Preview Window]\r\nMainTop=-300\r\nMainLeft=-1\r\nMainWidth=9000\r\nMainHeight=-5\r\n"
                     "PayTop=120\r\nPayLeft=240\r\n");
    const auto main = readWindowPlacement("Main", file);
    EXPECT_EQ(main.top, 0);
    EXPECT_EQ(main.left, 0);
    EXPECT_EQ(main.width, 9000);
    EXPECT_EQ(main.height, -5);
    const auto pay = readWindowPlacement("Pay", file);
    EXPECT_EQ(pay.top, 120);
    EXPECT_EQ(pay.left, 240);
    EXPECT_EQ(pay.width, 0);
    EXPECT_TRUE(pay.stored);
    // No key starts with File, so nothing is stored for that name.
    EXPECT_FALSE(readWindowPlacement("File", file).stored);
}

TEST(WindowPlacement, WrittenOnlyInTheNormalStateAndSizeOnlyWhenAsked)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    writeBytes(file, "[Printer]\r\n\r\n[Preview Window]\r\n");
    // With the size flag false and the normal-state flag true, only DiffTop and DiffLeft are
    // written, appended at the end of the existing section; the [Printer] section is left as it
    // was.
    ASSERT_TRUE(saveWindowPlacement("Diff", {15, 30, 4500, 6000}, false, true, file));
    ASSERT_TRUE(saveWindowPlacement("Main", {1, 2, 3, 4}, true, true, file));
    // A maximised or minimised window leaves what is stored.
    ASSERT_TRUE(saveWindowPlacement("Main", {9, 9, 9, 9}, true, false, file));
    // Main still holds 1,2,3,4 because the call with the normal-state flag false wrote nothing.
    EXPECT_EQ(readBytes(file), "[Printer]\r\n\r\n[Preview Window]\r\nDiffTop=15\r\nDiffLeft=30\r\n"
                               "MainTop=1\r\nMainLeft=2\r\nMainWidth=3\r\nMainHeight=4\r\n");
}

TEST(WindowPlacement, KeepInsideBringsAWindowBackIntoItsArea)
{
    const PixelRect area{0, 0, 1600, 1000};
    struct Case {
        const char* what;
        PixelRect window;
        int minWidth, minHeight;
        // The expected result, including any minimum size applied. For example, a window 450 tall
        // at top 2184 moves up to 1000 - 450 = 550, and one 708 wide at left 5000 moves to 1600 -
        // 708 = 892.
        PixelRect kept;
    } cases[] = {
        {"inside stays", {100, 50, 800, 600}, 0, 0, {100, 50, 800, 600}},
        {"far below comes up to the bottom edge", {100, 2184, 708, 450}, 0, 0, {100, 550, 708, 450}},
        {"far right comes back to the right edge", {5000, 10, 708, 450}, 0, 0, {892, 10, 708, 450}},
        {"wider than the area is cut to it", {0, 0, 2184, 600}, 821, 593, {0, 0, 1600, 600}},
        {"never below the minimum size", {0, 0, 10, 10}, 821, 593, {0, 0, 821, 593}},
        {"taller than the area even at its minimum: at the area's top",
         {300, 300, 900, 600},
         900,
         1200,
         {300, 0, 900, 1200}},
        {"too large both ways: at the area's top left", {300, 300, 900, 600}, 1700, 1200, {0, 0, 1700, 1200}},
        {"above and left of the area", {-50, -20, 400, 300}, 0, 0, {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const PixelRect kept = keepInside(c.window, area, c.minWidth, c.minHeight);
        EXPECT_EQ(kept, c.kept) << c.what << ": " << kept.left << "," << kept.top << " " << kept.width << "x"
                                << kept.height;
    }
    // An area that does not start at 0, 0 (a second screen, a panel on the left).
    EXPECT_EQ(keepInside({0, 0, 500, 400}, {1600, 30, 1280, 1024}), (PixelRect{1600, 30, 500, 400}));
}

TEST(WindowPlacement, CascadeStepsFromTheLastWindowAndStartsAgainWhenItWouldNotFit)
{
    const PixelPoint none{0, 0};
    // With no previous window, the cascade starts at the origin.
    EXPECT_EQ(cascadePosition(nullptr, 24, 400, 300, 1000, 700), none);
    const PixelPoint last{48, 48};
    // Each step adds 24 to both coordinates: 48 + 24 = 72. The next two calls wrap: 72 + 940 =
    // 1012 goes past 1000, and 72 + 640 = 712 goes past 700.
    EXPECT_EQ(cascadePosition(&last, 24, 400, 300, 1000, 700), (PixelPoint{72, 72}));
    // The next step would reach past the right edge, or past the bottom edge.
    EXPECT_EQ(cascadePosition(&last, 24, 940, 300, 1000, 700), none);
    EXPECT_EQ(cascadePosition(&last, 24, 400, 640, 1000, 700), none);

    const std::vector<PixelPoint> all =
        cascadePositions({{0, 0, 300, 200}, {9, 9, 300, 200}, {0, 0, 300, 200}, {0, 0, 300, 200}}, 100, 620, 520);
    EXPECT_EQ(all, (std::vector<PixelPoint>{{0, 0}, {100, 100}, {200, 200}, {300, 300}}));
    const std::vector<PixelPoint> wrapped =
        cascadePositions({{0, 0, 300, 200}, {0, 0, 300, 200}, {0, 0, 300, 200}, {0, 0, 300, 200}}, 100, 520, 420);
    EXPECT_EQ(wrapped, (std::vector<PixelPoint>{{0, 0}, {100, 100}, {200, 200}, {0, 0}}));
}

TEST(WindowPlacement, TilesFillTheAreaWithoutOverlap)
{
    const PixelRect area{0, 0, 900, 600};
    // Both zero windows and a zero-width area yield no cells.
    EXPECT_TRUE(tileRects(0, area).empty());
    EXPECT_TRUE(tileRects(3, {0, 0, 0, 600}).empty());
    EXPECT_EQ(tileRects(1, area), (std::vector<PixelRect>{{0, 0, 900, 600}}));
    EXPECT_EQ(tileRects(2, area), (std::vector<PixelRect>{{0, 0, 450, 600}, {450, 0, 450, 600}}));
    // Three: two above, the third alone below takes the whole width.
    EXPECT_EQ(tileRects(3, area), (std::vector<PixelRect>{{0, 0, 450, 300}, {450, 0, 450, 300}, {0, 300, 900, 300}}));
    // Odd sizes: the cells still meet edge to edge and cover the area.
    for (int n = 1; n <= 10; ++n) {
        const PixelRect odd{5, 7, 1001, 667};
        const std::vector<PixelRect> cells = tileRects(n, odd);
        ASSERT_EQ(static_cast<int>(cells.size()), n);
        // A summed area equal to the whole area, together with every pair of cells being disjoint,
        // means the cells cover the area with no gaps.
        long long covered = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            covered += static_cast<long long>(cells[i].width) * cells[i].height;
            EXPECT_GE(cells[i].left, odd.left);
            EXPECT_LE(cells[i].left + cells[i].width, odd.left + odd.width);
            EXPECT_LE(cells[i].top + cells[i].height, odd.top + odd.height);
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                // Cells that only share an edge count as apart, since each comparison uses <=.
                const bool apart = cells[i].left + cells[i].width <= cells[j].left ||
                                   cells[j].left + cells[j].width <= cells[i].left ||
                                   cells[i].top + cells[i].height <= cells[j].top ||
                                   cells[j].top + cells[j].height <= cells[i].top;
                EXPECT_TRUE(apart) << n << " windows: cells " << i << " and " << j << " overlap";
            }
        }
        EXPECT_EQ(covered, 1001LL * 667) << n << " windows";
    }
}

} // namespace
} // namespace hoofline
