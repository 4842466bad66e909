/*
 * Maps numbers to 1-based entries with closed formulas, after checking range and distinctness.
 * Only the trio needs a table: its offsets per lowest horse, built at compile time.
 */
#include "records/odds_index.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace hoofline {
namespace {

constexpr int kHorses = 18;
constexpr int kBrackets = 8;

bool isHorse(int n) { return n >= 1 && n <= kHorses; }

// Entries of the trio record before the first triple whose lowest horse is s:
// offset(1) = 0, offset(s) = offset(s - 1) + (18 - (s - 1)) (17 - (s - 1)) / 2.
constexpr std::array<int, kHorses + 1> trioOffsets()
{
    std::array<int, kHorses + 1> offset{};
    offset[1] = 0;
    // offset(2) = 136 = C(17, 2). No triple's lowest horse exceeds 16.
    for (int s = 2; s <= kHorses - 2; ++s)
        offset[s] = offset[s - 1] + (kHorses - (s - 1)) * (kHorses - 1 - (s - 1)) / 2;
    return offset;
}
constexpr auto kTrioOffset = trioOffsets();

} // namespace

int bracketPairIndex(int a, int b)
{
    if (a < 1 || a > kBrackets || b < 1 || b > kBrackets)
        return 0;
    const int m = std::min(a, b);
    // Counts the pairs before bracket m, then steps |a - b|: (2, 2) gives 16 - 1 - 6 + 0 = 9,
    // after bracket 1's eight pairs.
    return m * 8 - m * (m - 1) / 2 - (8 - m) + std::abs(a - b);
}

int quinellaIndex(int i, int j)
{
    if (!isHorse(i) || !isHorse(j) || i == j)
        return 0;
    const int m = std::min(i, j);
    return m * 17 - m * (m - 1) / 2 - (18 - m) + std::abs(i - j);
}

int exactaIndex(int i, int j)
{
    if (!isHorse(i) || !isHorse(j) || i == j)
        return 0;
    // Each first horse owns 17 entries, and j drops by one past i: (2, 1) is 34 + 1 - 17 = 18, and
    // (18, 17) is 306.
    return j < i ? i * 17 + j - 17 : i * 17 + j - 18;
}

int trioIndex(int i, int j, int l)
{
    if (!isHorse(i) || !isHorse(j) || !isHorse(l) || i == j || j == l || i == l)
        return 0;
    std::array<int, 3> t{i, j, l};
    std::sort(t.begin(), t.end());
    const int s = t[0];
    const int d1 = t[1] - s;
    const int d2 = t[2] - s;
    const int n = kHorses - s;
    // For 7, 3, 12: s = 3, d1 = 4, d2 = 9 and n = 15, so 56 - 6 - 11 + 5 = 44 among the triples
    // led by 3, plus offset 256, gives entry 300.
    return (n - 1) * d1 - d1 * (d1 - 1) / 2 - (n - d1) + (d2 - d1) + kTrioOffset[static_cast<size_t>(s)];
}

int trifectaIndex(int i, int j, int l)
{
    if (!isHorse(i) || !isHorse(j) || !isHorse(l) || i == j || j == l || i == l)
        return 0;
    // Second and third horse counted among the 17 horses other than the first.
    const int j2 = j > i ? j - 1 : j;
    const int l2 = l > i ? l - 1 : l;
    // Each first horse owns 272 entries and each second horse 16: 18-17-16 gives 4624 + 272 + 16 -
    // 16 = 4896.
    return (i - 1) * 272 + j2 * 16 + l2 - (l2 < j2 ? 16 : 17);
}

std::string trioKey(int i, int j, int l)
{
    std::array<int, 3> t{i, j, l};
    std::sort(t.begin(), t.end());
    std::string key;
    for (int n : t) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", n);
        key += buf;
    }
    return key;
}

} // namespace hoofline
