// The chart's curve: cumulative profit of the bets and of the doubling stake, kept small.
#include <gtest/gtest.h>

#include "views/payout/profit_curve.h"

namespace hoofline {
namespace {

ResultRow row(long long payout, long long mgPurchase = 0, long long mgPayout = 0)
{
    ResultRow r;
    r.hit = payout > 0;
    r.payoutYen = payout;
    r.mgPurchaseYen = mgPurchase;
    r.mgPayoutYen = mgPayout;
    return r;
}

TEST(ProfitCurve, CumulativeProfitAfterEveryRow)
{
    ProfitCurve curve;
    EXPECT_TRUE(curve.points().empty());
    curve.add(row(0, 100));
    curve.add(row(0, 200));
    curve.add(row(350, 400, 1400));
    const auto points = curve.points();
    ASSERT_EQ(points.size(), 4u); // the start and three rows
    EXPECT_EQ(points[0].profit, 0);
    EXPECT_EQ(points[1].profit, -100);
    EXPECT_EQ(points[2].profit, -200);
    EXPECT_EQ(points[3].profit, 50);
    EXPECT_EQ(points[3].mgProfit, 700);
    EXPECT_EQ(points[3].row, 3);
    curve.clear();
    EXPECT_TRUE(curve.points().empty());
}

TEST(ProfitCurve, LongRunsKeepFewPointsEndingAtTheLastRow)
{
    ProfitCurve curve(100);
    for (int i = 1; i <= 100000; ++i)
        curve.add(row(i % 4 == 0 ? 300 : 0));
    const auto points = curve.points();
    EXPECT_LE(points.size(), 102u);
    EXPECT_GE(points.size(), 50u);
    EXPECT_EQ(points.back().row, 100000);
    EXPECT_EQ(points.back().profit, 100000 / 4 * 300 - 100000 * 100);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_LT(points[i - 1].row, points[i].row);
        // Every kept point is the exact running total at its row.
        const long long r = points[i].row;
        EXPECT_EQ(points[i].profit, r / 4 * 300 - r * 100);
    }
}

} // namespace
} // namespace hoofline
