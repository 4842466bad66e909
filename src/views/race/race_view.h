#pragma once
// What the race window (and the command line) asks the race views for, and what it gets: a
// grid to show or print, with its title, heading and notes, and the silks bitmaps its cells
// name. The store roots come from the caller.
#include <string>

#include "base/store_roots.h"
#include "views/grid/grid_model.h"
#include "views/race/race_pictures.h"

namespace hoofline {

// Notes of a printed newspaper start this far below the grid's top, when the grid is shorter.
inline constexpr int kNewsNotesOffsetTwips = 15600;
inline constexpr int kPedigreeNotesOffsetTwips = 10800;

struct NewsRequest {
    StoreRoots roots;
    std::string key;      // the race key: yyyymmdd + course code + race number
    bool compact = false; // "過去８走簡易表示": races 3 to 8 as one-line summaries
    bool silks = true;    // owners' silks in the grid (the printing option "PrnFukusyoku" is 0)
};

struct RaceView {
    bool built = false;    // false: the race (or horse) is not in the store
    GridModel grid;        // texts.title: the window's label; texts.heading/notes: the printout's
    PictureFiles pictures; // silks bitmaps by picture id
};

} // namespace hoofline
