/*
 * Five layouts, read by ComboOdds, are all that set the combination readers apart. Each layout
 * puts entry k at byte 41 + (k - 1) × entry length, with the vote total right after the last
 * entry.
 */
#include "records/odds_readers.h"

#include "records/odds_index.h"

namespace hoofline {

namespace {

// These adapters fit the two-horse index functions into the layout's three-argument slot; l is
// ignored.
int pairIndex(int i, int j, int) { return quinellaIndex(i, j); }
int orderedPairIndex(int i, int j, int) { return exactaIndex(i, j); }

// Six blanks are what Odds gives for an all-blank field in the fixed-record layouts. Their zOdds
// gives "" for blank or all-zero fields, while Odds formats all zeros as a number.
constexpr const char* kSix = "      ";

} // namespace

// family, horses, odds fields, odds width, popularity width, entries, index, zUma joiner,
// Odds rule {width, blank, zeros, cancelled}, zOdds rule, range checks (Odds, Ninki, Uma),
// blank Uma is "", vote total as number, value of odds 0 in rankings.
const ComboLayout kQuinellaLayout{{2042, OddsFileForm::FixedRecords, true, "UO"},
                                  2,
                                  1,
                                  6,
                                  3,
                                  153,
                                  pairIndex,
                                  "-",
                                  {6, kSix, nullptr, "  ﾄﾘｹｼ"},
                                  {6, "", "", "   ﾄﾘｹｼ"},
                                  true,
                                  true,
                                  true,
                                  false,
                                  false,
                                  9999.9};

// Quinella place entries take 2 × 2 + 2 × 5 + 3 = 17 bytes, so the vote total starts at 41 + 153 ×
// 17 = 2642.
const ComboLayout kQuinellaPlaceLayout{{2654, OddsFileForm::FixedRecords, false, "UO"},
                                       2,
                                       2,
                                       5,
                                       3,
                                       153,
                                       pairIndex,
                                       "-",
                                       {5, kSix, nullptr, "  ﾄﾘｹｼ"},
                                       {5, "", "", "  ﾄﾘｹｼ"},
                                       true,
                                       true,
                                       true,
                                       false,
                                       false,
                                       9999.9};

// Exacta sets no range check, so a horse above the runners still reads its entry. Its entries are
// 13 bytes, with the vote total at 41 + 306 × 13 = 4019.
const ComboLayout kExactaLayout{{4031, OddsFileForm::FixedRecords, false, "SO"},
                                2,
                                1,
                                6,
                                3,
                                306,
                                orderedPairIndex,
                                ">",
                                {6, kSix, nullptr, "  ﾄﾘｹｼ"},
                                {6, "", "", "  ﾄﾘｹｼ"},
                                false,
                                false,
                                false,
                                false,
                                false,
                                9999.9};

// Trio checks range for Odds and Uma but not for Ninki. Its 816 entries of 15 bytes put the vote
// total at 12281, which is read through FitNumber.
const ComboLayout kTrioLayout{{12293, OddsFileForm::FixedRecords, false, "YO"},
                              3,
                              1,
                              6,
                              3,
                              816,
                              trioIndex,
                              "-",
                              {6, kSix, nullptr, "  ﾄﾘｹｼ"},
                              {6, "", "", "   ﾄﾘｹｼ"},
                              true,
                              false,
                              true,
                              false,
                              true,
                              9999.9};

// Trifecta rules test trimmed fields: a blank field gives "", and only exactly seven dashes or
// stars after trimming count as cancelled. The vote total is at 41 + 4896 × 17 = 83273, and an
// odds of 0 ranks as 99999.9.
const ComboLayout kTrifectaLayout{{83285, OddsFileForm::TextLines, false, "QO"},
                                  3,
                                  1,
                                  7,
                                  4,
                                  4896,
                                  trifectaIndex,
                                  ">",
                                  {7, "", nullptr, "   ﾄﾘｹｼ", true},
                                  {7, "", nullptr, "    ﾄﾘｹｼ", true},
                                  true,
                                  false,
                                  true,
                                  true,
                                  true,
                                  99999.9};

// Unlike the index functions, the key checks no range.
std::string vFuk::RenStr3(int i, int j, int l) const { return trioKey(i, j, l); }

} // namespace hoofline
