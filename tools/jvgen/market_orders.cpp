/*
 * Builds every combination storage order once by walking the combinations in the order of the odds
 * records, and stores each position both ways: index by combination in the 2-D arrays and flat
 * triple vectors, combination by index in the lists. marketOrders holds one function-local static
 * instance, built on the first call, and every free lookup function below reads it. bracketOfHorse
 * spreads horse numbers over the eight brackets by the count of registered runners.
 */
#include "jvgen/market_orders.h"

namespace hoofline::jvgen {

// Each index is the size of its list just before the push, so indexes run from 0 in enumeration
// order and the list entry at an index is exactly its combination.
MarketOrders::MarketOrders()
{
    for (int a = 1; a <= kBrackets; ++a)
        for (int b = a; b <= kBrackets; ++b) {
            // Both orders of a bracket pair get the same index, and a == b is allowed, which gives
            // the 36 entries 1-1 .. 8-8.
            bracket[a][b] = bracket[b][a] = static_cast<int>(bracketList.size());
            bracketList.push_back({a, b});
        }
    for (int i = 1; i <= kPoolHorses; ++i)
        for (int j = i + 1; j <= kPoolHorses; ++j) {
            // Only i < j is enumerated; pair[i][i] keeps its value-initialised 0, which is also
            // the index of 1-2, so callers must pass different numbers.
            pair[i][j] = pair[j][i] = static_cast<int>(pairList.size());
            pairList.push_back({i, j});
        }
    // First horse major, second skipping the first: 1-2 is 0, 1-18 is 16, 2-1 is 17.
    for (int i = 1; i <= kPoolHorses; ++i)
        for (int j = 1; j <= kPoolHorses; ++j)
            if (j != i) {
                orderedPair[i][j] = static_cast<int>(orderedPairList.size());
                orderedPairList.push_back({i, j});
            }
    for (int i = 1; i <= kPoolHorses; ++i)
        for (int j = i + 1; j <= kPoolHorses; ++j)
            for (int k = j + 1; k <= kPoolHorses; ++k) {
                int index = static_cast<int>(tripleList.size());
                // All six permutations of an ascending triple store the same index, so tripleIndex
                // accepts the horses in any order; slots with a repeated number keep -1.
                for (auto [x, y, z] : {std::array{i, j, k}, std::array{i, k, j}, std::array{j, i, k},
                                       std::array{j, k, i}, std::array{k, i, j}, std::array{k, j, i}})
                    triple[tripleSlot(x, y, z)] = index;
                tripleList.push_back({i, j, k});
            }
    // Every ordered triple of distinct numbers, first horse major; slots with a repeated number
    // keep -1 here too.
    for (int i = 1; i <= kPoolHorses; ++i)
        for (int j = 1; j <= kPoolHorses; ++j)
            for (int k = 1; k <= kPoolHorses; ++k)
                if (i != j && j != k && i != k) {
                    orderedTriple[tripleSlot(i, j, k)] = static_cast<int>(orderedTripleList.size());
                    orderedTripleList.push_back({i, j, k});
                }
}

const MarketOrders& marketOrders()
{
    // Built on first use; the language runs the initialisation of a function-local static only
    // once, even with several threads.
    static const MarketOrders o;
    return o;
}

// No range checks here: numbers outside 1..8 or 1..18, or indexes past the list sizes, read
// outside the tables.
int bracketIndex(int a, int b) { return marketOrders().bracket[a][b]; }
int pairIndex(int i, int j) { return marketOrders().pair[i][j]; }
int orderedPairIndex(int i, int j) { return marketOrders().orderedPair[i][j]; }
int tripleIndex(int i, int j, int k) { return marketOrders().triple[MarketOrders::tripleSlot(i, j, k)]; }
int orderedTripleIndex(int i, int j, int k) { return marketOrders().orderedTriple[MarketOrders::tripleSlot(i, j, k)]; }
std::array<int, 2> bracketOf(int index) { return marketOrders().bracketList[index]; }
std::array<int, 2> pairOf(int index) { return marketOrders().pairList[index]; }
std::array<int, 2> orderedPairOf(int index) { return marketOrders().orderedPairList[index]; }
std::array<int, 3> tripleOf(int index) { return marketOrders().tripleList[index]; }
std::array<int, 3> orderedTripleOf(int index) { return marketOrders().orderedTripleList[index]; }

int bracketOfHorse(int umaban, int registered)
{
    // With 8 or fewer runners each horse has a bracket of its own, numbered like the horse.
    if (registered <= kBrackets)
        return umaban;
    int perBracket = registered / kBrackets;
    int extra = registered % kBrackets;
    // The last `extra` brackets take one horse more than the others.
    int smallBrackets = kBrackets - extra;
    // Example with 10 runners: perBracket 1, extra 2, smallBrackets 6; horses 1..6 get brackets
    // 1..6, horse 7 gives 6 + (7 - 6 - 1) / 2 + 1 = 7, horse 8 also 7, horses 9 and 10 get 8.
    if (umaban <= smallBrackets * perBracket)
        return (umaban - 1) / perBracket + 1;
    return smallBrackets + (umaban - smallBrackets * perBracket - 1) / (perBracket + 1) + 1;
}

} // namespace hoofline::jvgen
