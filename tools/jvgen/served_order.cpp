/*
 * Sorts paths by the fourteen characters at offset 12 of a 30-character file name, then by full
 * path; any other length gets an empty key and sorts first.
 */
#include "jvgen/served_order.h"

#include <algorithm>
#include <string>

namespace hoofline::jvgen {

void sortAsServed(std::vector<std::filesystem::path>& files)
{
    auto stampOf = [](const std::filesystem::path& p) {
        std::string n = p.filename().string();
        return n.size() == 30 ? n.substr(12, 14) : std::string();
    };
    std::sort(files.begin(), files.end(), [&](const std::filesystem::path& a, const std::filesystem::path& b) {
        std::string ta = stampOf(a), tb = stampOf(b);
        return ta != tb ? ta < tb : a < b;
    });
}

} // namespace hoofline::jvgen
