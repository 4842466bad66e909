#pragma once
// A generated season of a few race days filed into a store, made once for the whole test
// program and read by every loader test.
#include <filesystem>
#include <string>

#include "jvgen/filed_store.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "views/race/load_progress.h"

namespace hoofline::testing {

struct FiledSeason {
    TempFolder folder{"race-season"};
    StoreRoots roots = jvgen::storeRootsUnder(folder.path() / "store");
    jvgen::FeedSummary summary = jvgen::generateFiledSeason(
        {.seed = 11, .fromYear = 2024, .days = 4, .today = "20240113"}, folder.path() / "feed", roots);
};

// The season shared by the tests of this program.
inline const FiledSeason& season()
{
    static const FiledSeason s;
    return s;
}

// Sorted names of what a folder holds.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder, bool folders)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_directory() == folders)
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace hoofline::testing
