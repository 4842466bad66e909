/*
 * Prices every betting pool of one race from its runners' win probabilities. fieldOf normalises
 * the live runners' probabilities into win-pool shares and marks absent and scratched numbers.
 * harvilleChances turns those shares into the chance of each ordered pair and triple, and sums
 * them into top-two, top-three, wide and trio chances. The pricing steps turn chances into odds (×
 * 10) at each pool's return rate and cap, or into the kNoOdds and kCancelled markers. Finally
 * every pool is ranked by odds and pool sizes are set from the race's grade and number.
 */
#include "jvgen/market.h"

#include <algorithm>
#include <cmath>

#include "jvgen/market_orders.h"

namespace hoofline::jvgen {

namespace {

// The largest odds (× 10) that each pool's odds field holds.
constexpr long kWinOddsCap = 9999;      // win, place
constexpr long kBracketOddsCap = 99999; // bracket quinella, wide
constexpr long kPairOddsCap = 999999;   // quinella, exacta, trio
constexpr long kTrifectaOddsCap = 9999999;
// Place and wide odds are a range: the low end pays less, the high end more than the fair return.
constexpr double kRangeLow = 0.8, kRangeHigh = 1.3;

using ByNumber = std::array<double, kNumberSlots>;

// The runners as the market sees them, by horse number.
struct Field {
    ByNumber share{}; // share of the win pool, summing to 1 over the live runners
    std::array<bool, kNumberSlots> present{}, cancelled{};
    int active = 0; // runners not scratched

