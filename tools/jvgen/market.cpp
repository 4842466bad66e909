#include "jvgen/market.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hoofline::jvgen {

namespace {

// Lookup tables of the storage orders, built once by plain enumeration.
struct Orders {
    std::array<std::array<int, 9>, 9> bracket{};
    std::array<std::array<int, 19>, 19> pair{};
    std::array<std::array<int, 19>, 19> orderedPair{};
    std::vector<int> triple = std::vector<int>(19 * 19 * 19, -1);
    std::vector<int> orderedTriple = std::vector<int>(19 * 19 * 19, -1);
    std::vector<std::array<int, 2>> bracketList, pairList, orderedPairList;
    std::vector<std::array<int, 3>> tripleList, orderedTripleList;

    Orders()
    {
        for (int a = 1; a <= 8; ++a)
            for (int b = a; b <= 8; ++b) {
                bracket[a][b] = bracket[b][a] = static_cast<int>(bracketList.size());
                bracketList.push_back({a, b});
            }
        for (int i = 1; i <= 18; ++i)
            for (int j = i + 1; j <= 18; ++j) {
                pair[i][j] = pair[j][i] = static_cast<int>(pairList.size());
                pairList.push_back({i, j});
            }
        for (int i = 1; i <= 18; ++i)
            for (int j = 1; j <= 18; ++j)
                if (j != i) {
                    orderedPair[i][j] = static_cast<int>(orderedPairList.size());
                    orderedPairList.push_back({i, j});
                }
        for (int i = 1; i <= 18; ++i)
            for (int j = i + 1; j <= 18; ++j)
                for (int k = j + 1; k <= 18; ++k) {
                    int index = static_cast<int>(tripleList.size());
                    for (auto [x, y, z] : {std::array{i, j, k}, std::array{i, k, j}, std::array{j, i, k},
                                           std::array{j, k, i}, std::array{k, i, j}, std::array{k, j, i}})
                        triple[(x * 19 + y) * 19 + z] = index;
                    tripleList.push_back({i, j, k});
                }
        for (int i = 1; i <= 18; ++i)
            for (int j = 1; j <= 18; ++j)
                for (int k = 1; k <= 18; ++k)
                    if (i != j && j != k && i != k) {
                        orderedTriple[(i * 19 + j) * 19 + k] = static_cast<int>(orderedTripleList.size());
                        orderedTripleList.push_back({i, j, k});
                    }
    }
};

const Orders& orders()
{
    static const Orders o;
    return o;
}

void rank(std::vector<MarketEntry*>& entries)
{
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

} // namespace

int bracketIndex(int a, int b) { return orders().bracket[a][b]; }
int pairIndex(int i, int j) { return orders().pair[i][j]; }
int orderedPairIndex(int i, int j) { return orders().orderedPair[i][j]; }
int tripleIndex(int i, int j, int k) { return orders().triple[(i * 19 + j) * 19 + k]; }
int orderedTripleIndex(int i, int j, int k) { return orders().orderedTriple[(i * 19 + j) * 19 + k]; }
std::array<int, 2> bracketOf(int index) { return orders().bracketList[index]; }
std::array<int, 2> pairOf(int index) { return orders().pairList[index]; }
std::array<int, 2> orderedPairOf(int index) { return orders().orderedPairList[index]; }
std::array<int, 3> tripleOf(int index) { return orders().tripleList[index]; }
std::array<int, 3> orderedTripleOf(int index) { return orders().orderedTripleList[index]; }

int bracketOfHorse(int umaban, int registered)
{
    if (registered <= 8)
        return umaban;
    int perBracket = registered / 8;
    int extra = registered % 8;
    // The last `extra` brackets take one horse more than the others.
    int smallBrackets = 8 - extra;
    if (umaban <= smallBrackets * perBracket)
        return (umaban - 1) / perBracket + 1;
    return smallBrackets + (umaban - smallBrackets * perBracket - 1) / (perBracket + 1) + 1;
}

long oddsFor(double probability, double returnRate, long cap)
{
    if (probability <= 0)
        return cap;
    double tenths = std::floor(returnRate / probability * 10.0 + 1e-9);
    if (tenths < 10)
        tenths = 10;
    if (tenths > static_cast<double>(cap))
        return cap;
    return static_cast<long>(tenths);
}

RaceMarket computeMarket(const Race& race)
{
    const Orders& o = orders();
    RaceMarket m;
    m.registered = race.registered;
    m.quinella.resize(153);
    m.wide.resize(153);
    m.exacta.resize(306);
    m.trio.resize(816);
    m.trifecta.resize(4896);

    std::array<double, 19> p{};
    std::array<bool, 19> present{}, cancelled{};
    double total = 0;
    int active = 0;
    for (const Runner& r : race.runners) {
        if (r.umaban < 1 || r.umaban > 18)
            continue;
        present[r.umaban] = true;
        if (r.ijo == 1) {
            cancelled[r.umaban] = true;
            continue;
        }
        p[r.umaban] = std::max(r.winProbability, 1e-6);
        total += p[r.umaban];
        ++active;
    }
    if (total > 0)
        for (double& x : p)
            x /= total;
    m.placeSold = active >= 5;
    m.placeCount = active >= 8 ? 3 : 2;
    m.bracketSold = race.registered >= 9;

    auto status = [&](const auto& horses) {
        for (int h : horses)
            if (!present[h])
                return kNoOdds;
        for (int h : horses)
            if (cancelled[h])
                return kCancelled;
        return 1L;
    };

    // Ordered pairs and triples first: every other pool sums them.
    std::vector<double> exacta(306, 0.0), trifecta(4896, 0.0);
    for (int k = 0; k < 306; ++k) {
        auto [i, j] = o.orderedPairList[k];
        if (p[i] > 0 && p[j] > 0)
            exacta[k] = p[i] * p[j] / (1 - p[i]);
    }
    std::array<double, 19> top3{};
    std::vector<double> wide(153, 0.0), trio(816, 0.0);
    for (int k = 0; k < 4896; ++k) {
        auto [i, j, l] = o.orderedTripleList[k];
        if (p[i] > 0 && p[j] > 0 && p[l] > 0) {
            double rest = 1 - p[i] - p[j];
            double q = p[i] * p[j] / (1 - p[i]) * (rest > 1e-12 ? p[l] / rest : 0);
            trifecta[k] = q;
            top3[i] += q;
            top3[j] += q;
            top3[l] += q;
            wide[o.pair[i][j]] += q;
            wide[o.pair[i][l]] += q;
            wide[o.pair[j][l]] += q;
            trio[o.triple[(i * 19 + j) * 19 + l]] += q;
        }
    }
    std::array<double, 19> top2{};
    for (int k = 0; k < 306; ++k) {
        auto [i, j] = o.orderedPairList[k];
        top2[i] += exacta[k];
        top2[j] += exacta[k];
    }

    for (int h = 1; h <= 18; ++h) {
        long s = status(std::array{h});
        MarketEntry& w = m.win[h - 1];
        MarketEntry& pl = m.place[h - 1];
        if (s != 1) {
            w.odds = pl.odds = s;
            continue;
        }
        w.probability = p[h];
        w.odds = oddsFor(p[h], kReturnWin, 9999);
        if (m.placeSold) {
            double q = m.placeCount == 3 ? top3[h] : top2[h];
            pl.probability = q;
            pl.odds = std::min<long>(oddsFor(q, kReturnWin * 0.8, 9999), 9999);
            pl.oddsHigh = std::max(pl.odds, std::min<long>(oddsFor(q, kReturnWin * 1.3, 9999), 9999));
        }
    }

    for (int k = 0; k < 36; ++k) {
        if (!m.bracketSold)
            break;
        auto [a, b] = o.bracketList[k];
        double q = 0;
        int horsesA = 0, horsesB = 0, liveA = 0, liveB = 0;
        for (int h = 1; h <= race.registered && h <= 18; ++h) {
            int bh = bracketOfHorse(h, race.registered);
            if (bh == a) {
                ++horsesA;
                liveA += cancelled[h] ? 0 : 1;
            }
            if (bh == b) {
                ++horsesB;
                liveB += cancelled[h] ? 0 : 1;
            }
        }
        MarketEntry& e = m.bracket[k];
        if (a == b ? horsesA < 2 : (horsesA == 0 || horsesB == 0))
            continue; // no such combination
        if (a == b ? liveA < 2 : (liveA == 0 || liveB == 0)) {
            e.odds = kCancelled;
            continue;
        }
        for (int i = 1; i <= race.registered; ++i)
            for (int j = i + 1; j <= race.registered; ++j) {
                int bi = bracketOfHorse(i, race.registered), bj = bracketOfHorse(j, race.registered);
                if ((bi == a && bj == b) || (bi == b && bj == a))
                    q += exacta[o.orderedPair[i][j]] + exacta[o.orderedPair[j][i]];
            }
        e.probability = q;
        e.odds = oddsFor(q, kReturnBracket, 99999);
    }

    for (int k = 0; k < 153; ++k) {
        auto [i, j] = o.pairList[k];
        long s = status(std::array{i, j});
        MarketEntry& qe = m.quinella[k];
        MarketEntry& we = m.wide[k];
        if (s != 1) {
            qe.odds = we.odds = s;
            continue;
        }
        qe.probability = exacta[o.orderedPair[i][j]] + exacta[o.orderedPair[j][i]];
        qe.odds = oddsFor(qe.probability, kReturnPair, 999999);
        we.probability = wide[k];
        we.odds = oddsFor(wide[k], kReturnPair * 0.8, 99999);
        we.oddsHigh = std::max(we.odds, oddsFor(wide[k], kReturnPair * 1.3, 99999));
    }
    // Pools of one odds per combination: the combination's chance at the pool's return rate.
    auto priceEach = [&](std::vector<MarketEntry>& entries, const auto& combos, const std::vector<double>& chance,
                         double returnRate, long cap) {
        for (size_t k = 0; k < entries.size(); ++k) {
            long s = status(combos[k]);
            MarketEntry& e = entries[k];
            e.odds = s != 1 ? s : oddsFor(chance[k], returnRate, cap);
            e.probability = chance[k];
        }
    };
    priceEach(m.exacta, o.orderedPairList, exacta, kReturnExacta, 999999);
    priceEach(m.trio, o.tripleList, trio, kReturnTrio, 999999);
    priceEach(m.trifecta, o.orderedTripleList, trifecta, kReturnTrifecta, 9999999);

    rankAll(m.win);
    rankAll(m.place);
    rankAll(m.bracket);
    rankAll(m.quinella);
    rankAll(m.wide);
    rankAll(m.exacta);
    rankAll(m.trio);
    rankAll(m.trifecta);

    // Pool sizes grow with the race's standing; the graded races draw the most.
    double scale = race.grade == 'A' ? 40.0 : race.grade == 'B' || race.grade == 'C' ? 12.0 : race.specialNo ? 4.0 : 1.0;
    const std::array<double, 9> base{120000, 150000, 40000, 180000, 120000, 0, 140000, 250000, 600000};
    for (int t = 0; t < 9; ++t)
        m.poolVotes[t] = static_cast<long>(base[t] * scale * (0.8 + 0.05 * (race.raceNo % 8)));
    if (!m.bracketSold)
        m.poolVotes[BracketQuinella] = 0;
    if (!m.placeSold)
        m.poolVotes[Place] = 0;
    return m;
}

} // namespace hoofline::jvgen
