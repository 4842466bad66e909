#pragma once
// The cumulative profit over a run's rows, as the chart beside the summary draws it: the
// profit of the 100-yen bets and, when a doubling stake ran, of the doubling stake. However
// many rows a run makes, the curve keeps at most about `capacity` points (every k-th row, k
// doubling as needed, always with the latest row), so it stays small over any run.
#include <cstddef>
#include <vector>

#include "views/payout/result_row.h"

namespace hoofline {

struct ProfitPoint {
    long long row = 0;      // 1-based row number
    long long profit = 0;   // yen, after this row
    long long mgProfit = 0; // yen, doubling stake, after this row
};

class ProfitCurve {
public:
    explicit ProfitCurve(std::size_t capacity = 2000) : capacity_(capacity < 2 ? 2 : capacity) {}

    void clear();
    void add(const ResultRow& row);

    // The kept points, the latest row last (when any row was added).
    std::vector<ProfitPoint> points() const;
    long long rows() const { return rows_; }
    long long profit() const { return profit_; }
    long long mgProfit() const { return mgProfit_; }

private:
    std::size_t capacity_;
    long long step_ = 1;
    long long rows_ = 0;
    long long profit_ = 0;
    long long mgProfit_ = 0;
    std::vector<ProfitPoint> kept_; // rows that are multiples of step_
};

} // namespace hoofline
