/*
 * FeedJvLink answers the JV-Link calls from a feed folder of .jvd files whose names end in a
 * 14-digit timestamp. JvInit checks the software id first, and then JVOpen or JVRTOpen picks the
 * files of a spec by from-time and option, or by real-time key. Chosen files are placed in the
 * save folder at a pace set by the injected clock. JvRead and readBytes then hand out records in
 * timestamp order, with -1 between files and 0 at the end, and only one request may be open at a
 * time until JVClose. skipFile, JVFileDelete, the settings file, the settings dialog and the
 * factory that builds a link from that file are tested last.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "acquire/feed/feed_jv_link.h"
#include "acquire/feed/jv_link_factory.h"
#include "jvgen/feed_writer.h"
#include "jvgen/record_builder.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Small records of real lengths: WE is 42 bytes, TC 45, CC 50 (each with its CR LF).
std::string record(const char* id, int length, const std::string& mark)
{
    // The eight-byte mark at 12 tells otherwise equal records apart when reads are compared.
    return jvgen::RecordBuilder(id, length).put(3, 1, "7").put(4, 8, "20240115").put(12, 8, mark).bytes();
}

// One read's outcome, as the callers see it.
struct Read {
    // The read's return value; the record is cleared whenever this is not positive.
    int result;
    std::string record;
    std::string fileName;
};

class FeedJvLinkTest : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path feed = tmp / "feed";
    fs::path save = tmp / "save";
    // The clock handed to the link, so the paced download tests can move time by hand.
    std::int64_t now = 0;

    FeedSettings settings(int pace = 0, int saveFlag = 1) const
    {
        // Fields in order: feed folder, save folder, save flag and pace in milliseconds.
        return {feed.string(), save.string(), saveFlag, pace};
    }
    FeedJvLink makeLink(int pace = 0, int saveFlag = 1)
    {
        // The clock lambda captures the fixture, so the link always sees the current `now`.
        FeedJvLink link(settings(pace, saveFlag), {}, [this] { return now; });
        EXPECT_EQ(link.JvInit("UNKNOWN/Hoofline/Ver.3.0.0"), 0);
        return link;
    }
    void put(const fs::path& relative, const std::string& bytes)
    {
        fs::create_directories((feed / relative).parent_path());
        testing::writeBytes(feed / relative, bytes);
    }
    static Read read(JvLink& link)
    {
        Read r;
        // A buffer size of 120000 goes in each time. On a record the link must set size to the
        // record's length, and on any other answer the record is dropped so no stale bytes are
        // compared.
        int size = 120000;
        r.result = link.JvRead(r.record, size, r.fileName);
        if (r.result > 0)
            EXPECT_EQ(size, r.result);
        else
            r.record.clear();
        return r;
    }
    // Reads to the end (or the first error); -3 is not expected here.
    static std::vector<Read> readAll(JvLink& link)
    {
        std::vector<Read> out;
        // The loop carries on past -1 (a file boundary) and stops at 0 or any other code. The
        // guard ends a link that never reports an end.
        for (int guard = 0; guard < 1000; ++guard) {
            out.push_back(read(link));
            if (out.back().result <= 0 && out.back().result != -1)
                break;
        }
        return out;
    }
    static std::vector<int> results(const std::vector<Read>& reads)
    {
        std::vector<int> r;
        for (const auto& x : reads)
            r.push_back(x.result);
        return r;
    }
};

// Three RA files with data dates of 6, 13 and 20 January and timestamps of 8, 15 and 22 January at
// 09:30:00.
const std::string kRaOld = "RAVM2024010620240108093000.jvd";
const std::string kRaNew = "RAVM2024011320240115093000.jvd";
const std::string kRaNewest = "RAVM2024012020240122093000.jvd";

TEST_F(FeedJvLinkTest, SoftwareIdIsChecked)
{
    struct Case {
        std::string sid;
        int expected;
    };
    // An empty id gives -101, 65 characters give -102 (64 are accepted), and a leading half-width
    // or full-width blank gives -103.
    const Case cases[] = {
        {"", -101},
        {std::string(65, 'A'), -102},
        {std::string(64, 'A'), 0},
        {" UNKNOWN", -103},
        {"\xE3\x80\x80UNKNOWN", -103}, // full-width blank
        {"UNKNOWN/Hoofline/Ver.3.0.0", 0},
    };
    fs::create_directories(feed);
    for (const auto& c : cases) {
        FeedJvLink link(settings());
        EXPECT_EQ(link.JvInit(c.sid), c.expected) << c.sid;
        int rc = 0, dc = 0;
        std::string last;
        // Only a successful initialisation lets an open through.
        EXPECT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), c.expected == 0 ? -1 : -201) << c.sid;
    }
}

TEST_F(FeedJvLinkTest, CallsOutOfOrderAnswerTheirCodes)
{
    // A link that is never initialised refuses both kinds of open with -201.
    FeedJvLink fresh(settings());
    int rc = 0, dc = 0, size = 120000;
    std::string last, rec, name;
    EXPECT_EQ(fresh.JVOpen("RACE", "20240101000000", 1, rc, dc, last), -201);
    EXPECT_EQ(fresh.JVRTOpen("0B12", "20240115"), -201);

    FeedJvLink link = makeLink();
    // With no request open, reads, status and skip answer -203, while JVClose still answers 0.
    EXPECT_EQ(link.JvRead(rec, size, name), -203);
    EXPECT_EQ(link.readBytes(rec, size, name), -203);
    EXPECT_EQ(link.JVStatus(), -203);
    EXPECT_EQ(link.skipFile(), -203);
    EXPECT_EQ(link.JVClose(), 0);

    put(fs::path("RACE") / kRaNew, record("WE", 42, "20240115"));
    put(fs::path("rt/0B12/20240115") / kRaNew, record("WE", 42, "20240115"));
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    // A second open while one is open answers -202, whichever kind it is.
    EXPECT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), -202);
    EXPECT_EQ(link.JVRTOpen("0B12", "20240115"), -202);
    EXPECT_EQ(link.JVClose(), 0);
    EXPECT_EQ(link.JVRTOpen("0B12", "20240115"), 0);
    EXPECT_EQ(link.JVClose(), 0);
    EXPECT_EQ(link.JvRead(rec, size, name), -203);
}

TEST_F(FeedJvLinkTest, OpenArgumentsAreValidated)
{
    put(fs::path("RACE") / kRaNew, record("WE", 42, "20240115"));
    put(fs::path("week/TCVN") / kRaNew, record("WE", 42, "20240115"));
    struct Case {
        std::string spec, from;
        int option, expected;
    };
    // -111 rejects a spec that is empty, short, unknown, partly unknown or real-time. -112 rejects
    // a from-time that is short, non-numeric, or holds month 13, day 00 or hour 25. -115 rejects
    // an option outside 1 to 4, and -116 a spec that the option does not allow. Spec case does not
    // matter.
    const Case cases[] = {
        {"", "20240101000000", 1, -111},
        {"RAC", "20240101000000", 1, -111},
        {"XXXX", "20240101000000", 1, -111},
        {"RACEXXXX", "20240101000000", 1, -111},
        {"0B12", "20240101000000", 1, -111}, // real-time specs open with JVRTOpen
        {"RACE", "2024010100000", 1, -112},
        {"RACE", "2024010100000a", 1, -112},
        {"RACE", "20241301000000", 1, -112},
        {"RACE", "20240100000000", 1, -112},
        {"RACE", "20240101250000", 1, -112},
        {"RACE", "20240101000000", 0, -115},
        {"RACE", "20240101000000", 5, -115},
        {"TCVN", "20240101000000", 1, -116},
        {"DIFN", "20240101000000", 2, -116},
        {"RACEDIFN", "20240101000000", 2, -116},
        {"RACE", "20240101000000", 1, 0},
        {"RACE", "20240101000000", 3, 0},
        {"RACE", "20240101000000", 4, 0},
        {"race", "20240101000000", 4, 0},
        {"TCVN", "20240101000000", 2, 0},
        {"DIFN", "20240101000000", 1, -1}, // valid, but the feed has nothing for it
    };
    FeedJvLink link = makeLink();
    for (const auto& c : cases) {
        int rc = -7, dc = -7;
        std::string last = "x";
        EXPECT_EQ(link.JVOpen(c.spec, c.from, c.option, rc, dc, last), c.expected)
            << c.spec << " " << c.from << " " << c.option;
        // A refused open clears the read count, the download count and the last timestamp.
        if (c.expected != 0) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(dc, 0);
            EXPECT_EQ(last, "");
        }
        // Each case closes, so the next open is not refused with -202.
        link.JVClose();
    }
}

TEST_F(FeedJvLinkTest, FullCycleServesNewerFilesInTimestampOrder)
{
    const std::string a1 = record("WE", 42, "AAAAAAA1"), a2 = record("TC", 45, "AAAAAAA2");
    const std::string b1 = record("CC", 50, "BBBBBBB1");
    const std::string c1 = record("WE", 42, "CCCCCCC1");
    // The feed holds an old file, the newest file, an SE file whose data date is later but whose
    // timestamp is earlier, and an HR file. A README in the same folder and a DIFN file that RACE
    // does not ask for are never served.
    put(fs::path("RACE") / kRaOld, record("WE", 42, "OLD00000"));
    put(fs::path("RACE") / kRaNewest, c1);
    // A data date that sorts after the newest file's, but an older timestamp.
    put(fs::path("RACE") / "SEVM2024020120240115093000.jvd", a1 + a2);
    put(fs::path("RACE") / "HRVM2024011320240116000000.jvd", b1);
    put(fs::path("RACE") / "README.txt", "not a feed file\r\n");
    put(fs::path("DIFN") / "UMVM2024011320240117000000.jvd", record("WE", 42, "NOTRACE0"));

    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240108093001", 1, rc, dc, last), 0);
    EXPECT_EQ(rc, 3); // the file a second before the from-time is not served
    EXPECT_EQ(dc, 3);
    EXPECT_EQ(last, "20240122093000");
    EXPECT_EQ(link.JVStatus(), 3);

    std::vector<Read> reads = readAll(link);
    // Order follows the timestamps: SE (15 January, two records), HR (16th), then the newest RA
    // (22nd).
    ASSERT_EQ(results(reads), (std::vector<int>{42, 45, -1, 50, -1, 42, 0}));
    EXPECT_EQ(reads[0].record, a1);
    EXPECT_EQ(reads[1].record, a2);
    EXPECT_EQ(reads[3].record, b1);
    EXPECT_EQ(reads[5].record, c1);
    EXPECT_EQ(reads[0].fileName, "SEVM2024020120240115093000.jvd");
    EXPECT_EQ(reads[2].fileName, "HRVM2024011320240116000000.jvd"); // -1 names the file that begins
    EXPECT_EQ(reads[5].fileName, kRaNewest);
    EXPECT_EQ(link.currentFileTimestamp(), "20240122093000");
    EXPECT_EQ(link.JVClose(), 0);

    // The copies are there; the next open finds nothing to download.
    EXPECT_EQ(testing::readBytes(save / "RACE" / "SEVM2024020120240115093000.jvd"), a1 + a2);
    ASSERT_EQ(link.JVOpen("RACE", "20240108093001", 1, rc, dc, last), 0);
    EXPECT_EQ(rc, 3);
    // Every file is already saved, so nothing is downloaded and the status is 0 at once, yet the
    // same records are served.
    EXPECT_EQ(dc, 0);
    EXPECT_EQ(link.JVStatus(), 0);
    EXPECT_EQ(results(readAll(link)), (std::vector<int>{42, 45, -1, 50, -1, 42, 0}));
    link.JVClose();

    // The file whose timestamp is the from-time is served again: it is the one the download
    // log names, which an interrupted download reads once more.
    ASSERT_EQ(link.JVOpen("RACE", "20240108093000", 1, rc, dc, last), 0);
    // From 20240108093000 the old file qualifies too, giving four files. From the newest
    // timestamp, that file alone is served.
    EXPECT_EQ(rc, 4);
    EXPECT_EQ(readAll(link).front().fileName, kRaOld);
    link.JVClose();
    ASSERT_EQ(link.JVOpen("RACE", "20240122093000", 1, rc, dc, last), 0);
    EXPECT_EQ(rc, 1);
    link.JVClose();

    // Nothing from a time after the newest file.
    EXPECT_EQ(link.JVOpen("RACE", "20240122093001", 1, rc, dc, last), -1);
    EXPECT_EQ(link.JVStatus(), -203); // -1 leaves no request open
}

TEST_F(FeedJvLinkTest, ServesAFeedWrittenByTheGenerator)
{
    const std::string r1 = record("WE", 42, "20240106"), r2 = record("TC", 45, "20240106");
    const std::string r3 = record("CC", 50, "20240113"), w1 = record("WE", 42, "WEEK0001");
    const std::string o1 = record("AV", 78, "20240113");
    {
        // The writer is scoped so its files are flushed and closed before the link reads the feed.
        jvgen::FeedWriter writer(feed.string());
        writer.add(jvgen::FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", r1);
        writer.add(jvgen::FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", r2);
        writer.add(jvgen::FeedTarget::accumulated("RACE"), "RAVM", "20240113", "20240115093000", r3);
        writer.add(jvgen::FeedTarget::week("RACE"), "RASN", "20240113", "20240111120000", w1);
        writer.add(jvgen::FeedTarget::realTime("0B14", "20240113"), "AVJV", "20240113", "20240113101500", o1);
        writer.flush();
    }
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    // Option 4 from 1986 serves the two accumulated RACE files: r1 and r2 share the 8 January
    // file, and r3 comes from the 15 January file. The week and real-time files are not served by
    // this open.
    ASSERT_EQ(link.JVOpen("RACE", "19860101000000", 4, rc, dc, last), 0);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(dc, 2);
    EXPECT_EQ(last, "20240115093000");
    std::vector<Read> reads = readAll(link);
    ASSERT_EQ(results(reads), (std::vector<int>{42, 45, -1, 50, 0}));
    EXPECT_EQ(reads[1].record, r2);
    link.JVClose();

    // Option 2 serves the week file, and JVRTOpen with the 0B14 date key serves the real-time
    // file.
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 2, rc, dc, last), 0);
    EXPECT_EQ(read(link).record, w1);
    link.JVClose();
    ASSERT_EQ(link.JVRTOpen("0B14", "20240113"), 0);
    EXPECT_EQ(read(link).record, o1);
    link.JVClose();
}

TEST_F(FeedJvLinkTest, SeveralSpecsInOneOpenAreMergedByTimestamp)
{
    put(fs::path("RACE") / "RAVM2024011320240115000000.jvd", record("WE", 42, "RACE0001"));
    put(fs::path("RACE") / "RAVM2024012020240117000000.jvd", record("WE", 42, "RACE0002"));
    put(fs::path("DIFN") / "UMVM2024011320240116000000.jvd", record("TC", 45, "DIFN0001"));
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    // The spec string joins 4-letter specs, and the repeated RACE adds no files, so three files
    // are served. They are merged by timestamp: RACE on the 15th, DIFN on the 16th, then RACE on
    // the 17th.
    ASSERT_EQ(link.JVOpen("RACEDIFNRACE", "20240101000000", 3, rc, dc, last), 0);
    EXPECT_EQ(rc, 3);
    std::vector<Read> reads = readAll(link);
    ASSERT_EQ(results(reads), (std::vector<int>{42, -1, 45, -1, 42, 0}));
    EXPECT_EQ(reads[2].fileName, "UMVM2024011320240116000000.jvd");
}

TEST_F(FeedJvLinkTest, ReadAnswersStillDownloadingUntilEachFileArrives)
{
    const std::string a = record("WE", 42, "AAAAAAAA"), b = record("TC", 45, "BBBBBBBB");
    put(fs::path("RACE") / kRaNew, a + a);
    put(fs::path("RACE") / kRaNewest, b);
    // A pace of 1000 ms makes each file arrive one pace after the open, as the clock reads it.
    FeedJvLink link = makeLink(/*pace*/ 1000);
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    EXPECT_EQ(dc, 2);

    EXPECT_EQ(link.JVStatus(), 0);
    Read r = read(link);
    // Until the first file arrives, a read answers -3, names the file it is waiting for, and
    // nothing is in the save folder yet.
    EXPECT_EQ(r.result, -3);
    EXPECT_EQ(r.fileName, kRaNew);
    EXPECT_FALSE(fs::exists(save / "RACE" / kRaNew));

    now = 999;
    EXPECT_EQ(link.JVStatus(), 0);
    EXPECT_EQ(read(link).result, -3);

    now = 1000;
    // At 1000 ms one file has arrived, so status is 1 and that file's two records can be read. The
    // next file is still pending, so the read after its -1 answers -3.
    EXPECT_EQ(link.JVStatus(), 1);
    EXPECT_EQ(read(link).record, a);
    EXPECT_EQ(read(link).record, a);
    EXPECT_EQ(read(link).result, -1);
    EXPECT_EQ(read(link).result, -3); // the second file is still on its way
    EXPECT_EQ(link.currentFileTimestamp(), "20240122093000");

    now = 5000; // the count never passes the download count
    EXPECT_EQ(link.JVStatus(), 2);
    EXPECT_EQ(read(link).record, b);
    EXPECT_EQ(read(link).result, 0);
    link.JVClose();

    // Files already downloaded are readable at once, whatever the pace.
    now = 0;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    // The second open finds both files saved, so nothing is downloaded and reading starts at once
    // with the clock at 0.
    EXPECT_EQ(dc, 0);
    EXPECT_EQ(read(link).record, a);
}

