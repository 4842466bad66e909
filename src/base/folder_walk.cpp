/*
 * Walks one folder with the error_code form of the iterator, so a failure ends the loop and shows
 * in the false return.
 */
#include "base/folder_walk.h"

#include <system_error>

namespace hoofline {

bool forEachEntry(const std::filesystem::path& folder,
                  const std::function<void(const std::filesystem::directory_entry& entry)>& visit)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        visit(*it);
    return !ec;
}

} // namespace hoofline
