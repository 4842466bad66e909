// Combination indexes checked against the stored order, enumerated independently.
#include <algorithm>

#include <gtest/gtest.h>

#include "records/odds_index.h"
#include "support/odds_test_fixture.h"

namespace hoofline {
namespace {

using testing::Combo;

// Numbers each entry of the fixture's stored order from 1 and requires the index function to
// return that number. For unordered bets, every ordering of the same numbers must also return it.
TEST(OddsIndex, EveryCombinationFindsItsStoredPosition)
{
    // Each case pairs an order built independently of the code under test with the index function
    // it must agree with.
    struct Case {
        const char* name;
        std::vector<Combo> order;
        int (*index)(const Combo&);
        bool unordered; // any permutation of the numbers names the same entry
    };
    const Case cases[] = {
        {"bracket pairs", testing::bracketPairs(), [](const Combo& c) { return bracketPairIndex(c[0], c[1]); }, true},
        {"quinella", testing::unorderedPairs(), [](const Combo& c) { return quinellaIndex(c[0], c[1]); }, true},
        {"exacta", testing::orderedPairs(), [](const Combo& c) { return exactaIndex(c[0], c[1]); }, false},
        {"trio", testing::unorderedTriples(), [](const Combo& c) { return trioIndex(c[0], c[1], c[2]); }, true},
        {"trifecta", testing::orderedTriples(), [](const Combo& c) { return trifectaIndex(c[0], c[1], c[2]); }, false},
    };
    for (const auto& c : cases) {
        // k is the 1-based position in the stored order, the number the index must give.
        int k = 0;
        for (const Combo& combo : c.order) {
            ++k;
            ASSERT_EQ(c.index(combo), k) << c.name << " " << combo[0] << "-" << combo[1] << "-" << combo[2];
            if (!c.unordered)
                continue;
            // Pair combos carry 0 in the third slot, so only the first two numbers are permuted.
            // For example, {2, 5, 0} tries 2-5 and 5-2 and never moves the 0.
            const int n = combo[2] == 0 ? 2 : 3;
            Combo p = combo;
            // next_permutation visits every ordering only when it starts from the sorted one. For
            // example, {7, 3, 12} sorts to 3-7-12 and then yields all six orders.
            std::sort(p.begin(), p.begin() + n);
            do
                ASSERT_EQ(c.index(p), k) << c.name << " permuted " << p[0] << "-" << p[1] << "-" << p[2];
            while (std::next_permutation(p.begin(), p.begin() + n));
        }
    }
    // These sizes follow from the counts. 8 brackets with repeats allowed give 8·9/2 = 36 pairs.
    // 18 horses give C(18,3) = 816 trios and 18·17·16 = 4896 trifectas.
    EXPECT_EQ(testing::bracketPairs().size(), 36u);
    EXPECT_EQ(testing::unorderedTriples().size(), 816u);
    EXPECT_EQ(testing::orderedTriples().size(), 4896u);
}

TEST(OddsIndex, NumbersThatNameNoEntry)
{
    // Ordered bets tell the orders apart; a horse named twice, or outside 1..18, is no entry.
    EXPECT_NE(exactaIndex(3, 1), exactaIndex(1, 3));
    EXPECT_EQ(quinellaIndex(3, 1), quinellaIndex(1, 3));
    EXPECT_EQ(trioIndex(7, 3, 12), trioIndex(3, 7, 12));
    // Every entry must give 0. Each names a bracket above 8, a horse outside 1..18 (0, 19 or -1),
    // or the same number twice.
    const int none[] = {
        bracketPairIndex(9, 1), bracketPairIndex(1, 9), bracketPairIndex(0, 3), quinellaIndex(4, 4),
        quinellaIndex(0, 2),    quinellaIndex(1, 19),   exactaIndex(5, 5),      exactaIndex(19, 1),
        exactaIndex(-1, 2),     trioIndex(1, 1, 2),     trioIndex(1, 2, 2),     trioIndex(3, 2, 3),
        trioIndex(1, 2, 19),    trifectaIndex(1, 2, 2), trifectaIndex(2, 2, 1), trifectaIndex(3, 1, 3),
        trifectaIndex(0, 1, 2),
    };
    for (size_t i = 0; i < std::size(none); ++i)
        EXPECT_EQ(none[i], 0) << "case " << i;
}

TEST(OddsIndex, TrioKeyIsTheSortedNumbers)
{
    // The numbers come out sorted, each padded to two digits. For example, 7, 3, 12 becomes 03 07
    // 12.
    EXPECT_EQ(trioKey(7, 3, 12), "030712");
    EXPECT_EQ(trioKey(18, 1, 10), "011018");
    EXPECT_EQ(trioKey(1, 2, 3), "010203");
}

} // namespace
} // namespace hoofline