TEST_F(FeedJvLinkTest, SkipLeavesOnlyAFileThatHasBegun)
{
    const std::string a1 = record("WE", 42, "AAAAAAA1"), a2 = record("WE", 42, "AAAAAAA2");
    const std::string b1 = record("TC", 45, "BBBBBBB1"), b2 = record("TC", 45, "BBBBBBB2");
    const std::string c1 = record("CC", 50, "CCCCCCC1"), c2 = record("CC", 50, "CCCCCCC2");
    put(fs::path("RACE") / "RAVM2024010620240108093000.jvd", a1 + a2);
    put(fs::path("RACE") / "RAVM2024011320240115093000.jvd", b1 + b2);
    put(fs::path("RACE") / "RAVM2024012020240122093000.jvd", c1 + c2);
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);

    // skipFile drops only a file that has already begun. Before the first read, and right after a
    // -1, the next file is still served from its start.
    EXPECT_EQ(link.skipFile(), 0); // nothing read yet: the first file stays
    EXPECT_EQ(read(link).record, a1);
    EXPECT_EQ(read(link).record, a2);
    EXPECT_EQ(read(link).result, -1);
    EXPECT_EQ(link.skipFile(), 0); // right after -1: the coming file is still read
    EXPECT_EQ(read(link).record, b1);
    EXPECT_EQ(link.skipFile(), 0);
    // The next read starts the next file: no -1 after a skip, so a reader that counts a
    // skipped file once counts each file once.
    Read r = read(link);
    EXPECT_EQ(r.record, c1);
    EXPECT_EQ(r.fileName, "RAVM2024012020240122093000.jvd");
    EXPECT_EQ(link.currentFileTimestamp(), "20240122093000");
    EXPECT_EQ(link.skipFile(), 0);
    EXPECT_EQ(read(link).result, 0); // skipping the last file ends the data
}

