// The save rules of the initial settings dialog, without the window.
#include <gtest/gtest.h>

#include <vector>

#include "app/initial_settings.h"
#include "base/settings_file.h"
#include "support/temp_folder.h"

using namespace hoofline;
using hoofline::testing::TempFolder;

namespace {

// Records every question saveRootText asks and answers each with a fixed reply, so a test can
// check both how often it asked and the exact text.
struct Asker {
    bool answer;
    std::vector<std::string> questions;
    AskCreateFolder fn()
    {
        // The function captures this, so the Asker must outlive every call; each test keeps it on
        // the stack for the whole check.
        return [this](const std::string& q) {
            questions.push_back(q);
            return answer;
        };
    }
};

} // namespace

TEST(InitialSettingsRules, QuestionNamesTheFolderTwice)
{
    // The folder text is used as given, trailing separator included, in both lines, which are
    // joined by CR LF.
    EXPECT_EQ(folderMissingQuestion("/d/x/"), "/d/x/フォルダが見つかりません\r\n/d/x/フォルダを作成しますか");
}

TEST(InitialSettingsRules, ExistingFolderGetsItsSeparatorWithoutAQuestion)
{
    TempFolder tmp;
    Asker ask{true, {}};
    // Trailing blanks are trimmed and a separator is appended; the folder exists, so nothing is
    // asked.
    const SavedRoot saved = saveRootText(tmp.path().string() + "  ", ask.fn());
    EXPECT_TRUE(saved.store);
    EXPECT_EQ(saved.text, tmp.path().string() + "/");
    EXPECT_TRUE(ask.questions.empty());
}

TEST(InitialSettingsRules, MissingFolderIsCreatedOnYes)
{
    TempFolder tmp;
    const std::string folder = (tmp / "a/b/c").string();
    Asker ask{true, {}};
    // A missing folder is asked about once, with its separator-ended text, and on yes it is
    // created with every missing parent (a, b and c).
    const SavedRoot saved = saveRootText(folder, ask.fn());
    ASSERT_EQ(ask.questions.size(), 1u);
    EXPECT_EQ(ask.questions[0], folderMissingQuestion(folder + "/"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(saved.store);
    EXPECT_EQ(saved.text, folder + "/");
}

TEST(InitialSettingsRules, NoEmptiesTheRootAndEmptyIsStored)
{
    TempFolder tmp;
    Asker ask{false, {}};
    // Answering no does not refuse the save: an empty root is stored and nothing is created.
    const SavedRoot saved = saveRootText((tmp / "missing").string(), ask.fn());
    EXPECT_EQ(ask.questions.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(tmp / "missing"));
    EXPECT_TRUE(saved.store);
    EXPECT_EQ(saved.text, "");
}

TEST(InitialSettingsRules, EmptyAndSeparatorAreStoredAsTheyAre)
{
    // Empty text, blanks only and the bare root "/" are stored without a question; "/" stays "/".
    for (const char* text : {"", "   ", "/"}) {
        Asker ask{true, {}};
        const SavedRoot saved = saveRootText(text, ask.fn());
        EXPECT_TRUE(saved.store) << text;
        EXPECT_TRUE(ask.questions.empty()) << text;
    }
    Asker ask{true, {}};
    EXPECT_EQ(saveRootText("/", ask.fn()).text, "/");
}

TEST(InitialSettingsRules, FolderThatCannotBeCreatedIsNotStored)
{
    TempFolder tmp;
    hoofline::testing::writeBytes(tmp / "file", "x"); // a file where a folder should go
    Asker ask{true, {}};
    // The question is still asked, but the folder cannot be made under a file, so store is false.
    const SavedRoot saved = saveRootText((tmp / "file/sub").string(), ask.fn());
    EXPECT_EQ(ask.questions.size(), 1u);
    EXPECT_FALSE(saved.store);
}

TEST(InitialSettingsRules, CloseIsAllowedOnlyWhenEveryRootKeyHasAValue)
{
    TempFolder tmp;
    const auto ini = tmp / "Hoofline.ini";
    // Any of DenDir, UmaDir and OdzDir counts as missing when the file is absent, when the key is
    // absent, or when its value is empty.
    EXPECT_TRUE(anyRootKeyMissing(ini)); // no file at all
    WriteIni("Dir Directory", "DenDir", "/r/", ini);
    WriteIni("Dir Directory", "UmaDir", "/m/", ini);
    EXPECT_TRUE(anyRootKeyMissing(ini));
    WriteIni("Dir Directory", "OdzDir", "", ini); // present but empty
    EXPECT_TRUE(anyRootKeyMissing(ini));
    WriteIni("Dir Directory", "OdzDir", "/o/", ini);
    EXPECT_FALSE(anyRootKeyMissing(ini));
}

TEST(InitialSettingsRules, BrowseTitles)
{
    EXPECT_EQ(browseTitle(StoreRoot::Race), "レースデータ保存先を選択してください。");
    EXPECT_EQ(browseTitle(StoreRoot::Master), "マスタデータ保存先を選択してください。");
    EXPECT_EQ(browseTitle(StoreRoot::Flash), "速報データ保存先を選択してください。");
}
