// FileRecord: replacement by creation date, deletion, the copies, the pauses, silks bitmaps
// and the two record editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using P = FilingProfile;
using O = FilingOutcome;

// Store-relative paths the tests check; the SE pair is the race file and its per-horse copy under
// the horse's folder, both named from the runner() record below.
constexpr const char* kRaFile = "RACE/2024/20240113/RA202401130611.txt";
constexpr const char* kSeFile = "RACE/2024/20240113/SE20240113061105.txt";
constexpr const char* kSeHorseFile = "MASTER/UM/2021/2021104567/SE202110456720240113061105.txt";
constexpr const char* kUmFile = "MASTER/UM/2021/2021104567/UM2021104567.txt";

// A 555-byte SE record with horse number 05 at column 29 and horse code 2021104567 at column 31;
// that code places the copy under MASTER/UM/2021/2021104567.
RecordBuilder runner(std::string_view kind, std::string_view made)
{
    RecordBuilder b = raceDayRecord("SE", kind, made, 555);
    b.put(29, 2, "05").put(31, 10, "2021104567");
    return b;
}

// A 1577-byte UM master for the same horse code, so its files share the folder of the SE copy.
RecordBuilder horseMaster(std::string_view kind, std::string_view made)
{
    return masterRecord("UM", kind, made, "2021104567", 1577);
}

std::string line(const RecordBuilder& b) { return b.bytes(); } // the builder ends records with CR LF

using StoreFiling = StoreTest;

// Each case files a stored record, then an incoming one dated newDate. Only the flash profile
// replaces on an equal date: 20240115 against 20240115 gives Replaced for Flash and Kept for every
// other profile.
TEST_F(StoreFiling, ReplacesOnlyWhenTheCreationDateIsLaterExceptFlashAlsoOnEqual)
{
    struct Case {
        P profile;
        const char* storedDate;
        const char* newDate;
        O outcome;
    };
    const Case cases[] = {
        {P::Accumulated, "20240114", "20240115", O::Replaced},
        {P::Accumulated, "20240115", "20240115", O::Kept},
        {P::Accumulated, "20240116", "20240115", O::Kept},
        {P::RealTimeRace, "20240115", "20240115", O::Kept},
        {P::RealTimeRace, "20240114", "20240115", O::Replaced},
        {P::Flash, "20240115", "20240115", O::Replaced},
        {P::Flash, "20240116", "20240115", O::Kept},
        {P::Owner, "20240115", "20240115", O::Kept},
        {P::Owner, "20240114", "20240115", O::Replaced},
    };
    for (const Case& c : cases) {
        // KS is filed by every profile but flash, HR by flash: the same rule holds for both.
        const bool flash = c.profile == P::Flash;
        // The three-byte marker at column 100 makes the old and new records differ in their bytes,
        // so the contents check shows which one survived.
        auto make = [&](const char* date, const char* marker) {
            RecordBuilder b = flash ? raceDayRecord("HR", "2", date) : masterRecord("KS", "1", date, "01234");
            return b.put(100, 3, marker);
        };
        const std::string path = flash ? "ODDS/2024/20240113/HR202401130611.txt" : "MASTER/KS/KS01234.txt";
        // Each case must start with no file, so that the first filing is Created; otherwise it
        // would be compared with the previous case's record.
        std::filesystem::remove(base / path);
        ASSERT_EQ(file(make(c.storedDate, "old"), c.profile).outcome, O::Created);
        const RecordBuilder incoming = make(c.newDate, "new");
        EXPECT_EQ(file(incoming, c.profile).outcome, c.outcome) << c.storedDate << " " << c.newDate;
        // A replacement leaves only the incoming line in the file; a kept file is byte for byte
        // the stored one.
        EXPECT_EQ(contents(path), c.outcome == O::Replaced ? line(incoming) : line(make(c.storedDate, "old")));
    }
    EXPECT_FALSE(anyFailed);
    EXPECT_TRUE(host.messages.empty());
}

// The stored lines are dated 20240120 and then 20240110, and the incoming record is dated
// 20240115. Only a comparison with the last line (20240110) replaces the file. A comparison with
// the first line would keep it.
TEST_F(StoreFiling, ComparesWithTheLastLineOfTheStoredFile)
{
    const RecordBuilder older = raceDayRecord("RA", "2", "20240110");
    const RecordBuilder newer = raceDayRecord("RA", "2", "20240120");
    put(kRaFile, line(newer) + line(older)); // the last line decides, not the first
    const RecordBuilder incoming = raceDayRecord("RA", "3", "20240115");
    EXPECT_EQ(file(incoming, P::Accumulated).outcome, O::Replaced);
    EXPECT_EQ(contents(kRaFile), line(incoming));
}