// Damage is found only when its file is reached, after the good file's record and -1. Framing
// faults (a cut-off record, a bare CR or LF, an empty file) answer -402, and an unknown record id
// or an empty line answers -403.
TEST_F(FeedJvLinkTest, DamagedFilesAreReportedWhenReached)
{
    const std::string good = record("WE", 42, "GOOD0000");
    struct Case {
        const char* what;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"cut off before its CR LF", good + good.substr(0, 30), -402},
        {"a bare LF inside", good.substr(0, 20) + "\n" + good.substr(21), -402},
        {"a bare CR at the end", good + "WE\r", -402},
        {"a bare CR inside", good.substr(0, 20) + "\r" + good.substr(21), -402},
        {"empty", "", -402},
        {"an unknown record id", good + jvgen::RecordBuilder("ZZ", 42).bytes(), -403},
        {"an empty line", good + "\r\n", -403},
    };
    for (const auto& c : cases) {
        // Both folders are cleared each round so a copy saved in the last case is not reused.
        fs::remove_all(feed);
        fs::remove_all(save);
        put(fs::path("RACE") / kRaNew, good);
        put(fs::path("RACE") / kRaNewest, c.bytes);
        FeedJvLink link = makeLink();
        int rc = 0, dc = 0;
        std::string last;
        ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0) << c.what;
        std::vector<Read> reads = readAll(link);
        EXPECT_EQ(results(reads), (std::vector<int>{42, -1, c.expected})) << c.what;
        EXPECT_EQ(reads.back().fileName, kRaNewest) << c.what;
        // Reading again repeats the same code rather than moving on, and a skip then ends the
        // data.
        EXPECT_EQ(read(link).result, c.expected) << c.what << ": the damage is answered again";
        EXPECT_EQ(link.skipFile(), 0);
        EXPECT_EQ(read(link).result, 0) << c.what << ": a skip leaves the damaged file";
    }
}

