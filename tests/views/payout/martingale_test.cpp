// The doubling stake step by step.
#include <gtest/gtest.h>

#include "views/payout/martingale.h"

namespace hoofline {
namespace {

// Checks Martingale, the doubling stake. Each step takes the odds text, whether the bet hit and
// its payout per 100-yen unit, and returns the purchase, payout and profit cells. After a loss the
// units placed double; after a hit stake() reads zero and the next bet is one unit again. play
// feeds the bets in order and checks the cells and stake() after each one; the tests then read the
// running totals.
struct Bet {
    const char* odds;
    bool hit;
    long long payout;
    const char* purchase; // expected cells
    const char* paid;
    const char* profit;
    long long stakeAfter;
};

void play(Martingale& m, std::initializer_list<Bet> bets)
{
    int n = 0;
    for (const Bet& b : bets) {
        // SCOPED_TRACE labels a failure with the bet's 1-based position and its odds.
        SCOPED_TRACE("bet " + std::to_string(++n) + " at " + b.odds);
        const DoublingCells cells = m.step(b.odds, b.hit, b.payout);
        EXPECT_EQ(cells.purchase, b.purchase);
        EXPECT_EQ(cells.payout, b.paid);
        EXPECT_EQ(cells.profit, b.profit);
        EXPECT_EQ(m.stake(), b.stakeAfter);
    }
}

TEST(Martingale, ThreeLossesThenAHitAtEightUnits)
{
    Martingale m;
    play(m, {
                {"  5.0", false, 0, "100", "", "", 1},
                {"  5.0", false, 0, "200", "", "", 2},
                {"  5.0", false, 0, "400", "", "", 4},
                {"  5.0", true, 350, "800", "2800", "2000", 0},
                {"  5.0", false, 0, "100", "", "", 1}, // the next stake is one unit again
            });
    // Units bought are 1 + 2 + 4 + 8 + 1 = 16, that is 1600 yen; a payout of 350 × 8 = 2800 leaves
    // 1200 profit.
    EXPECT_EQ(m.stakeBought(), 16);
    EXPECT_EQ(m.stakePayout(), 2800);
    EXPECT_EQ(m.purchaseYen(), 1600);
    EXPECT_EQ(m.profitYen(), 1200);
}

TEST(Martingale, OddsBelowTwoBlankOrCancelledPlaceNoBet)
{
    Martingale m;
    play(m, {
                {"  3.0", false, 0, "100", "", "", 1},
                {"  1.9", true, 190, "-", "", "", 1}, // no bet: a hit does not count, the stake stays
                {"     ", false, 0, "-", "", "", 1},
                {" ﾄﾘｹｼ", false, 0, "-", "", "", 1},
                {"", false, 0, "-", "", "", 1},
                {"  2.0", true, 200, "200", "400", "200", 0},
            });
    // Only the 3.0 and 2.0 bets were placed, 1 + 2 = 3 units; the 1.9 hit adds nothing to the
    // payout.
    EXPECT_EQ(m.stakeBought(), 3);
    EXPECT_EQ(m.stakePayout(), 400);
}

TEST(Martingale, StakeAboveTheLimitStartsAgain)
{
    Martingale m;
    long long stake = 0;
    for (int i = 0; i < 20; ++i)
        m.step("10.0", false, 0), stake = m.stake();
    // Twenty straight losses double the stake nineteen times from one unit.
    EXPECT_EQ(stake, 524288); // 2^19 units, below the limit
    const DoublingCells cells = m.step("10.0", false, 0);
    // 2^20 units are 1048576, at 100 yen each 104857600 yen.
    EXPECT_EQ(cells.purchase, "104857600"); // 2^20 units placed ...
    EXPECT_EQ(m.stake(), 0);                // ... and, above 1000000, dropped
    // Starting again means the next bet is one unit.
    EXPECT_EQ(m.step("10.0", false, 0).purchase, "100");
}

} // namespace
} // namespace hoofline
