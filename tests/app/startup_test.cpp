/*
 * Runs startApplication in temporary folders to check what a first run and a later run produce:
 * the program folder and its settings file, the product name and software id, the three data
 * roots, and whether the initial settings dialog follows. It also checks the problem text given
 * when the settings path is a folder. It also checks the window order startupWindows derives from
 * the Open Form flags and DataType.
 */
#include <gtest/gtest.h>

#include "app/startup_plan.h"
#include "base/app_start.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;

TEST(startApplication, FirstRunOnAnEmptyFolder)
{
    TempFolder dir;
    const auto folder = dir / "share" / "Hoofline";
    const auto home = dir / "home";
    // The first argument is the program folder, created here with its parents; the second is the
    // home under which the default roots are named.
    AppStart start = startApplication(folder, home);
    ASSERT_TRUE(start.ok);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(start.settingsFile, folder / "Hoofline.ini");
    // A first run writes every section in a fixed order, with an empty Version and a blank line
    // between sections, all lines ending in CR LF.
    EXPECT_EQ(readBytes(start.settingsFile),
              "[Hoofline]\r\nVersion=\r\n\r\n[Dir Directory]\r\n\r\n[Option]\r\n\r\n[RACE]\r\n\r\n[ODDS]\r\n\r\n"
              "[Open Form]\r\n\r\n[Printer]\r\n\r\n[Preview Window]\r\n");
    EXPECT_TRUE(start.settings.firstRun());
    EXPECT_EQ(start.productName, "Hoofline");
    // With no Sid in the file, the software id begins with UNKNOWN.
    EXPECT_EQ(start.softwareId, "UNKNOWN/Hoofline/Ver.3.0.0");
    EXPECT_EQ(start.settings.roots().race(), home.string() + "/Keiba/JRA-VAN/RACE/");
    EXPECT_EQ(start.settings.roots().master(), home.string() + "/Keiba/JRA-VAN/MASTER/");
    EXPECT_EQ(start.settings.roots().flash(), home.string() + "/Keiba/JRA-VAN/ODDS/");
    // The default roots are not created at start-up, so the initial settings dialog follows;
    // flash window first, download window in front.
    EXPECT_FALSE(std::filesystem::exists(home));
    // None of the default roots exists, so the initial settings dialog is needed.
    EXPECT_TRUE(needsInitialSettings(start.settings));
    EXPECT_EQ(startupWindows(start.settings),
              (std::vector<StartupWindow>{StartupWindow::Flash, StartupWindow::Download}));
}

TEST(startApplication, LaterRunReadsRootsAndSkipsTheInitialDialogWhenOneRootExists)
{
    TempFolder dir;
    const auto folder = dir / "app";
    std::filesystem::create_directories(dir / "odds");
    std::filesystem::create_directories(folder);
    // OdzDir names an existing folder without a trailing separator, and DenDir is a lone
    // backslash.
    testing::writeBytes(folder / "Hoofline.ini", "[Hoofline]\r\nSid=XY000001\r\n[Dir Directory]\r\nOdzDir=" +
                                                     (dir / "odds").string() + "\r\nDenDir=\\\r\n");
    AppStart start = startApplication(folder, dir / "home");
    ASSERT_TRUE(start.ok);
    EXPECT_FALSE(start.settings.firstRun());
    EXPECT_EQ(start.softwareId, "XY000001/Hoofline/Ver.3.0.0");
    // The stored root gains a trailing "/" when read.
    EXPECT_EQ(start.settings.roots().flash(), (dir / "odds").string() + "/");
    // A DenDir of a backslash is read as the default race root under the given home.
    EXPECT_EQ(start.settings.roots().race(), (dir / "home").string() + "/Keiba/JRA-VAN/RACE/");
    // One existing root is enough to skip the initial dialog.
    EXPECT_FALSE(needsInitialSettings(start.settings));
}

TEST(startApplication, SaysWhenTheSettingsFileCannotServe)
{
    TempFolder dir;
    const auto folder = dir / "app";
    // A folder where the settings file belongs: nothing can be read or kept.
    std::filesystem::create_directories(folder / "Hoofline.ini");
    const AppStart start = startApplication(folder, dir / "home");
    EXPECT_EQ(start.settingsProblem, "設定ファイルがフォルダのため、設定を読み込めず保存もできません。\r\n" +
                                         (folder / "Hoofline.ini").string());
    // Nothing can be written where a folder stands.
    EXPECT_FALSE(WriteIni("Option", "DIFF", "1", start.settingsFile));

    // A settings file made on a first run, and one read on a later run: nothing to say.
    const auto fresh = dir / "fresh";
    // The first call creates the folder and file, and the second reads that file; neither reports
    // a problem.
    EXPECT_EQ(startApplication(fresh, dir / "home").settingsProblem, "");
    EXPECT_EQ(startApplication(fresh, dir / "home").settingsProblem, "");
}

TEST(startupWindows, OrderFollowsOpenFormFlagsAndThePreferredDataWindow)
{
    using W = StartupWindow;
    struct Case {
        int formFile, formDen, dataType, formDiff, formOdds;
        std::vector<W> expected;
    };
    // Across the rows, FormFILE adds DataViewer and FormDEN adds RaceInfo ahead of the data
    // windows. DataType 0 gives Flash then Download, and 1 gives the reverse. A set FormDIFF drops
    // Download and a set FormODDS drops Flash.
    const Case cases[] = {
        // A first run: the download window ends in front.
        {0, 0, 0, 0, 0, {W::Flash, W::Download}},
        {0, 0, 1, 0, 0, {W::Download, W::Flash}},
        {1, 1, 0, 0, 0, {W::DataViewer, W::RaceInfo, W::Flash, W::Download}},
        {0, 1, 1, 1, 0, {W::RaceInfo, W::Flash}},
        {1, 0, 0, 0, 1, {W::DataViewer, W::Download}},
        {0, 0, 2, 1, 1, {}},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        // A new Settings for each row, so no flag carries over from the row before.
        Settings s(dir / "unused.ini");
        s.setValue(Setting::FormFILE, static_cast<std::int16_t>(c.formFile));
        s.setValue(Setting::FormDEN, static_cast<std::int16_t>(c.formDen));
        s.setValue(Setting::DataType, static_cast<std::int16_t>(c.dataType));
        s.setValue(Setting::FormDIFF, static_cast<std::int16_t>(c.formDiff));
        s.setValue(Setting::FormODDS, static_cast<std::int16_t>(c.formOdds));
        EXPECT_EQ(startupWindows(s), c.expected) << c.formFile << c.formDen << c.dataType << c.formDiff << c.formOdds;
    }
}

} // namespace
} // namespace hoofline
