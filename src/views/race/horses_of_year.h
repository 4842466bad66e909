#pragma once
// Horses by birth year (the "競走馬別" tab): the birth years the master store holds and one
// row per horse of a year, read from each horse's master record.
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/race/list_columns.h"
#include "views/race/load_progress.h"

namespace hoofline {

// The sub-folders of <master root>UM/ whose names are numbers from 1680 to 2999, latest first.
std::vector<std::string> LoadBirthYears(const std::string& masterRoot);

struct HorseRows {
    int files = 0;             // horse masters found
    std::vector<ListRow> rows; // the columns of ListViewPED2, in folder order
};

// Each sub-folder of <master root>UM/<year>/ (one per horse, named by its registration number)
// gives its first file "UM" + folder name + ... + ".txt" of 16 characters; each is read as a
// horse master ("競走馬マスタ　j / k" in status panel 1, the window repainted every 100 files);
// a master that does not read adds no row. The status starts as year + " 検索中。。。" and is
// cleared at the end.
HorseRows LoadHorsesOfYear(const std::string& masterRoot, const std::string& year, LoadProgress progress);

} // namespace hoofline
