/*
 * Advances the doubling stake by one bet and returns that bet's table cells, adding to the running
 * totals of units bought and yen paid.
 */
#include "views/payout/martingale.h"

#include "base/text_ops.h"

namespace hoofline {

DoublingCells Martingale::step(const std::string& odds, bool hit, long long payoutYen)
{
    DoublingCells cells;
    if (numberValue(odds) < 2) {
        cells.purchase = "-";
        return cells;
    }
    // A zero stake means no bet is pending, so the first bet, and the one after a hit or a reset,
    // buys one unit.
    stake_ = stake_ == 0 ? 1 : stake_ * 2;
    bought_ += stake_;
    cells.purchase = std::to_string(stake_) + "00";
    if (hit) {
        const long long paid = payoutYen * stake_;
        cells.payout = std::to_string(paid);
        cells.profit = std::to_string(paid - stake_ * 100);
        payout_ += paid;
        stake_ = 0;
    }
    if (stake_ > kStakeLimit)
        stake_ = 0;
    return cells;
}

} // namespace hoofline
