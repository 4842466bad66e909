#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/atomic_file.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(WriteFileAtomically, ReplacesContentKeepingModeAndSymbolicLinks)
{
    TempFolder dir;
    const auto real = dir / "real.ini";
    const auto link = dir / "link.ini";
    writeBytes(real, "old content that is longer");
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, link);

    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2); // no temporary file left
}

TEST(WriteFileAtomically, FailsWhenTheFolderIsMissingOrTheTargetIsAFolder)
{
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x.ini", "x", &error));
    EXPECT_FALSE(error.empty());

    std::filesystem::create_directory(dir / "folder");
    writeBytes(dir / "folder" / "inside", "keep");
    EXPECT_FALSE(WriteFileAtomically(dir / "folder", "x"));
    EXPECT_EQ(readBytes(dir / "folder" / "inside"), "keep");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);

    std::string bytes = "unchanged";
    EXPECT_FALSE(ReadWholeFile(dir / "folder", bytes));
    EXPECT_FALSE(ReadWholeFile(dir / "missing.ini", bytes));
    EXPECT_EQ(bytes, "unchanged");
}

} // namespace
} // namespace hoofline
