#pragma once
// The doubling stake ("MARTIN GALE"): after every losing bet the next stake doubles, after a
// hit it starts again at one unit of 100 yen. Bets at odds below 2 are left out.
#include <string>

namespace hoofline {

struct DoublingCells {
    std::string purchase; // stake in yen ("-" when the bet is left out)
    std::string payout;   // on a hit: payout x stake
    std::string profit;   // on a hit: payout x stake - stake in yen
};

class Martingale {
public:
    // One bet at the odds text (blank and "ﾄﾘｹｼ" read as 0); payoutYen is the payout of a
    // 100-yen ticket, counted when `hit`.
    DoublingCells step(const std::string& odds, bool hit, long long payoutYen);

    long long stake() const { return stake_; }        // next bet's base: 0 = none placed
    long long stakeBought() const { return bought_; } // units of 100 yen
    long long stakePayout() const { return payout_; } // yen
    long long purchaseYen() const { return bought_ * 100; }
    long long profitYen() const { return payout_ - bought_ * 100; }

    // A stake above this many units starts again at one.
    static constexpr long long kStakeLimit = 1000000;

private:
    long long stake_ = 0;
    long long bought_ = 0;
    long long payout_ = 0;
};

} // namespace hoofline
