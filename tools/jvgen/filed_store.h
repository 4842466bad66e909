#pragma once
// A feed filed into a record store as a setup download leaves it: every accumulated record
// through the accumulated profile, this week's races and special registrations through the
// real-time race profile, without the store's pauses. For the tests and benchmarks that read
// a store back.
#include <filesystem>
#include <string>

#include "base/store_roots.h"
#include "jvgen/season_feed.h"

namespace hoofline::jvgen {

// Store roots RACE/, MASTER/, ODDS/ under `base`.
StoreRoots storeRootsUnder(const std::filesystem::path& base);

// Files the feed under the roots. Throws std::runtime_error when the store refuses a record.
void fileFeedIntoStore(const std::filesystem::path& feed, const StoreRoots& roots);

// Generates a feed into `feed` and files it under the roots.
FeedSummary generateFiledSeason(const GenOptions& options, const std::filesystem::path& feed, const StoreRoots& roots);

} // namespace hoofline::jvgen