// A stored file's lines end at CR LF, and a bare CR or LF ends one as well.
TEST_F(StoreFiling, TheLastLineEndsAtAnyLineBreak)
{
    // Stripping the builder's CR LF lets each case join the records with a bare CR or LF of its
    // own.
    const auto record = [](const char* made) {
        const std::string bytes = raceDayRecord("RA", "2", made).bytes();
        return bytes.substr(0, bytes.size() - 2); // without its CR LF
    };
    const std::string older = record("20240110");
    const std::string newer = record("20240120");
    const struct {
        const char* what;
        std::string stored;
        O outcome;
    } cases[] = {
        {"older after a bare CR", newer + "\r" + older + "\r\n", O::Replaced},
        {"newer after a bare CR", older + "\r" + newer + "\r\n", O::Kept},
        {"older after a bare LF", newer + "\n" + older + "\r\n", O::Replaced},
        {"newer after a bare LF", older + "\n" + newer + "\r\n", O::Kept},
        {"a CR after the last LF", older + "\n" + older + "\r" + newer + "\r\n", O::Kept},
        {"one line", newer + "\r\n", O::Kept},
    };
    // The incoming date of 20240115 lies between older and newer, so the outcome shows which line
    // was taken as the last.
    const RecordBuilder incoming = raceDayRecord("RA", "3", "20240115");
    for (const auto& c : cases) {
        put(kRaFile, c.stored);
        EXPECT_EQ(file(incoming, P::Accumulated).outcome, c.outcome) << c.what;
        // A kept file is left exactly as stored, odd line breaks included; a replacement rewrites
        // it as the single incoming line.
        EXPECT_EQ(contents(kRaFile), c.outcome == O::Kept ? c.stored : line(incoming)) << c.what;
    }
}

// RA and SE of data kind 1 are skipped by the accumulated and real-time race profiles. The flash
// profile files the RA under ODDS, not RACE.
TEST_F(StoreFiling, PreliminaryRaceDataIsLeftToTheFlashProfile)
{
    for (P profile : {P::Accumulated, P::RealTimeRace}) {
        EXPECT_EQ(file(raceDayRecord("RA", "1", "20240115"), profile).outcome, O::Skipped);
        EXPECT_EQ(file(runner("1", "20240115"), profile).outcome, O::Skipped);
    }
    // A skipped record writes nothing at all, not even a folder with files.
    EXPECT_TRUE(allFiles().empty());
    EXPECT_EQ(file(raceDayRecord("RA", "1", "20240115"), P::Flash).outcome, O::Created);
    EXPECT_TRUE(exists("ODDS/2024/20240113/RA202401130611.txt"));
    // Other ids of data kind "1" are filed as usual.
    EXPECT_EQ(file(raceDayRecord("HR", "1", "20240115"), P::Accumulated).outcome, O::Created);
}

// The deleting record is dated 20240101, earlier than the stored 20240115, so deletion does not
// follow the creation-date rule.
TEST_F(StoreFiling, DataKindZeroDeletesTheFileAndThePerHorseCopy)
{
    ASSERT_EQ(file(runner("7", "20240115"), P::Accumulated).outcome, O::Created);
    ASSERT_TRUE(exists(kSeFile));
    ASSERT_TRUE(exists(kSeHorseFile));
    EXPECT_EQ(file(runner("0", "20240101"), P::Accumulated).outcome, O::Deleted);
    EXPECT_FALSE(exists(kSeFile));
    EXPECT_FALSE(exists(kSeHorseFile));
    // Deleting what is not there is no error, and nothing is written.
    EXPECT_EQ(file(runner("0", "20240101"), P::RealTimeRace).outcome, O::Deleted);
    EXPECT_EQ(file(raceDayRecord("RA", "0", "20240101"), P::Flash).outcome, O::Deleted);
    EXPECT_TRUE(allFiles().empty());
    EXPECT_FALSE(anyFailed);
}

// Only data kinds 7, 9, A and B give the per-horse copy; kinds 2, 5 and 6 write the race file
// alone.
TEST_F(StoreFiling, PerHorseCopyFollowsTheDataKind)
{
    struct Case {
        const char* kind;
        bool copied;
    };
    const Case cases[] = {{"2", false}, {"5", false}, {"6", false}, {"7", true}, {"9", true}, {"A", true}, {"B", true}};
    for (const Case& c : cases) {
        // Each case starts with a reopened store and no MASTER folder, and RACE is removed
        // afterwards, so every case sees Created and an empty copy path.
        std::filesystem::remove_all(base / "MASTER");
        reopen();
        EXPECT_EQ(file(runner(c.kind, "20240115"), P::RealTimeRace).outcome, O::Created) << c.kind;
        EXPECT_EQ(exists(kSeHorseFile), c.copied) << c.kind;
        std::filesystem::remove_all(base / "RACE");
    }
    // The copy keeps its own newest record: an older result does not replace it.
    file(runner("7", "20240120"), P::Accumulated);
    std::filesystem::remove(base / kSeFile);
    file(runner("9", "20240115"), P::Accumulated);
    EXPECT_EQ(contents(kSeHorseFile), line(runner("7", "20240120")));
    EXPECT_EQ(contents(kSeFile), line(runner("9", "20240115")));
    // The flash profile writes no copy.
    std::filesystem::remove_all(base / "MASTER");
    file(runner("7", "20240121"), P::Flash);
    EXPECT_FALSE(exists(kSeHorseFile));
}

