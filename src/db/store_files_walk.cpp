/*
 * Lists the record files below the store roots. walkStoreFiles normalizes every root, skips a root
 * that is missing or equal to an earlier one, and walks each of the rest with walkFolder, passing
 * the other roots' paths so a nested root is listed only on its own turn. walkFolder sorts a
 * folder's names, descends into subfolders depth first and appends each regular file
 * isExportedStoreFile accepts. The first folder or entry that cannot be read ends the whole walk,
 * with its path and reason in the error.
 */
#include "db/store_files_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "db/db_schema.h"

namespace hoofline::db {
namespace {

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Shared by the whole recursion of one root: the paths to leave out, the list every level appends
// to, and the first error met.
struct Walk {
    std::vector<std::string> otherRoots; // folders (without the final "/") not to enter
    std::vector<StoreFile>* out;
    std::string error;
};

// Walks `folder` (ending with "/"); `relative` is its path below the root (ending with "/" or empty).
bool walkFolder(StoreRoot root, const std::string& folder, const std::string& relative, Walk& walk)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        walk.error = folder + ": " + std::strerror(errno);
        return false;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error, so errno is cleared before each call
    // and read once the loop ends to tell the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.') // ".", "..", and the store's hidden files
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        walk.error = folder + ": " + std::strerror(readError);
        return false;
    }
    // Sorting fixes the order within a folder, so two walks of an unchanged store list the same
    // files in the same order.
    std::sort(names.begin(), names.end());
    const std::string rootName(storeRootName(root));
    for (const std::string& name : names) {
        const std::string full = folder + name;
        struct stat st {};
        // lstat does not follow links: a symbolic link is then neither a folder nor a regular file
        // here, so it is neither entered nor listed.
        if (::lstat(full.c_str(), &st) != 0) {
            if (errno == ENOENT)
                continue; // gone since the folder was read
            walk.error = full + ": " + std::strerror(errno);
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            // Matches because both sides lack a final "/".
            if (std::find(walk.otherRoots.begin(), walk.otherRoots.end(), full) != walk.otherRoots.end())
                continue;
            if (!walkFolder(root, full + "/", relative + name + "/", walk))
                return false;
        } else if (S_ISREG(st.st_mode) && isExportedStoreFile(relative + name)) {
            // The modification time in nanoseconds, e.g. 2 s and 5 ns give 2000000005.
            walk.out->push_back({rootName + "/" + relative + name, full, std::int64_t(st.st_size),
                                 std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
        }
    }
    return true;
}

// The root as a folder path without its final "/", made absolute and free of "." and "..".
std::string normalRoot(const std::string& root)
{
    // If making the path absolute or canonical fails, the root's own lexical normal form is used
    // instead; trailing slashes are cut but a lone "/" is kept.
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
    std::string text = (ec ? std::filesystem::path(root).lexically_normal() : p).string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

bool isExportedStoreFile(std::string_view relative)
{
    // Only the last path part is checked for a hidden name and the extension; the copy test sees
    // the whole relative path.
    const std::size_t slash = relative.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? relative : relative.substr(slash + 1);
    if (name.empty() || name.front() == '.')
        return false;
    if (!endsWith(name, ".txt") && !endsWith(name, ".odz") && !endsWith(name, ".jra"))
        return false;
    return !isStoreCopy(relative);
}

bool walkStoreFiles(const StoreRoots& roots, std::vector<StoreFile>& out, std::string& error)
{
    out.clear();
    error.clear();
    std::vector<std::string> normal;
    // All roots are normalized first so that the repeat and nesting checks compare like with like.
    for (const StoreRoot root : kStoreRoots)
        normal.push_back(normalRoot(roots[root]));
    for (const StoreRoot root : kStoreRoots) {
        const std::size_t index = static_cast<std::size_t>(root);
        // Only lower indexes are searched, so of two equal roots the first one walks.
        if (std::find(normal.begin(), normal.begin() + long(index), normal[index]) != normal.begin() + long(index))
            continue; // the same folder as an earlier root: walked as that one
        struct stat st {};
        if (::stat(normal[index].c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                continue; // no such root yet: it holds nothing
            error = roots[root] + ": " + std::strerror(errno);
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            error = roots[root] + ": not a folder";
            return false;
        }
        Walk walk{{}, &out, {}};
        for (std::size_t other = 0; other < normal.size(); ++other)
            if (normal[other] != normal[index])
                walk.otherRoots.push_back(normal[other]);
        // Avoids "//" when the root is the filesystem root.
        const std::string folder = normal[index] == "/" ? "/" : normal[index] + "/";
        if (!walkFolder(root, folder, "", walk)) {
            error = walk.error;
            return false;
        }
    }
    return true;
}

} // namespace hoofline::db
