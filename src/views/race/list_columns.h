#pragma once
// The columns of the race information window's lists (caption, width in twips, alignment), the
// indexes the window and the loaders share, and the report lists they belong to.
#include <string>
#include <vector>

#include "views/grid/grid_model.h" // HAlign

namespace hoofline {

// A row of a report list: its cells in column order.
using ListRow = std::vector<std::string>;

struct ListColumn {
    const char* caption;
    int widthTwips;
    HAlign align;
};

// The window's lists.
enum class RaceList {
    TK1,    // dates with special registrations
    TK2,    // registered horses of a date
    RA1,    // dates with races
    RA2,    // races of a date
    RA3,    // runners
    PED1,   // birth years
    PED2,   // horses of a birth year
    View1,  // runners, pedigree tab
    View2,  // races, newspaper tab
    View3,  // races, pedigree-newspaper tab
    Search, // horses found by a name search
};

const std::vector<ListColumn>& columnsOf(RaceList list);

// Column indexes the window reads back.
namespace col {
inline constexpr int tk2Ketto = 15;
inline constexpr int tk2Sort = 17;
inline constexpr int ra2Date = 7; // "開催日": yyyymmdd of the store folder
inline constexpr int ra2Key = 8;  // "ファイル": the race key
inline constexpr int ra3Fukusyoku = 35;
inline constexpr int ra3Banusi = 36;
inline constexpr int ra3Ketto = 37;
inline constexpr int ra3Sort = 39;
inline constexpr int ped2Bamei = 0;
inline constexpr int ped2Ketto = 13;
inline constexpr int view1Ketto = 7;
inline constexpr int view2Key = 4; // ListView2 and ListView3
inline constexpr int view2Date = 5;
inline constexpr int searchKetto = 5;
} // namespace col

} // namespace hoofline
