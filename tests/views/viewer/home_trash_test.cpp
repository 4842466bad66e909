// The home trash the viewer deletes to: where it lies, how a fresh home gets it, the entry a
// deleted file leaves (files/ and info/), names already taken, and a trash that cannot be made
// (the file stays, nothing is written elsewhere).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

#include "support/temp_folder.h"
#include "views/viewer/home_trash.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.insert(it->path().filename().string());
    return names;
}

TEST(HomeTrash, LiesInTheDataHomeOrBelowTheHome)
{
    EXPECT_EQ(homeTrashFolder("/data", "/home/u"), fs::path("/data/Trash"));
    EXPECT_EQ(homeTrashFolder(nullptr, "/home/u"), fs::path("/home/u/.local/share/Trash"));
    EXPECT_EQ(homeTrashFolder("", "/home/u"), fs::path("/home/u/.local/share/Trash"));
    EXPECT_EQ(homeTrashFolder("relative/data", "/home/u"), fs::path("/home/u/.local/share/Trash"));
    EXPECT_EQ(homeTrashFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(homeTrashFolder(nullptr, "relative"), fs::path());
}

TEST(HomeTrash, AFreshHomeGetsItsTrashAndTheFileAnEntryThere)
{
    TempFolder home("trash-home");
    const fs::path file = home.write("store/RA 2024.txt", "record");
    const fs::path trash = homeTrashFolder(nullptr, home.str().c_str());
    ASSERT_FALSE(fs::exists(home / ".local"));

    EXPECT_EQ(moveToTrashFolder(file, trash), "");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(testing::readBytes(trash / "files/RA 2024.txt"), "record");
    const std::string info = testing::readBytes(trash / "info/RA 2024.txt.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + home.str() + "/store/RA%202024.txt\nDeletionDate=", 0), 0u) << info;
    EXPECT_EQ(info.size(), info.find("DeletionDate=") + 13 + 19 + 1); // yyyy-mm-ddThh:mm:ss and a line end
    for (const fs::path& folder : {home / ".local", home / ".local/share", trash, trash / "files", trash / "info"}) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }

    // The same name again: the second entry takes the next free name.
    home.write("store/RA 2024.txt", "again");
    EXPECT_EQ(moveToTrashFolder(home / "store/RA 2024.txt", trash), "");
    EXPECT_EQ(testing::readBytes(trash / "files/RA 2024.txt.2"), "again");
    EXPECT_TRUE(fs::exists(trash / "info/RA 2024.txt.2.trashinfo"));
    EXPECT_EQ(namesIn(home / "store"), std::set<std::string>{});
}

TEST(HomeTrash, ATrashThatCannotBeMadeKeepsTheFileAndWritesNothingElsewhere)
{
    struct Case {
        const char* what;
        const char* blocker; // a plain file where the trash needs a folder
    };
    const Case cases[] = {
        {".local is a file", ".local"},
        {"the trash is a file", ".local/share/Trash"},
        {"its info folder is a file", ".local/share/Trash/info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder home("trash-blocked");
        const fs::path file = home.write("store/SE.txt", "record");
        home.write(c.blocker, "x");
        const std::set<std::string> before = namesIn(home.path());
        EXPECT_NE(moveToTrashFolder(file, homeTrashFolder(nullptr, home.str().c_str())), "");
        EXPECT_EQ(testing::readBytes(file), "record");
        EXPECT_EQ(namesIn(home.path()), before);
    }
    // No home at all.
    const TempFolder store("trash-none");
    const fs::path kept = store.write("a.txt", "x");
    EXPECT_NE(moveToTrashFolder(kept, homeTrashFolder(nullptr, nullptr)), "");
    EXPECT_TRUE(fs::exists(kept));
}

} // namespace
} // namespace hoofline
