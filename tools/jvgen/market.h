#pragma once
// The betting market of one race: odds and popularity of every combination of every bet type,
// derived from the runners' win probabilities by the Harville model and the pool's return
// rate. The odds records, the payouts and the vote counts all come from here, so they agree.
//
// Storage orders (entry index 0-based) are those of the odds records: win and place by horse
// number 1..28; bracket pairs a <= b (1-1, 1-2 .. 8-8); unordered pairs i < j (1-2 .. 17-18);
// ordered pairs (1-2 .. 1-18, 2-1, 2-3 ..); ascending triples (1-2-3 .. 16-17-18); ordered
// triples (1-2-3, 1-2-4 .. 18-17-16).
#include <array>
#include <cstdint>
#include <vector>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Sizes of the pools: horse numbers 1..18 and brackets 1..8 take part in the combinations.
constexpr int kPoolHorses = 18;
constexpr int kBrackets = 8;
constexpr int kHorseNumberSlots = 28;                                      // win, place: room for 28 horse numbers
constexpr int kBracketPairCount = kBrackets * (kBrackets + 1) / 2;         // bracket quinella
constexpr int kPairCount = kPoolHorses * (kPoolHorses - 1) / 2;            // quinella, wide
constexpr int kOrderedPairCount = kPoolHorses * (kPoolHorses - 1);         // exacta
constexpr int kTripleCount = kPairCount * (kPoolHorses - 2) / 3;           // trio
constexpr int kOrderedTripleCount = kOrderedPairCount * (kPoolHorses - 2); // trifecta
static_assert(kBracketPairCount == 36 && kPairCount == 153 && kOrderedPairCount == 306 && kTripleCount == 816 &&
              kOrderedTripleCount == 4896);

// Odds value kinds in the tables below.
constexpr long kNoOdds = 0;     // combination that does not exist (written as blanks)
constexpr long kCancelled = -1; // a runner of it was scratched before the sale ("-" filled)

struct MarketEntry {
    long odds = kNoOdds; // odds × 10
    long oddsHigh = 0;   // place and wide: the upper end of the range (× 10)
    int popularity = 0;  // 1.. among the entries with odds, 0 otherwise
    double probability = 0;
};

struct RaceMarket {
    int registered = 0;
    bool bracketSold = false;
    bool placeSold = true;
    int placeCount = 3; // places paid: 3, or 2 with 7 or fewer starters
    std::array<MarketEntry, kHorseNumberSlots> win{};
    std::array<MarketEntry, kHorseNumberSlots> place{};
    std::array<MarketEntry, kBracketPairCount> bracket{};
    std::vector<MarketEntry> quinella;          // kPairCount entries
    std::vector<MarketEntry> wide;              // kPairCount
    std::vector<MarketEntry> exacta;            // kOrderedPairCount
    std::vector<MarketEntry> trio;              // kTripleCount
    std::vector<MarketEntry> trifecta;          // kOrderedTripleCount
    std::array<long, BetTypeCount> poolVotes{}; // total votes (100-yen tickets) per bet type slot
};

// Entry indexes (0-based) of the storage orders; horse numbers 1..18, brackets 1..8.
int bracketIndex(int a, int b);
int pairIndex(int i, int j);          // unordered, i != j
int orderedPairIndex(int i, int j);   // i first, j second
int tripleIndex(int i, int j, int k); // unordered, all different
int orderedTripleIndex(int i, int j, int k);
// Inverse: the combination of an entry index.
std::array<int, 2> bracketOf(int index);
std::array<int, 2> pairOf(int index);
std::array<int, 2> orderedPairOf(int index);
std::array<int, 3> tripleOf(int index);
std::array<int, 3> orderedTripleOf(int index);

// The bracket of horse number `umaban` among `registered` runners.
int bracketOfHorse(int umaban, int registered);

// Return rates of the pools.
constexpr double kReturnWin = 0.80, kReturnBracket = 0.775, kReturnPair = 0.775, kReturnExacta = 0.75,
                 kReturnTrio = 0.75, kReturnTrifecta = 0.725;

RaceMarket computeMarket(const Race& race);

// Odds (× 10) for a probability under a return rate, floored to a tenth, at least 1.0, at most cap.
long oddsFor(double probability, double returnRate, long cap);

} // namespace hoofline::jvgen
