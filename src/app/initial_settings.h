#pragma once
// The rules of the initial settings dialog that do not need a window: the roots it stores
// when the user saves, the question about a missing folder, when it can be left unsaved.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/store_roots.h"

namespace hoofline {

// Title of the folder dialog of browse button 0..2.
std::string_view browseTitle(StoreRoot root);

// folder + "フォルダが見つかりません" CR LF folder + "フォルダを作成しますか".
std::string folderMissingQuestion(std::string_view folder);

// Asked when a chosen or typed folder does not exist: true = create it.
using AskCreateFolder = std::function<bool(const std::string& question)>;

// A chosen or typed folder ends with "/"; when it does not exist the user is asked: Yes
// creates it (failures are left to the check that follows), No empties it.
std::string confirmFolder(std::string folder, const AskCreateFolder& ask);

// Saving one root text box: trailing blanks go; a text that is neither empty nor "/" is
// confirmed as above. `store` is true when the result may be stored (an existing folder, or
// empty, or "/"); a folder that could not be created is not stored.
struct SavedRoot {
    bool store = false;
    std::string text;
};
SavedRoot saveRootText(std::string text, const AskCreateFolder& ask);

// True when DenDir, UmaDir or OdzDir is missing or empty in the settings file: the dialog can
// then be left only by saving.
bool anyRootKeyMissing(const std::filesystem::path& settingsFile);

} // namespace hoofline
