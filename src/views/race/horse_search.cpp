/*
 * Keeps one horse-name index per master root. A search under a new root first loads that root's
 * index, calling `building` beforehand when the index file is missing; later searches under the
 * same root only refresh it. Each search lists at most kMaxRows matches and sets the status text.
 */
#include "views/race/horse_search.h"

#include <filesystem>

namespace hoofline {

std::vector<ListRow> HorseSearch::find(const std::string& masterRoot, std::string_view typed,
                                       const std::function<void()>& building)
{
    std::vector<ListRow> rows;
    if (root_ != masterRoot) {
        std::error_code ec;
        const bool hasFile = std::filesystem::is_regular_file(HorseNameIndex::filePath(masterRoot), ec);
        if (!hasFile && building)
            building();
        std::string error;
        if (!index_.load(masterRoot, &error)) {
            status_ = error;
            return rows; // tried again on the next search
        }
        // The root is recorded only after a successful load, so `root_` always names the root
        // whose index is loaded.
        root_ = masterRoot;
    } else {
        index_.refresh();
    }
    for (const HorseNameEntry* e : index_.search(typed, kMaxRows))
        rows.push_back({e->bamei, e->birthYear, e->sire, e->dam, e->bameiEng, e->kettoNo});
    // For example, a cut list of 200 rows gives "馬名検索 200 頭以上", and 7 rows give "馬名検索 7 頭".
    status_ = "馬名検索 " + std::to_string(rows.size()) + " 頭" + (rows.size() >= kMaxRows ? "以上" : "");
    return rows;
}

} // namespace hoofline
