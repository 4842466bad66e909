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
    writeBytes(file, "[Preview Window]\r\nMainTop=-300\r\nMainLeft=-1\r\nMainWidth=9000\r\nMainHeight=-5\r\n"
                     "PayTop=120\r\nPayLeft=240\r\n");
    const auto main = ReadWindowPlacement("Main", file);
    EXPECT_EQ(main.top, 0);
    EXPECT_EQ(main.left, 0);
    EXPECT_EQ(main.width, 9000);
    EXPECT_EQ(main.height, -5);
    const auto pay = ReadWindowPlacement("Pay", file);
    EXPECT_EQ(pay.top, 120);
    EXPECT_EQ(pay.left, 240);
    EXPECT_EQ(pay.width, 0);
}

TEST(WindowPlacement, WrittenOnlyInTheNormalStateAndSizeOnlyWhenAsked)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    writeBytes(file, "[Printer]\r\n\r\n[Preview Window]\r\n");
    ASSERT_TRUE(SaveWindowPlacement("Diff", {15, 30, 4500, 6000}, false, true, file));
    ASSERT_TRUE(SaveWindowPlacement("Main", {1, 2, 3, 4}, true, true, file));
    // A maximised or minimised window leaves what is stored.
    ASSERT_TRUE(SaveWindowPlacement("Main", {9, 9, 9, 9}, true, false, file));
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
        PixelRect kept;
    } cases[] = {
        {"inside stays", {100, 50, 800, 600}, 0, 0, {100, 50, 800, 600}},
        {"far below comes up to the bottom edge", {100, 2184, 708, 450}, 0, 0, {100, 550, 708, 450}},
        {"far right comes back to the right edge", {5000, 10, 708, 450}, 0, 0, {892, 10, 708, 450}},
        {"wider than the area is cut to it", {0, 0, 2184, 600}, 821, 593, {0, 0, 1600, 600}},
        {"never below the minimum size", {0, 0, 10, 10}, 821, 593, {0, 0, 821, 593}},
        {"taller than the area even at its minimum: at the area's top", {300, 300, 900, 600}, 900, 1200,
         {300, 0, 900, 1200}},
        {"too large both ways: at the area's top left", {300, 300, 900, 600}, 1700, 1200, {0, 0, 1700, 1200}},
        {"above and left of the area", {-50, -20, 400, 300}, 0, 0, {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        const PixelRect kept = KeepInside(c.window, area, c.minWidth, c.minHeight);
        EXPECT_EQ(kept, c.kept) << c.what << ": " << kept.left << "," << kept.top << " " << kept.width << "x"
                                << kept.height;
    }
    // An area that does not start at 0, 0 (a second screen, a panel on the left).
    EXPECT_EQ(KeepInside({0, 0, 500, 400}, {1600, 30, 1280, 1024}), (PixelRect{1600, 30, 500, 400}));
}

} // namespace
} // namespace hoofline
