/*
 * Checks the feed settings helpers and feed file names. A missing settings file yields defaults
 * under the given folder. Odd SaveFlag and PaceMs values are tamed, and saved settings read back
 * as written. Feed file names are accepted or rejected by their shape, and their timestamp is
 * taken out.
 */
#include <gtest/gtest.h>

#include <string>

#include "acquire/feed/feed_file.h"
#include "acquire/feed/feed_settings.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::TempFolder;

TEST(FeedSettings, MissingFileGivesDefaultsAndOddValuesAreTamed)
{
    TempFolder tmp;
    // The new folder has no settings file yet, so every field takes its default.
    FeedSettings s = loadFeedSettings(tmp.path());
    EXPECT_EQ(s.feedFolder, (tmp / "feed").string());
    EXPECT_EQ(s.savePath, (tmp / "JVData").string());
    EXPECT_EQ(s.saveFlag, 1);
    EXPECT_EQ(s.paceMs, 0);

    struct Case {
        const char* saveFlag;
        const char* pace;
        int expectedFlag, expectedPace;
    };
    // Traced: PaceMs "-5" and "abc" give 0, "99999999" is capped at 600000, and "120ms" keeps 120;
    // SaveFlag "7" becomes 1 and an empty one 0.
    const Case cases[] = {
        {"0", "250", 0, 250},         {"1", "-5", 1, 0},
        {"7", "abc", 1, 0},           {"", "120ms", 0, 120}, // numbers read as their leading digits; empty reads 0
        {"0", "99999999", 0, 600000},
    };
    for (const auto& c : cases) {
        // Each case rewrites the whole file as CRLF lines under [FeedJvLink] with FeedFolder left
        // empty.
        testing::writeBytes(feedSettingsFilePath(tmp.path()), std::string("[FeedJvLink]\r\nFeedFolder=\r\nSaveFlag=") +
                                                                  c.saveFlag + "\r\nPaceMs=" + c.pace + "\r\n");
        s = loadFeedSettings(tmp.path());
        EXPECT_EQ(s.saveFlag, c.expectedFlag) << c.saveFlag;
        EXPECT_EQ(s.paceMs, c.expectedPace) << c.pace;
        EXPECT_EQ(s.feedFolder, (tmp / "feed").string()); // an empty folder keeps the default
    }
}

TEST(FeedSettings, SavedSettingsReadBack)
{
    TempFolder tmp;
    // A folder path with full-width characters checks that non-ASCII text survives the round trip.
    FeedSettings s{"/data/ＪＶフィード", "/data/save", 0, 1500};
    ASSERT_TRUE(saveFeedSettings(tmp.path(), s));
    FeedSettings back = loadFeedSettings(tmp.path());
    EXPECT_EQ(back.feedFolder, s.feedFolder);
    EXPECT_EQ(back.savePath, s.savePath);
    EXPECT_EQ(back.saveFlag, 0);
    EXPECT_EQ(back.paceMs, 1500);
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(saveFeedSettings(tmp / "no-such-folder", s));
}

TEST(FeedFile, NamesAndTimestamps)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // Valid names are four upper-case characters, 22 digits and a .jvd extension in either case;
    // the date digits are not checked against the calendar, but a lower-case prefix, a letter
    // among the digits, another extension or a missing one is rejected.
    const Case cases[] = {
        {"RAVM2024011320240115093000.jvd", true},    {"UMVM2024999920240115093000.jvd", true},
        {"0B12SJ2024011520240115093000.jvd", false}, // 32 characters
        {"O1JV2024011520240115103000.JVD", true},    {"ravm2024011320240115093000.jvd", false},
        {"RAVM202401132024011509300X.jvd", false},   {"RAVM2024011320240115093000.txt", false},
        {"RAVM2024011320240115093000", false},       {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFeedFileName(c.name), c.valid) << c.name;
    // The timestamp is the 14 digits before the extension; a name too short for them gives an
    // empty string.
    EXPECT_EQ(feedFileTimestamp("RAVM2024011320240115093000.jvd"), "20240115093000");
    EXPECT_EQ(feedFileTimestamp("RAVM20240113"), "");
}

} // namespace
} // namespace hoofline
