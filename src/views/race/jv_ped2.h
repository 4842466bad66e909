#pragma once
// The pedigree newspaper of one race: a row per runner with its connections, statistics and
// prize per start, and three pedigree blocks with conception-age values (the runner's parents
// and grandparents, its sire's and its dam's), marking a notable female line.
#include <string>

#include "views/race/race_entries.h"
#include "views/race/race_view.h"

namespace hoofline {

class JvPED2 {
public:
    explicit JvPED2(StoreRoots roots, bool silks = true);

    // As JvNews::RACE_VIEW, without the compact form.
    bool RACE_VIEW(const std::string& folder, const std::string& key, GridModel& grid);

    const PictureFiles& pictures() const { return pictures_; }
    const RaceEntries& entries() const { return entries_; }

private:
    struct Extra;
    void readRunner(NewsRunner& r, Extra& extra) const;
    void writeRow(GridModel& grid, int j, const Extra& extra);

    StoreRoots roots_;
    bool silks_;
    RaceEntries entries_;
    PictureFiles pictures_;
};

RaceView buildPedigreeNewspaper(const NewsRequest& request);

} // namespace hoofline
