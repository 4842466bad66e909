#pragma once
// The totals of a simulation run and the summary texts written from them.
#include <array>
#include <string>
#include <vector>

namespace hoofline {

class Martingale;

struct SimulationTotals {
    long long rows = 0;      // each a 100-yen purchase
    long long hits = 0;      // counted for bracket ... trifecta (and every type when combining ranks)
    long long onSale = 0;    // races whose odds record says the type was sold
    long long racesRead = 0; // races chosen for the run
    long long payout = 0;    // yen paid on the hit rows
    // Win and place rows: how many rows' horses finished 1 ... 28 (0: no place or none known).
    std::array<long long, 29> positions{};

    long long purchaseYen() const { return rows * 100; }
    long long profitYen() const { return payout - purchaseYen(); }
};

// The win-popularity ranks (1 ... 18) chosen in the three rank lists, ascending.
using RankLists = std::array<std::vector<int>, 3>;

// The rank combinations a combination run bets on, as the summary lists them ("01-03人気",
// "01-02-05人気"): pairs i from list 1, j from list 2, i != j; trio i < j < k; trifecta i, j,
// k all different; list 1 outermost.
std::vector<std::string> rankCombinationLines(int betIndex, const RankLists& ranks);

// Summary of a popularity run of `rank` (martingale: the doubling totals, or null when off).
std::vector<std::string> popularitySummary(int betIndex, int rank, const SimulationTotals& totals,
                                           const Martingale* martingale);
// Summary of a combination run.
std::vector<std::string> combinationSummary(int betIndex, const RankLists& ranks, const SimulationTotals& totals,
                                            const Martingale* martingale);

// The line that says which place odds the place rows used (the last line of a place summary).
extern const char* const kPlaceOddsNote;

// Lines joined by CR LF (no line end after the last).
std::string joinLines(const std::vector<std::string>& lines);
// count / total as a percentage with one decimal ("12.3%"); "0.0%" when total is 0.
std::string percentText(long long count, long long total);

} // namespace hoofline
