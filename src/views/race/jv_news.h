#pragma once
// The race newspaper of one race: a header row and a row per runner with its identity,
// pedigree line, connections, statistics, prize index and mark, and its last three races (or,
// in the compact form, its last two and one-line summaries of races three to eight); a runner
// without past races shows its birth, origin, parents and grandparents instead.
#include <string>
#include <vector>

#include "views/race/race_entries.h"
#include "views/race/race_view.h"

namespace hoofline {

class JvNews {
public:
    explicit JvNews(StoreRoots roots, bool silks = true);

    // folder: "yyyy/yyyymmdd/" relative to a store root; key: the race key; compact: the
    // eight-past-races form. False, with `grid` unchanged, when the race file is not there.
    bool RACE_VIEW(const std::string& folder, const std::string& key, bool compact, GridModel& grid);

    // The silks bitmaps the last grid names, and every past-race file read so far.
    const PictureFiles& pictures() const { return pictures_; }
    const std::vector<std::string>& pastRaceFiles() const { return pastRaceFiles_; }
    // The race and runners of the last view.
    const RaceEntries& entries() const { return entries_; }

private:
    void gatherRunners();
    void writeRow(GridModel& grid, int j, bool compact);

    StoreRoots roots_;
    bool silks_;
    RaceEntries entries_;
    PictureFiles pictures_;
    std::vector<std::string> pastRaceFiles_;
};

// The newspaper of request.key, built from the store.
RaceView buildNewspaper(const NewsRequest& request);

} // namespace hoofline
