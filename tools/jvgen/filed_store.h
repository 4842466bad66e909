#pragma once
// A generated season filed into a record store, for the tests and benchmarks that read a store
// back. Two ways in: the whole feed as a setup download leaves it (every accumulated record
// through the accumulated profile, this week's races and special registrations through the
// real-time race profile, without the store's pauses), or only its "RACE" data through the
// accumulated-data engine reading the JV-Link stand-in (every race kind, no pauses).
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

struct FiledSeason {
    FeedSummary feed;
    long long recordsFiled = 0;
};

// Generates the season into `feedFolder` and files its "RACE" spec under `roots` through the
// engine, keeping the download log in `workFolder`. Throws std::runtime_error when the engine
// reports an error.
FiledSeason fileSeasonRaces(const GenOptions& options, const std::filesystem::path& feedFolder, const StoreRoots& roots,
                            const std::filesystem::path& workFolder);

} // namespace hoofline::jvgen
