/*
 * Applies the store-root rules of the initial settings dialog without a window: folder checks,
 * trimming, the creation question and the missing-key test, the question being asked through the
 * caller's callback.
 */
#include "app/initial_settings.h"

#include <system_error>

#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {
namespace {

bool isFolder(const std::string& path)
{
    std::error_code ec;
    // Any filesystem error counts as not a folder.
    return std::filesystem::is_directory(path, ec);
}

std::string trimRight(std::string text)
{
    // Only spaces and tabs are trimmed, and only at the end.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

} // namespace

std::string_view browseTitle(StoreRoot root)
{
    switch (root) {
    case StoreRoot::Race: return "レースデータ保存先を選択してください。";
    case StoreRoot::Master: return "マスタデータ保存先を選択してください。";
    case StoreRoot::Flash: return "速報データ保存先を選択してください。";
    }
    return {};
}

std::string folderMissingQuestion(std::string_view folder)
{
    const std::string f(folder);
    return f + "フォルダが見つかりません\r\n" + f + "フォルダを作成しますか";
}

std::string confirmFolder(std::string folder, const AskCreateFolder& ask)
{
    // Empty and "/" come back unchanged without a question.
    if (folder.empty() || folder == "/")
        return folder;
    if (folder.back() != '/')
        folder += '/';
    if (isFolder(folder))
        return folder;
    // The result of MakeFolderTree is not checked here; saveRootText tests the folder again
    // afterwards.
    if (ask(folderMissingQuestion(folder)))
        MakeFolderTree(folder);
    else
        folder.clear();
    return folder;
}

SavedRoot saveRootText(std::string text, const AskCreateFolder& ask)
{
    text = confirmFolder(trimRight(std::move(text)), ask);
    // Stored when empty, "/", or an existing folder; a folder the user declined was emptied and so
    // is stored as empty.
    const bool store = text.empty() || text == "/" || isFolder(text);
    return {store, text};
}

bool anyRootKeyMissing(const std::filesystem::path& settingsFile)
{
    for (StoreRoot root : kStoreRoots)
        if (ReadIni(kSectionDir, storeRootKey(root), settingsFile).empty())
            return true;
    return false;
}

} // namespace hoofline
