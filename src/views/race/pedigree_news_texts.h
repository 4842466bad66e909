#pragma once
// The texts of one runner's row of the pedigree newspaper: its horse block with the notable
// female line, its statistics, and the three pedigree blocks (the runner's parents and
// grandparents, its sire's and its dam's), each name with its conception-age value.
#include <array>
#include <string>

namespace hoofline {

struct NewsRunner;

// Ancestor numbering of the horse master: 0 the runner, 1 sire, 2 dam, parents of k at 2k + 1
// and 2k + 2, up to 14.
inline constexpr int kBlockAncestors = 14;

// The conception-age value of ancestor k against its child (0: the runner's own birth year).
std::string ancestorValue(const NewsRunner& r, int k);

// Six lines about ancestor `focus` (0, 1 or 2): its sire's sire, its sire (with "+" or "-"),
// its sire's dam, its dam's sire, its dam (with "+" or "-"), its dam's dam.
std::string pedigreeBlock(const NewsRunner& r, int focus);

// "+" for the parent with the higher value and "-" for the other, when both values are
// present (the dam gets "+" when hers is not lower); {sire mark, dam mark}.
std::array<std::string, 2> parentMarks(const std::string& sireValue, const std::string& damValue);

// "<母母>", "<母母母>", "<母母父>", "<母父>", "<母父母>" or "", from the values of the dam's line.
std::string femaleLineMarker(const NewsRunner& r);

// Column 2: mark and female-line marker; sire; name; dam; owner; breeder and origin.
std::string pedigreeNewsHorseBlock(const NewsRunner& r);

} // namespace hoofline
