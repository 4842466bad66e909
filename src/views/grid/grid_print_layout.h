#pragma once
// Where a printed grid goes on its page: the printing options as data, and the page plan
// (heading, grid fitted to the page keeping its shape, notes) in twips, without Qt.

namespace hoofline {

// The B sizes are the Japanese ones (JIS B5 182 x 257 mm, JIS B4 257 x 364 mm).
enum class PaperSize { A4, B5, A3, B4, A5 };

struct GridPrintOptions {
    bool monochrome = false;
    bool landscape = false;
    int zoomPercent = 100; // scales the whole printout from the page's top-left corner
    PaperSize paper = PaperSize::A4;
    int leftMarginTwips = 0;
    int topMarginTwips = 0;
};

struct TwipRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Where the heading, the grid and the notes start, at 100 % zoom on a page of the given size.
struct GridPagePlan {
    double headingX = 0;
    double headingY = 0;
    TwipRect grid; // the grid's size scaled by gridScale
    double gridScale = 0;
    double notesX = 0;
    double notesY = 0;
};

// The gap from the heading's top to the grid's top, unless the heading is taller.
inline constexpr int kHeadingBandTwips = 450;
// The gap from the grid's bottom (or its notes offset) to the notes.
inline constexpr int kNotesGapTwips = 284;

// The grid is drawn at (left margin, top margin + heading band) and as large as fits between
// there and the page's right and bottom edges, less the notes' height when there are notes;
// it keeps its shape, so its width or its height fills the room, whichever limits. The notes
// go below the grid, or below `notesOffsetTwips` from the grid's top when that is lower, but
// never past the page's bottom.
GridPagePlan planGridPage(double pageWidth, double pageHeight, double gridWidth, double gridHeight,
                          const GridPrintOptions& options, double headingHeight, double notesHeight,
                          double notesOffsetTwips);

// The sheets a zoomed printout takes: the page's content (its used part, `usedWidth` x
// `usedHeight` twips at 100 %) scaled by the zoom, cut into pages of `pageWidth` x `pageHeight`
// across and down. One sheet at 100 % and below; above, as many as the enlarged content needs,
// so that nothing is cut off the right or bottom edge.
struct PageTiles {
    int across = 1;
    int down = 1;
};
PageTiles zoomedPageTiles(double pageWidth, double pageHeight, double usedWidth, double usedHeight, int zoomPercent);

} // namespace hoofline
