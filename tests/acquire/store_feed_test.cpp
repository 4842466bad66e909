// Filing a request read from JV-Link, the way the real-time engine drives the store: group
// keys are forgotten when the next file begins, and a filing error ends the reading.
#include <gtest/gtest.h>

#include <string>

#include "acquire/download_request.h"
#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using Read = ScriptedJvLink::Read;

constexpr const char* kOdz = "ODDS/2024/20240113/ZO202401130611.odz";

RecordBuilder snapshot(std::string_view kind, std::string_view time, std::string_view race = "11")
{
    RecordBuilder b = raceDayRecord("O1", kind, "20240113", 60, "20240113", "06", race);
    b.put(28, 8, time).put(40, 1, "7");
    return b;
}

// Reads until the end, an error or a stop of the request, filing every record for the data
// spec the way the engines do; returns the records filed.
int readRequest(ScriptedJvLink& link, UiHost& host, RecordStore& store, std::string_view spec, bool& failed)
{
    DownloadRequest request(link, host);
    int filed = 0;
    while (!request.stopped()) {
        std::string record;
        int size = 120000;
        std::string fileName;
        const int r = link.readBytes(record, size, fileName);
        if (r == -1) {
            store.forgetGroupKeys();
            continue;
        }
        if (r <= 0)
            break;
        const FilingResult result = store.fileRealTimeRecord(record, spec);
        request.noteFiling(result, "");
        if (!result.failed())
            ++filed;
    }
    failed = request.failed();
    return filed;
}

using StoreFeed = StoreTest;

TEST_F(StoreFeed, ARaceContinuingInTheNextFileRebuildsItsSeries)
{
    link.reads = {
        ScriptedJvLink::record(snapshot("1", "01131000").bytes(), "0B31a.jvd"),
        ScriptedJvLink::record(snapshot("1", "01131020").bytes(), "0B31a.jvd"),
        ScriptedJvLink::record(snapshot("1", "01131000", "12").bytes(), "0B31a.jvd"),
        ScriptedJvLink::result(-1),
        ScriptedJvLink::record(snapshot("1", "01131010").bytes(), "0B31b.jvd"),
        ScriptedJvLink::record(snapshot("1", "01131030").bytes(), "0B31b.jvd"),
        ScriptedJvLink::result(0),
    };
    EXPECT_EQ(readRequest(link, host, *store, "0B31", anyFailed), 5);
    // The second file's first record dropped the snapshot announced after it (10:20).
    EXPECT_EQ(contents(kOdz), snapshot("1", "01131000").bytes() + snapshot("1", "01131010").bytes() +
                                  snapshot("1", "01131030").bytes());
    EXPECT_EQ(contents("ODDS/2024/20240113/ZO202401130612.odz"), snapshot("1", "01131000", "12").bytes());
    EXPECT_FALSE(anyFailed);
}

TEST_F(StoreFeed, AFilingErrorStopsTheRequestAfterTheRecord)
{
    std::filesystem::create_directories(base / "ODDS/2024/20240113/RA202401130612.txt"); // in the way
    const RecordBuilder first = raceDayRecord("RA", "2", "20240113", 120, "20240113", "06", "11");
    const RecordBuilder blocked = raceDayRecord("RA", "2", "20240113", 120, "20240113", "06", "12");
    const RecordBuilder never = raceDayRecord("RA", "2", "20240113", 120, "20240113", "06", "01");
    link.reads = {ScriptedJvLink::record(first.bytes()), ScriptedJvLink::record(blocked.bytes()),
                  ScriptedJvLink::record(never.bytes()), ScriptedJvLink::result(0)};
    EXPECT_EQ(readRequest(link, host, *store, "0B12", anyFailed), 1);
    EXPECT_TRUE(anyFailed);
    EXPECT_EQ(link.reads.size(), 2u); // the loop read nothing after the failing record
    EXPECT_EQ(contents("ODDS/2024/20240113/RA202401130611.txt"), first.bytes());
    EXPECT_FALSE(exists("ODDS/2024/20240113/RA202401130601.txt"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(
        host.messages[0].text.starts_with((base / "ODDS/2024/20240113/RA202401130612.txt").string() + "\r\nErr "));
}

TEST_F(StoreFeed, WeatherAndNoticesOfOneRequest)
{
    const auto we = [](const char* time) {
        return raceDayRecord("WE", "1", "20240113", 42, "20240113", "06", "01").put(26, 8, time);
    };
    const RecordBuilder scratch = raceDayRecord("AV", "1", "20240113", 78).put(28, 8, "01130930").put(36, 2, "07");
    link.reads = {ScriptedJvLink::record(we("01130800").bytes()), ScriptedJvLink::record(scratch.bytes()),
                  ScriptedJvLink::record(we("01131000").bytes()), ScriptedJvLink::result(-1),
                  ScriptedJvLink::record(we("01131100").bytes()), ScriptedJvLink::result(0)};
    EXPECT_EQ(readRequest(link, host, *store, "0B14", anyFailed), 4);
    // A new JV-Link file started the weather file afresh.
    EXPECT_EQ(contents("ODDS/2024/20240113/WE2024011306.txt"), we("01131100").bytes());
    EXPECT_EQ(contents("ODDS/2024/20240113/AV20240113061107.txt"), scratch.bytes());
}

} // namespace
} // namespace hoofline::testing