// UM gets a dated copy named from its creation date. RC's dated name takes its date from column 13
// instead: 05 (column 21), 2500 (column 96) and 17 (column 100) give RC0525001720231224, not
// ...20240115.
TEST_F(StoreFiling, DatedMasterCopiesAreGovernedByTheirSettings)
{
    const std::string umDated = "MASTER/UM/2021/2021104567/UM202110456720240115.txt";
    RecordBuilder rc = masterRecord("RC", "1", "20240115", "1");
    rc.put(13, 8, "20231224").put(21, 2, "05").put(96, 4, "2500").put(100, 2, "17");
    const std::string rcDated = "MASTER/RC/05/2500/RC0525001720240115.txt"; // name carries b(13, 8)
    const std::string rcDatedRight = "MASTER/RC/05/2500/RC0525001720231224.txt";

    ASSERT_EQ(file(horseMaster("1", "20240115"), P::Accumulated).outcome, O::Created);
    EXPECT_EQ(contents(umDated), line(horseMaster("1", "20240115")));
    EXPECT_EQ(contents(kUmFile), line(horseMaster("1", "20240115")));
    ASSERT_EQ(file(rc, P::Accumulated).outcome, O::Created);
    EXPECT_TRUE(exists(rcDatedRight));
    EXPECT_FALSE(exists(rcDated));

    // The real-time race profile files the masters but never a dated copy.
    file(horseMaster("1", "20240116"), P::RealTimeRace);
    EXPECT_FALSE(exists("MASTER/UM/2021/2021104567/UM202110456720240116.txt"));

    // With the check boxes on, no new dated copy; the stored ones stay.
    masterUM = 1;
    masterRC = 1;
    reopen();
    file(horseMaster("1", "20240117"), P::Accumulated);
    EXPECT_FALSE(exists("MASTER/UM/2021/2021104567/UM202110456720240117.txt"));
    EXPECT_TRUE(exists(umDated));
    EXPECT_EQ(contents(kUmFile), line(horseMaster("1", "20240117")));
    std::filesystem::remove(base / rcDatedRight);
    // The newer creation date at column 4 makes the RC record fileable, and rcDatedRight was
    // removed, so its absence shows that no dated copy was written.
    file(rc.put(4, 8, "20240118"), P::Accumulated);
    EXPECT_FALSE(exists(rcDatedRight));
}

// Before each file written (the single file and each copy) the host may process events, so
// that a window answers between files; nothing sleeps, whatever the profile.
TEST_F(StoreFiling, ProcessesEventsBeforeEachFileWrittenAndNeverSleeps)
{
    // The expected events equal the number of files written: one for a lone file, two with a copy,
    // and none when the record is not filed.
    struct Case {
        const char* what;
        RecordBuilder record;
        P profile;
        int events;
    };
    const std::vector<Case> cases = {
        {"RA accumulated", raceDayRecord("RA", "2", "20240115"), P::Accumulated, 1},
        {"SE with its copy", runner("7", "20240115"), P::Accumulated, 2},
        {"UM with its dated copy", horseMaster("1", "20240115"), P::Accumulated, 2},
        {"SE real-time", runner("7", "20240116"), P::RealTimeRace, 2},
        {"RA flash", raceDayRecord("RA", "2", "20240115"), P::Flash, 1},
        {"KS owner", masterRecord("KS", "1", "20240115", "01234"), P::Owner, 1},
        {"not filed", raceDayRecord("WH", "1", "20240115"), P::Accumulated, 0},
    };
    for (const Case& c : cases) {
        const int before = host.processEventsCalls;
        file(c.record, c.profile);
        EXPECT_EQ(host.processEventsCalls - before, c.events) << c.what;
    }
    EXPECT_EQ(host.sleptMs, 0);
    // The real-time SE of 20240116 replaced the copy written by the accumulated case of 20240115.
    EXPECT_EQ(contents(kSeHorseFile), line(runner("7", "20240116")));
}

