#pragma once
// Printing a race view (pedigree, newspaper, pedigree newspaper) with the race window's
// printing options: the grid's heading at 11 points, the grid fitted to the page keeping its
// shape, its notes below it. A failure is told to the user as "Print Err " + number + " " +
// description with a warning icon.
#include <QString>

#include "ui/grid_cell_painter.h"
#include "views/grid/grid_model.h"
#include "views/race/printer_options.h"

class QPrinter;

namespace hoofline {

class UiHost;

// The number a failed printout is reported with (the printer error of the system).
inline constexpr int kPrintErrorNumber = 482;

// Prints on `printer` as it is set up, after applying the options (newspapers start at the
// page's top whatever the top margin option says). True when printed.
bool PrintGridPicture(QPrinter& printer, const GridModel& grid, const GridImages& images, const PrinterOptions& options,
                      PrintoutKind kind, UiHost& host);
// The same into a PDF file, which stands in for a printer.
bool printGridPictureToPdf(const QString& file, const GridModel& grid, const GridImages& images,
                           const PrinterOptions& options, PrintoutKind kind, UiHost& host);

} // namespace hoofline
