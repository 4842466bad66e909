#pragma once
// The master-record generator's own random source: splitmix64, so that a seed gives the same
// records on every platform and library (no std distributions). Each kind of record draws from
// its own stream (seed mixed with a salt), so adding draws to one kind leaves the others alone.
#include <cstdint>
#include <string_view>
#include <vector>

#include "jvgen/splitmix64.h"

namespace hoofline::jvgen {

class MasterRng {
public:
    MasterRng(std::uint64_t seed, std::string_view salt) : state_(seed)
    {
        for (unsigned char c : salt)
            state_ = (state_ ^ c) * 0x100000001B3ULL;
        next();
    }

    std::uint64_t next() { return splitmix64(state_); }
    // Uniform in [lo, hi] (inclusive); lo when hi < lo.
    int between(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // True with the given chance in percent.
    bool percent(int chance) { return between(0, 99) < chance; }
    template <class T>
    const T& pick(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T, size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[static_cast<size_t>(between(0, static_cast<int>(N) - 1))];
    }

private:
    std::uint64_t state_;
};

} // namespace hoofline::jvgen
