#pragma once
// The table of how each runner's or combination's odds moved: horse or combination, the odds
// some minutes before the post, the final odds, the change in per cent and the popularity. One
// set of rows for the window's grid, its printout and the CSV file; sorted by any column.
#include <filesystem>
#include <string>
#include <vector>

#include "views/grid/grid_model.h"
#include "views/odds_series/odds_series.h"

namespace hoofline {

enum MovesColumn { kMovesCombination = 0, kMovesBefore, kMovesFinal, kMovesChange, kMovesPopularity, kMovesColumns };

// "馬番" (win, place) or "組番", "10分前", "最終", "変化%", "人気".
std::vector<std::string> movesCaptions(OddsBet bet, int minutesBefore);
// A row's texts: "3", "5.2", "3.1", "-40.4", "1"; what is missing is "" ("取消" for the final
// odds of a cancelled line).
std::vector<std::string> movesCells(const OddsMove& move);

// Sorts by a column: the combination by its numbers, the others by value; rows without a
// value go last in either direction. Stable.
void sortMoves(std::vector<OddsMove>& moves, int column, bool descending);

// The grid: a fixed caption row, then one row per move; win lines show their number in the
// bracket's colours. The printout's heading names the race, the bet type and the moment.
GridModel movesGrid(const OddsSeries& series, const std::vector<OddsMove>& moves, int minutesBefore);

// The rows as CSV (the captions first), UTF-8, lines ended by CR LF.
std::string movesCsv(const OddsSeries& series, const std::vector<OddsMove>& moves, int minutesBefore);
// Writes the CSV in Shift-JIS, replacing the file whole; false with `error` set on failure.
bool saveMovesCsv(const std::filesystem::path& file, const std::string& csv, std::string& error);

} // namespace hoofline
