#include "cli/json_rows.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace hoofline::cli {

void printJsonRow(std::ostream& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out << '\t';
        // Bytes that are no UTF-8 (a damaged record) show as U+FFFD rather than end the output.
        out << nlohmann::json(cells[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    out << '\n';
}

} // namespace hoofline::cli
