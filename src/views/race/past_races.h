#pragma once
// A runner's past races: the per-horse copies of its races in the master store, latest first,
// of which the final results of races run before the current race's date count (at most
// eight), each completed from the race's own record.
#include <string>
#include <vector>

#include "base/store_roots.h"

namespace hoofline {

class JvDen;
struct NewsRunner;

inline constexpr int kMaxPastRaces = 8;

// The names "SE" + number + ... + ".txt" in the horse's folder of the master store, without
// names containing "00.txt", sorted descending (latest race first); none for a number that is
// not ten digits or "0000000000".
std::vector<std::string> pastRaceFileNames(const std::string& masterRoot, const std::string& kettoNo);

// Fills runner.pastRaces and runner.pastFilesListed. `current` is the race being shown.
// Returns the paths of the files listed.
std::vector<std::string> gatherPastRaces(const StoreRoots& roots, const JvDen& current, NewsRunner& runner);

} // namespace hoofline
