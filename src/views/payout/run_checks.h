#pragma once
// The checks before a simulation starts, with the messages the window shows; "" means the run
// may start.
#include <string>

#include "views/payout/meeting_days.h"
#include "views/payout/payout_summary.h"

namespace hoofline {

// Courses, then the bet type and rank lists both past their caption entry.
std::string popularityRunProblem(const CourseChecks& courses, int betIndex, int rankIndex);
// Courses, then ranks in lists 1 and 2, and in list 3 for trio and trifecta (the bet type as
// it will run: a single-horse type runs as quinella).
std::string combinationRunProblem(const CourseChecks& courses, int betIndex, const RankLists& ranks);
// The bet type a combination run uses for the chosen index: quinella for index 2 or less.
int combinationBet(int betIndex);

} // namespace hoofline