TEST_F(FeedJvLinkTest, DeletedDamagedFileIsFetchedAgainByTheNextOpen)
{
    const std::string good = record("WE", 42, "GOOD0000");
    put(fs::path("RACE") / kRaNew, good);
    put(fs::path("RACE") / kRaNewest, good.substr(0, 40));
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    std::vector<Read> reads = readAll(link);
    ASSERT_EQ(reads.back().result, -402);
    ASSERT_TRUE(fs::exists(save / "RACE" / kRaNewest));
    // JVFileDelete removes only the saved copy of the damaged file. The good file's copy and the
    // feed's own file stay.
    EXPECT_EQ(link.JVFileDelete(reads.back().fileName), 0);
    EXPECT_FALSE(fs::exists(save / "RACE" / kRaNewest));
    EXPECT_TRUE(fs::exists(save / "RACE" / kRaNew));
    EXPECT_TRUE(fs::exists(feed / "RACE" / kRaNewest)); // the feed itself is never touched
    link.JVClose();

    // The service now has a sound file of that name.
    put(fs::path("RACE") / kRaNewest, good);
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    // The deleted copy counts as not yet downloaded, so the next open fetches it again and now
    // serves its sound record.
    EXPECT_EQ(dc, 1);
    EXPECT_EQ(results(readAll(link)), (std::vector<int>{42, -1, 42, 0}));
    link.JVClose();

    // Only a file of the last request, named without any folder, can be deleted.
    for (const std::string& name :
         std::vector<std::string>{"", "RAVM2024011320240199999999.jvd", "../RACE/" + kRaNew, "RACE/" + kRaNew})
        EXPECT_EQ(link.JVFileDelete(name), -118) << name;
    EXPECT_TRUE(fs::exists(save / "RACE" / kRaNew));
}

