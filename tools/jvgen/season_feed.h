#pragma once
// One call that makes a whole synthetic feed: the season, its race-side records and its
// master records, written into a feed folder.
#include <cstdint>
#include <string>

#include "jvgen/race_feed.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct FeedSummary {
    std::uint64_t bytes = 0;
    std::uint64_t files = 0;
    std::uint64_t records = 0;
    std::size_t races = 0;
    std::size_t horses = 0;
    std::string today;
};

// Throws std::invalid_argument for bad options and std::runtime_error when the feed cannot be
// written.
FeedSummary generateFeed(const GenOptions& options, const std::string& feedFolder, const ProgressFn& progress = {});

} // namespace hoofline::jvgen
