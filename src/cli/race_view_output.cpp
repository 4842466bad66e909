#include "cli/race_view_output.h"

#include <iostream>

#include "records/member_call.h"

namespace hoofline::cli {

void writeGridText(const GridModel& grid, const std::vector<std::string>& trailer, std::ostream& out)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c)
            out << (c ? "\t" : "") << jsonQuoted(grid.cell(r, c).text);
        out << "\n";
    }
    out << "\n";
    for (const auto& text : trailer)
        out << jsonQuoted(text) << "\n";
}

int finishRaceView(const std::string& command, const RaceView& view, const std::vector<std::string>& trailer,
                   const std::string& pdf, PrintoutKind kind, const std::string& missing)
{
    if (!view.built) {
        std::cerr << command << ": " << missing << " is not in the store\n";
        return kNotInStore;
    }
    if (pdf.empty()) {
        writeGridText(view.grid, trailer, std::cout);
        return kViewBuilt;
    }
    return printViewToPdf(pdf, view, kind) ? kViewBuilt : kNotInStore;
}

} // namespace hoofline::cli
