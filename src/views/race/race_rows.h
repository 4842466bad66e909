#pragma once
// The races of a date and their runners (the "開催出走馬" tab): one row per race for the race
// lists of three tabs, one row per runner for the runner lists of two tabs.
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/race/list_columns.h"
#include "views/race/load_progress.h"

namespace hoofline {

class vDen;

// A race: the cells of ListViewRA2, and the distance and runner count for ListView3's tooltip.
struct RaceRow {
    ListRow cells;                     // ListViewRA2's ten columns
    std::string kyori;                 // distance in metres as stored
    ListRow newsCells() const;         // ListView2's six columns
    ListRow pedigreeNewsCells() const; // ListView3's eight columns
    const std::string& key() const { return cells[col::ra2Key]; }
    const std::string& date() const { return cells[col::ra2Date]; }
};

// A runner: the cells of ListViewRA3.
struct RunnerRow {
    ListRow cells;
    ListRow pedigreeCells() const; // ListView1's nine columns
};

struct RaceDay {
    int files = 0; // RA files found (0: the lists are left as they are)
    std::vector<RaceRow> races;
    std::vector<RunnerRow> runners;
    std::string summary; // "開催 " + files + "レース　" + runners + " 頭"
};

// Every "RA" + date + ... + ".txt" of the date folder whose name does not hold "00.txt", in
// name order, with "出走馬データ　j / n" in status panel 1 for each; with `withRunners` also
// each race's runners. A file that does not read adds no row.
RaceDay LoadRaces(const StoreRoots& roots, const std::string& yyyymmdd, bool withRunners, LoadProgress progress);

// The runners 1 ... Tosu of a race file, read from the race's date folder ("SE" + race key +
// number "00" + ".txt"); a runner whose file does not read adds no row. Empty when the race
// does not read.
std::vector<RunnerRow> LoadRunners(const StoreRoots& roots, const std::string& raFile, LoadProgress progress);

// The race file of a race key (yyyymmdd + course + race); "" for a key the store does not name.
std::string raceFilePath(const std::string& raceRoot, const std::string& key);

// A number text written with at least two digits ("1" -> "01"); other texts stay as they are.
std::string twoDigits(const std::string& text);

} // namespace hoofline
