#pragma once
// Where the five-generation pedigree puts each ancestor. Entry 0 is the horse; the parents of
// entry k are 2k + 1 (sire) and 2k + 2 (dam): 1-2 the first generation, 3-6 the second, 7-14
// the third, 15-30 the fourth, 31-62 the fifth.
namespace hoofline {

inline constexpr int kPedigreeEntries = 63;

struct CellPlace {
    int row = -1; // -1: the entry has no such cell
    int column = -1;
    bool valid() const { return row >= 0; }
};

int generationOf(int k); // 1 ... 5 (0 for the horse)
bool onSireSide(int k);  // {1, 3, 4, 7-10, 15-22, 31-46}
inline constexpr int childOf(int k) { return (k - 1) / 2; }

CellPlace nameCell(int k);
CellPlace yearLineCell(int k);
CellPlace birthDateCell(int k);          // generations 1-3
CellPlace distanceCell(int k, int line); // generations 1-2, lines 0 ... 2
CellPlace originCell(int k);             // generation 1
CellPlace breederCell(int k);            // generation 1

} // namespace hoofline
