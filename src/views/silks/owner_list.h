#pragma once
// The owner silks window's list without the window: one row per stored owner record (BN
// files of the master store) with prize money, placings and whether its silks bitmap is
// there, the grid built from the rows, marking and sorting.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/master_paths.h" // silksBitmapPath: where an owner's bitmap is or goes
#include "views/grid/grid_model.h"

namespace hoofline {

class UiHost;

inline constexpr int kOwnerColumns = 12;
inline constexpr int kOwnerMarkColumn = 11;   // "取得"
inline constexpr int kOwnerSilksColumn = 10;  // "服色表示"
inline constexpr int kOwnerPictureColumn = 3; // "服"

struct OwnerColumn {
    const char* caption;
    int widthTwips;
    HAlign align;
};
const std::array<OwnerColumn, kOwnerColumns>& ownerColumns();

struct OwnerRow {
    std::array<std::string, kOwnerColumns> cells; // the grid's texts ("\r\n" between lines)
    std::string silks;                            // the silks description as stored (Shift-JIS bytes)
    std::string bitmapPath;                       // where its bitmap is or goes; empty when the owner code is unusable
    bool hasBitmap = false;
    int number = 0; // "No": the place of its file in the folder, from 1; the id of its picture

    const std::string& code() const { return cells[1]; }
};

// "本年本賞金" and the like: the number value of the field's text (the first eight of its ten
// digits, ten-thousands of yen) followed by "万".
std::string prizeText(const std::string& firstEightDigits);

// The rows of every "BN*.txt" of <masterRoot>BN/, by file name. Panel 1 "データ：" + count and
// panel 2 each owner as it is read, then "保存先：" + masterRoot; with no owner file panel 2
// says "馬主データがありません。" and there are no rows.
std::vector<OwnerRow> buildOwnerList(const std::string& masterRoot, UiHost& host);

// The header row and one 780-twip row per owner; an owner's picture has its number as id.
GridModel ownerGrid(const std::vector<OwnerRow>& rows);
// The same for the rows at `shown` (indexes into rows, in that order) only.
GridModel ownerGrid(const std::vector<OwnerRow>& rows, const std::vector<std::size_t>& shown);

// The filter field: the indexes of the rows whose owner code or names (kana and written) hold
// the typed text, in list order (holdsTyped: width, kana and case do not matter); every row
// when nothing is typed.
std::vector<std::size_t> ownerRowsHolding(const std::vector<OwnerRow>& rows, std::string_view typed);

// A click on "取得" of a row: "○" and empty swap.
void toggleMark(OwnerRow& row);

// A click on the header: ascending by the column (numbers by value where both cells begin
// with one, else by text); rows of equal cells keep their order.
void sortOwnerRows(std::vector<OwnerRow>& rows, int column);

} // namespace hoofline
