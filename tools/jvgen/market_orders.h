#pragma once
// The storage orders of the combination pools as lookup tables, built once by plain
// enumeration: index by combination and combination by index. market.h gives the same lookups
// one at a time; the market's own loops read the tables directly.
#include <array>
#include <vector>

#include "jvgen/market.h"

namespace hoofline::jvgen {

// Horse numbers index the tables directly (0 unused).
constexpr int kNumberSlots = kPoolHorses + 1;

struct MarketOrders {
    std::array<std::array<int, kBrackets + 1>, kBrackets + 1> bracket{};
    std::array<std::array<int, kNumberSlots>, kNumberSlots> pair{};
    std::array<std::array<int, kNumberSlots>, kNumberSlots> orderedPair{};
    std::vector<int> triple = std::vector<int>(kNumberSlots * kNumberSlots * kNumberSlots, -1);
    std::vector<int> orderedTriple = std::vector<int>(kNumberSlots * kNumberSlots * kNumberSlots, -1);
    std::vector<std::array<int, 2>> bracketList, pairList, orderedPairList;
    std::vector<std::array<int, 3>> tripleList, orderedTripleList;

    MarketOrders();
    // Slot of three horse numbers in `triple` and `orderedTriple`.
    static int tripleSlot(int i, int j, int k) { return (i * kNumberSlots + j) * kNumberSlots + k; }
};

const MarketOrders& marketOrders();

} // namespace hoofline::jvgen
