/*
 * Maps each pedigree entry index to grid cells. generationOf derives the generation from the index
 * range, and every cell function switches on it: generations 1 to 3 place cells at fixed offsets
 * inside blocks of 16, 8 or 4 rows, generations 4 and 5 get rows by formula, and any other entry
 * returns an invalid CellPlace.
 */
#include "views/race/pedigree_places.h"

namespace hoofline {

namespace {

// The first row of the block of entry k in its generation's column (generations 1-3).
int blockStart(int k)
{
    switch (generationOf(k)) {
    // Blocks follow one another down the column: entry 1 starts at row 1 and entry 2 at 17; entry
    // 3 at 1 and 4 at 9; entry 7 at 1 and 8 at 5.
    case 1: return 1 + 16 * (k - 1);
    case 2: return 1 + 8 * (k - 3);
    case 3: return 1 + 4 * (k - 7);
    default: return -1;
    }
}

// The column is the generation less one, so generation 1 lies in column 0.
CellPlace inBlock(int k, int offset) { return {blockStart(k) + offset, generationOf(k) - 1}; }

} // namespace

int generationOf(int k)
{
    if (k >= 31 && k <= 62)
        return 5;
    // From 15 up, only 15 ... 30 count as generation 4; indexes of 63 and above fall to 0.
    if (k >= 15)
        return k <= 30 ? 4 : 0;
    if (k >= 7)
        return 3;
    if (k >= 3)
        return 2;
    if (k >= 1)
        return 1;
    return 0;
}

bool onSireSide(int k)
{
    // The sire side of generation g holds its first half: entries 2^g - 1 ... 2^g - 1 + 2^(g-1) - 1.
    const int g = generationOf(k);
    if (g == 0)
        return false;
    const int first = (1 << g) - 1;
    // For g = 3 the entries are 7 ... 14, first is 7, and the sire side is 7 ... 10.
    return k < first + (1 << (g - 1));
}

CellPlace nameCell(int k)
{
    switch (generationOf(k)) {
    case 1: return inBlock(k, 7);
    case 2: return inBlock(k, 3);
    case 3: return inBlock(k, 1);
    // Fourth-generation entries take two rows each: entry 15 has its name at row 1 and its year
    // line at row 2, and entry 30 uses rows 31 and 32.
    case 4: return {2 * k - 29, 3};
    // Fifth-generation entries take one row each, from 31 at row 1 to 62 at row 32, with the name
    // in column 4 and the year line in column 5.
    case 5: return {k - 30, 4};
    default: return {};
    }
}

CellPlace yearLineCell(int k)
{
    switch (generationOf(k)) {
    case 1: return inBlock(k, 8);
    case 2: return inBlock(k, 4);
    case 3: return inBlock(k, 2);
    case 4: return {2 * k - 28, 3};
    case 5: return {k - 30, 5};
    default: return {};
    }
}

CellPlace birthDateCell(int k)
{
    switch (generationOf(k)) {
    case 1: return inBlock(k, 9);
    case 2: return inBlock(k, 5);
    case 3: return inBlock(k, 3);
    default: return {};
    }
}

CellPlace distanceCell(int k, int line)
{
    const int g = generationOf(k);
    if ((g != 1 && g != 2) || line < 0 || line > 2)
        return {};
    return inBlock(k, line);
}

CellPlace originCell(int k) { return generationOf(k) == 1 ? inBlock(k, 4) : CellPlace{}; }
CellPlace breederCell(int k) { return generationOf(k) == 1 ? inBlock(k, 5) : CellPlace{}; }

} // namespace hoofline
