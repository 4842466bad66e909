/*
 * Builds the empty grid models of the race window: the pedigree grid with its banded cell colours,
 * and the newspaper and pedigree-newspaper grids with their multi-line headers. gridOf turns a
 * list of column specs into a grid holding only a header row. joinLines builds the multi-line
 * header texts by joining lines with newline characters.
 */
#include "views/race/race_grids.h"

#include <string>
#include <vector>

#include "base/app_paths.h"

namespace hoofline {

namespace {

constexpr Rgb kPink{255, 215, 255};
constexpr Rgb kPeach{255, 225, 210};
constexpr Rgb kGrey{230, 230, 230};
constexpr Rgb kLightYellow{255, 255, 200};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMagenta{255, 0, 255};

constexpr Alignment kLeft{HAlign::Left, VAlign::Centre};
constexpr Alignment kCentre{HAlign::Centre, VAlign::Centre};
constexpr Alignment kRight{HAlign::Right, VAlign::Centre};
constexpr Alignment kCentreBottom{HAlign::Centre, VAlign::Bottom};

// One column of a header-only grid. The header's alignment defaults to centred, whatever the
// body's alignment is.
struct ColumnSpec {
    std::string header;
    int width;
    Alignment alignment;
    Alignment headerAlignment = kCentre;
};

GridModel gridOf(const std::vector<ColumnSpec>& columns, Rgb selection)
{
    GridModel g(1, static_cast<int>(columns.size()));
    g.style.selectionColour = selection;
    g.setRowHeight(0, kNewsHeaderHeight);
    for (int c = 0; c < g.columnCount(); ++c) {
        const ColumnSpec& spec = columns[static_cast<size_t>(c)];
        g.setColumnWidth(c, spec.width).setColumnAlignment(c, spec.alignment);
        GridCell& header = g.cell(0, c);
        header.text = spec.header;
        header.alignment = spec.headerAlignment;
        // Every header cell gets the light grey background, whatever its column.
        header.backColour = kLightGrey;
    }
    return g;
}

// Both newspaper grids share these two five-line headers.
const std::string kWeightHeader = joinLines({"斤量", "騎手", "性年", "毛色", "本賞金"});
const std::string kConnectionsHeader = joinLines({"調教師", "所属", "誕生日", "LuckeyNo", "総賞金"});

} // namespace

std::string joinLines(std::initializer_list<std::string> lines)
{
    std::string out;
    // The flag keeps a newline from being added before the first line, so "a", "b", "c" gives
    // "a\nb\nc", a single line comes back unchanged, and an empty list gives "".
    bool first = true;
    for (const auto& l : lines) {
        if (!first)
            out += '\n';
        out += l;
        first = false;
    }
    return out;
}

std::optional<Rgb> pedigreeCellColour(int row, int column)
{
    // Only body rows 1 ... 32 are coloured; the header row and any other row get no colour.
    if (row < 1 || row > 32)
        return std::nullopt;
    const bool even = row % 2 == 0;
    // Each generation column alternates in runs matching its block height: column 0 switches at
    // row 17, column 1 every 8 rows, column 2 every 4, column 3 every 2, and column 4 every row.
    switch (column) {
    case 0: return row >= 17 ? std::optional<Rgb>(kPink) : std::nullopt;
    case 1: return (row >= 9 && row <= 16) || row >= 25 ? kPeach : kGrey;
    case 2: return (row - 1) % 8 >= 4 ? std::optional<Rgb>(kPink) : std::nullopt;
    case 3: return (row - 1) % 4 >= 2 ? kPeach : kGrey;
    case 4: return even ? std::optional<Rgb>(kPink) : std::nullopt;
    case 5:
        // These rows hold the year lines of entries 31, 47, 55, 59 and 61 under the
        // fifth-generation rule of yearLineCell.
        if (row == 1 || row == 17 || row == 25 || row == 29 || row == 31)
            return kLightYellow;
        return even ? std::optional<Rgb>(kGrey) : std::nullopt;
    default: return std::nullopt;
    }
}

GridModel pedigreeGrid()
{
    static const char* const kHeaders[] = {"父母", "２代父母", "３代父母", "４代父母", "５代父母", "年度 受胎年齢値"};
    // The grid has 33 rows: the header plus 32 body rows, one for each fifth-generation entry.
    GridModel g(33, 6);
    g.style.selectionColour = kBlue;
    g.style.rowHeightMinTwips = 345;
    g.style.gridLines = false;
    for (int c = 0; c < 6; ++c) {
        // The five generation columns are 2200 wide and the year column is 2100.
        g.setColumnWidth(c, c < 5 ? 2200 : 2100).setColumnAlignment(c, kLeft);
        GridCell& header = g.cell(0, c);
        header.text = kHeaders[c];
        header.alignment = kCentre;
        header.fontPointSize = 10;
        // Only columns 0, 2 and 4 get the grey header, alternating like the body's banding.
        if (c % 2 == 0)
            header.backColour = kLightGrey;
        for (int r = 1; r <= 32; ++r)
            g.cell(r, c).backColour = pedigreeCellColour(r, c);
    }
    return g;
}

GridModel newspaperGrid()
{
    const std::string interval = "間隔";
    // Fourteen columns: bracket, number, horse, silks, weight, connections and two results
    // columns, then three pairs of an interval column and a past-race column, each past-race
    // column 2630 wide like kPastRaceColumnWidth.
    return gridOf(
        {
            {"枠", 300, kCentre},
            {"馬", 300, kCentre},
            {joinLines({"　　父系統　　　　オッズ", "　　馬　名", "　　母　　　　　　Ｂ", "　　母の父　　　　脚　　質",
                        "　　馬　主　　　　逃先差追"}),
             3000, kLeft, kLeft},
            {joinLines({"勝負服", "生産者", "産地"}), 1000, kCentreBottom},
            {kWeightHeader, 1000, kCentre},
            {kConnectionsHeader, 1000, kCentre},
            {joinLines({"馬場別成績", "距離別成績", "", "左右廻直線"}), 1700, kCentre},
            {joinLines({"全　　成績", "芝ダ　障害", "短中長距離", "稍重不馬場"}), 1700, kCentre},
            {interval, 300, kCentre},
            {joinLines({"Canterly仔馬　", "", "前　走　☆：１㌔減　　", "△：２㌔減　　", "▲：３㌔減　　"}), 2630, kLeft,
             kRight},
            {interval, 300, kCentre},
            {joinLines({"by " + productName() + "　", "", "前々走　短～１６００ｍ　", "中～２２００ｍ　",
                        "長～３６００ｍ　"}),
             2630, kLeft, kRight},
            {interval, 300, kCentre},
            {"３走前" + std::string(12, ' '), 2630, kLeft, kRight},
        },
        kMagenta);
}

GridModel pedigreeNewsGrid()
{
    // Ten columns; the last three, each 3200 wide, head the pedigree block and the sire-line and
    // dam-line texts.
    return gridOf(
        {
            {"枠", 300, kCentre},
            {"馬", 300, kCentre},
            {joinLines({"　　記号父　（注目血統母系）", "　　馬　名", "　　母", "　　馬　主", "　　生産者　産地"}),
             3200, kLeft, kLeft},
            {joinLines({"勝負服", "オッズ", "逃先差追", "賞金/出走"}), 1100, kCentreBottom},
            {kWeightHeader, 1100, kCentre},
            {kConnectionsHeader, 1100, kCentre},
            {joinLines({"全　　成績", "芝ダ　障害", "短中長距離", "左右廻直線", "重不良馬場"}), 1700, kCentre},
            {"血統", 3200, kLeft},
            {joinLines({"Canterly血統", "", "父系", ""}), 3200, kLeft},
            {joinLines({"by " + productName(), "", "母系", ""}), 3200, kLeft},
        },
        kMagenta);
}

} // namespace hoofline
