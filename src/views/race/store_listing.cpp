/*
 * Lists store folders with std::filesystem and sorts every result by name. Errors are taken
 * through error_code, so a missing or unreadable folder gives a short or empty list instead of an
 * exception. dateFolder builds the per-date folder path that the loaders list.
 */
#include "views/race/store_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hoofline {
namespace fs = std::filesystem;

std::vector<std::string> subfolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // An error while iterating ends the loop and keeps the names already gathered.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> fileNames(const std::string& folder, std::string_view prefix, std::string_view suffix)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The size check stops a prefix and suffix from overlapping: with prefix "ab" and suffix
        // "ba", the name "aba" would otherwise match.
        if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
            it->is_regular_file(ec))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool isDigits(std::string_view text, std::size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string dateFolder(const std::string& raceRoot, std::string_view yyyymmdd)
{
    if (!isDigits(yyyymmdd, 8))
        return {};
    // "12345678" gives root + "1234/12345678/"; the root is joined as it is, so it must already
    // end with a separator.
    return raceRoot + std::string(yyyymmdd.substr(0, 4)) + "/" + std::string(yyyymmdd) + "/";
}

} // namespace hoofline
