#pragma once
// A generated season filed into a record store as a setup of its accumulated race data does
// it: the feed is generated, served by the JV-Link stand-in and filed by the accumulated-data
// engine (every race kind, no pauses). For tests and benchmarks that read a stored season.
#include <filesystem>
#include <string>

#include "base/store_roots.h"
#include "jvgen/season_feed.h"

namespace hoofline::jvgen {

struct FiledSeason {
    FeedSummary feed;
    long long recordsFiled = 0;
};

// Generates the season into `feedFolder` and files its "RACE" spec under `roots`, keeping the
// download log in `workFolder`. Throws std::runtime_error when
// the engine reports an error.
FiledSeason fileSeasonRaces(const GenOptions& options, const std::filesystem::path& feedFolder, const StoreRoots& roots,
                            const std::filesystem::path& workFolder);

} // namespace hoofline::jvgen
