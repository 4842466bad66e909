#pragma once
// The popularity rankings of the odds readers: keys (horses or brackets) ordered by a ranking
// value, lowest first, and looked up by key or by place.
#include <vector>

#include "records/sort.h"

namespace hoofline {

// Sorts rows of (ranking value, key) for keys 1 ... count, lowest value first, and fills the
// two 1-based tables: rankOf[key] is the key's place, keyAt[place] the key at that place.
void rankLowestFirst(VariantArray2D& rows, int count, std::vector<int>& rankOf, std::vector<int>& keyAt);

// Entry i of a 1-based ranking table; 0 outside it (also before any ranking ran).
int rankingAt(const std::vector<int>& table, int i);

} // namespace hoofline