TEST_F(FeedJvLinkTest, SaveFlagZeroReadsTheFeedFilesWhereTheyLie)
{
    put(fs::path("RACE") / kRaNew, record("WE", 42, "AAAAAAAA"));
    put(fs::path("RACE") / kRaNewest, record("TC", 45, "BBBBBBBB"));
    // A copy of another size left by an earlier request that kept its files.
    fs::create_directories(save / "RACE");
    testing::writeBytes(save / "RACE" / kRaNewest, "stale");
    FeedJvLink link = makeLink(0, /*saveFlag*/ 0);
    EXPECT_EQ(link.saveFlag(), 0);
    int rc = 0, dc = 0;
    std::string last;
    // With save flag 0 every round downloads both files again (dc 2). Nothing is written to or
    // read from the save folder, and the stale copy of another size is ignored.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
        EXPECT_EQ(dc, 2) << "round " << round;
        EXPECT_EQ(results(readAll(link)), (std::vector<int>{42, -1, 45, 0}));
        EXPECT_FALSE(fs::exists(save / "RACE" / kRaNew));
        link.JVClose();
        EXPECT_FALSE(fs::exists(save / "RACE" / kRaNew));
        EXPECT_FALSE(fs::exists(save / "RACE" / kRaNewest));
        EXPECT_TRUE(fs::exists(feed / "RACE" / kRaNew));
        EXPECT_TRUE(fs::exists(feed / "RACE" / kRaNewest));
    }
}

