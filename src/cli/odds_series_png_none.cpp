// A command line built without Qt draws no chart: --png says so.
#include "cli/odds_series_png.h"

#include <iostream>

namespace hoofline::cli {

bool writeOddsChartPng(const std::string& file, const OddsSeries&, int)
{
    std::cerr << "odds-series: cannot write " << file
              << ": this hoofline-cli was built without the desktop part (Qt)\n";
    return false;
}

} // namespace hoofline::cli
