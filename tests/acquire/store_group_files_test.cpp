// The flash store's group files: the weather file, the .odz odds series and the .jra time
// series, and how a request's remembered key rebuilds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using O = FilingOutcome;

// These are the files that records built with raceDayRecord's defaults for 2024-01-13 land in: the
// odds series, the time series and the course's weather file.
constexpr const char* kOdz = "ODDS/2024/20240113/ZO202401130611.odz";
constexpr const char* kJra = "ODDS/2024/20240113/UO202401130611.jra";
constexpr const char* kWeather = "ODDS/2024/20240113/WE2024011306.txt";

// An O1 snapshot: data kind, announcement time (28-35), sale flag (40), a tag at 50-54.
RecordBuilder snapshot(std::string_view kind, std::string_view time, std::string_view tag, std::string_view id = "O1",
                       std::string_view sale = "7")
{
    // A length of 60 keeps only the fields the filing reads. The tag lets otherwise equal
    // snapshots be told apart in the file.
    RecordBuilder b = raceDayRecord(id, kind, "20240113", 60); // short: only the filing fields
    b.put(28, 8, time).put(40, 1, sale).put(50, 5, tag);
    return b;
}

// Joins the records' bytes back to back, the form the group files hold, so an expected file can be
// compared as one string.
std::string lines(const std::vector<RecordBuilder>& records)
{
    std::string s;
    for (const RecordBuilder& r : records)
        s += r.bytes();
    return s;
}

using StoreGroupFiles = StoreTest;

TEST_F(StoreGroupFiles, OddsSeriesKeepsTheOlderSnapshotsBeforeTheNewest)
{
    struct Case {
        const char* what;
        std::vector<RecordBuilder> stored;
        std::vector<RecordBuilder> request;
        std::vector<RecordBuilder> expected;
    };
    // Shorthand for O1 snapshots with sale flag 7.
    const auto s = [](const char* kind, const char* time, const char* tag) { return snapshot(kind, time, tag); };
    // In the first case the request's first record, at 11:30, keeps stored a and b, drops the
    // withdrawn c and the later d, and the in-request withdrawal n3 adds no line. In the second
    // case, blank-time kinds 3 and 4 are ranked by kind, so the new kind 4 replaces the stored
    // one.
    const std::vector<Case> cases = {
        {"announcements: later and withdrawn lines go",
         {s("1", "01131000", "a"), s("1", "01131100", "b"), s("0", "01131105", "c"), s("1", "01131300", "d")},
         {s("1", "01131130", "n1"), s("1", "01131140", "n2"), s("0", "01131150", "n3")},
         {s("1", "01131000", "a"), s("1", "01131100", "b"), s("1", "01131130", "n1"), s("1", "01131140", "n2")}},
        {"final odds order by data kind",
         {s("1", "01131000", "a"), s("3", "        ", "b"), s("4", "        ", "c")},
         {s("4", "        ", "n")},
         {s("1", "01131000", "a"), s("3", "        ", "b"), s("4", "        ", "n")}},
        {"equal announcement time is dropped",
         {s("1", "01131000", "a"), s("1", "01131100", "b")},
         {s("1", "01131100", "n")},
         {s("1", "01131000", "a"), s("1", "01131100", "n")}},
        {"a withdrawal first (order \"0\") leaves nothing and is not added",
         {s("1", "01131000", "a"), s("1", "01131200", "b")},
         {s("0", "01131100", "n")},
         {}},
        {"no stored file", {}, {s("2", "        ", "n")}, {s("2", "        ", "n")}},
    };
    // Each case removes the file, lays down its stored lines and reopens, so the request's first
    // record meets the stored file as it would at the start of a request.
    for (const Case& c : cases) {
        std::filesystem::remove(base / kOdz);
        if (!c.stored.empty())
            put(kOdz, lines(c.stored));
        reopen();
        for (const RecordBuilder& r : c.request)
            EXPECT_FALSE(note(store->fileOddsSeries(r.bytes())).failed()) << c.what;
        EXPECT_EQ(contents(kOdz), lines(c.expected)) << c.what;
    }
    EXPECT_FALSE(anyFailed);
}

TEST_F(StoreGroupFiles, OddsSeriesKeepsAtMost9999OldLines)
{
    std::string stored;
    for (int i = 0; i < 10005; ++i)
        stored += snapshot("1", "01130900", std::to_string(i)).bytes();
    put(kOdz, stored);
    const RecordBuilder newest = snapshot("1", "01131000", "new");
    // The outcome is Created rather than Appended, because the first record of the request
    // rewrites the file.
    ASSERT_EQ(note(store->fileOddsSeries(newest.bytes())).outcome, O::Created);
    const std::string after = contents(kOdz);
    const std::size_t lineLength = newest.bytes().size();
    ASSERT_EQ(after.size(), 10000 * lineLength);
    EXPECT_EQ(after.substr(9998 * lineLength), snapshot("1", "01130900", "9998").bytes() + newest.bytes());
}

