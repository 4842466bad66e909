// The summary texts of both simulations, line by line.
#include <gtest/gtest.h>

#include "views/payout/martingale.h"
#include "views/payout/payout_bets.h"
#include "views/payout/payout_summary.h"

namespace hoofline {
namespace {

using Lines = std::vector<std::string>;

// With 1200 rows, 123 hits and 1000 races on sale, the hit rate is 123 / 1000 = 12.3%. The stake
// is 1200 × 100 = 120000 yen, and the profit is 150000 − 120000 = 30000 yen. racesRead (1010)
// shows up on no line. The trifecta header carries the popularity in full-width digits without 人気.
TEST(PayoutSummary, PopularityWithHits)
{
    SimulationTotals t;
    t.rows = 1200, t.hits = 123, t.onSale = 1000, t.racesRead = 1010, t.payout = 150000;
    EXPECT_EQ(popularitySummary(kTrifecta, 12, t, nullptr), (Lines{
                                                                "３連単  １２",
                                                                "",
                                                                "的中率          12.3%",
                                                                "発生数         123 回",
                                                                "合計数        1000 回",
                                                                "",
                                                                "購入額      120000 円",
                                                                "払戻額      150000 円",
                                                                "利益額       30000 円",
                                                            }));
}

TEST(PayoutSummary, PopularityWithHitsAndDoublingStake)
{
    SimulationTotals t;
    t.rows = 3, t.hits = 1, t.onSale = 3, t.racesRead = 3, t.payout = 350;
    Martingale m;
    // Two misses and then one hit paying 350 are fed to the Martingale. Passing it adds a second
    // block after a blank line, with its own stake, payout and profit.
    m.step("5.0", false, 0), m.step("5.0", false, 0), m.step("5.0", true, 350);
    // The plain block still counts 100 yen a row: 3 × 100 = 300 staked and 350 − 300 = 50 profit.
    // The hit rate is 1 / 3, shown as 33.3%.
    EXPECT_EQ(popularitySummary(kWide, 1, t, &m), (Lines{
                                                      "ワイド  １",
                                                      "",
                                                      "的中率          33.3%",
                                                      "発生数           1 回",
                                                      "合計数           3 回",
                                                      "",
                                                      "購入額         300 円",
                                                      "払戻額         350 円",
                                                      "利益額          50 円",
                                                      "",
                                                      "マーチンゲイル法則",
                                                      "購入額               700 円",
                                                      "払戻額              1400 円",
                                                      "利益額               700 円",
                                                  }));
}

// Without a hit the summary stops after the header, a blank line and a 0.0% rate. The rate label
// is followed by a full-width space.
TEST(PayoutSummary, NoHits)
{
    SimulationTotals t;
    t.rows = 50, t.onSale = 50, t.racesRead = 52;
    const Lines noHit{"馬単    ３人気", "", "的中率　           0.0%"};
    EXPECT_EQ(popularitySummary(kExacta, 3, t, nullptr), noHit);
    Martingale m;
    m.step("5.0", false, 0);
    EXPECT_EQ(popularitySummary(kExacta, 3, t, &m), noHit); // no doubling lines without a hit
    // Win without a horse placed in the first three: the same form.
    t.positions[0] = 10, t.positions[4] = 40;
    // Positions only in slot 0 and slot 4 put no horse in the first three. Win then shows the same
    // short no-hit form as the other bet types.
    EXPECT_EQ(popularitySummary(kWin, 3, t, nullptr), (Lines{"単勝    ３人気", "", "的中率　           0.0%"}));
}

// Win rates use rows (120) as the denominator, not onSale (118). 単勝率 is 40/120 = 33.3%, and 連対率 is
// (40+25)/120 = 54.2%. 複勝率 is (40+25+15)/120 = 66.7%. positions[0] is shown apart on the 異常 line.
// The table lists every place up to 18, zeros included.
TEST(PayoutSummary, WinWithPlaceCounts)
{
    SimulationTotals t;
    t.rows = 120, t.racesRead = 120, t.onSale = 118, t.payout = 9870;
    t.positions[0] = 2, t.positions[1] = 40, t.positions[2] = 25, t.positions[3] = 15, t.positions[4] = 10;
    t.positions[10] = 8, t.positions[18] = 20;
    const Lines lines = popularitySummary(kWin, 1, t, nullptr);
    const Lines expected{
        "単勝    １人気",
        "単勝率　 33.3%  40 / 120",
        "連対率　 54.2%  65 / 120",
        "複勝率　 66.7%  80 / 120",
        "",
        "着順 : 回数 / 総数",
        "   1 :   40 /  120",
        "   2 :   25 /  120",
        "   3 :   15 /  120",
        "   4 :   10 /  120",
        "   5 :    0 /  120",
        "   6 :    0 /  120",
        "   7 :    0 /  120",
        "   8 :    0 /  120",
        "   9 :    0 /  120",
        "  10 :    8 /  120",
        "  11 :    0 /  120",
        "  12 :    0 /  120",
        "  13 :    0 /  120",
        "  14 :    0 /  120",
        "  15 :    0 /  120",
        "  16 :    0 /  120",
        "  17 :    0 /  120",
        "  18 :   20 /  120",
        "",
        "異常 :    2 /  120",
        "",
        "購入額       12000 円",
        "払戻額        9870 円",
        "利益額       -2130 円",
    };
    // The stake is 120 × 100 = 12000 yen, so the profit is 9870 − 12000 = −2130. The minus sign is
    // kept in the right-aligned column.
    EXPECT_EQ(lines, expected);
}

// A place summary always ends with a blank line and then kPlaceOddsNote. This holds even for
// all-zero totals, and a win summary never ends that way.
TEST(PayoutSummary, PlaceNamesTheOddsItUsed)
{
    SimulationTotals t;
    t.rows = 3, t.racesRead = 1, t.onSale = 1, t.payout = 120, t.positions[3] = 3;
    const Lines lines = popularitySummary(kPlace, 2, t, nullptr);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "複勝    ２人気");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), kPlaceOddsNote);
    EXPECT_EQ(popularitySummary(kPlace, 2, SimulationTotals{}, nullptr).back(), kPlaceOddsNote);
    EXPECT_NE(popularitySummary(kWin, 2, t, nullptr).back(), kPlaceOddsNote);
}

