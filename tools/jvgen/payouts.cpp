/*
 * Settles a race's payouts from its runners and market. Refunds come first: per runner, per
 * bracket, and a per-bet-type flag when any runner is refunded. An abandoned race stops there.
 * Otherwise runners are grouped by confirmed placing. Win, place, pair and triple combinations are
 * built from those groups, including ties, and each is looked up in the matching market table for
 * its odds and popularity. The add helper drops repeated combinations, and per-type caps plus a
 * final trim limit how many entries each list keeps.
 */
#include "jvgen/payouts.h"

#include <algorithm>

namespace hoofline::jvgen {

namespace {

// A combination already in the list is not added again, so the first odds and popularity recorded
// for it stay.
void add(std::vector<PayoutEntry>& list, std::array<int, 3> numbers, const MarketEntry& e, long yen)
{
    for (const PayoutEntry& p : list)
        if (p.numbers == numbers)
            return;
    list.push_back({numbers, yen, e.popularity});
}

} // namespace

void settlePayouts(Race& r, const RaceMarket& m, Rng& rng)
{
    Payouts& p = r.payouts;
    // In an abandoned race every runner is marked, whatever its ijo.
    for (const Runner& ru : r.runners)
        if (ru.ijo == 1 || ru.ijo == 2 || r.abandoned)
            p.refundHorse[static_cast<size_t>(ru.umaban - 1)] = true;
    bool anyRefund = std::any_of(p.refundHorse.begin(), p.refundHorse.end(), [](bool b) { return b; });
    // One refunded runner raises the refund flag on every bet type except Reserved.
    if (anyRefund)
        for (int t = 0; t < BetTypeCount; ++t)
            p.refund[static_cast<size_t>(t)] = t != Reserved;
    if (m.bracketSold) {
        for (int b = 1; b <= 8; ++b) {
            int horses = 0, gone = 0;
            for (const Runner& ru : r.runners)
                if (ru.wakuban == b) {
                    ++horses;
                    gone += p.refundHorse[static_cast<size_t>(ru.umaban - 1)] ? 1 : 0;
                }
            // A bracket is refunded only when all of its horses are. A bracket with three horses
            // and one scratched is not.
            p.refundBracket[static_cast<size_t>(b - 1)] = horses > 0 && gone == horses;
            // Same-bracket bets refund when the bracket had two or more horses but fewer than two
            // remain. For example, three horses with two scratched gives true.
            p.refundSameBracket[static_cast<size_t>(b - 1)] = horses >= 2 && horses - gone < 2;
        }
    } else {
        p.refund[BracketQuinella] = false;
    }
    if (!m.placeSold)
        p.refund[Place] = anyRefund;
    if (r.abandoned)
        return;
    // placings
    std::vector<const Runner*> at[19];
    for (const Runner& ru : r.runners)
        if (ru.kakutei >= 1 && ru.kakutei <= 18)
            at[ru.kakutei].push_back(&ru);
    // Lists runners with placings 1 to upTo in placing order, keeping every runner tied at a
    // placing.
    auto placed = [&](int upTo) {
        std::vector<const Runner*> v;
        for (int k = 1; k <= upTo; ++k)
            for (const Runner* x : at[k])
                v.push_back(x);
        return v;
    };
    auto firsts = at[1];
    // In a dead heat for first, the tied winners pair with each other, so second place does not
    // take part.
    std::vector<const Runner*> seconds = firsts.size() >= 2 ? std::vector<const Runner*>{} : at[2];
    for (const Runner* w : firsts)
        add(p.entries[Win], {w->umaban, 0, 0}, m.win[static_cast<size_t>(w->umaban - 1)],
            m.win[static_cast<size_t>(w->umaban - 1)].odds * 10);
    if (m.placeSold) {
        for (const Runner* x : placed(m.placeCount)) {
            const MarketEntry& e = m.place[static_cast<size_t>(x->umaban - 1)];
            // Places the payout within the odds range in tenths. For example, odds 12, oddsHigh 20
            // and a draw of 5 give 12 + 8*5/10 = 16, paid as 160.
            long tenths = e.odds + (e.oddsHigh - e.odds) * rng.range(0, 10) / 10;
            add(p.entries[Place], {x->umaban, 0, 0}, e, tenths * 10);
            // At most five place entries. Ties at the last placing are cut off here.
            if (p.entries[Place].size() >= 5)
                break;
        }
    } else {
        p.notEstablished[Place] = false;
    }
    // the first two (both orders for a dead heat) and the first three
    std::vector<std::array<int, 2>> top2;
    // Two tied winners give both orders. Exacta keeps both, while quinella and bracket collapse
    // them to one entry through the sorted numbers.
    if (firsts.size() >= 2) {
        for (size_t a = 0; a < firsts.size(); ++a)
            for (size_t b = 0; b < firsts.size(); ++b)
                if (a != b)
                    top2.push_back({firsts[a]->umaban, firsts[b]->umaban});
    } else {
        for (const Runner* w : firsts)
            for (const Runner* s2 : seconds)
                top2.push_back({w->umaban, s2->umaban});
    }
    for (auto [a, b] : top2) {
        int ba = bracketOfHorse(a, r.registered), bb = bracketOfHorse(b, r.registered);
        if (m.bracketSold) {
            const MarketEntry& e = m.bracket[static_cast<size_t>(bracketIndex(ba, bb))];
            // Skips a bracket pair whose market odds are not positive.
            if (e.odds > 0)
                add(p.entries[BracketQuinella], {std::min(ba, bb), std::max(ba, bb), 0}, e, e.odds * 10);
        }
        const MarketEntry& q = m.quinella[static_cast<size_t>(pairIndex(a, b))];
        add(p.entries[Quinella], {std::min(a, b), std::max(a, b), 0}, q, q.odds * 10);
        const MarketEntry& x = m.exacta[static_cast<size_t>(orderedPairIndex(a, b))];
        add(p.entries[Exacta], {a, b, 0}, x, x.odds * 10);
    }
    std::vector<const Runner*> top3 = placed(3);
    for (size_t a = 0; a < top3.size(); ++a)
        for (size_t b = a + 1; b < top3.size(); ++b) {
            int i = top3[a]->umaban, j = top3[b]->umaban;
            const MarketEntry& e = m.wide[static_cast<size_t>(pairIndex(i, j))];
            // The draw happens even when the list is full, so the rng stream does not depend on
            // how many wide entries fit.
            long tenths = e.odds + (e.oddsHigh - e.odds) * rng.range(0, 10) / 10;
            if (p.entries[Wide].size() < 7)
                add(p.entries[Wide], {std::min(i, j), std::max(i, j), 0}, e, tenths * 10);
        }
    // trio and trifecta over every order the placings allow
    for (const Runner* a : top3)
        for (const Runner* b : top3)
            for (const Runner* c : top3) {
                if (a == b || b == c || a == c)
                    continue;
                // Skips orders that contradict the placings. With two runners tied for third, both
                // a-b-c1 and a-b-c2 pass.
                if (a->kakutei > b->kakutei || b->kakutei > c->kakutei)
                    continue;
                std::array<int, 3> sorted{a->umaban, b->umaban, c->umaban};
                std::sort(sorted.begin(), sorted.end());
                const MarketEntry& t = m.trio[static_cast<size_t>(tripleIndex(a->umaban, b->umaban, c->umaban))];
                // Trio keeps at most three entries and trifecta at most six, in loop order.
                if (p.entries[Trio].size() < 3)
                    add(p.entries[Trio], sorted, t, t.odds * 10);
                const MarketEntry& t3 =
                    m.trifecta[static_cast<size_t>(orderedTripleIndex(a->umaban, b->umaban, c->umaban))];
                if (p.entries[Trifecta].size() < 6)
                    add(p.entries[Trifecta], {a->umaban, b->umaban, c->umaban}, t3, t3.odds * 10);
            }
    // Every list except place, wide, exacta and trifecta is cut to three entries.
    for (auto& list : p.entries)
        if (list.size() > 3 && &list != &p.entries[Place] && &list != &p.entries[Wide] && &list != &p.entries[Exacta] &&
            &list != &p.entries[Trifecta])
            list.resize(3);
}

} // namespace hoofline::jvgen
