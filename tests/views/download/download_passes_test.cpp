// What the download window's flows and the flash window's passes ask for, without windows.
#include <gtest/gtest.h>

#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"
#include "views/download/download_flow.h"
#include "views/flash/odds_requests.h"

namespace hoofline {
namespace {
using testing::ScriptedHost;
using testing::ScriptedJvLink;
using Specs = std::vector<std::string>;

// Builds the 14 flash-kind flags with the listed slots on, e.g. kinds({4, 5}) sets slots 4 and 5
// only; each index must be below 14.
std::array<bool, 14> kinds(std::initializer_list<int> on)
{
    std::array<bool, 14> k{};
    for (int i : on)
        k[i] = true;
    return k;
}

// The three base specs are always asked; slots 14 and 17 add YSCH and SNPN, and with all slots on
// the optional specs come out in one fixed order.
TEST(DownloadPasses, UpdateSpecsFollowTheOptionalKinds)
{
    std::array<bool, 18> race{};
    EXPECT_EQ(updateDataSpecs(race), (Specs{"RACE", "DIFN", "BLDN"}));
    race[14] = race[17] = true;
    EXPECT_EQ(updateDataSpecs(race), (Specs{"RACE", "DIFN", "BLDN", "YSCH", "SNPN"}));
    race.fill(true);
    EXPECT_EQ(updateDataSpecs(race), (Specs{"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"}));
}

// Minutes are not folded into hours for updates: 3725 s is 62 min 5 s. Setup drops seconds, so 59
// s reads 0 h 0 min.
TEST(DownloadPasses, ElapsedTexts)
{
    EXPECT_EQ(setupElapsedText(59), "セットアップ  0 時間 0 分");
    EXPECT_EQ(setupElapsedText(3 * 3600 + 7 * 60 + 59), "セットアップ  3 時間 7 分");
    EXPECT_EQ(updateElapsedText(0), "データ更新  0 分 0 秒");
    EXPECT_EQ(updateElapsedText(3725), "データ更新  62 分 5 秒");
    EXPECT_EQ(yearStartTime("20240113"), "20240101000000");
}

// When slots 4, 5 and 6 are all on they collapse into the single spec 0B30; slots 4 and 5 alone
// expand to five specs.
TEST(DownloadPasses, OddsAndDatePassSpecsByKind)
{
    struct Case {
        std::array<bool, 14> kinds;
        Specs odds;
        Specs date;
    } cases[] = {
        {kinds({4, 5, 6}), {"0B30"}, {}},
        {kinds({4, 5}), {"0B31", "0B32", "0B33", "0B34", "0B35"}, {}},
        {kinds({6, 3}), {"0B36", "0B20"}, {}},
        {kinds({1}), {}, {"0B12"}},
        {kinds({7, 10, 13}), {}, {"0B14", "0B11", "0B13", "0B17"}},
        {kinds({}), {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oddsPassSpecs(c.kinds), c.odds);
        EXPECT_EQ(datePassSpecs(c.kinds), c.date);
    }
}

// Two courses over two days, with the 12R row unticked, so the passes must skip it and ask each
// day only once.
class OddsPassesTest : public ::testing::Test {
protected:
    ScriptedJvLink link;
    ScriptedHost host;
    DownloadSettings settings;
    OddsRequests requests{link, host, [this] { return settings; }};
    std::vector<RaceRow> rows{
        {"中山11R", "2024/01/13", "15:40", "", "", "", "202401130611", true},
        {"中山12R", "2024/01/13", "16:10", "", "", "", "202401130612", false},
        {"京都11R", "2024/01/13", "15:45", "", "", "", "202401130811", true},
        {"中山11R", "2024/01/14", "15:40", "", "", "", "202401140611", true},
    };

    // With every open failing, only the requests themselves are recorded, not any reads.
    void SetUp() override { link.openResult = -1; } // no data: each request ends at its open
};

TEST_F(OddsPassesTest, SpecifiedPassAsksEachTickedRaceAndEachDayOnceThenChecksOff)
{
    settings.flashKinds = kinds({4, 5, 6, 1});
    const LocalTime now = std::chrono::local_days{std::chrono::year{2024} / 1 / 13} + std::chrono::hours{16};
    // Now is 16:00 on the 13th with a 15-minute window: row 0 (15:40 + 15 = 15:55) is before it
    // and is checked off, row 2 (15:45 + 15 = 16:00) is not, so the pass is not all done.
    const bool allDone = requests.specifiedPass(rows, 15, [&] { return now; });
    EXPECT_EQ(requests.made(), (Specs{"0B30 202401130611 0", "0B12 20240113 0", "0B30 202401130811 0",
                                      "0B30 202401140611 0", "0B12 20240114 0"}));
    // 15:40 + 15 minutes is before 16:00; 15:45 + 15 is not.
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_TRUE(rows[2].ticked);
    EXPECT_FALSE(allDone);
}

TEST_F(OddsPassesTest, AllDataAsksEverySpecAndAStopEndsAfterTheRow)
{
    bool stop = false;
    // Every ticked race gets 0B30 and 0B20, and each day gets its six date specs once.
    requests.allData(rows, stop);
    EXPECT_EQ(requests.made(),
              (Specs{"0B30 202401130611 1", "0B20 202401130611 1", "0B12 20240113 1", "0B11 20240113 1",
                     "0B14 20240113 1", "0B13 20240113 1", "0B17 20240113 1", "0B51 20240113 1", "0B30 202401130811 1",
                     "0B20 202401130811 1", "0B30 202401140611 1", "0B20 202401140611 1", "0B12 20240114 1",
                     "0B11 20240114 1", "0B14 20240114 1", "0B13 20240114 1", "0B17 20240114 1", "0B51 20240114 1"}));

    OddsRequests stopped(link, host, [this] { return settings; });
    stop = true;
    stopped.allData(rows, stop);
    // Two race specs plus six day specs make the 8 asked before the stop is honoured.
    EXPECT_EQ(stopped.made().size(), 8u); // the first row and its day, then the stop
    EXPECT_FALSE(stop);                   // cleared for the next pass
}

TEST_F(OddsPassesTest, TimeSeriesUnticksEachRowItAsksFor)
{
    bool stop = false;
    // Only ticked rows get 0B41 and 0B42, and each is unticked once asked.
    requests.timeSeries(rows, stop);
    EXPECT_EQ(requests.made(), (Specs{"0B41 202401130611 1", "0B42 202401130611 1", "0B41 202401130811 1",
                                      "0B42 202401130811 1", "0B41 202401140611 1", "0B42 202401140611 1"}));
    for (const RaceRow& row : rows)
        EXPECT_FALSE(row.ticked);
}

} // namespace
} // namespace hoofline
