/*
 * Turns OddsMove rows into the caption and cell texts that the grid and the CSV share, and sorts
 * them. It builds the window's GridModel, with bracket colours on the number cell for per-horse
 * bets. It also writes the CSV through an atomic replace in Shift-JIS.
 */
#include "views/odds_series/odds_moves_table.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/sjis.h"
#include "records/brackets.h"

namespace hoofline {
namespace {

Rgb rgbOf(const RgbColor& c)
{
    return Rgb{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green), static_cast<std::uint8_t>(c.blue)};
}

// The value a column sorts by; none for a missing one.
std::optional<double> sortValue(const OddsMove& move, int column)
{
    switch (column) {
    case kMovesBefore: return move.before;
    case kMovesFinal: return move.final;
    case kMovesChange: return move.changePercent;
    // A popularity of 0 or less means there is no ranking, so it sorts as missing.
    case kMovesPopularity: return move.popularity > 0 ? std::optional<double>(move.popularity) : std::nullopt;
    default: return std::nullopt;
    }
}

// "3>7>1" as its numbers, for ordering combinations by number rather than by text.
std::vector<int> numbersOf(const std::string& combination)
{
    // Digits accumulate into n, and any other character closes the number: "10-2" gives {10, 2}.
    // Compared as vectors, "2-10" then sorts before "10-2", unlike their text.
    std::vector<int> numbers;
    int n = 0;
    bool any = false;
    for (char c : combination) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        } else if (any) {
            numbers.push_back(n);
            n = 0;
            any = false;
        }
    }
    if (any)
        numbers.push_back(n);
    return numbers;
}

std::string csvField(const std::string& text)
{
    // Quoting happens only when a comma, quote, CR or LF appears; an inner quote is doubled, so
    // a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

std::vector<std::string> movesCaptions(OddsBet bet, int minutesBefore)
{
    return {oddsBetInfo(bet).perHorse ? "馬番" : "組番", std::to_string(minutesBefore) + "分前", "最終", "変化%",
            "人気"};
}

std::vector<std::string> movesCells(const OddsMove& move)
{
    return {move.combination, oddsValueText(move.before), move.cancelled ? "取消" : oddsValueText(move.final),
            changeText(move.changePercent), move.popularity > 0 ? std::to_string(move.popularity) : ""};
}

void sortMoves(std::vector<OddsMove>& moves, int column, bool descending)
{
    // The combination column compares the number vectors lexicographically, so {3,7} comes before
    // {3,10}.
    if (column == kMovesCombination) {
        std::stable_sort(moves.begin(), moves.end(), [descending](const OddsMove& a, const OddsMove& b) {
            const auto x = numbersOf(a.combination), y = numbersOf(b.combination);
            return descending ? y < x : x < y;
        });
        return;
    }
    std::stable_sort(moves.begin(), moves.end(), [column, descending](const OddsMove& a, const OddsMove& b) {
        const auto x = sortValue(a, column), y = sortValue(b, column);
        // When either value is missing, a is first only if it has a value and b has none. Missing
        // rows therefore go last, whichever the direction, and two missing rows stay in place.
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return descending ? *y < *x : *x < *y;
    });
}

GridModel movesGrid(const OddsSeries& series, const std::vector<OddsMove>& moves, int minutesBefore)
{
    const auto captions = movesCaptions(series.bet, minutesBefore);
    // One extra row holds the captions.
    GridModel grid(static_cast<int>(moves.size()) + 1, kMovesColumns);
    grid.style.fixedRows = 1;
    grid.style.fontPointSize = 10;
    const int widths[kMovesColumns] = {1000, 900, 900, 900, 700};
    for (int c = 0; c < kMovesColumns; ++c) {
        grid.setColumnWidth(c, widths[c]);
        grid.setColumnAlignment(c, Alignment{c == kMovesCombination ? HAlign::Centre : HAlign::Right, VAlign::Centre});
        grid.setText(0, c, captions[static_cast<std::size_t>(c)]);
        grid.cell(0, c).alignment = Alignment{HAlign::Centre, VAlign::Centre};
    }
    // Win and place lines by bracket colour: the runner's number is found among the lines.
    const bool perHorse = oddsBetInfo(series.bet).perHorse;
    for (std::size_t r = 0; r < moves.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const auto cells = movesCells(moves[r]);
        for (int c = 0; c < kMovesColumns; ++c)
            grid.setText(row, c, cells[static_cast<std::size_t>(c)]);
        // For win and place, the row's number is looked up among the series' lines to get its
        // bracket; lines without a bracket leave the cell uncoloured.
        if (perHorse)
            for (const OddsLine& line : series.lines)
                if (line.combination == moves[r].combination && line.bracket > 0) {
                    grid.cell(row, 0).backColour = rgbOf(bracketColor(line.bracket));
                    grid.cell(row, 0).foreColour = rgbOf(bracketTextColor(line.bracket));
                }
    }
    grid.texts.title = series.title;
    grid.texts.heading = "オッズ推移　" + series.title + "　" + oddsBetInfo(series.bet).caption + "　発走" +
                         std::to_string(minutesBefore) + "分前と最終";
    return grid;
}

std::string movesCsv(const OddsSeries& series, const std::vector<OddsMove>& moves, int minutesBefore)
{
    std::string out;
    // Fields are joined by commas and each line ends in CR LF.
    auto line = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            out += (i ? "," : "") + csvField(cells[i]);
        out += "\r\n";
    };
    line(movesCaptions(series.bet, minutesBefore));
    for (const OddsMove& move : moves)
        line(movesCells(move));
    return out;
}

bool saveMovesCsv(const std::filesystem::path& file, const std::string& csv, std::string& error)
{
    // The text is converted to Shift-JIS before the whole file is replaced; a StoreError that
    // tests false means success.
    const StoreError failure = writeFileAtomically(file, utf8ToSjis(csv));
    if (!failure)
        return true;
    // The message names the file and appends the store's own detail text in brackets.
    error = file.string() + " を保存できません。（" + failure.detail() + "）";
    return false;
}

} // namespace hoofline