// A download into a save folder on the feed's file system is a second name of the feed's file;
// on another file system it is a copy.
TEST_F(FeedJvLinkTest, DownloadsLinkTheFeedFileOrCopyItAcrossFileSystems)
{
    const std::string bytes = record("WE", 42, "AAAAAAAA");
    put(fs::path("RACE") / kRaNew, bytes);
    // The feed file's device and inode, to compare against the saved file.
    struct stat source {};
    ASSERT_EQ(::stat((feed / "RACE" / kRaNew).c_str(), &source), 0);
    std::vector<std::pair<fs::path, bool>> folders{{save, true}};
    // tmpfs, where the temporary folder lies elsewhere.
    struct stat shm {};
    std::unique_ptr<TempFolder> elsewhere;
    // /dev/shm is used only if it exists, is writable and sits on another device, so that the copy
    // path can be checked.
    if (::stat("/dev/shm", &shm) == 0 && shm.st_dev != source.st_dev && ::access("/dev/shm", W_OK) == 0) {
        elsewhere = std::make_unique<TempFolder>("feed-save", "/dev/shm");
        folders.emplace_back(elsewhere->path() / "save", false);
    }
    for (const auto& [folder, sameFileSystem] : folders) {
        FeedJvLink link(FeedSettings{feed.string(), folder.string(), 1, 0}, {}, [this] { return now; });
        ASSERT_EQ(link.JvInit("UNKNOWN/Hoofline/Ver.3.0.0"), 0);
        int rc = 0, dc = 0;
        std::string last;
        ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
        EXPECT_EQ(dc, 1);
        EXPECT_EQ(results(readAll(link)), (std::vector<int>{42, 0})) << folder;
        link.JVClose();
        struct stat saved {};
        ASSERT_EQ(::stat((folder / "RACE" / kRaNew).c_str(), &saved), 0) << folder;
        // The same device and inode mean the save is a hard link to the feed file; on another file
        // system it is a separate copy.
        EXPECT_EQ(saved.st_dev == source.st_dev && saved.st_ino == source.st_ino, sameFileSystem) << folder;
        EXPECT_EQ(testing::readBytes(folder / "RACE" / kRaNew), bytes) << folder;
        // No partial .part file is left next to the finished download.
        EXPECT_FALSE(fs::exists(folder / "RACE" / (kRaNew + ".part"))) << folder;
        // Removing the download leaves the feed's file.
        EXPECT_EQ(link.JVFileDelete(kRaNew), 0);
        EXPECT_FALSE(fs::exists(folder / "RACE" / kRaNew)) << folder;
        EXPECT_EQ(testing::readBytes(feed / "RACE" / kRaNew), bytes) << folder;
    }
    // The skip comes after the loop, so the hard-link case has still been checked and counted.
    if (!elsewhere)
        GTEST_SKIP() << "no second file system here: only the hard link was shown";
}

TEST_F(FeedJvLinkTest, SaveFolderThatIsTheFeedNeverLosesFeedFiles)
{
    const std::string a = record("WE", 42, "AAAAAAAA");
    put(fs::path("RACE") / kRaNew, a);
    // The save folder is the feed folder itself, with save flag 0.
    FeedJvLink link(FeedSettings{feed.string(), feed.string(), 0, 0});
    ASSERT_EQ(link.JvInit("UNKNOWN"), 0);
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    // The files are already in place, so nothing is downloaded.
    EXPECT_EQ(dc, 0);
    EXPECT_EQ(read(link).record, a);
    EXPECT_EQ(link.JVFileDelete(kRaNew), 0);
    link.JVClose();
    // JVFileDelete answers 0 but the feed file keeps its bytes.
    EXPECT_EQ(testing::readBytes(feed / "RACE" / kRaNew), a);
}

