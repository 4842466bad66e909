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

} // namespace
} // namespace hoofline
