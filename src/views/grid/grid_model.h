#pragma once
// The contents of a window's grid as plain data: a view's builder fills a GridModel, the grid
// widget shows it and the grid printer prints it, both by the same rules. Sizes are in twips
// (1440 per inch, 20 per point) so the builders write the sizes the windows are designed in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hoofline {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct Alignment {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Centre;
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

struct GridCell {
    std::string text;                   // UTF-8; "\n" breaks lines
    std::optional<Alignment> alignment; // unset: the column's alignment
    std::optional<Rgb> foreColour;      // unset: black
    std::optional<Rgb> backColour;      // unset: white (light grey in fixed rows/columns)
    bool bold = false;
    std::optional<double> fontPointSize; // unset: the grid's font size
    int pictureId = -1;                  // index into the window's image list; -1: none
    Alignment pictureAlignment{HAlign::Centre, VAlign::Centre};
};

struct GridColumn {
    int widthTwips = 960;
    Alignment alignment; // of the column's cells that set none
};

struct GridRow {
    int heightTwips = 0;    // 0: the grid's default row height
    bool separator = false; // drawn as a bar of the separator colour across every column
};

// A cell spanning `rows` rows and `cols` columns from (row, col); the top-left cell holds
// what is shown.
struct GridSpan {
    int row = 0;
    int col = 0;
    int rows = 1;
    int cols = 1;
    bool contains(int r, int c) const { return r >= row && r < row + rows && c >= col && c < col + cols; }
    friend bool operator==(const GridSpan&, const GridSpan&) = default;
};

// Settings of the whole grid.
struct GridStyle {
    std::string fontName = "ＭＳ ゴシック";
    double fontPointSize = 10.5;
    int rowHeightMinTwips = 0; // rows are never lower than this, unless set lower explicitly
    int fixedRows = 0;         // header rows and columns: grey unless their cells set a colour
    int fixedCols = 0;
    bool gridLines = true;
    std::optional<Rgb> selectionColour; // unset: the system's
    Rgb fixedBackColour{240, 240, 240};
    Rgb separatorColour{15, 15, 15};
};

// What a printout puts around the grid.
struct GridPrintTexts {
    std::string title;        // the caption shown above the grid in the window
    std::string heading;      // printed above the grid
    std::string notes;        // printed below the grid (may be empty)
    int notesOffsetTwips = 0; // the notes start at least this far below the grid's top
};

class GridModel {
public:
    GridModel() = default;
    GridModel(int rows, int cols);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return static_cast<int>(columns_.size()); }

    // Cells, rows and columns inside both the old and the new size keep their contents;
    // spans are cut to the new size (and dropped when only their first cell is left).
    void resize(int rows, int cols);
    int addRow(); // appends an empty row and returns its index
    // Inserts an empty row before `at` (0..rowCount()); spans below move down, spans across
    // it grow by one row.
    void insertRow(int at);
    void insertSeparatorRow(int at, int heightTwips);

    // Throw std::out_of_range outside the grid.
    GridCell& cell(int r, int c);
    const GridCell& cell(int r, int c) const;
    GridRow& row(int r);
    const GridRow& row(int r) const;
    GridColumn& column(int c);
    const GridColumn& column(int c) const;

    GridModel& setText(int r, int c, std::string text);
    GridModel& setColumnWidth(int c, int twips);
    GridModel& setColumnAlignment(int c, Alignment alignment);
    GridModel& setRowHeight(int r, int twips);

    // The alignment the cell is drawn with: its own, else its column's.
    Alignment alignmentOf(int r, int c) const;
    // The height the row is drawn with: its own, else the default (one line of the grid's
    // font, at least rowHeightMinTwips).
    int rowHeightTwips(int r) const;
    int widthTwips() const;  // all columns
    int heightTwips() const; // all rows
    bool isFixed(int r, int c) const { return r < style.fixedRows || c < style.fixedCols; }

    // Adds a span; false (and nothing changes) when it leaves the grid, is smaller than one
    // cell or overlaps a span already there. A span of one cell is accepted and not kept.
    bool merge(const GridSpan& span);
    bool merge(int r, int c, int rows, int cols) { return merge(GridSpan{r, c, rows, cols}); }
    void unmerge(int r, int c); // removes the span holding (r, c), if any
    void clearMerges() { spans_.clear(); }
    const std::vector<GridSpan>& merges() const { return spans_; }
    // The span holding (r, c), if any.
    std::optional<GridSpan> spanAt(int r, int c) const;
    // True for the cells of a span other than its first: they are not drawn.
    bool isCovered(int r, int c) const;

    GridStyle style;
    GridPrintTexts texts;

private:
    void checkCell(int r, int c) const;

    std::vector<GridRow> rows_;
    std::vector<GridColumn> columns_;
    std::vector<GridCell> cells_; // row by row
    std::vector<GridSpan> spans_;
};

} // namespace hoofline
