/*
 * Tests the store-root helpers. completeStoreRoot ensures a trailing separator or puts in the
 * default folder under a home directory. folderTreeSteps splits a path into the successive folders
 * below its root, and MakeFolderTree creates those folders, reporting success even when it cannot.
 * Windows drive and UNC forms are split into steps but make nothing here.
 */
#include <gtest/gtest.h>

#include "base/store_roots.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::TempFolder;

TEST(completeStoreRoot, AppendsTheSeparatorAndFallsBackToTheDefaultRoot)
{
    struct Case {
        const char* text;
        StoreRoot root;
        const char* expected;
    };
    // A path that is only a separator, slash or backslash, counts as empty, so a root never points
    // at the file-system root; a Japanese folder name only gains the separator.
    const Case cases[] = {
        {"/data/race", StoreRoot::Race, "/data/race/"},
        {"/data/race/", StoreRoot::Race, "/data/race/"},
        {"", StoreRoot::Race, "/home/kei/Keiba/JRA-VAN/RACE/"},
        {"", StoreRoot::Master, "/home/kei/Keiba/JRA-VAN/MASTER/"},
        {"", StoreRoot::Flash, "/home/kei/Keiba/JRA-VAN/ODDS/"},
        // Only a separator: the default root, never the file-system root.
        {"/", StoreRoot::Race, "/home/kei/Keiba/JRA-VAN/RACE/"},
        {"\\", StoreRoot::Master, "/home/kei/Keiba/JRA-VAN/MASTER/"},
        {"/srv/競馬", StoreRoot::Flash, "/srv/競馬/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completeStoreRoot(c.text, c.root, "/home/kei"), c.expected) << '"' << c.text << '"';
    // A home that already ends in a slash gives no doubled separator.
    EXPECT_EQ(completeStoreRoot("", StoreRoot::Race, "/home/kei/"), "/home/kei/Keiba/JRA-VAN/RACE/");
}

TEST(StoreRoots, KeysAndNames)
{
    EXPECT_EQ(storeRootKey(StoreRoot::Race), "DenDir");
    EXPECT_EQ(storeRootKey(StoreRoot::Master), "UmaDir");
    EXPECT_EQ(storeRootKey(StoreRoot::Flash), "OdzDir");
    EXPECT_EQ(storeRootName(StoreRoot::Master), "MASTER");
}

TEST(anyStoreRootExists, TrueWhenOneRootIsAFolder)
{
    TempFolder dir;
    StoreRoots roots;
    for (StoreRoot r : kStoreRoots)
        roots[r] = defaultStoreRoot(r, dir.path());
    EXPECT_FALSE(anyStoreRootExists(roots));
    testing::writeBytes(dir / "file", "x");
    // A regular file at a root path does not count; only a folder does, and one existing root is
    // enough for true.
    roots[StoreRoot::Race] = (dir / "file").string(); // a file is not a root folder
    EXPECT_FALSE(anyStoreRootExists(roots));
    std::filesystem::create_directories(roots.master());
    EXPECT_TRUE(anyStoreRootExists(roots));
}

TEST(folderTreeSteps, ListsTheFoldersAfterTheRootInOrder)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* path;
        V expected;
    };
    // Trailing blanks and a final separator are dropped, and both slash and backslash split parts.
    // The root part (C:\, C: alone, \\server\share, or /) yields no step of its own. A UNC path
    // missing its server or share name yields no steps at all. An empty part, as in /srv//data,
    // stays inside the next step.
    const Case cases[] = {
        {"C:\\a\\b\\c\\", V{"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}},
        {"C:\\a\\b\\c  ", V{"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}},
        {"C:\\Keiba\\JRA-VAN\\RACE/", V{"C:\\Keiba", "C:\\Keiba\\JRA-VAN", "C:\\Keiba\\JRA-VAN\\RACE"}},
        {"C:\\", V{}},
        {"C:", V{}},
        {"D:data\\x", V{"D:data", "D:data\\x"}},
        {"\\\\server\\share\\a\\b", V{"\\\\server\\share\\a", "\\\\server\\share\\a\\b"}},
        {"\\\\server\\share\\", V{}},
        {"\\\\server\\share", V{}},
        {"\\\\server\\\\a\\", V{}}, // no share name
        {"\\\\\\share\\a\\", V{}},  // no server name
        {"/home/u/Keiba/RACE/", V{"/home", "/home/u", "/home/u/Keiba", "/home/u/Keiba/RACE"}},
        {"/srv//data", V{"/srv", "/srv//data"}},
        {"rel/dir", V{"rel", "rel/dir"}},
        {"/", V{}},
        {"", V{}},
        {"   ", V{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderTreeSteps(c.path), c.expected) << '"' << c.path << '"';
}

TEST(MakeFolderTree, CreatesEveryMissingFolderAndAlwaysReportsSuccess)
{
    TempFolder dir;
    const std::string base = dir.path().string();
    std::filesystem::create_directory(dir / "a");
    EXPECT_TRUE(MakeFolderTree(base + "/a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b" / "c"));

    // A file in the way: creation fails quietly, success is still reported.
    testing::writeBytes(dir / "f", "x");
    EXPECT_TRUE(MakeFolderTree(base + "/f/g/"));
    EXPECT_FALSE(std::filesystem::exists(dir / "f" / "g"));

    // Windows forms name no folder here and create nothing.
    const auto cwd = std::filesystem::current_path();
    // Running inside the temp folder lets the listing below show that no folder named after the
    // Windows paths was made relative to the working directory.
    std::filesystem::current_path(dir.path());
    EXPECT_TRUE(MakeFolderTree("C:\\x\\y\\"));
    EXPECT_TRUE(MakeFolderTree("\\\\server\\share\\x\\"));
    std::filesystem::current_path(cwd);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "f"}));
}

} // namespace
} // namespace hoofline
