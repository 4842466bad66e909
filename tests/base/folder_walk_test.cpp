// Walking a folder without exceptions: every entry of a readable folder, what was read before a
// reading error, nothing from a folder that is missing or is a file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/folder_walk.h"
#include "support/failing_readdir.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

TEST(FolderWalk, VisitsEveryEntryOrWhatWasReadBeforeAnErrorAndSaysWhichItWas)
{
    TempFolder folder("walk");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        folder.write(name, "x");
    fs::create_directories(folder / "sub");

    struct Case {
        const char* what;
        fs::path path;
        int failAfter; // -1: reading does not fail
        bool whole;
        std::size_t visited;
    };
    const Case cases[] = {
        {"a readable folder", folder.path(), -1, true, 4},
        {"reading fails after two entries", folder.path(), 2, false, 2},
        {"reading fails at once", folder.path(), 0, false, 0},
        {"a missing folder", folder / "missing", -1, false, 0},
        {"a file", folder / "a.txt", -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> names;
        bool whole = false;
        {
            const FailFolderReads failing(c.failAfter >= 0 ? c.path : fs::path(), c.failAfter);
            ASSERT_NO_THROW(whole = forEachEntry(c.path, [&](const fs::directory_entry& e) {
                                names.insert(e.path().filename().string());
                            }));
        }
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(names.size(), c.visited);
    }
}

} // namespace
} // namespace hoofline::testing
