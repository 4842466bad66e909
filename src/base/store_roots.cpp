/*
 * Maps each StoreRoot to its settings key and default folder name through one table indexed by the
 * enum, completes root paths read from settings, and splits a path into the chain of folders to
 * create. folderTreeSteps understands drive-letter, UNC and POSIX forms. MakeFolderTree passes it
 * only POSIX paths and creates the steps parent first, so each create_directory finds its parent
 * made.
 */
#include "base/store_roots.h"

#include <cctype>
#include <system_error>

namespace hoofline {
namespace {

struct RootEntry {
    std::string_view key;
    std::string_view name;
};

// Indexed by StoreRoot.
constexpr std::array<RootEntry, 3> kRoots{{
    {"DenDir", "RACE"},
    {"UmaDir", "MASTER"},
    {"OdzDir", "ODDS"},
}};

// The table order must match the enum values Race 0, Master 1, Flash 2, since the enum value is
// used directly as the index.
const RootEntry& entry(StoreRoot root) { return kRoots[static_cast<std::size_t>(root)]; }

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isDriveLetterPath(std::string_view path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool isUncPath(std::string_view path) { return path.size() >= 2 && path[0] == '\\' && path[1] == '\\'; }

// Adds one step per separator after the root; `isSep` says which characters separate.
template <typename IsSep>
std::vector<std::string> stepsAfter(std::string_view path, std::size_t rootLength, IsSep isSep)
{
    std::vector<std::string> steps;
    std::size_t segmentStart = rootLength;
    for (std::size_t i = rootLength; i < path.size(); ++i) {
        if (!isSep(path[i]))
            continue;
        // Each step is the whole prefix up to a separator, so later steps contain earlier ones; a
        // doubled separator leaves i == segmentStart and adds nothing. Example: "/a//b/" with root
        // length 1 gives "/a", then "/a//b".
        if (i > segmentStart)
            steps.emplace_back(path.substr(0, i));
        segmentStart = i + 1;
    }
    return steps;
}

// Length of "\\server\share\", or 0 when the server or the share is empty or missing.
std::size_t uncRootLength(std::string_view path)
{
    // The search starts past the leading "\\"; a separator at index 2 means an empty server.
    // Example: "\\srv\sh\a\" gives serverEnd 5, shareEnd 8 and root length 9.
    std::size_t serverEnd = path.find_first_of("\\/", 2);
    if (serverEnd == std::string_view::npos || serverEnd == 2)
        return 0;
    std::size_t shareEnd = path.find_first_of("\\/", serverEnd + 1);
    if (shareEnd == std::string_view::npos || shareEnd == serverEnd + 1)
        return 0;
    return shareEnd + 1;
}

} // namespace

std::string_view storeRootKey(StoreRoot root) { return entry(root).key; }
std::string_view storeRootName(StoreRoot root) { return entry(root).name; }

std::string defaultStoreRoot(StoreRoot root, const std::filesystem::path& userHome)
{
    std::string home = userHome.string();
    if (home.empty() || home.back() != '/')
        home += '/';
    return home + "Keiba/JRA-VAN/" + std::string(entry(root).name) + "/";
}

std::string completeStoreRoot(std::string_view text, StoreRoot root, const std::filesystem::path& userHome)
{
    // An empty value becomes "/" and a lone "\" becomes "\/" after the append, which is why both
    // forms are compared.
    std::string path(text);
    if (path.empty() || path.back() != '/')
        path += '/';
    // "/" here means the value was empty or only a separator - never the file-system root.
    if (path == "/" || path == "\\/")
        return defaultStoreRoot(root, userHome);
    return path;
}

bool anyStoreRootExists(const StoreRoots& roots)
{
    for (const auto& path : roots.paths) {
        std::error_code ec;
        if (!path.empty() && std::filesystem::is_directory(path, ec))
            return true;
    }
    return false;
}

std::vector<std::string> folderTreeSteps(std::string_view input)
{
    std::string path(input);
    // Blanks are cut before the form is decided, so "a/b  " still gets its "/" appended and "a/b"
    // becomes a step.
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    if (path.empty())
        return {};

    if (isDriveLetterPath(path) || isUncPath(path)) {
        if (!isSeparator(path.back()))
            path += '\\';
        std::size_t rootLength = 0;
        if (isUncPath(path)) {
            rootLength = uncRootLength(path);
            if (rootLength == 0)
                return {};
        } else {
            // "C:\..." has the root "C:\"; a drive-relative "C:a\" starts after "C:".
            rootLength = isSeparator(path[2]) ? 3 : 2;
        }
        return stepsAfter(path, rootLength, isSeparator);
    }
    if (path.back() != '/')
        path += '/';
    // A relative POSIX path has no root, so its first segment is already a step: "a/b" gives "a",
    // then "a/b".
    return stepsAfter(path, path.front() == '/' ? 1 : 0, [](char c) { return c == '/'; });
}

bool MakeFolderTree(std::string_view path)
{
    if (isDriveLetterPath(path) || isUncPath(path))
        return true;
    for (const auto& step : folderTreeSteps(path)) {
        std::error_code ec;
        if (!std::filesystem::is_directory(step, ec))
            std::filesystem::create_directory(step, ec);
    }
    return true;
}

} // namespace hoofline
