// What the engines take from the settings file; the NoWait key, whatever it says, never
// makes a download pause.
#include <gtest/gtest.h>

#include "acquire/jv_diff.h"
#include "acquire/jv_odds.h"
#include "base/download_settings.h"
#include "engine_fixture.h"

namespace hoofline::testing {
namespace {

class EngineSettingsTest : public EngineTest {};

TEST_F(EngineSettingsTest, AFirstRunWritesItsKindFlagsSoTheNextRunWantsTheSame)
{
    // With an empty home folder, the first load writes default kind flags and the second load
    // reads the same flags back. The defaults are race kinds 0 to 7, 11 and 17, a race root under
    // the user folder, and NoWait 0.
    const fs::path home = base / "home";
    fs::create_directories(home);
    DownloadSettings first, second;
    ASSERT_TRUE(loadDownloadSettings(home, base / "user", first));
    ASSERT_TRUE(loadDownloadSettings(home, base / "user", second));
    for (int i = 0; i < 18; ++i) {
        const bool wanted = i <= 7 || i == 11 || i == 17;
        EXPECT_EQ(first.raceKinds[static_cast<std::size_t>(i)], wanted) << i;
        EXPECT_EQ(second.raceKinds[static_cast<std::size_t>(i)], wanted) << i;
    }
    EXPECT_EQ(second.flashKinds, first.flashKinds);
    EXPECT_EQ(first.raceRoot, (base / "user/Keiba/JRA-VAN/RACE/").string());
    EXPECT_EQ(first.NoWait, 0);
}

TEST_F(EngineSettingsTest, ReadsRootsOptionsAndNoWait)
{
    const fs::path home = base / "home";
    fs::create_directories(home);
    // The CR LF lines set DenDir as the race root (a slash is appended), MasterUM, OdzSave and
    // NoWait. They also set race kind 3 from [RACE] 3SIKI and flash kind 13 from [Odds] 13SIKI.
    // Kinds the file leaves out stay off, unlike the defaults.
    std::ofstream(home / "Hoofline.ini", std::ios::binary)
        << "[Dir Directory]\r\nDenDir=/data/race\r\n[Option]\r\nMasterUM=1\r\nOdzSave=1\r\nNoWait=1\r\n"
           "[RACE]\r\n3SIKI=1\r\n[Odds]\r\n13SIKI=1\r\n";
    DownloadSettings s;
    ASSERT_TRUE(loadDownloadSettings(home, base / "user", s));
    EXPECT_EQ(s.raceRoot, "/data/race/");
    EXPECT_EQ(s.MasterUM, 1);
    EXPECT_EQ(s.MasterRC, 0);
    EXPECT_EQ(s.OdzSave, 1);
    EXPECT_EQ(s.NoWait, 1);
    EXPECT_TRUE(s.raceKinds[3]);
    EXPECT_FALSE(s.raceKinds[0]);
    EXPECT_TRUE(s.flashKinds[13]);
    EXPECT_FALSE(s.flashKinds[0]);
}

TEST_F(EngineSettingsTest, NeitherNoWaitValuePausesTheDownloads)
{
    // For each NoWait value, the diff and odds engines each run into their own folder with a fresh
    // host and link, and sleptMs stays 0 every time.
    for (int noWait : {0, 1}) {
        settings.NoWait = noWait;
        const fs::path run = base / std::to_string(noWait);
        fs::create_directories(run); // the program folder, where the log is kept
        settings.raceRoot = (run / "RACE").string() + "/";
        settings.flashRoot = (run / "ODDS").string() + "/";
        ScriptedHost host;
        TimedJvLink link;
        link.readCount = 1;
        link.reads = {ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "01"), "A.jvd"),
                      ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "02"), "A.jvd")};
        JvDIFF(link, host, settings, run / "Hoofline.log").JvOpen("", "19860101000000", "19860101000000", "RACE", 4);
        EXPECT_EQ(host.sleptMs, 0);
        EXPECT_GE(host.processEventsCalls, 2) << "events before each record";

        ScriptedHost oddsHost;
        TimedJvLink oddsLink;
        oddsLink.reads = {ScriptedJvLink::record(raRecord("20240110"), "B.jvd")};
        // The 0B12 spec files an RA record as a .txt under the odds root's race date folder.
        JvOdds(oddsLink, oddsHost, settings).JvOpen("0B12", "20240113", 0);
        EXPECT_TRUE(fs::exists(run / "ODDS/2024/20240113/RA202401130611.txt"));
        EXPECT_EQ(oddsHost.sleptMs, 0);
        EXPECT_GE(oddsHost.processEventsCalls, 1);
    }
}

} // namespace
} // namespace hoofline::testing