// With odzSave at 1, the first record after reopen drops every line from earlier requests, so a
// and b go. Back at 0, the next request keeps c and d, both earlier than 12:00.
TEST_F(StoreGroupFiles, LatestOddsOnlyDropsEarlierRequests)
{
    note(store->fileOddsSeries(snapshot("1", "01131000", "a").bytes()));
    note(store->fileOddsSeries(snapshot("1", "01131010", "b").bytes()));
    odzSave = 1;
    reopen();
    note(store->fileOddsSeries(snapshot("1", "01131100", "c").bytes()));
    note(store->fileOddsSeries(snapshot("1", "01131110", "d").bytes()));
    EXPECT_EQ(contents(kOdz), lines({snapshot("1", "01131100", "c"), snapshot("1", "01131110", "d")}));
    odzSave = 0;
    reopen();
    note(store->fileOddsSeries(snapshot("1", "01131200", "e").bytes()));
    EXPECT_EQ(contents(kOdz),
              lines({snapshot("1", "01131100", "c"), snapshot("1", "01131110", "d"), snapshot("1", "01131200", "e")}));
}

// Within one key, records are appended in arrival order even when b is older than a. After the
// keys are forgotten, c at 09:50 rebuilds the file from the stored lines before it, so b stays and
// a at 10:00 goes.
TEST_F(StoreGroupFiles, NextFileOfTheRequestRebuildsAKeyThatContinues)
{
    note(store->fileOddsSeries(snapshot("1", "01131000", "a").bytes()));
    note(store->fileOddsSeries(snapshot("1", "01130900", "b").bytes())); // same key: appended as it comes
    EXPECT_EQ(contents(kOdz), lines({snapshot("1", "01131000", "a"), snapshot("1", "01130900", "b")}));
    store->forgetGroupKeys(); // read result -1
    note(store->fileOddsSeries(snapshot("1", "01130950", "c").bytes()));
    EXPECT_EQ(contents(kOdz), lines({snapshot("1", "01130900", "b"), snapshot("1", "01130950", "c")}));
}

// A sale flag of 1 for O1, or a blank one for O2, is skipped, and fileTimeSeries does not file O3
// at all, so no file is made.
TEST_F(StoreGroupFiles, SeriesStoreOnlyOddsOnSale)
{
    EXPECT_EQ(note(store->fileOddsSeries(snapshot("1", "01131000", "a", "O1", "1").bytes())).outcome, O::Skipped);
    EXPECT_EQ(note(store->fileTimeSeries(snapshot("1", "01131000", "a", "O2", " ").bytes())).outcome, O::Skipped);
    EXPECT_EQ(note(store->fileTimeSeries(snapshot("1", "01131000", "a", "O3").bytes())).outcome, O::NotFiled);
    EXPECT_TRUE(allFiles().empty());
    EXPECT_FALSE(anyFailed);
}

// A stored .jra is not carried into the request: a replaces it, and b is appended despite its
// earlier time. Neither the withdrawal c nor x with sale flag 3 adds a line, and after
// forgetGroupKeys, d starts the file alone.
TEST_F(StoreGroupFiles, TimeSeriesStartsAfreshInEachRequest)
{
    put(kJra, snapshot("1", "01130800", "old", "O2").bytes());
    const auto s = [](const char* kind, const char* time, const char* tag) { return snapshot(kind, time, tag, "O2"); };
    note(store->fileTimeSeries(s("1", "01131000", "a").bytes()));
    note(store->fileTimeSeries(s("1", "01130900", "b").bytes()));
    note(store->fileTimeSeries(s("0", "01130900", "c").bytes()));
    note(store->fileTimeSeries(snapshot("1", "01130900", "x", "O2", "3").bytes()));
    EXPECT_EQ(contents(kJra), lines({s("1", "01131000", "a"), s("1", "01130900", "b")}));
    store->forgetGroupKeys();
    note(store->fileTimeSeries(s("1", "01131100", "d").bytes()));
    EXPECT_EQ(contents(kJra), lines({s("1", "01131100", "d")}));
}

