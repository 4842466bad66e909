#pragma once
// The payout simulations: a year's chosen races replayed against their stored payouts and
// odds as if 100 yen had been bet on every candidate of a rule.
//
// - Popularity: the horses or combinations of one popularity rank of one bet type (with
//   andBetter, of that rank and every better one).
// - Combination: every combination whose first, second (and third) horse have win-popularity
//   ranks chosen in three lists.
//
// Either can add a doubling stake. Rows go to the row sink as they are made; the race hook is
// called once per race (the window shows progress and lets the stop button run there); the
// stop flag is tested before each race's bets, and a stopped run ends without a summary.
#include <functional>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/payout/martingale.h"
#include "views/payout/payout_summary.h"
#include "views/payout/result_row.h"

namespace hoofline {

struct PopularityRun {
    int bet = 1;  // bet-type index 1 ... 8
    int rank = 1; // popularity rank N
    bool andBetter = false;
    bool martingale = false;
};

struct CombinationRun {
    int bet = 4;     // bet-type index 3 ... 8
    RankLists ranks; // lists 1, 2, 3 (the third only for trio and trifecta)
    bool martingale = false;
};

// What the race hook is told.
struct RaceStep {
    int number = 0; // 1 ... races
    int races = 0;
    std::string raceText; // course, race number and date ("東京 11R 2024/05/26"); "" when unreadable
};

struct RunOutcome {
    bool completed = false; // false: stopped
    SimulationTotals totals;
    Martingale martingale;
    std::vector<std::string> summary; // empty when stopped
};

class PayoutSimulation {
public:
    using RowSink = std::function<void(ResultRow&& row)>;
    using RaceHook = std::function<void(const RaceStep& step)>;

    explicit PayoutSimulation(const StoreRoots& roots) : roots_(roots) {}

    void setRowSink(RowSink sink) { rowSink_ = std::move(sink); }
    void setRaceHook(RaceHook hook) { raceHook_ = std::move(hook); }
    // Sets the stop flag (a run clears it when it starts).
    void stop() { stop_ = true; }
    bool stopRequested() const { return stop_; }

    // races: full paths of the chosen payout files, in order. A combination run of a
    // single-horse bet type (win, place) runs as quinella.
    RunOutcome run(const std::vector<std::string>& races, const PopularityRun& rule);
    RunOutcome run(const std::vector<std::string>& races, const CombinationRun& rule);

private:
    class Pass;

    StoreRoots roots_;
    RowSink rowSink_;
    RaceHook raceHook_;
    bool stop_ = false;
};

} // namespace hoofline