    // kNoOdds when a horse of the combination is not in the race, kCancelled when one is
    // scratched, else 1: the combination is priced.
    template <typename Horses>
    long status(const Horses& horses) const
    {
        // Absence is checked before scratching, so a combination with both an absent and a
        // scratched horse gets kNoOdds.
        for (int h : horses)
            if (!present[h])
                return kNoOdds;
        for (int h : horses)
            if (cancelled[h])
                return kCancelled;
        return 1L;
    }
};

Field fieldOf(const Race& race)
{
    Field f;
    double total = 0;
    for (const Runner& r : race.runners) {
        // Numbers outside 1..kPoolHorses are neither present nor priced.
        if (r.umaban < 1 || r.umaban > kPoolHorses)
            continue;
        f.present[r.umaban] = true;
        // A runner with ijo 1 is present but cancelled: it gets no share and is not counted as
        // active.
        if (r.ijo == 1) {
            f.cancelled[r.umaban] = true;
            continue;
        }
        // The floor keeps a live runner with zero probability in the market with a tiny share.
        f.share[r.umaban] = std::max(r.winProbability, 1e-6);
        total += f.share[r.umaban];
        ++f.active;
    }
    // Total is zero only when no runner is live; the shares then stay 0 and nothing is priced from
    // them.
    if (total > 0)
        for (double& x : f.share)
            x /= total;
    return f;
}

// The chance of every finishing combination by the Harville model. Ordered pairs and triples
// come first: every other pool sums them.
struct Chances {
    std::vector<double> exacta = std::vector<double>(kOrderedPairCount, 0.0);
    std::vector<double> trifecta = std::vector<double>(kOrderedTripleCount, 0.0);
    std::vector<double> wide = std::vector<double>(kPairCount, 0.0);
    std::vector<double> trio = std::vector<double>(kTripleCount, 0.0);
    ByNumber top2{}, top3{}; // chance of each horse to finish in the first two, three
};

Chances harvilleChances(const ByNumber& p)
{
    const MarketOrders& o = marketOrders();
    Chances c;
    for (int k = 0; k < kOrderedPairCount; ++k) {
        auto [i, j] = o.orderedPairList[k];
        if (p[i] > 0 && p[j] > 0)
            c.exacta[k] = p[i] * p[j] / (1 - p[i]);
    }
    for (int k = 0; k < kOrderedTripleCount; ++k) {
        auto [i, j, l] = o.orderedTripleList[k];
        if (p[i] > 0 && p[j] > 0 && p[l] > 0) {
            double rest = 1 - p[i] - p[j];
            // The third place takes l's share of the remaining probability; the guard avoids
            // dividing by nearly zero. Continuing with p_l 0.2: rest is 0.2, so q = 0.3 × 1 = 0.3.
            double q = p[i] * p[j] / (1 - p[i]) * (rest > 1e-12 ? p[l] / rest : 0);
            c.trifecta[k] = q;
            // Each ordered triple adds its chance to the top-three chance of all three horses, to
            // the three unordered pairs inside it (both in the first three, which is the wide
            // chance) and to its unordered triple.
            c.top3[i] += q;
            c.top3[j] += q;
            c.top3[l] += q;
            c.wide[o.pair[i][j]] += q;
            c.wide[o.pair[i][l]] += q;
            c.wide[o.pair[j][l]] += q;
            c.trio[o.triple[MarketOrders::tripleSlot(i, j, l)]] += q;
        }
    }
    for (int k = 0; k < kOrderedPairCount; ++k) {
        auto [i, j] = o.orderedPairList[k];
        // Both horses of an ordered pair finish in the first two, so each gets the pair's chance.
        c.top2[i] += c.exacta[k];
        c.top2[j] += c.exacta[k];
    }
    return c;
}

// Either order of a pair of horses.
double eitherOrder(const Chances& c, int i, int j)
{
    const MarketOrders& o = marketOrders();
    return c.exacta[o.orderedPair[i][j]] + c.exacta[o.orderedPair[j][i]];
}

void priceWinAndPlace(RaceMarket& m, const Field& f, const Chances& c)
{
    for (int h = 1; h <= kPoolHorses; ++h) {
        long s = f.status(std::array{h});
        MarketEntry& w = m.win[h - 1];
        MarketEntry& pl = m.place[h - 1];
        if (s != 1) {
            // The marker goes into both pools, so absent or scratched numbers show the same status
            // in win and place.
            w.odds = pl.odds = s;
            continue;
        }
        w.probability = f.share[h];
        w.odds = oddsFor(f.share[h], kReturnWin, kWinOddsCap);
        if (m.placeSold) {
            // With 8 or more active runners place pays the first three, otherwise the first two.
            double q = m.placeCount == 3 ? c.top3[h] : c.top2[h];
            pl.probability = q;
            pl.odds = std::min<long>(oddsFor(q, kReturnWin * kRangeLow, kWinOddsCap), kWinOddsCap);
            pl.oddsHigh =
                std::max(pl.odds, std::min<long>(oddsFor(q, kReturnWin * kRangeHigh, kWinOddsCap), kWinOddsCap));
        }
    }
}

void priceBrackets(RaceMarket& m, const Race& race, const Field& f, const Chances& c)
{
    if (!m.bracketSold)
        return;
    const MarketOrders& o = marketOrders();
    for (int k = 0; k < kBracketPairCount; ++k) {
        auto [a, b] = o.bracketList[k];
        double q = 0;
        int horsesA = 0, horsesB = 0, liveA = 0, liveB = 0;
        // Horse-to-bracket assignment depends on the registered count, so this count runs over
        // registered numbers, scratched ones included.
        for (int h = 1; h <= race.registered && h <= kPoolHorses; ++h) {
            int bh = bracketOfHorse(h, race.registered);
            if (bh == a) {
                ++horsesA;
                liveA += f.cancelled[h] ? 0 : 1;
            }
            if (bh == b) {
                ++horsesB;
                liveB += f.cancelled[h] ? 0 : 1;
            }
        }
        MarketEntry& e = m.bracket[k];
        // A same-bracket combination needs two horses in that bracket; a mixed one needs at least
        // one horse in each bracket.
        if (a == b ? horsesA < 2 : (horsesA == 0 || horsesB == 0))
            continue; // no such combination
        if (a == b ? liveA < 2 : (liveA == 0 || liveB == 0)) {
            e.odds = kCancelled;
            continue;
        }
        // Sums both finishing orders of every pair that spans the two brackets; scratched horses
        // have share 0, so their pairs add nothing.
        for (int i = 1; i <= race.registered; ++i)
            for (int j = i + 1; j <= race.registered; ++j) {
                int bi = bracketOfHorse(i, race.registered), bj = bracketOfHorse(j, race.registered);
                if ((bi == a && bj == b) || (bi == b && bj == a))
                    q += eitherOrder(c, i, j);
            }
        e.probability = q;
        e.odds = oddsFor(q, kReturnBracket, kBracketOddsCap);
    }
}

void priceQuinellaAndWide(RaceMarket& m, const Field& f, const Chances& c)
{
    const MarketOrders& o = marketOrders();
    for (int k = 0; k < kPairCount; ++k) {
        auto [i, j] = o.pairList[k];
        long s = f.status(std::array{i, j});
        MarketEntry& qe = m.quinella[k];
        MarketEntry& we = m.wide[k];
        if (s != 1) {
            qe.odds = we.odds = s;
            continue;
        }
        qe.probability = eitherOrder(c, i, j);
        qe.odds = oddsFor(qe.probability, kReturnPair, kPairOddsCap);
        we.probability = c.wide[k];
        // Wide odds are capped at the bracket cap, not the pair cap used for quinella.
        we.odds = oddsFor(c.wide[k], kReturnPair * kRangeLow, kBracketOddsCap);
        we.oddsHigh = std::max(we.odds, oddsFor(c.wide[k], kReturnPair * kRangeHigh, kBracketOddsCap));
    }
}

// Pools of one odds per combination: the combination's chance at the pool's return rate.
template <typename Combos>
void priceEach(std::vector<MarketEntry>& entries, const Combos& combos, const std::vector<double>& chance,
               const Field& f, double returnRate, long cap)
{
    // Entries, combos and chance are parallel and share the index k; the probability is stored
    // even when the odds hold a marker.
    for (size_t k = 0; k < entries.size(); ++k) {
        long s = f.status(combos[k]);
        MarketEntry& e = entries[k];
        e.odds = s != 1 ? s : oddsFor(chance[k], returnRate, cap);
        e.probability = chance[k];
    }
}

void rank(std::vector<MarketEntry*>& entries)
{
    // Only entries with positive odds are ranked, and popularity 1 goes to the lowest odds; other
    // entries keep their popularity as it was.
    std::vector<MarketEntry*> valid;
    for (MarketEntry* e : entries)
        if (e->odds > 0)
            valid.push_back(e);
    // Equal odds keep the storage order: the entries lie in one array, so their addresses tell it.
    std::sort(valid.begin(), valid.end(), [](const MarketEntry* a, const MarketEntry* b) {
        return a->odds != b->odds ? a->odds < b->odds : a < b;
    });
    for (size_t r = 0; r < valid.size(); ++r)
        valid[r]->popularity = static_cast<int>(r + 1);
}

template <typename Container>
void rankAll(Container& c)
{
    std::vector<MarketEntry*> ptrs;
    ptrs.reserve(c.size());
    for (auto& e : c)
        ptrs.push_back(&e);
    rank(ptrs);
}

void rankEveryPool(RaceMarket& m)
{
    rankAll(m.win);
    rankAll(m.place);
    rankAll(m.bracket);
    rankAll(m.quinella);
    rankAll(m.wide);
    rankAll(m.exacta);
    rankAll(m.trio);
    rankAll(m.trifecta);
}

// Pool sizes grow with the race's standing; the graded races draw the most.
void sizePools(RaceMarket& m, const Race& race)
{
    // Grade A scales pools by 40, grades B and C by 12, special races by 4 and all others by 1.
    double scale = race.grade == 'A'                        ? 40.0
                   : race.grade == 'B' || race.grade == 'C' ? 12.0
                   : race.specialNo                         ? 4.0
                                                            : 1.0;
    const std::array<double, BetTypeCount> base{120000, 150000, 40000, 180000, 120000, 0, 140000, 250000, 600000};
    for (int t = 0; t < BetTypeCount; ++t)
        m.poolVotes[t] = static_cast<long>(base[t] * scale * (0.8 + 0.05 * (race.raceNo % 8)));
    // Pools that are not sold hold no votes.
    if (!m.bracketSold)
        m.poolVotes[BracketQuinella] = 0;
    if (!m.placeSold)
        m.poolVotes[Place] = 0;
}

} // namespace

long oddsFor(double probability, double returnRate, long cap)
{
    // A zero chance is priced at the cap instead of dividing by zero.
    if (probability <= 0)
        return cap;
    // Odds are in tenths and rounded down; for example rate 0.8 and probability 0.25 give
    // floor(32.0) = 32, that is 3.2. The small epsilon keeps exact products from falling a tenth
    // short.
    double tenths = std::floor(returnRate / probability * 10.0 + 1e-9);
    // No pool pays less than 1.0.
    if (tenths < 10)
        tenths = 10;
    if (tenths > static_cast<double>(cap))
        return cap;
    return static_cast<long>(tenths);
}

RaceMarket computeMarket(const Race& race)
{
    const MarketOrders& o = marketOrders();
    RaceMarket m;
    m.registered = race.registered;
    m.quinella.resize(kPairCount);
    m.wide.resize(kPairCount);
    m.exacta.resize(kOrderedPairCount);
    m.trio.resize(kTripleCount);
    m.trifecta.resize(kOrderedTripleCount);

    Field f = fieldOf(race);
    // Place is sold from 5 live runners upward; brackets depend on the registered count, so
    // scratches do not remove them.
    m.placeSold = f.active >= 5;
    m.placeCount = f.active >= 8 ? 3 : 2;
    m.bracketSold = race.registered >= 9;

    // Chances must exist before pricing, ranking needs every odds already set, and sizePools reads
    // the placeSold and bracketSold flags set above.
    Chances c = harvilleChances(f.share);
    priceWinAndPlace(m, f, c);
    priceBrackets(m, race, f, c);
    priceQuinellaAndWide(m, f, c);
    priceEach(m.exacta, o.orderedPairList, c.exacta, f, kReturnExacta, kPairOddsCap);
    priceEach(m.trio, o.tripleList, c.trio, f, kReturnTrio, kPairOddsCap);
    priceEach(m.trifecta, o.orderedTripleList, c.trifecta, f, kReturnTrifecta, kTrifectaOddsCap);
    rankEveryPool(m);
    sizePools(m, race);
    return m;
}

} // namespace hoofline::jvgen