TEST_F(FeedJvLinkTest, WeekOptionServesTheWholeWeekFolder)
{
    const std::string w1 = record("WE", 42, "WEEK0001"), w2 = record("TC", 45, "WEEK0002");
    put(fs::path("RACE") / "RAVM2024011320240115093000.jvd", record("WE", 42, "ACCUMULA"));
    // Old timestamps: this week's folder holds the current week, whatever the from-time.
    put(fs::path("week/RACE") / "RASN2019011320190110093000.jvd", w1);
    put(fs::path("week/RACE") / "RASN2019012020190111093000.jvd", w2);
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    // Option 2 serves the whole week/RACE folder, whatever the from-time, and leaves the
    // accumulated RACE file out. The last timestamp is the week folder's newest, and copies go
    // under save/week.
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 2, rc, dc, last), 0);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(last, "20190111093000");
    std::vector<Read> reads = readAll(link);
    ASSERT_EQ(results(reads), (std::vector<int>{42, -1, 45, 0}));
    EXPECT_EQ(reads[0].record, w1);
    EXPECT_EQ(reads[2].record, w2);
    link.JVClose();
    EXPECT_TRUE(fs::exists(save / "week" / "RACE" / "RASN2019011320190110093000.jvd"));

    // No week folder exists for TOKU, so the open finds nothing.
    EXPECT_EQ(link.JVOpen("TOKU", "20240101000000", 2, rc, dc, last), -1);
}

TEST_F(FeedJvLinkTest, RealTimeOpenServesTheFolderOfItsKey)
{
    const std::string o = record("WE", 42, "20240115"), p = record("AV", 78, "20240115");
    put(fs::path("rt/0B14/20240115") / "WEJV2024011520240115101500.jvd", o);
    put(fs::path("rt/0B14/20240115") / "AVJV2024011520240115103000.jvd", p);
    put(fs::path("rt/0B30/202401150611") / "O1JV2024011520240115103000.jvd", o);

    FeedJvLink link = makeLink();
    struct Case {
        std::string spec, key;
        int expected;
    };
    // A key of 8 or 12 digits is accepted. A key of 7 or 10 characters, one with a letter O, or an
    // empty key gives -114. A non-real-time spec, an unknown one, or two joined specs give -111,
    // and a valid spec or key with no folder gives -1.
    const Case cases[] = {
        {"0B14", "20240115", 0},      {"0B30", "202401150611", 0}, {"0B14", "2024011", -114},
        {"0B14", "2024011506", -114}, {"0B14", "2024O115", -114},  {"0B14", "", -114},
        {"RACE", "20240115", -111},   {"0B99", "20240115", -111},  {"0B140B12", "20240115", -111},
        {"0B12", "20240115", -1},     {"0B14", "20240116", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(link.JVRTOpen(c.spec, c.key), c.expected) << c.spec << " " << c.key;
        link.JVClose();
    }

    ASSERT_EQ(link.JVRTOpen("0B14", "20240115"), 0);
    // The first case of the table has already saved both 0B14 files, so nothing is left to
    // download.
    EXPECT_EQ(link.JVStatus(), 0); // both files were downloaded by the first open of the table
    EXPECT_TRUE(fs::exists(save / "rt" / "0B14" / "20240115" / "AVJV2024011520240115103000.jvd"));
    std::string rec, name;
    int size = 120000;
    // The real-time reader reads into bytes; the records are the same Shift-JIS bytes.
    EXPECT_EQ(link.readBytes(rec, size, name), 42);
    EXPECT_EQ(rec, o);
    EXPECT_EQ(name, "WEJV2024011520240115101500.jvd");
    EXPECT_EQ(link.readBytes(rec, size, name), -1);
    EXPECT_EQ(link.readBytes(rec, size, name), 78);
    EXPECT_EQ(rec, p);
    EXPECT_EQ(link.readBytes(rec, size, name), 0);
    link.JVClose();
}

TEST_F(FeedJvLinkTest, CopyThatCannotBeMadeIsADownloadFailure)
{
    put(fs::path("RACE") / kRaNew, record("WE", 42, "AAAAAAAA"));
    // A plain file stands where the save folder must go.
    testing::writeBytes(save, "a file where the save folder should be");
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    // The open itself succeeds; the failed copy appears as -502 from both status and read.
    EXPECT_EQ(link.JVStatus(), -502);
    EXPECT_EQ(read(link).result, -502);
}

TEST_F(FeedJvLinkTest, UnusableFoldersAreNotMistakenForNoData)
{
    FeedJvLink link = makeLink();
    int rc = 0, dc = 0;
    std::string last;
    // A missing feed folder is -503 for both kinds of open, while an existing but empty one is -1.
    EXPECT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), -503);
    EXPECT_EQ(link.JVRTOpen("0B12", "20240115"), -503);
    fs::create_directories(feed);
    EXPECT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), -1);
    EXPECT_EQ(link.JVRTOpen("0B12", "20240115"), -1);

    FeedSettings noSave = settings();
    noSave.savePath.clear();
    // setSettings replaces the settings of an already initialised link. An empty save path is then
    // refused with -211.
    link.setSettings(noSave);
    EXPECT_EQ(link.JVOpen("RACE", "20240101000000", 1, rc, dc, last), -211);
    EXPECT_EQ(link.JVRTOpen("0B12", "20240115"), -211);
}

