#pragma once
// One payout entry of a race's payout record, for any bet type: the paid combination as the
// payout record writes it, its horse (or bracket) numbers, its payout and its popularity.
#include <array>
#include <string>

namespace hoofline {

class vPay;

struct PayoutEntry {
    std::string key;                    // combination text ("" when the entry is unused)
    std::array<std::string, 3> numbers; // horses or brackets, as the record gives them
    std::string payout;                 // yen per 100-yen ticket, as text
    std::string popularity;             // as text ("" when none)

    bool tried() const { return !key.empty(); }
    long long payoutYen() const;
    int popularityRank() const; // 0 when none
};

// Entry e (1-based) of bet type `betIndex` (1 ... 8).
PayoutEntry payoutEntry(const vPay& pay, int betIndex, int e);

} // namespace hoofline
