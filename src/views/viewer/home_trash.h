#pragma once
// Deleting a store file to the user's trash as the freedesktop trash rules have it: the home
// trash, $XDG_DATA_HOME/Trash (by default $HOME/.local/share/Trash), with its folders "files"
// and "info", made (mode 0700) when they are missing, as on a fresh home. The file goes to
// files/ under a name free there, and info/<name>.trashinfo says where it came from and when,
// so the desktop can put it back. Nothing is written anywhere else: a trash that cannot be
// made or written fails, and the file then stays where it was.
#include <filesystem>
#include <string>

namespace hoofline {

// The home trash for these environment values (either may be null); empty when neither gives
// an absolute folder (a relative XDG_DATA_HOME is ignored, as the base directory rules say).
std::filesystem::path homeTrashFolder(const char* xdgDataHome, const char* home);

// Moves the file into the trash folder; "" when it went, else why not (the file is then
// where it was and no trash entry is left).
std::string moveToTrashFolder(const std::filesystem::path& file, const std::filesystem::path& trash);

} // namespace hoofline