TEST_F(FeedJvLinkTest, PropertiesAndSettingsDialog)
{
    // The second argument is the folder that holds the settings file.
    FeedJvLink link(settings(250, 1), tmp.path());
    EXPECT_EQ(link.version(), "0100");
    EXPECT_EQ(link.savePath(), save.string());
    EXPECT_EQ(link.saveFlag(), 1);

    EXPECT_NE(link.settingsDialog(), 0) << "no dialog was handed in";

    link.setSettingsDialog([](FeedSettings& s) {
        s.saveFlag = 0;
        s.paceMs = 40;
        return false; // cancelled
    });
    // A cancelled dialog returns nonzero, keeps the old settings and writes no settings file.
    EXPECT_NE(link.settingsDialog(), 0);
    EXPECT_EQ(link.saveFlag(), 1);
    EXPECT_FALSE(fs::exists(feedSettingsFilePath(tmp.path())));

    link.setSettingsDialog([this](FeedSettings& s) {
        EXPECT_EQ(s.paceMs, 250); // the dialog starts from the current settings
        s.saveFlag = 0;
        s.paceMs = 40;
        s.savePath = (tmp / "elsewhere").string();
        return true;
    });
    // An accepted dialog applies its edits and writes them to the settings file, while the feed
    // folder it did not touch is kept.
    EXPECT_EQ(link.settingsDialog(), 0);
    EXPECT_EQ(link.saveFlag(), 0);
    EXPECT_EQ(link.savePath(), (tmp / "elsewhere").string());
    FeedSettings kept = loadFeedSettings(tmp.path());
    EXPECT_EQ(kept.saveFlag, 0);
    EXPECT_EQ(kept.paceMs, 40);
    EXPECT_EQ(kept.savePath, (tmp / "elsewhere").string());
    EXPECT_EQ(kept.feedFolder, feed.string());
}

TEST_F(FeedJvLinkTest, FactoryReadsTheSettingsFileAndTakesAFeedOverride)
{
    FeedSettings stored{(tmp / "stored-feed").string(), save.string(), 1, 0};
    ASSERT_TRUE(saveFeedSettings(tmp.path(), stored));
    fs::create_directories(stored.feedFolder);
    put(fs::path("RACE") / kRaNew, record("WE", 42, "AAAAAAAA"));

    // makeJvLink builds its link from the settings file in the given folder.
    std::unique_ptr<JvLink> plain = makeJvLink(tmp.path().string());
    EXPECT_NE(plain->settingsDialog(), 0) << "made without a dialog";
    int dialogsShown = 0;
    std::unique_ptr<JvLink> withDialog = makeJvLink(tmp.path().string(), {}, [&](FeedSettings&) {
        ++dialogsShown;
        return false;
    });
    withDialog->settingsDialog();
    EXPECT_EQ(dialogsShown, 1) << "the factory hands its dialog to the link it makes";
    // A feed override replaces only the feed folder, and only for this link. The save path still
    // comes from the file, and the stored feed folder is not rewritten.
    std::unique_ptr<JvLink> overridden = makeJvLink(tmp.path().string(), feed.string());
    int rc = 0, dc = 0;
    std::string last;
    ASSERT_EQ(plain->JvInit("UNKNOWN"), 0);
    ASSERT_EQ(overridden->JvInit("UNKNOWN"), 0);
    EXPECT_EQ(plain->JVOpen("RACE", "20240101000000", 1, rc, dc, last), -1); // stored feed is empty
    EXPECT_EQ(overridden->JVOpen("RACE", "20240101000000", 1, rc, dc, last), 0);
    EXPECT_EQ(overridden->savePath(), save.string());
    EXPECT_EQ(loadFeedSettings(tmp.path()).feedFolder, stored.feedFolder);
}

} // namespace
} // namespace hoofline
