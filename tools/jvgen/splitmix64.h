#pragma once
// The step of the generators' random sources (splitmix64): plain integer arithmetic, so a seed
// gives the same numbers on every platform and standard library.
#include <cstdint>

namespace hoofline::jvgen {

// Advances the state and returns the next 64 random bits.
inline std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace hoofline::jvgen
