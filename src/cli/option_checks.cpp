/*
 * Validators for CLI11 options: an empty returned string accepts the value, and any other text is
 * the complaint shown.
 */
#include "cli/option_checks.h"

#include <algorithm>
#include <vector>

namespace hoofline::cli {

std::function<std::string(const std::string&)> digitsOfLength(std::initializer_list<std::size_t> lengths,
                                                              std::string complaint)
{
    return [sizes = std::vector<std::size_t>(lengths), complaint = std::move(complaint)](const std::string& v) {
        // Both the length and the characters must fit. "2024011" fails on length, "2024-01-" on a
        // non-digit, and an empty value fails unless 0 is one of the lengths.
        const bool fits = std::find(sizes.begin(), sizes.end(), v.size()) != sizes.end() &&
                          v.find_first_not_of("0123456789") == std::string::npos;
        return fits ? std::string() : complaint;
    };
}

// Only the shape is checked: "20241399" passes.
std::function<std::string(const std::string&)> yyyymmddCheck() { return digitsOfLength({8}, "not a yyyymmdd date"); }

} // namespace hoofline::cli
