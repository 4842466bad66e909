// The one place the command line uses Qt: a PDF printout of a race view. A QGuiApplication on
// the "offscreen" platform is made for the printout only.
#include "cli/race_view_output.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

#include "cli/console_host.h"
#include "cli/program_settings.h"
#include "ui/fonts.h"
#include "ui/print_grid_picture.h"
#include "ui/race_images.h"

namespace hoofline::cli {

bool printViewToPdf(const std::string& file, const RaceView& view, PrintoutKind kind)
{
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "hoofline-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    installFontSubstitutions();
    ConsoleHost host(std::cerr, false);
    const PrinterOptions options = readPrinterOptions(programSettingsFile());
    return printGridPictureToPdf(QString::fromStdString(file), view.grid, raceImages(view.pictures), options, kind,
                                 host);
}

} // namespace hoofline::cli
