#pragma once
// Grids on paper: the grid painted at any scale on any paint device, and one page that holds
// a heading (11 points), the grid fitted to the page and the notes (9 points) below it.
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "ui/grid_cell_painter.h"
#include "views/grid/grid_model.h"
#include "views/grid/grid_print_layout.h"

class QPainter;
class QPrinter;

namespace hoofline {

// Paints the grid with its top-left corner at `origin` (painter units) and `unitsPerTwip`
// painter units per twip; pictures count 15 twips a pixel (96 dpi). Monochrome paints every
// colour and picture in its grey.
void paintGrid(QPainter& painter, const GridModel& grid, const GridImages& images, QPointF origin, double unitsPerTwip,
               bool monochrome = false);
// The grid as a picture of `dpi` dots per inch (96: 15 twips a pixel), painted as printed.
QImage gridImage(const GridModel& grid, const GridImages& images, double dpi = 96);

// Colour mode, orientation and paper size of the options (the margins and the zoom are the
// printout's); no page margins of the printer's own beyond what the device cannot print.
void applyPrintOptions(QPrinter& printer, const GridPrintOptions& options);

// What printGrid puts on a page of `pageTwips` (the printable area) when the painter's device
// has `unitsPerTwip` units per twip (its dpi / 1440) and its origin at the area's corner;
// above 100 % zoom, `tile` picks the sheet (across, down) of the enlarged printout.
void paintGridPage(QPainter& painter, QSizeF pageTwips, double unitsPerTwip, const GridModel& grid,
                   const GridImages& images, const GridPrintOptions& options, QPoint tile = {});
// The sheets printGrid uses: one, or above 100 % zoom as many as the enlarged page needs.
PageTiles gridPageTiles(QSizeF pageTwips, const GridModel& grid, const GridPrintOptions& options);

struct PrintOutcome {
    bool printed = false;
    QString error; // what failed when not printed
};

// Prints one page: the grid's heading at (left margin, top margin), the grid fitted to the page
// keeping its shape (planGridPage), its notes below; the whole page scaled by the zoom, what an
// enlargement pushes past the page's edges on further sheets (gridPageTiles). Uses the printer
// as it is set up, after applying the options; a printout that cannot start names the file or
// printer, or says that no printer is set up.
PrintOutcome printGrid(QPrinter& printer, const GridModel& grid, const GridImages& images,
                       const GridPrintOptions& options);
// The same into a PDF file (when no printer is at hand).
PrintOutcome printGridToPdf(const QString& file, const GridModel& grid, const GridImages& images,
                            const GridPrintOptions& options);

} // namespace hoofline
