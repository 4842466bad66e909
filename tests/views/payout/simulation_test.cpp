// The two simulations over hand-built races: which candidates make rows, which rows hit, what
// the rows show, the totals, the doubling stake on rows, missing records and the stop flag.
#include <gtest/gtest.h>

#include "support/standard_race.h"
#include "views/payout/payout_simulation.h"

namespace hoofline {
namespace {

using namespace testing;

// Runs PayoutSimulation over races written to a temporary PayoutStore and checks the rows, hits,
// payouts and totals it reports. simulate collects every row from the row sink in order and
// returns them with the run's outcome. writeStandardRace writes one standard race, and single
// tests change payouts, odds or records to reach a case. Popularity runs bet one rank, or that
// rank and every better one; combination runs pair ranks from up to three lists. Either kind may
// carry the doubling stake on each row.
struct Simulated {
    RunOutcome outcome;
    std::vector<ResultRow> rows;
};

// The sink lambda captures run by reference and moves each row in; a new simulation per call keeps
// the cases apart.
template <typename Rule>
Simulated simulate(const PayoutStore& store, const std::vector<std::string>& races, const Rule& rule)
{
    Simulated run;
    PayoutSimulation sim(store.roots());
    sim.setRowSink([&](ResultRow&& row) { run.rows.push_back(std::move(row)); });
    run.outcome = sim.run(races, rule);
    return run;
}

TEST(PopularitySimulation, RowsHitsAndPayoutOfEveryBetType)
{
    PayoutStore store;
    const std::vector<std::string> races{writeStandardRace(store)};
    struct Case {
        int bet, rank;
        bool andBetter;
        long long rows, hits, payout;
    } cases[] = {
        {kWin, 1, false, 1, 0, 210}, // win and place count no hits, only the payout
        {kWin, 2, false, 1, 0, 0},
        {kPlace, 2, false, 3, 0, 120}, // three place entries: three purchases, one hit
        {kBracket, 2, false, 1, 1, 350},
        {kQuinella, 2, false, 1, 1, 400},
        {kQuinella, 1, false, 1, 0, 0},
        {kExacta, 3, false, 1, 1, 700},
        {kWide, 1, false, 3, 1, 150},
        {kWide, 3, true, 9, 3, 580}, // popularity 1-3 against three entries: each entry hits once
        {kTrio, 1, false, 1, 1, 800},
        {kTrifecta, 1, false, 1, 0, 0},
        {kTrifecta, 4, false, 1, 1, 3000},
        {kTrifecta, 4, true, 4, 1, 3000},
        {kTrifecta, 5, false, 0, 0, 0}, // no combination of that popularity
    };
    // Place 2 gives 120 only from horse 3's own entry; a rank no combination holds, trifecta 5,
    // gives no rows at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bet) + " rank " + std::to_string(c.rank) + (c.andBetter ? " and better" : ""));
        const Simulated run = simulate(store, races, PopularityRun{c.bet, c.rank, c.andBetter, false});
        EXPECT_TRUE(run.outcome.completed);
        EXPECT_EQ(run.outcome.totals.rows, c.rows);
        EXPECT_EQ(static_cast<long long>(run.rows.size()), c.rows);
        EXPECT_EQ(run.outcome.totals.hits, c.hits);
        EXPECT_EQ(run.outcome.totals.payout, c.payout);
        // The one race is read and on sale in every case, whatever the bet.
        EXPECT_EQ(run.outcome.totals.onSale, 1);
        EXPECT_EQ(run.outcome.totals.racesRead, 1);
    }
}

TEST(PopularitySimulation, PlaceWithThreeEntriesMakesThreeRowsOneHit)
{
    PayoutStore store;
    const Simulated run = simulate(store, {writeStandardRace(store)}, PopularityRun{kPlace, 2, false, false});
    ASSERT_EQ(run.rows.size(), 3u);
    // Horse 3 (place popularity 2) against the entries of horses 2, 1 and 3.
    const char* paidHorse[] = {"2", "1", "3"};
    const char* paidRank[] = {"1", "3", "2"};
    const char* payout[] = {"110", "130", "120"};
    // Horse 3 is set against each place entry in paid order; only the third row, its own entry,
    // hits, and only there is its rank shown in brackets.
    for (int i = 0; i < 3; ++i) {
        const auto& c = run.rows[static_cast<size_t>(i)].cells;
        EXPECT_EQ(c[kColRank1], i == 2 ? "( 2 )" : "2");
        EXPECT_EQ(run.rows[static_cast<size_t>(i)].hit, i == 2);
        EXPECT_EQ(c[kColPlace1], "3"); // horse 3 finished third
        EXPECT_EQ(c[kColPaidRank], paidRank[i]);
        EXPECT_EQ(c[kColPaid1], paidHorse[i]);
        EXPECT_EQ(c[kColPayout], payout[i]);
        EXPECT_EQ(c[kColOdds], "1.2"); // the lowest place odds
    }
    // positions counts rows by the horse's finishing place: all three rows are for horse 3, which
    // came third.
    EXPECT_EQ(run.outcome.totals.positions[3], 3);
    EXPECT_EQ(run.outcome.totals.positions[1], 0);
}

TEST(PopularitySimulation, RowShowsTheRaceAndTheNumberPaddedToTheRaceCount)
{
    PayoutStore store;
    std::vector<std::string> races;
    // Ten races numbered 01 to 10 make the row numbers two digits wide: the last row is 10, the
    // first 01.
    for (int n = 1; n <= 10; ++n) {
        FixtureRace r;
        r.race = PayoutStore::twoDigits(n);
        races.push_back(writeStandardRace(store, r));
    }
    const Simulated run = simulate(store, races, PopularityRun{kTrio, 1, false, false});
    ASSERT_EQ(run.rows.size(), 10u);
    const ResultCells& c = run.rows[9].cells;
    // The row of race 10 with the trio 1-2-3 at 8.0 and 800 yen; the last three cells are empty
    // because this run has no doubling stake.
    const ResultCells expected{"10", "20240526", "東京", "芝", "1600", "",  "10", "06",  "06",  "( 1 )", "", "",
                               "",   "",         "",     "1",  "1",    "2", "3",  "8.0", "800", "",      "", ""};
    EXPECT_EQ(c, expected);
    EXPECT_EQ(run.rows[0].cells[kColNo], "01");
}

TEST(PopularitySimulation, TiedPopularityBothMakeRowsAndBothHit)
{
    PayoutStore store;
    FixtureRace r;
    const std::string path = store.payout(r, {{kWin, 1, {2}, 210, 1}});
    for (const auto& ru : standardRunners())
        store.runner(r, ru);
    // Horses 2 and 4 get the same pair of values, which ties them at popularity 1, so the rank-1
    // bet makes two rows.
    store.winPlaceOdds(r, {{1, {45, 3}}, {2, {21, 1}}, {3, {30, 2}}, {4, {21, 1}}, {5, {150, 5}}, {6, {300, 6}}}, {},
                       {});
    const Simulated run = simulate(store, {path}, PopularityRun{kWin, 1, false, false});
    ASSERT_EQ(run.rows.size(), 2u);
    EXPECT_TRUE(run.rows[0].hit);
    EXPECT_TRUE(run.rows[1].hit);
    EXPECT_EQ(run.rows[0].cells[kColPlace1], "1"); // horse 2 won
    EXPECT_EQ(run.rows[1].cells[kColPlace1], "4"); // horse 4 was fourth, yet its row hits too
    // Both rows hit at 210, so the payout totals 420, though only horse 2 won.
    EXPECT_EQ(run.outcome.totals.payout, 420);
    EXPECT_EQ(run.outcome.totals.positions[1], 1);
    EXPECT_EQ(run.outcome.totals.positions[4], 1);
}

TEST(CombinationSimulation, KeysOfEveryBetTypeAgainstThePaidCombination)
{
    PayoutStore store;
    const std::vector<std::string> races{writeStandardRace(store)};
    // Ranks 1, 3, 2 are horses 2, 1, 3: the paid order of exacta (2>1) and trifecta (2>1>3).
    const RankLists ranks{std::vector<int>{1}, std::vector<int>{3}, std::vector<int>{2}};
    const RankLists swapped{std::vector<int>{3}, std::vector<int>{1}, std::vector<int>{2}};
    struct Case {
        int bet;
        RankLists ranks;
        long long rows, hits, payout;
        const char* odds; // of the first row
    } cases[] = {
        {kBracket, ranks, 1, 1, 350, "3.5"},    {kQuinella, ranks, 1, 1, 400, "4.0"},
        {kQuinella, swapped, 1, 1, 400, "4.0"},                                     // unordered: either order hits
        {kExacta, ranks, 1, 1, 700, "7.0"},     {kExacta, swapped, 1, 0, 0, "9.0"}, // 1>2 was not paid
        {kWide, ranks, 3, 1, 180, "1.8"},                                           // one row per paid wide entry
        {kTrio, ranks, 1, 1, 800, "8.0"},       {kTrio, swapped, 1, 1, 800, "8.0"},
        {kTrifecta, ranks, 1, 1, 3000, "30.0"}, {kTrifecta, swapped, 1, 0, 0, "25.0"},
    };
    // Swapped lists still hit for the unordered types, quinella and trio, and miss for exacta and
    // trifecta, whose first row then shows the odds of the unpaid order.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bet) + " first rank " + std::to_string(c.ranks[0][0]));
        const Simulated run = simulate(store, races, CombinationRun{c.bet, c.ranks, false});
        EXPECT_EQ(run.outcome.totals.rows, c.rows);
        EXPECT_EQ(run.outcome.totals.hits, c.hits);
        EXPECT_EQ(run.outcome.totals.payout, c.payout);
        ASSERT_FALSE(run.rows.empty());
        EXPECT_EQ(run.rows[0].cells[kColOdds], c.odds);
    }
}

