// The odds records keep their combinations in fixed storage orders; the market's entry indexes
// must be those orders (written out here as the readers compute them), and a horse's bracket
// must follow the bracket rule.
#include <gtest/gtest.h>

#include "jvgen/market.h"

namespace hoofline::jvgen {
namespace {

TEST(MarketOrder, EntryIndexesAreTheStorageOrders)
{
    for (int i = 1; i <= 18; ++i)
        for (int j = 1; j <= 18; ++j) {
            if (i == j)
                continue;
            int m = std::min(i, j);
            // unordered pairs 1-2 .. 17-18
            ASSERT_EQ(pairIndex(i, j) + 1, m * 17 - m * (m - 1) / 2 - (18 - m) + std::abs(i - j)) << i << "-" << j;
            // ordered pairs: 1-2 .. 1-18, 2-1, 2-3 ..
            ASSERT_EQ(orderedPairIndex(i, j) + 1, j < i ? i * 17 + j - 17 : i * 17 + j - 18) << i << ">" << j;
            for (int l = 1; l <= 18; ++l) {
                if (l == i || l == j)
                    continue;
                int j2 = j > i ? j - 1 : j, l2 = l > i ? l - 1 : l;
                ASSERT_EQ(orderedTripleIndex(i, j, l) + 1, (i - 1) * 272 + j2 * 16 + l2 - (l2 < j2 ? 16 : 17));
            }
        }
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) {
            int m = std::min(a, b);
            ASSERT_EQ(bracketIndex(a, b) + 1, m * 8 - m * (m - 1) / 2 - (8 - m) + std::abs(a - b));
        }
    // ascending triples in lexicographic order, any order of the horses given
    EXPECT_EQ(tripleIndex(1, 2, 3), 0);
    EXPECT_EQ(tripleIndex(12, 3, 7), tripleIndex(3, 7, 12));
    EXPECT_EQ(tripleIndex(16, 17, 18), 815);
    EXPECT_EQ(tripleOf(tripleIndex(3, 7, 12)), (std::array<int, 3>{3, 7, 12}));
    EXPECT_EQ(orderedTripleIndex(18, 17, 16), 4895);
}

TEST(MarketOrder, BracketsFollowTheRule)
{
    struct Case {
        int runners;
        std::vector<int> brackets;
    };
    const Case cases[] = {
        {8, {1, 2, 3, 4, 5, 6, 7, 8}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
        {10, {1, 2, 3, 4, 5, 6, 7, 7, 8, 8}},
        {16, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
        {18, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}},
    };
    for (const Case& c : cases)
        for (int h = 1; h <= c.runners; ++h)
            EXPECT_EQ(bracketOfHorse(h, c.runners), c.brackets[static_cast<size_t>(h - 1)]) << h << " of " << c.runners;
}

Race raceOf(std::vector<double> shares, int scratched = 0)
{
    Race r;
    r.registered = static_cast<int>(shares.size());
    for (size_t i = 0; i < shares.size(); ++i) {
        Runner ru;
        ru.umaban = static_cast<int>(i) + 1;
        ru.winProbability = shares[i];
        ru.ijo = ru.umaban == scratched ? 1 : 0;
        r.runners.push_back(ru);
    }
    return r;
}

TEST(Market, OddsFallWithTheShareAndCancelScratchedRunners)
{
    RaceMarket m = computeMarket(raceOf({0.4, 0.3, 0.2, 0.05, 0.05, 0.0, 0.0, 0.0, 0.0}, 9));
    // win: return 80 % of the pool, floored to tenths
    EXPECT_EQ(m.win[0].odds, 20);
    EXPECT_EQ(m.win[0].popularity, 1);
    EXPECT_EQ(m.win[1].popularity, 2);
    EXPECT_EQ(m.win[8].odds, kCancelled);
    EXPECT_EQ(m.win[8].popularity, 0);
    EXPECT_EQ(m.win[9].odds, kNoOdds);
    EXPECT_EQ(m.quinella[static_cast<size_t>(pairIndex(1, 9))].odds, kCancelled);
    EXPECT_LT(m.quinella[static_cast<size_t>(pairIndex(1, 2))].odds,
              m.quinella[static_cast<size_t>(pairIndex(4, 5))].odds);
    EXPECT_LT(m.exacta[static_cast<size_t>(orderedPairIndex(1, 2))].odds,
              m.exacta[static_cast<size_t>(orderedPairIndex(2, 1))].odds);
    EXPECT_TRUE(m.bracketSold);
    // place odds are a range that holds the win odds' order
    EXPECT_LE(m.place[0].odds, m.place[0].oddsHigh);
    EXPECT_LE(m.place[0].odds, m.place[3].odds);
    EXPECT_FALSE(computeMarket(raceOf({0.5, 0.3, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1})).bracketSold);
}

TEST(Market, OddsStayInsideTheirFields)
{
    EXPECT_EQ(oddsFor(0.9, kReturnWin, 9999), 10);    // never below 1.0
    EXPECT_EQ(oddsFor(1e-9, kReturnWin, 9999), 9999); // capped at 999.9
    EXPECT_EQ(oddsFor(0.0, kReturnTrifecta, 9999999), 9999999);
}

} // namespace
} // namespace hoofline::jvgen
