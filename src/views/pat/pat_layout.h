#pragma once
// The four PAT layouts as data. Every PAT file is one fixed-layout line; the layouts differ
// only in which bet types they carry, in the widths of some fields and in their fillers and
// trailers, so one set of writers (pat_writer.h) reads all of it from a row of this table.
#include <array>
#include <string_view>

namespace hoofline {

// The dialog's layout index (settings key PatType): 0 PAT95, 1 PAT98, 2 PAT50, 3 PAT60.
enum class PatType { PAT95 = 0, PAT98 = 1, PAT50 = 2, PAT60 = 3 };
inline constexpr int kPatTypeCount = 4;

// One combination odds file (quinella, exacta, trio, trifecta).
struct PatComboLayout {
    bool written;   // the layout carries this bet type
    int oddsChars;  // n: the last n characters of the odds text (cap: n - 2 nines, ".9")
    int blockBytes; // one block; also the unit of the filler for the missing combinations
};

// The results file: payout widths, entry counts of the bet types and the blank runs.
struct PatResultsLayout {
    int placeMarks;    // "1" written this many times after the seven placing rows
    int mainPayWidth;  // win, place, bracket quinella
    int otherPayWidth; // every other bet type
    int wideEntries;   // 0: no wide part
    int gapAfterWide;
    int exactaEntries; // 0: no exacta part
    int trioEntries;
    int trifectaEntries;
    int gapAtEnd;
    int trailer; // blanks before the closing "z"
};

struct PatLayout {
    PatType type;
    std::string_view name; // "PAT95" ...
    int bracketOddsWidth;  // bracket quinella odds in the win/place/bracket file
    bool voteTotals;       // vote totals after the win/place/bracket and quinella bodies
    bool quinellaWide;     // the quinella file carries "11" and the wide odds per block
    PatComboLayout quinella;
    PatComboLayout exacta;
    PatComboLayout trio;
    PatComboLayout trifecta;
    PatResultsLayout results;
    std::string_view meetingMiddle; // after date and "0900", before the course group
    int meetingZeros;               // zeros closing the meeting file
};

// The table, indexed by PatType.
extern const std::array<PatLayout, kPatTypeCount> kPatLayouts;

const PatLayout& patLayout(PatType type);
// The layout of a settings index (0-3); an index outside becomes 0, as a fresh settings file has.
PatType patTypeOfIndex(int index);
// The layout named "PAT95", "PAT98", "PAT50" or "PAT60"; false for any other name.
bool patTypeOfName(std::string_view name, PatType& type);

} // namespace hoofline
