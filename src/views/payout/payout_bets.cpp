/*
 * Holds the fixed bet-type table and builds each type's popularity-rank list from it; an index
 * outside the table falls back to the caption entry at index 0.
 */
#include "views/payout/payout_bets.h"

#include <array>
#include <cstdio>

namespace hoofline {
namespace {

// Row 0 is the list caption with no payout entries; rows 1-8 follow BetIndex order.
constexpr std::array<BetType, kBetTypeCount + 1> kBetTypes{{
    {"式別", 18, 2, "ZO", 0, 1},
    {"単勝", 18, 2, "ZO", 3, 1},
    {"複勝", 18, 2, "ZO", 3, 1},
    {"枠連", 36, 2, "ZO", 3, 2},
    {"馬連", 153, 3, "UO", 3, 2},
    {"馬単", 306, 3, "SO", 6, 2},
    {"ワイド", 153, 3, "WO", 7, 2},
    {"３連複", 816, 3, "YO", 3, 3},
    {"３連単", 4896, 4, "QO", 6, 3},
}};

} // namespace

bool isBetIndex(int index) { return index >= 1 && index <= kBetTypeCount; }

const BetType& betType(int index) { return kBetTypes[index >= 0 && index <= kBetTypeCount ? index : 0]; }

std::vector<std::string> popularityItems(int betIndex)
{
    const BetType& type = betType(betIndex);
    std::vector<std::string> items{"指定人気"};
    items.reserve(static_cast<size_t>(type.ranks) + 1);
    char text[16];
    for (int n = 1; n <= type.ranks; ++n) {
        // %0*d takes its width from rankDigits, so trifecta rank 7 is written "0007".
        std::snprintf(text, sizeof text, "%0*d", type.rankDigits, n);
        items.push_back(std::string(text) + " 人気");
    }
    return items;
}

} // namespace hoofline
