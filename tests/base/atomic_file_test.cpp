/*
 * Checks the file primitives. writeFileAtomically writes a temporary beside the target and puts it
 * in place, following a symbolic link and keeping the target's mode. readWholeFile reads only
 * regular files. Both report failure as a StoreError holding the step, the path and errno.
 * sweepProgramFolder deletes temporaries that a killed write left behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "base/app_paths.h"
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

    // A StoreError is false when nothing failed, so this asserts the write succeeded.
    ASSERT_FALSE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "new");
    // Mode 0600 set before the write is still there after it.
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // Only real.ini and link.ini remain.
    EXPECT_EQ(entries, 2); // no temporary file left
}

TEST(WriteFileAtomically, FailsWithTheStepAndTheSystemsErrorWhenTheFolderIsMissingOrTheTargetIsAFolder)
{
    TempFolder dir;
    const StoreError missing = writeFileAtomically(dir / "missing" / "x.ini", "x");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing.errnoValue, ENOENT);
    // text() gives the user message for the errno, while detail() adds the step, the path and
    // strerror.
    EXPECT_EQ(missing.text(), "Err 53 ファイルが見つかりません。");
    EXPECT_EQ(missing.detail(), "cannot create a temporary file beside " + (dir / "missing" / "x.ini").string() + ": " +
                                    std::strerror(ENOENT));

    std::filesystem::create_directory(dir / "folder");
    writeBytes(dir / "folder" / "inside", "keep");
    // A folder at the target fails with EISDIR and leaves the folder's contents as they were.
    const StoreError folder = writeFileAtomically(dir / "folder", "x");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder.errnoValue, EISDIR);
    EXPECT_EQ(folder.what, "cannot replace " + (dir / "folder").string());
    EXPECT_EQ(readBytes(dir / "folder" / "inside"), "keep");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary file left
}

TEST(ReadWholeFile, ReadsARegularFileAndSaysWhyItReadsNothingElse)
{
    TempFolder dir;
    writeBytes(dir / "file.ini", "a\r\nb\r\n");
    std::filesystem::create_directory(dir / "folder");
    // A FIFO checks that a non-regular file is refused with EINVAL rather than blocking the read.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0); // no writer: an open that waited would hang

    std::string bytes;
    ASSERT_FALSE(readWholeFile(dir / "file.ini", bytes));
    EXPECT_EQ(bytes, "a\r\nb\r\n");

    const std::pair<const char*, int> failures[] = {{"folder", EISDIR}, {"pipe", EINVAL}, {"missing.ini", ENOENT}};
    for (const auto& [name, err] : failures) {
        // A marker value shows that a failed read leaves the output untouched.
        bytes = "unchanged";
        const StoreError error = readWholeFile(dir / name, bytes);
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(error.errnoValue, err) << name;
        EXPECT_EQ(error.what, "cannot read " + (dir / name).string());
        EXPECT_EQ(bytes, "unchanged") << name;
    }
}

// A write killed before its rename leaves ".<name>.XXXXXX"; the program folder's sweep removes
// those of the program's own files and nothing else.
TEST(ProgramFolderSweep, RemovesTheTemporariesOfKilledWritesOnly)
{
    TempFolder dir;
    // Removed are names made of a dot, one of the program's file names, a dot and exactly six
    // characters. Suffixes of three or seven characters, other base names and names without the
    // leading dot are kept.
    const std::vector<std::pair<std::string, bool>> files{
        {".Hoofline.log.a1B2c3", false}, {".Hoofline.ini.Zz9yX8", false}, {".Jvinfo.txt.q1w2e3", false},
        {"Hoofline.log", true},          {"Hoofline.ini", true},          {".Hoofline.log.abc", true},
        {".Hoofline.log.abcdefg", true}, {".Other.ini.a1B2c3", true},     {"Hoofline.log.a1B2c3", true},
    };
    for (const auto& [name, kept] : files)
        writeBytes(dir / name, "x");
    // A folder whose name fits the pattern is still kept.
    std::filesystem::create_directory(dir / ".Hoofline.ini.folder");

    sweepProgramFolder(dir.path());
    for (const auto& [name, kept] : files)
        EXPECT_EQ(std::filesystem::exists(dir / name), kept) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".Hoofline.ini.folder"));
}

} // namespace
} // namespace hoofline
