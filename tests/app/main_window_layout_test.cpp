// What the main window shows, as data: status panel texts, toolbar geometry, twips.
#include <gtest/gtest.h>

#include "app/main_window_layout.h"
#include "base/twips.h"

using namespace hoofline;

TEST(MainWindowStatusPanels, SaveFlagAndPathPanels)
{
    EXPECT_EQ(saveFlagPanelText(1), "JVLinkFile 保存する");
    EXPECT_EQ(saveFlagPanelText(0), "JVLinkFile 保存しない");
    EXPECT_EQ(savePathPanelText("/data/jv"), "保存先 /data/jv");
}

TEST(MainWindowStatusPanels, InitPanelShowsTheResultTextOfAFailure)
{
    EXPECT_EQ(initPanelText(0), "JvInit 正常");
    const std::string failed = initPanelText(-101);
    EXPECT_EQ(failed.rfind("JvInit エラー-101", 0), 0u) << failed;
}

TEST(MainWindowStatusPanels, VersionPanelReadsTheFirstTwoCharactersAsANumber)
{
    const struct {
        const char* version;
        const char* text;
    } cases[] = {
        {"0351", "JVLink ver 3.5.1"},  {"0400", "JVLink ver 4.0.0"},
        {"1234", "JVLink ver 12.3.4"}, {"04", "JVLink ver 4.."}, // a short text leaves its missing characters empty
        {"", "JVLink ver 0.."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionPanelText(c.version), c.text) << c.version;
}

TEST(MainWindowToolbar, ButtonsFollowEachOtherLeftToRight)
{
    // Buttons may overlap by their border (1200 after a 1215-wide button) but never leave a
    // button hidden behind the next one.
    for (int i = 1; i < kToolbarButtonCount; ++i) {
        const auto& prev = kToolbarButtons[i - 1];
        const auto& b = kToolbarButtons[i];
        EXPECT_GT(b.left, prev.left) << i;
        EXPECT_LE(b.left, prev.left + prev.width) << i;
        EXPECT_GE(b.left + 15, prev.left + prev.width) << i;
    }
    EXPECT_TRUE(kToolbarButtons[7].window.empty()); // the close button opens no window
}

TEST(MainWindowCaption, ProductAndVersion)
{
    EXPECT_EQ(mainCaption("Hoofline", "3.0.12"), "Hoofline ver 3.0.12");
    EXPECT_NE(versionBoxText("Hoofline", "3.0.12").find("\r\nver 3.0.12\r\n"), std::string::npos);
}

TEST(Twips, FifteenPerPixelAt96DpiAndScaledWithDpi)
{
    EXPECT_EQ(twipsToPixels(12315), 821);
    EXPECT_EQ(twipsToPixels(8900), 593);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_EQ(pixelsToTwips(821), 12315);
    EXPECT_EQ(pixelsToTwips(120, 120), 1440);
    EXPECT_EQ(twipsToPixels(-150), -10);
    // A screen that reports no dpi is taken as 96 dpi instead of dividing by zero.
    EXPECT_EQ(twipsToPixels(150, 0), 10);
    EXPECT_EQ(pixelsToTwips(10, 0), 150);
    // Going to pixels and back keeps a stored value within one pixel's worth of twips.
    for (int twips : {0, 7, 8, 435, 9999})
        EXPECT_LE(std::abs(pixelsToTwips(twipsToPixels(twips)) - twips), 8) << twips;
}
