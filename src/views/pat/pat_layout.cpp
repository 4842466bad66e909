/*
 * Holds the four PAT layouts as a constant table and looks a row up by enum value, by settings
 * index or by name. The odds and results writers take their widths, flags and fillers from the
 * chosen row. The table has one row per layout, and each row sits at the position of its PatType
 * value.
 */
#include "views/pat/pat_layout.h"

namespace hoofline {
namespace {

// "900" and 41 zeros: the constant part of the older layouts' meeting file.
constexpr std::string_view kMeetingMiddleOld = "90000000000000000000000000000000000000000000";
constexpr std::string_view kMeetingMiddle60 = "05000270000300000300000000000000000000000000000";

// Stands for a bet type the layout lacks. It is not written and all its widths are zero, so that
// type's writer returns false without opening anything.
constexpr PatComboLayout kNone{false, 0, 0};

} // namespace

// Block bytes: quinella "0" + pair 5 + odds (PAT95), or "00" + pair 5 + odds + wide 12;
// exacta "0" + 2 + ">" + 2 + odds; trio and trifecta "0" + triple 8 + odds.
const std::array<PatLayout, kPatTypeCount> kPatLayouts{{
    {PatType::PAT95,
     "PAT95",
     5,
     false,
     false,
     {true, 6, 12},
     kNone,
     kNone,
     kNone,
     {4, 8, 7, 0, 14, 0, 0, 0, 0, 23},
     kMeetingMiddleOld,
     583},
    {PatType::PAT98,
     "PAT98",
     5,
     false,
     true,
     {true, 6, 25},
     kNone,
     kNone,
     kNone,
     {5, 8, 7, 6, 14, 0, 0, 0, 0, 78},
     kMeetingMiddleOld,
     583},
    {PatType::PAT50,
     "PAT50",
     5,
     true,
     true,
     {true, 6, 25},
     {true, 6, 12},
     {true, 6, 15},
     kNone,
     {7, 8, 7, 7, 42, 6, 3, 0, 17, 19},
     kMeetingMiddleOld,
     597},
    {PatType::PAT60,
     "PAT60",
     6,
     true,
     true,
     {true, 7, 26},
     {true, 7, 13},
     {true, 7, 16},
     {true, 8, 17},
     {8, 9, 8, 7, 45, 6, 3, 6, 17, 20},
     kMeetingMiddle60,
     607},
}};

// Indexes by the enum's value, so each row's position must match its type: PAT95 is row 0 and
// PAT60 is row 3.
const PatLayout& patLayout(PatType type) { return kPatLayouts[static_cast<int>(type)]; }

PatType patTypeOfIndex(int index)
{
    return index >= 0 && index < kPatTypeCount ? static_cast<PatType>(index) : PatType::PAT95;
}

bool patTypeOfName(std::string_view name, PatType& type)
{
    // Searches the four rows in order. When no name matches, `type` is left as it was.
    for (const PatLayout& layout : kPatLayouts)
        if (layout.name == name) {
            type = layout.type;
            return true;
        }
    return false;
}

} // namespace hoofline
