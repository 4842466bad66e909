/*
 * Sorts (value, key) rows into two 1-based rank tables and reads them back.
 */
#include "records/odds_ranking.h"

#include <cstdint>
#include <variant>

namespace hoofline {

void rankLowestFirst(VariantArray2D& rows, int count, std::vector<int>& rankOf, std::vector<int>& keyAt)
{
    Sort().Sort_Min(rows, static_cast<std::int16_t>(count), 1, 2);
    rankOf.assign(static_cast<size_t>(count) + 1, 0);
    keyAt.assign(static_cast<size_t>(count) + 1, 0);
    for (int place = 1; place <= count; ++place) {
        // rows(2, place) holds the key, stored as a double, of the row now at that place.
        const int key = static_cast<int>(std::get<double>(rows(2, place)));
        rankOf[static_cast<size_t>(key)] = place;
        keyAt[static_cast<size_t>(place)] = key;
    }
}

int rankingAt(const std::vector<int>& table, int i)
{
    // Index 0 is the unused slot, so the lower bound excludes it along with negatives.
    return i >= 1 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : 0;
}

} // namespace hoofline
