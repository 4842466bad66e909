/*
 * Keeps the running profit of a run's rows. Whenever the kept points fill the capacity, the
 * sampling step doubles and the points off the new step are dropped. points() adds the origin at
 * the front and the latest row at the end.
 */
#include "views/payout/profit_curve.h"

namespace hoofline {

void ProfitCurve::clear()
{
    step_ = 1;
    rows_ = profit_ = mgProfit_ = 0;
    kept_.clear();
}

void ProfitCurve::add(const ResultRow& row)
{
    ++rows_;
    profit_ += row.payoutYen - 100;
    mgProfit_ += row.mgPayoutYen - row.mgPurchaseYen;
    if (rows_ % step_ != 0)
        return;
    kept_.push_back({rows_, profit_, mgProfit_});
    if (kept_.size() < capacity_)
        return;
    // Full: keep every other point and take every 2k-th row from now on.
    step_ *= 2;
    std::size_t n = 0;
    for (const ProfitPoint& p : kept_)
        if (p.row % step_ == 0)
            kept_[n++] = p;
    kept_.resize(n);
}

std::vector<ProfitPoint> ProfitCurve::points() const
{
    std::vector<ProfitPoint> out;
    out.reserve(kept_.size() + 2);
    if (rows_ > 0)
        out.push_back({0, 0, 0});
    out.insert(out.end(), kept_.begin(), kept_.end());
    if (rows_ > 0 && (kept_.empty() || kept_.back().row != rows_))
        out.push_back({rows_, profit_, mgProfit_});
    return out;
}

} // namespace hoofline
