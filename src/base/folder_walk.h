#pragma once
// Walking one folder's entries without exceptions. A folder that cannot be opened, or whose
// reading fails part way (a permission, a disk or a network error), ends the walk there:
// what was read before is visited and the caller learns that the list is incomplete. The
// range-for over std::filesystem::directory_iterator throws from its increment instead, which
// nothing in a window's slot or a command would catch.
#include <filesystem>
#include <functional>

namespace hoofline {

// Calls `visit` for every entry of `folder` ("." and ".." excepted), in the order the system
// gives them. True when the folder was read to its end.
bool forEachEntry(const std::filesystem::path& folder,
                  const std::function<void(const std::filesystem::directory_entry& entry)>& visit);

} // namespace hoofline
