#pragma once
// One race of six runners with every bet type paid and priced, for the simulation tests.
//
//   horse  bracket  win pop  place   win odds  place odds (low-high)
//     1       1        3       2       4.5       1.3-1.8
//     2       2        1       1       2.1       1.1-1.4
//     3       3        2       3       3.0       1.2-1.6
//     4..6  4..6     4..6    4..6
//
// Paid: win 2 (210, pop 1); place 2 (110, 1), 1 (130, 3), 3 (120, 2); bracket 1-2 (350, 2);
// quinella 1-2 (400, 2); wide 1-2 (180, 2), 2-3 (150, 1), 1-3 (250, 3); exacta 2>1 (700, 3);
// trio 1-2-3 (800, 1); trifecta 2>1>3 (3000, 4).
#include "support/payout_fixture.h"

namespace hoofline::testing {

inline std::vector<Paid> standardPayouts()
{
    return {
        {kWin, 1, {2}, 210, 1},       {kPlace, 1, {2}, 110, 1},      {kPlace, 2, {1}, 130, 3},
        {kPlace, 3, {3}, 120, 2},     {kBracket, 1, {1, 2}, 350, 2}, {kQuinella, 1, {1, 2}, 400, 2},
        {kWide, 1, {1, 2}, 180, 2},   {kWide, 2, {2, 3}, 150, 1},    {kWide, 3, {1, 3}, 250, 3},
        {kExacta, 1, {2, 1}, 700, 3}, {kTrio, 1, {1, 2, 3}, 800, 1}, {kTrifecta, 1, {2, 1, 3}, 3000, 4},
    };
}

inline std::vector<FixtureRunner> standardRunners()
{
    return {{1, 1, 3, 2}, {2, 2, 1, 1}, {3, 3, 2, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6}};
}

// Writes the race (payout, race record, runners, every odds record); returns the payout path.
inline std::string writeStandardRace(const PayoutStore& store, const FixtureRace& r = {},
                                     const std::vector<Paid>& paid = standardPayouts())
{
    const std::string path = store.payout(r, paid);
    store.race(r);
    for (const auto& ru : standardRunners())
        store.runner(r, ru);
    store.winPlaceOdds(
        r, {{1, {45, 3}}, {2, {21, 1}}, {3, {30, 2}}, {4, {80, 4}}, {5, {150, 5}}, {6, {300, 6}}},
        {{1, {13, 18, 3}}, {2, {11, 14, 1}}, {3, {12, 16, 2}}, {4, {20, 30, 4}}, {5, {30, 50, 5}}, {6, {50, 90, 6}}},
        {{{1, 2, 0}, {35, 2}}, {{2, 3, 0}, {25, 1}}, {{1, 3, 0}, {50, 3}}});
    store.comboOdds(r, kO2, {{{1, 2, 0}, {40, 2}}, {{2, 3, 0}, {30, 1}}, {{1, 3, 0}, {60, 3}}});
    store.comboOdds(r, kO3, {{{1, 2, 0}, {18, 2}}, {{2, 3, 0}, {15, 1}}, {{1, 3, 0}, {25, 3}}});
    store.comboOdds(r, kO4, {{{2, 1, 0}, {70, 3}}, {{2, 3, 0}, {50, 1}}, {{3, 2, 0}, {60, 2}}, {{1, 2, 0}, {90, 4}}});
    store.comboOdds(r, kO5, {{{1, 2, 3}, {80, 1}}, {{2, 3, 4}, {120, 2}}});
    store.comboOdds(r, kO6,
                    {{{2, 3, 1}, {150, 1}}, {{2, 1, 3}, {300, 4}}, {{3, 2, 1}, {200, 2}}, {{1, 2, 3}, {250, 3}}});
    return path;
}

} // namespace hoofline::testing
