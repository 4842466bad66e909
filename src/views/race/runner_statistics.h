#pragma once
// What the newspaper takes from a runner's horse master (UM) and its race-day statistics
// record (CK) of the race shown: birth, breeder and origin, the statistics, going and course
// blocks, the running style, the prize figures and index, the course-record picture and the
// ancestors. The statistics record, when there is one for the horse, wins over the master
// for everything it holds.
#include <string>

#include "base/store_roots.h"

namespace hoofline {

class JvDen;
struct NewsRunner;

// Fills the master and statistics fields of `runner` (its past races are gathered first: a
// runner with at most two past-race files also gets the birth years of ancestors 1 to 6).
void readRunnerStatistics(const StoreRoots& roots, const JvDen& race, NewsRunner& runner);

// The lines of a CR LF block as the grid shows them ("\n").
std::string gridLines(std::string text);

} // namespace hoofline
