/*
 * Keeps a grid's cells in one row-major vector, with row and column settings beside it and a list
 * of merged spans. Cell (r, c) lives at index r * columnCount() + c, so resizing or inserting a
 * row moves cells and adjusts spans along with the row and column vectors. Sizes are in twips; a
 * row without its own height takes one from the style's font size. Only spans covering more than
 * one cell are stored, and merge refuses any span overlapping a stored one.
 */
#include "views/grid/grid_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace hoofline {

namespace {

// One line of text (120 % of the font size) and a small margin above and below it.
constexpr double kLineSpacing = 1.2;
// 60 twips is 3 points, shared between the margin above the text and the margin below it.
constexpr int kRowPaddingTwips = 60;

// Spans are half-open ranges, so spans that only touch, such as rows 0-1 and rows 2-3, do not
// overlap.
bool overlaps(const GridSpan& a, const GridSpan& b)
{
    return a.row < b.row + b.rows && b.row < a.row + a.rows && a.col < b.col + b.cols && b.col < a.col + a.cols;
}

} // namespace

GridModel::GridModel(int rows, int cols) { resize(rows, cols); }

void GridModel::resize(int rows, int cols)
{
    // Negative sizes clamp to zero and give an empty grid.
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // The cells are rebuilt because the row stride follows the column count; going from 3 to 5
    // columns moves cell (1, 0) from index 3 to index 5.
    std::vector<GridCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    const int keepRows = std::min(rows, rowCount());
    const int keepCols = std::min(cols, columnCount());
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * columnCount() + c]);
    cells_ = std::move(cells);
    rows_.resize(static_cast<size_t>(rows));
    columns_.resize(static_cast<size_t>(cols));

    std::vector<GridSpan> kept;
    for (GridSpan s : spans_) {
        // Spans starting outside the new grid are dropped and the rest are clipped; a 3x3 span at
        // row 4 in a grid cut to 5 rows keeps 1 row and stays only if it still covers more than
        // one cell.
        if (s.row >= rows || s.col >= cols)
            continue;
        s.rows = std::min(s.rows, rows - s.row);
        s.cols = std::min(s.cols, cols - s.col);
        if (s.rows * s.cols > 1)
            kept.push_back(s);
    }
    spans_ = std::move(kept);
}

int GridModel::addRow()
{
    insertRow(rowCount());
    return rowCount() - 1;
}

void GridModel::insertRow(int at)
{
    if (at < 0 || at > rowCount())
        throw std::out_of_range("GridModel::insertRow: row " + std::to_string(at));
    // Blank cells go in at the start of row `at`; `at` equal to rowCount() appends.
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(at) * columnCount();
    cells_.insert(first, static_cast<size_t>(columnCount()), GridCell{});
    rows_.insert(rows_.begin() + at, GridRow{});
    // Spans at or below the new row move down one row, and a span crossing it grows; rows 2-4 with
    // a row inserted at 3 become rows 2-5.
    for (GridSpan& s : spans_) {
        if (s.row >= at)
            ++s.row;
        else if (s.row + s.rows > at)
            ++s.rows;
    }
}

void GridModel::insertSeparatorRow(int at, int heightTwips)
{
    insertRow(at);
    // rowHeightTwips uses this height when it is above zero and the style's height otherwise.
    rows_[static_cast<size_t>(at)] = GridRow{heightTwips, true};
}

void GridModel::checkCell(int r, int c) const
{
    // Both cell() overloads throw std::out_of_range through this check, so the setters pass bad
    // indices on as that exception.
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        throw std::out_of_range("GridModel: cell (" + std::to_string(r) + ", " + std::to_string(c) + ")");
}

GridCell& GridModel::cell(int r, int c)
{
    checkCell(r, c);
    return cells_[static_cast<size_t>(r) * columnCount() + c];
}

const GridCell& GridModel::cell(int r, int c) const
{
    checkCell(r, c);
    return cells_[static_cast<size_t>(r) * columnCount() + c];
}

// at() throws std::out_of_range for a bad row or column index, in the same way as checkCell.
GridRow& GridModel::row(int r) { return rows_.at(static_cast<size_t>(r)); }
const GridRow& GridModel::row(int r) const { return rows_.at(static_cast<size_t>(r)); }
GridColumn& GridModel::column(int c) { return columns_.at(static_cast<size_t>(c)); }
const GridColumn& GridModel::column(int c) const { return columns_.at(static_cast<size_t>(c)); }

GridModel& GridModel::setText(int r, int c, std::string text)
{
    cell(r, c).text = std::move(text);
    return *this;
}

GridModel& GridModel::setColumnWidth(int c, int twips)
{
    column(c).widthTwips = twips;
    return *this;
}

GridModel& GridModel::setColumnAlignment(int c, Alignment alignment)
{
    column(c).alignment = alignment;
    return *this;
}

GridModel& GridModel::setRowHeight(int r, int twips)
{
    row(r).heightTwips = twips;
    return *this;
}

// A cell's own alignment wins; a cell without one takes its column's.
Alignment GridModel::alignmentOf(int r, int c) const { return cell(r, c).alignment.value_or(column(c).alignment); }

int GridModel::rowHeightTwips(int r) const
{
    if (const int own = row(r).heightTwips; own > 0)
        return own;
    // Points x 20 gives twips; for 9 pt, 9 x 20 x 1.2 = 216, plus 60 gives 276, and the result is
    // raised to style.rowHeightMinTwips when it is smaller.
    const int line = static_cast<int>(std::lround(style.fontPointSize * 20 * kLineSpacing)) + kRowPaddingTwips;
    return std::max(line, style.rowHeightMinTwips);
}

int GridModel::widthTwips() const
{
    // A negative column width counts as zero.
    return std::accumulate(columns_.begin(), columns_.end(), 0,
                           [](int sum, const GridColumn& c) { return sum + std::max(c.widthTwips, 0); });
}

int GridModel::heightTwips() const
{
    int sum = 0;
    for (int r = 0; r < rowCount(); ++r)
        sum += rowHeightTwips(r);
    return sum;
}

bool GridModel::merge(const GridSpan& span)
{
    // A span with no cells or reaching outside the grid is refused.
    if (span.rows < 1 || span.cols < 1 || span.row < 0 || span.col < 0 || span.row + span.rows > rowCount() ||
        span.col + span.cols > columnCount())
        return false;
    if (std::any_of(spans_.begin(), spans_.end(), [&](const GridSpan& s) { return overlaps(s, span); }))
        return false;
    // A 1x1 span inside the grid is accepted but not stored, because one cell needs no merging;
    // one lying in a stored span is still refused above.
    if (span.rows * span.cols > 1)
        spans_.push_back(span);
    return true;
}

void GridModel::unmerge(int r, int c)
{
    // Any cell of a span, not only its top-left cell, unmerges the whole span.
    std::erase_if(spans_, [&](const GridSpan& s) { return s.contains(r, c); });
}

std::optional<GridSpan> GridModel::spanAt(int r, int c) const
{
    for (const GridSpan& s : spans_)
        if (s.contains(r, c))
            return s;
    return std::nullopt;
}

bool GridModel::isCovered(int r, int c) const
{
    const auto s = spanAt(r, c);
    // Covered means inside a span but not its top-left cell, so that cell and cells outside every
    // span are not covered.
    return s && (s->row != r || s->col != c);
}

} // namespace hoofline
