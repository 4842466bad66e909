/*
 * Prints a grid through printGrid, using options derived from the race window's printing options
 * and the printout kind, and tells the user about a failure through the UiHost. The PDF variant
 * only sets up a high-resolution PDF printer and then prints the same way.
 */
#include "ui/print_grid_picture.h"

#include <QPrinter>

#include "base/ui_host.h"
#include "ui/grid_printer.h"

namespace hoofline {

bool PrintGridPicture(QPrinter& printer, const GridModel& grid, const GridImages& images, const PrinterOptions& options,
                      PrintoutKind kind, UiHost& host)
{
    const PrintOutcome outcome = printGrid(printer, grid, images, gridPrintOptions(options, kind));
    // The message joins kPrintErrorNumber with printGrid's error text, and the caller still
    // receives false.
    if (!outcome.printed)
        host.message("Print Err " + std::to_string(kPrintErrorNumber) + " " + outcome.error.toStdString(),
                     MessageIcon::Exclamation);
    return outcome.printed;
}

bool printGridPictureToPdf(const QString& file, const GridModel& grid, const GridImages& images,
                           const PrinterOptions& options, PrintoutKind kind, UiHost& host)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return PrintGridPicture(printer, grid, images, options, kind, host);
}

} // namespace hoofline