TEST_F(StoreGroupFiles, WeatherFileHoldsTheAnnouncementsOfOneCourseAndDay)
{
    // Weather records are 42 bytes long, with the announcement time at 26-33. The course argument
    // picks the file, which is named WE plus the date and the course.
    const auto we = [](const char* kind, const char* time, const char* course = "06") {
        return raceDayRecord("WE", kind, "20240113", 42, "20240113", course, "01").put(26, 8, time);
    };
    put(kWeather, we("1", "01130800").bytes()); // from an earlier request: replaced
    note(store->fileWeatherGroup(we("1", "01130900").bytes()));
    note(store->fileWeatherGroup(we("2", "01131000").bytes()));
    note(store->fileWeatherGroup(we("0", "01131100").bytes()));
    note(store->fileWeatherGroup(we("1", "01130900", "05").bytes()));
    // The withdrawal at 11:00 adds no line, and course 05 goes to its own file.
    EXPECT_EQ(contents(kWeather), lines({we("1", "01130900"), we("2", "01131000")}));
    EXPECT_EQ(contents("ODDS/2024/20240113/WE2024011305.txt"), lines({we("1", "01130900", "05")}));
    // Back to course 06 in the same request: a new key again, so its file starts afresh.
    note(store->fileWeatherGroup(we("1", "01131200").bytes()));
    EXPECT_EQ(contents(kWeather), lines({we("1", "01131200")}));
    EXPECT_FALSE(anyFailed);
}

// A group whose first record in a request is a withdrawal holds no line: the stored file goes
// (an empty file would read like the leftover of a killed run), and the next record of the
// same key starts it again.
TEST_F(StoreGroupFiles, AGroupStartedByAWithdrawalLeavesNoFile)
{
    const RecordBuilder weather = raceDayRecord("WE", "0", "20240113", 42, "20240113", "06", "01");
    const RecordBuilder weatherAfter = raceDayRecord("WE", "1", "20240113", 42, "20240113", "06", "01");
    struct Case {
        const char* spec;
        const char* path;
        RecordBuilder withdrawal;
        RecordBuilder next;
    };
    // Each spec names the file that its withdrawal and the record after it go to: the odds series,
    // the time series or the weather file.
    const std::vector<Case> cases = {
        {"0B31", kOdz, snapshot("0", "01131000", "w"), snapshot("1", "01131010", "n")},
        {"0B42", kJra, snapshot("0", "01131000", "w", "O2"), snapshot("1", "01131010", "n", "O2")},
        {"0B14", kWeather, weather, weatherAfter},
    };
    for (const Case& c : cases) {
        // Running with and without a stored file means the withdrawal must delete an existing file
        // as well as create none.
        for (bool stored : {false, true}) {
            const std::string what = std::string(c.spec) + (stored ? " over a stored file" : " with none stored");
            if (stored)
                put(c.path, c.next.bytes());
            // Reopening makes the withdrawal the first record of its key in a fresh request.
            reopen();
            note(store->fileRealTimeRecord(c.withdrawal.bytes(), c.spec));
            EXPECT_FALSE(std::filesystem::exists(base / c.path)) << what;
            note(store->fileRealTimeRecord(c.next.bytes(), c.spec));
            EXPECT_EQ(contents(c.path), c.next.bytes()) << what;
            std::filesystem::remove(base / c.path);
        }
    }
    EXPECT_FALSE(anyFailed);
}

TEST_F(StoreGroupFiles, RealTimeSpecsChooseTheirFiles)
{
    struct Case {
        const char* spec;
        RecordBuilder record;
        O outcome;
        const char* path;
    };
    // For 0B51, the RA record yields NotFiled, and no path is checked.
    const std::vector<Case> cases = {
        {"0B12", raceDayRecord("RA", "1", "20240113"), O::Created, "ODDS/2024/20240113/RA202401130611.txt"},
        {"0B11", raceDayRecord("WH", "1", "20240113"), O::Created, "ODDS/2024/20240113/WH202401130611.txt"},
        {"0B20", raceDayRecord("H6", "1", "20240113"), O::Created, "ODDS/2024/20240113/HQ202401130611.txt"},
        {"0B14", raceDayRecord("TC", "1", "20240113"), O::Created, "ODDS/2024/20240113/TC202401130611.txt"},
        {"0B14", raceDayRecord("WE", "1", "20240113", 42), O::Created, kWeather},
        {"0B36", snapshot("1", "01131000", "a", "O6"), O::Created, "ODDS/2024/20240113/QO202401130611.odz"},
        {"0B42", snapshot("1", "01131000", "a", "O2"), O::Created, kJra},
        {"0B51", raceDayRecord("RA", "1", "20240113"), O::NotFiled, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(note(store->fileRealTimeRecord(c.record.bytes(), c.spec)).outcome, c.outcome) << c.spec;
        if (c.path) {
            EXPECT_EQ(contents(c.path), c.record.bytes()) << c.spec;
        }
    }
    // There are seven files for eight cases: the NotFiled case writes nothing, and every other
    // case lands in a path of its own.
    EXPECT_EQ(allFiles().size(), cases.size() - 1);
}

} // namespace
} // namespace hoofline::testing
