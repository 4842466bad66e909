#pragma once
// The race information window's search of horse names: the name index of the master store
// (read or built on the first search, brought up to date by each later one) and the rows of
// the horses found (name, birth year, sire, dam, Latin name, registration number).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/horse_name_index.h"
#include "views/race/list_columns.h"

namespace hoofline {

class HorseSearch {
public:
    // At most this many rows are listed.
    static constexpr std::size_t kMaxRows = 200;

    // The rows of the horses whose name holds `typed` (see HorseNameIndex::search). The first
    // search of a master root reads (or builds) its index; `building` is called before a build
    // from the store, which reads every horse master once.
    std::vector<ListRow> find(const std::string& masterRoot, std::string_view typed,
                              const std::function<void()>& building = {});
    // "馬名検索 " + count + " 頭" (with "以上" when the list was cut at kMaxRows), or the
    // reason that nothing could be searched.
    const std::string& status() const { return status_; }

private:
    HorseNameIndex index_;
    std::string root_;
    std::string status_;
};

} // namespace hoofline
