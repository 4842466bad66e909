#pragma once
// One row of the simulation's result list: the 24 column texts, and the amounts the profit
// chart adds up.
#include <array>
#include <string>

namespace hoofline {

inline constexpr int kResultColumnCount = 24;
using ResultCells = std::array<std::string, kResultColumnCount>;

// Result columns by number.
enum ResultColumn : int {
    kColNo = 0,
    kColDate,
    kColCourse,
    kColTrack,
    kColDistance,
    kColClass,
    kColRace,
    kColStarters,
    kColRunners,
    kColRank1,
    kColRank2,
    kColRank3,
    kColPlace1,
    kColPlace2,
    kColPlace3,
    kColPaidRank,
    kColPaid1,
    kColPaid2,
    kColPaid3,
    kColOdds,
    kColPayout,
    kColMgPurchase,
    kColMgPayout,
    kColMgProfit
};

struct ResultRow {
    ResultCells cells;
    bool hit = false;
    long long payoutYen = 0;     // paid on this 100-yen ticket (0 unless hit)
    long long mgPurchaseYen = 0; // doubling stake placed (0 when none)
    long long mgPayoutYen = 0;   // doubling payout (0 unless hit)
};

} // namespace hoofline