TEST_F(StoreFiling, SilksBitmapIsAskedOnceForAnOwnerWithColours)
{
    const std::string colours = "赤，白山形一本輪，白袖赤一本輪";
    auto owner = [&](const char* code, std::string_view silks) {
        return masterRecord("BN", "1", "20240115", code, 477).put(296, 60, silks);
    };
    ASSERT_EQ(file(owner("654321", colours), P::Accumulated).outcome, O::Created);
    ASSERT_EQ(link.silksRequests.size(), 1u);
    // Builder columns start at 1, so column 296 is offset 295, and the request carries exactly the
    // 60-byte silks field.
    EXPECT_EQ(link.silksRequests[0].first, owner("654321", colours).bytes().substr(295, 60));
    // The bitmap is named BN plus the owner code with .bmp, in the same folder as the owner's text
    // file.
    EXPECT_EQ(link.silksRequests[0].second, (base / "MASTER/BN/BN654321.bmp").string());

    // An existing bitmap is never drawn again, even for a newer record.
    file(owner("654321", colours).put(4, 8, "20240201"), P::Accumulated);
    EXPECT_EQ(link.silksRequests.size(), 1u);

    // No colours, a blank owner code, another profile, a deletion: no bitmap.
    file(owner("111111", "　　　"), P::Accumulated);
    file(owner("      ", colours), P::Accumulated);
    file(owner("222222", colours), P::Owner);
    // Column 3 holds the data kind, and 0 makes the record a deletion.
    file(owner("333333", colours).put(3, 1, "0"), P::Accumulated);
    EXPECT_EQ(link.silksRequests.size(), 1u);
    EXPECT_TRUE(exists("MASTER/BN/BN      .txt")); // the text file is written all the same
    EXPECT_TRUE(exists("MASTER/BN/BN222222.txt"));
    EXPECT_FALSE(anyFailed);

    // Without a JV-Link the record is filed and no bitmap is asked.
    RecordStore noLink(config(), host, nullptr);
    EXPECT_EQ(note(noLink.FileRecord(owner("444444", colours).bytes(), P::Accumulated)).outcome, O::Created);
    EXPECT_FALSE(exists("MASTER/BN/BN444444.bmp"));
}

// An eight-digit HN code takes its first four digits as the folder (1998), and so does a ten-digit
// code (0019). BR codes get no subfolder. The option is on, so UM writes no dated copy and the
// file count equals the case count.
TEST_F(StoreFiling, CurrentEditionRecordsAreNamedFromTheirWiderKeys)
{
    struct Case {
        RecordBuilder record;
        const char* path;
    };
    const std::vector<Case> cases = {
        {masterRecord("HN", "1", "20240115", "19981234", 245), "MASTER/HN/1998/HN19981234.txt"},
        {masterRecord("HN", "1", "20240115", "0019981234", 251), "MASTER/HN/0019/HN0019981234.txt"},
        {masterRecord("BR", "1", "20240115", "123456", 537), "MASTER/BR/BR123456.txt"},
        {masterRecord("BR", "1", "20240115", "00123456", 545), "MASTER/BR/BR00123456.txt"},
        {masterRecord("UM", "1", "20240115", "2021104567", 1609), kUmFile},
    };
    masterUM = 1;
    reopen();
    for (const Case& c : cases) {
        EXPECT_EQ(file(c.record, P::Accumulated).outcome, O::Created) << c.path;
        EXPECT_EQ(contents(c.path), c.record.bytes()) << c.path;
    }
    EXPECT_EQ(allFiles().size(), cases.size());
}

// The H1 record lands in RACE as HY plus its race key, and the HY master lands in the horse folder
// as HY plus the horse code, so the two files do not collide.
TEST_F(StoreFiling, H1VotesAndHYNameOriginsNeverMeet)
{
    file(raceDayRecord("H1", "2", "20240115"), P::Accumulated);
    file(masterRecord("HY", "1", "20240115", "2021104567"), P::Accumulated);
    EXPECT_EQ(allFiles(), (std::set<std::string>{"RACE/2024/20240113/HY202401130611.txt",
                                                 "MASTER/UM/2021/2021104567/HY2021104567.txt"}));
}

// In the accumulated download, O1 is filed as ZO and O6 as QO, under RACE with the race key.
TEST_F(StoreFiling, OddsRecordsOfTheAccumulatedDownloadUseTheirFileNameIds)
{
    file(raceDayRecord("O1", "4", "20240115"), P::Accumulated);
    file(raceDayRecord("O6", "4", "20240115"), P::Accumulated);
    EXPECT_EQ(allFiles(), (std::set<std::string>{"RACE/2024/20240113/ZO202401130611.txt",
                                                 "RACE/2024/20240113/QO202401130611.txt"}));
}

} // namespace
} // namespace hoofline::testing