TEST(CombinationSimulation, RowShowsTheRanksAndPlacesOfTheGroupMembers)
{
    PayoutStore store;
    const RankLists ranks{std::vector<int>{1}, std::vector<int>{3}, std::vector<int>{2}};
    const Simulated run = simulate(store, {writeStandardRace(store)}, CombinationRun{kTrifecta, ranks, false});
    ASSERT_EQ(run.rows.size(), 1u);
    const ResultCells& c = run.rows[0].cells;
    EXPECT_EQ(c[kColRank1], "1"); // no brackets around a combination's hit
    EXPECT_EQ(c[kColRank2], "3");
    EXPECT_EQ(c[kColRank3], "2");
    EXPECT_EQ(c[kColPlace1], "1");
    EXPECT_EQ(c[kColPlace2], "2");
    EXPECT_EQ(c[kColPlace3], "3");
    // The trifecta was paid as popularity 4, and the paid horses join to 213, the order 2>1>3.
    EXPECT_EQ(c[kColPaidRank], "4");
    EXPECT_EQ(c[kColPaid1] + c[kColPaid2] + c[kColPaid3], "213");
    EXPECT_EQ(c[kColPayout], "3000");
}

TEST(CombinationSimulation, SameRankInTwoListsPairsAHorseWithItselfOnlyInBrackets)
{
    PayoutStore store;
    const std::vector<std::string> races{writeStandardRace(store)};
    const RankLists ranks{std::vector<int>{1, 3}, std::vector<int>{1, 3}, std::vector<int>{}};
    // Horses 1 (rank 3) and 2 (rank 1), in horse order. Brackets keep every pair, the horse with itself
    // included (its bracket twice); the horse bets only 2 with 1 and 1 with 2.
    const struct {
        int bet;
        std::vector<std::pair<std::string, std::string>> rankPairs;
    } cases[] = {
        {kBracket, {{"3", "3"}, {"3", "1"}, {"1", "3"}, {"1", "1"}}},
        {kQuinella, {{"3", "1"}, {"1", "3"}}},
        {kExacta, {{"3", "1"}, {"1", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        const Simulated run = simulate(store, races, CombinationRun{c.bet, ranks, false});
        // Collects the two rank cells of each row to compare the pairing order.
        std::vector<std::pair<std::string, std::string>> seen;
        for (const auto& row : run.rows)
            seen.emplace_back(row.cells[kColRank1], row.cells[kColRank2]);
        EXPECT_EQ(seen, c.rankPairs);
    }
}

TEST(CombinationSimulation, SingleHorseBetTypeRunsAsQuinella)
{
    PayoutStore store;
    const RankLists ranks{std::vector<int>{1}, std::vector<int>{3}, std::vector<int>{}};
    const Simulated run = simulate(store, {writeStandardRace(store)}, CombinationRun{kPlace, ranks, false});
    // Ranks 1 and 3 are horses 2 and 1, so the run gets the quinella payout of 400 and the summary
    // opens with the quinella label.
    EXPECT_EQ(run.outcome.totals.payout, 400);
    ASSERT_FALSE(run.outcome.summary.empty());
    EXPECT_EQ(run.outcome.summary[0], "馬連    ");
}

TEST(Simulations, DoublingStakeRunsAcrossRaces)
{
    // Trio popularity 1 (1-2-3 at 8.0) in five races: the first three pay 1-2-3 as popularity
    // 2 (a miss), the fourth pays it as popularity 1 at 350 yen, the fifth at 800.
    PayoutStore store;
    std::vector<std::string> races;
    for (int n = 1; n <= 5; ++n) {
        FixtureRace r;
        r.race = PayoutStore::twoDigits(n);
        std::vector<Paid> paid = standardPayouts();
        // paid[10] is the trio entry: races 1 to 3 pay it as popularity 2 at 800, race 4 as
        // popularity 1 at 350, and race 5 keeps the standard entry.
        paid[10] = n <= 3 ? Paid{kTrio, 1, {1, 2, 3}, 800, 2} : n == 4 ? Paid{kTrio, 1, {1, 2, 3}, 350, 1} : paid[10];
        races.push_back(writeStandardRace(store, r, paid));
    }
    const Simulated run = simulate(store, races, PopularityRun{kTrio, 1, false, true});
    ASSERT_EQ(run.rows.size(), 5u);
    std::vector<std::string> cells;
    for (const auto& row : run.rows)
        cells.push_back(row.cells[kColMgPurchase] + "|" + row.cells[kColMgPayout] + "|" + row.cells[kColMgProfit]);
    // Three misses buy 1, 2 and 4 units; race 4 buys 8 and gets 350 × 8 = 2800; race 5 starts
    // again at one unit and gets 800, a profit of 700.
    EXPECT_EQ(cells, (std::vector<std::string>{"100||", "200||", "400||", "800|2800|2000", "100|800|700"}));
    // Units bought are 1 + 2 + 4 + 8 + 1 = 16; the payout is 2800 + 800 = 3600.
    EXPECT_EQ(run.outcome.martingale.stakeBought(), 16);
    EXPECT_EQ(run.outcome.martingale.stakePayout(), 3600);
    EXPECT_EQ(run.outcome.martingale.stake(), 0);
    EXPECT_EQ(run.rows[3].mgPurchaseYen, 800);
    EXPECT_EQ(run.rows[3].mgPayoutYen, 2800);
}

TEST(Simulations, MissingRecordsAndRacesNotOnSale)
{
    struct Case {
        const char* what;
        bool odds;
        const char* flags;
        bool runners;
        bool race;
        long long onSale, rows;
    } cases[] = {
        {"all there", true, "777", true, true, 1, 1},
        {"no odds record", false, "777", true, true, 0, 0},
        {"win cancelled before sale", true, "177", true, true, 0, 0},
        {"win not sold", true, "077", true, true, 0, 0},
        {"no runner records", true, "777", false, true, 1, 1},
        {"no race record", true, "777", true, false, 1, 1},
    };
    // Each case leaves out one record or changes the odds flags. Without the odds record, or with
    // either changed flag text, the race is not on sale and makes no row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayoutStore store;
        FixtureRace r;
        const std::string path = store.payout(r, {{kWin, 1, {2}, 210, 1}});
        if (c.race)
            store.race(r);
        if (c.runners)
            for (const auto& ru : standardRunners())
                store.runner(r, ru);
        if (c.odds)
            store.winPlaceOdds(r, {{2, {21, 1}}}, {}, {}, c.flags);
        // The second path names a payout file that was never written.
        const Simulated run = simulate(store, {path, store.folder().root() + "RACE/2024/20240526/HR202405260599.txt"},
                                       PopularityRun{kWin, 1, false, false});
        EXPECT_EQ(run.outcome.totals.racesRead, 2); // the missing payout file is read and skipped
        EXPECT_EQ(run.outcome.totals.onSale, c.onSale);
        ASSERT_EQ(static_cast<long long>(run.rows.size()), c.rows);
        if (c.rows) {
            const ResultCells& cells = run.rows[0].cells;
            // Without runner records the finishing place shows 0, and positions[0] counts it.
            EXPECT_EQ(cells[kColPlace1], c.runners ? "1" : "0");
            EXPECT_EQ(run.outcome.totals.positions[c.runners ? 1 : 0], 1);
            // Without a race record track and distance stay empty, while the course cell is still
            // filled.
            EXPECT_EQ(cells[kColTrack], c.race ? "芝" : "");
            EXPECT_EQ(cells[kColDistance], c.race ? "1600" : "");
            EXPECT_EQ(cells[kColCourse], "東京");
        }
    }
}

TEST(Simulations, RaceHookShowsEveryRaceAndStopEndsTheRunWithoutSummary)
{
    PayoutStore store;
    std::vector<std::string> races;
    for (int n = 1; n <= 3; ++n) {
        FixtureRace r;
        r.race = PayoutStore::twoDigits(n);
        races.push_back(writeStandardRace(store, r));
    }
    PayoutSimulation sim(store.roots());
    std::vector<std::string> shown;
    int rows = 0;
    sim.setRowSink([&](ResultRow&&) { ++rows; });
    // RaceStep gives the 1-based race number, the number of races and the text of course, race and
    // date; stop() called in the hook takes effect before that race's bets.
    sim.setRaceHook([&](const RaceStep& step) {
        shown.push_back(std::to_string(step.number) + "/" + std::to_string(step.races) + " " + step.raceText);
        if (step.number == 2)
            sim.stop();
    });
    const RunOutcome stopped = sim.run(races, PopularityRun{kQuinella, 2, false, false});
    EXPECT_FALSE(stopped.completed);
    EXPECT_TRUE(stopped.summary.empty());
    EXPECT_EQ(rows, 1); // the first race's row; the second race stops before its bets
    EXPECT_EQ(shown, (std::vector<std::string>{"1/3 東京 01R 2024/05/26", "2/3 東京 02R 2024/05/26"}));

    // The next run clears the flag.
    shown.clear();
    sim.setRaceHook([&](const RaceStep& step) { shown.push_back(step.raceText); });
    // The same sim object is reused, so a full run here proves the stop flag does not carry over.
    const RunOutcome full = sim.run(races, PopularityRun{kQuinella, 2, false, false});
    EXPECT_TRUE(full.completed);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(full.summary.empty());
}

} // namespace
} // namespace hoofline
