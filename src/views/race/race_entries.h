#pragma once
// A race and its runners as both newspapers read them: the race record, the race's flash odds
// and one entry per horse number from the per-horse records (from the race store, or from the
// flash store when the race store's record holds no result yet).
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "records/odds_wak.h"
#include "records/race_reader.h"
#include "views/race/news_runner.h"

namespace hoofline {

struct RaceEntries {
    std::string folder; // "yyyy/yyyymmdd/", relative to a store root
    std::string key;    // the race key
    JvDen race;
    vWak odds;
    bool oddsRead = false;
    int runnerCount = 0;             // JvDen.Tosu
    std::vector<NewsRunner> runners; // horse numbers 1 ... runnerCount (index 0 unused)

    NewsRunner& runner(int j) { return runners[static_cast<size_t>(j)]; }
    const NewsRunner& runner(int j) const { return runners[static_cast<size_t>(j)]; }
    bool jumpRace() const { return race.TrackRyaku() == "障"; }
};

// Reads the race file race root + folder + "RA" + key + ".txt"; false (and `entries` as it
// was) when it is not there. Then the odds (folder + "ZO" + key) and horse numbers 1 to Tosu:
// a horse without a record keeps only its bracket (by the race's bracket rule), its bracket
// colours and its number.
bool readRaceEntries(const StoreRoots& roots, const std::string& folder, const std::string& key, RaceEntries& entries);

} // namespace hoofline