// The first list {1,2} is paired with the second list {2,5}. The empty third list is ignored for a
// two-horse bet. Pairs come out as 1-2, 1-5 and 2-5, and 2-2 is dropped.
TEST(PayoutSummary, CombinationWithAndWithoutHits)
{
    const RankLists ranks{std::vector<int>{1, 2}, std::vector<int>{2, 5}, std::vector<int>{}};
    SimulationTotals t;
    t.rows = 400, t.hits = 7, t.onSale = 200, t.racesRead = 205, t.payout = 25000;
    // 7 hits over 200 on sale gives 3.5%. 400 rows × 100 = 40000 yen staked against 25000 paid
    // back.
    EXPECT_EQ(combinationSummary(kQuinella, ranks, t, nullptr), (Lines{
                                                                    "馬連    ",
                                                                    "01-02人気",
                                                                    "01-05人気",
                                                                    "02-05人気", // 02-02 is no combination
                                                                    "",
                                                                    "的中率           3.5%",
                                                                    "発生数           7 回",
                                                                    "合計数         200 回",
                                                                    "",
                                                                    "購入額       40000 円",
                                                                    "払戻額       25000 円",
                                                                    "利益額      -15000 円",
                                                                }));
    // With the hits cleared, the header and combination lines stay. After them comes only the 0.0%
    // short form.
    t.hits = 0, t.payout = 0;
    EXPECT_EQ(combinationSummary(kQuinella, ranks, t, nullptr),
              (Lines{"馬連    ", "01-02人気", "01-05人気", "02-05人気", "", "的中率           0.0%"}));
}

TEST(PayoutSummary, RankCombinationsOfTrioAndTrifecta)
{
    // A pick takes one rank from each list, with all three ranks different. That leaves 1-2-3,
    // 1-2-4, 1-3-4, 2-1-3, 2-1-4 and 2-3-4.
    const RankLists ranks{std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}, std::vector<int>{3, 4}};
    // Trio is unordered, so 2-1-3 and 2-1-4 fold into 1-2-3 and 1-2-4. Four lines remain, in
    // ascending order.
    EXPECT_EQ(rankCombinationLines(kTrio, ranks),
              (Lines{"01-02-03人気", "01-02-04人気", "01-03-04人気", "02-03-04人気"}));
    EXPECT_EQ(rankCombinationLines(kTrifecta, ranks),
              (Lines{"01-02-03人気", "01-02-04人気", "01-03-04人気", "02-01-03人気", "02-01-04人気", "02-03-04人気"}));
}

// Results round to one decimal with halves going up. So 1/16 = 6.25% gives 6.3%, and 1/2000 =
// 0.05% gives 0.1%. 1/2001 falls just below the half and gives 0.0%. A zero total gives 0.0%
// rather than dividing by zero.
TEST(PayoutSummary, PercentRoundsTheHalfUp)
{
    struct Case {
        long long count, total;
        const char* text;
    } cases[] = {{0, 5, "0.0%"},   {1, 3, "33.3%"}, {2, 3, "66.7%"},   {1, 8, "12.5%"},  {1, 16, "6.3%"},
                 {5, 5, "100.0%"}, {3, 0, "0.0%"},  {1, 2000, "0.1%"}, {1, 2001, "0.0%"}};
    for (const Case& c : cases)
        EXPECT_EQ(percentText(c.count, c.total), c.text) << c.count << "/" << c.total;
}

} // namespace
} // namespace hoofline
