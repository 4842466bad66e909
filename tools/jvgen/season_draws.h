#pragma once
// Draws that several stages of the season generator make from its one random stream.
#include <cstddef>
#include <utility>
#include <vector>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// A uniform index into a collection of `count` elements (count > 0).
inline int pickIndex(Rng& rng, size_t count) { return rng.range(0, static_cast<int>(count) - 1); }

// Shuffles in place, from the back (Fisher-Yates).
inline void shuffleInPlace(Rng& rng, std::vector<int>& items)
{
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<size_t>(rng.range(0, static_cast<int>(i) - 1))]);
}

} // namespace hoofline::jvgen
