/*
 * Checks a run's choices before it starts and returns the first problem's message. The course
 * check always comes first.
 */
#include "views/payout/run_checks.h"

#include "views/payout/payout_bets.h"

namespace hoofline {

std::string popularityRunProblem(const CourseChecks& courses, int bet, int rank)
{
    if (!anyCourse(courses))
        return "馬場リストエラー";
    if (!isBetIndex(bet) || rank < 1 || rank > betType(bet).ranks)
        return "リストエラー";
    return {};
}

// Indexes up to kPlace and those above kTrifecta are mapped to kQuinella; every other index runs
// as chosen.
int combinationBet(int bet) { return bet <= kPlace || bet > kTrifecta ? kQuinella : bet; }

std::string combinationRunProblem(const CourseChecks& courses, int bet, const RankLists& ranks)
{
    if (!anyCourse(courses))
        return "馬場リストエラー";
    if (ranks[0].empty())
        return "①人気リストエラー";
    if (ranks[1].empty())
        return "②人気リストエラー";
    // Whether list 3 is needed is judged by the mapped bet type, so a win or place choice never
    // asks for it.
    if (betType(combinationBet(bet)).horses == 3 && ranks[2].empty())
        return "③人気リストエラー";
    return {};
}

} // namespace hoofline
