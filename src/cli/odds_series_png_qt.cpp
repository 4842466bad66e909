// The odds chart of the command line, drawn by the window kit. A QApplication on the
// "offscreen" platform is made for the picture only (the charts are widgets).
#include "cli/odds_series_png.h"

#include <QApplication>
#include <QFont>

#include <iostream>
#include <memory>

#include "ui/fonts.h"
#include "ui/time_chart_view.h"
#include "views/odds_series/odds_chart.h"

namespace hoofline::cli {

bool writeOddsChartPng(const std::string& file, const OddsSeries& series, int minutesBefore)
{
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "hoofline-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
    }
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    const QImage image = timeChartImage(oddsChart(series, minutesBefore), QSize(1200, 700));
    if (!image.isNull() && image.save(QString::fromStdString(file), "PNG"))
        return true;
    std::cerr << "odds-series: cannot write " << file << "\n";
    return false;
}

} // namespace hoofline::cli
