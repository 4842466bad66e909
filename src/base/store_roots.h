#pragma once
// The three store roots under which every downloaded record is filed, and folder-tree creation.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

enum class StoreRoot { Race = 0, Master = 1, Flash = 2 };
inline constexpr std::array<StoreRoot, 3> kStoreRoots{StoreRoot::Race, StoreRoot::Master, StoreRoot::Flash};

// Settings key in [Dir Directory]: "DenDir", "UmaDir", "OdzDir".
std::string_view storeRootKey(StoreRoot root);
// Folder name of the default root: "RACE", "MASTER", "ODDS".
std::string_view storeRootName(StoreRoot root);

// The default root: <userHome>/Keiba/JRA-VAN/<name>/.
std::string defaultStoreRoot(StoreRoot root, const std::filesystem::path& userHome);
// Completes a root as read from the settings file: a separator is appended when missing, and
// an empty value (or one that is only a separator) becomes the default root.
std::string completeStoreRoot(std::string_view text, StoreRoot root, const std::filesystem::path& userHome);

// The three completed roots, indexed by StoreRoot.
struct StoreRoots {
    std::array<std::string, 3> paths;
    const std::string& operator[](StoreRoot root) const { return paths[static_cast<int>(root)]; }
    std::string& operator[](StoreRoot root) { return paths[static_cast<int>(root)]; }
    const std::string& race() const { return (*this)[StoreRoot::Race]; }
    const std::string& master() const { return (*this)[StoreRoot::Master]; }
    const std::string& flash() const { return (*this)[StoreRoot::Flash]; }
};

// True when at least one of the roots exists as a folder (otherwise this is a first run and
// the initial settings dialog follows).
bool anyStoreRootExists(const StoreRoots& roots);

// The folders MakeFolderTree creates for `path`, in order, without the root. Pure.
// Three path forms are understood:
// - drive letter ("C:\a\b\"): the root is "C:\"; "\" and "/" both separate;
// - UNC ("\\server\share\a\"): the root is "\\server\share\"; no folders when the server
//   or the share is empty;
// - POSIX ("/a/b/", "a/b"): the root is "/" for an absolute path; only "/" separates.
// Trailing blanks are ignored; empty segments ("a//b") add no step.
std::vector<std::string> folderTreeSteps(std::string_view path);

// Creates every missing folder of a POSIX path. Errors are ignored (the later file write
// reports them) and the result is always true. Drive-letter and UNC paths name no folder on
// this system; nothing is created for them.
bool MakeFolderTree(std::string_view path);

} // namespace hoofline
