// A command line built without Qt has no printer: --pdf says so.
#include "cli/race_view_output.h"

#include <iostream>

namespace hoofline::cli {

bool printViewToPdf(const std::string& file, const RaceView&, PrintoutKind)
{
    std::cerr << "cannot write " << file << ": this hoofline-cli was built without the desktop part (Qt)\n";
    return false;
}

} // namespace hoofline::cli
