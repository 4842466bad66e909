#pragma once
// Listing the store's folders as the race information window's loaders do: names in name
// order, so that every list comes out the same on every system.
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

// The names of the sub-folders of a folder (none when it does not exist).
std::vector<std::string> subfolderNames(const std::string& folder);
// The names of the files of a folder that begin with `prefix` and end with `suffix`.
std::vector<std::string> fileNames(const std::string& folder, std::string_view prefix, std::string_view suffix);
// True when the text is `length` ASCII digits.
bool isDigits(std::string_view text, std::size_t length);
// The store folder of a race date: <root> + yyyy + "/" + yyyymmdd + "/"; "" unless the date is
// eight digits.
std::string dateFolder(const std::string& raceRoot, std::string_view yyyymmdd);

} // namespace hoofline
