/*
 * Checks where help documents are looked for. documentFolders builds the search list from the
 * program folder, the binary's folder and an optional source tree. findDocument returns the first
 * folder in that list that holds a regular file of the asked name.
 */
#include <gtest/gtest.h>

#include "app/help_documents.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

TEST(HelpDocuments, TheProgramFolderFirstThenTheInstalledCopyThenTheSourceTree)
{
    testing::TempFolder dir("help");
    const auto program = dir / "home";
    const auto bin = dir / "usr/bin";
    // The installed copy is derived from the binary's folder: usr/bin gives
    // usr/share/hoofline/doc, the second entry of the list.
    const auto installed = dir / "usr/share/hoofline/doc";
    const auto source = dir / "src/doc";
    const auto folders = documentFolders(program, bin, source);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[1], installed);

    EXPECT_FALSE(findDocument(kGuideFile, folders));
    // Each write puts a copy in a folder earlier in the list, so the found path moves forward:
    // source, then installed, then program.
    dir.write("src/doc/Hoofline.html", "source");
    EXPECT_EQ(findDocument(kGuideFile, folders), source / "Hoofline.html");
    dir.write("usr/share/hoofline/doc/Hoofline.html", "installed");
    EXPECT_EQ(findDocument(kGuideFile, folders), installed / "Hoofline.html");
    dir.write("home/Hoofline.html", "own");
    EXPECT_EQ(findDocument(kGuideFile, folders), program / "Hoofline.html");
    // A folder of that name is not a document.
    std::filesystem::create_directories(dir / "usr/share/hoofline/doc/Hoofline履歴.txt");
    EXPECT_FALSE(findDocument("Hoofline履歴.txt", folders));
    // No source tree given: two folders.
    EXPECT_EQ(documentFolders(program, bin).size(), 2u);
}

} // namespace
} // namespace hoofline
