// Bad records and failing disks: nothing is written outside the roots, nothing stored is
// lost, and the user is told.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using P = FilingProfile;
using O = FilingOutcome;

constexpr const char* kRaFile = "RACE/2024/20240113/RA202401130611.txt";
constexpr std::string_view kAdvice = "\r\n\r\nハードディスクの異常が考えられます"
                                     "\r\nファイルシステムエラーを自動修復をチェック"
                                     "\r\n不良セクタをスキャンし回復するをチェック"
                                     "\r\nハードディスクのプロパティ－エラーチェックを実行してください";

using StoreSafety = StoreTest;

TEST_F(StoreSafety, HostileRecordsWriteNothingAndLoseNothing)
{
    // Roots deep below base, so that any path that climbed out of them would still show here.
    FilingConfig deep = config();
    deep.raceRoot = (base / "a/b/c/RACE/").string();
    deep.masterRoot = (base / "a/b/c/MASTER/").string();
    deep.flashRoot = (base / "a/b/c/ODDS/").string();
    RecordStore deepStore(deep, host, &link);
    const std::string storedUm = masterRecord("UM", "1", "20240101", "2021104567").bytes();
    put("a/b/c/MASTER/UM/2021/2021104567/UM2021104567.txt", storedUm);
    put("a/b/c/RACE/2024/20240113/RA202401130611.txt", raceDayRecord("RA", "2", "20240101").bytes());
    const std::set<std::string> before = allFiles();

    struct Case {
        const char* what;
        std::string record;
        P profile;
        O outcome;
    };
    const std::vector<Case> cases = {
        {"dots in the year", raceDayRecord("RA", "2", "20240115").putRaw(12, "../.").bytes(), P::Accumulated,
         O::Rejected},
        {"slashes in the date", raceDayRecord("RA", "2", "20240115").putRaw(12, "2024/../").bytes(), P::Flash,
         O::Rejected},
        {"a climbing course code", raceDayRecord("HR", "2", "20240115", 120, "20240113", "/.").bytes(), P::Flash,
         O::Rejected},
        {"backslashes in a jockey code", masterRecord("KS", "1", "20240115", "..\\..").bytes(), P::Owner, O::Rejected},
        {"climbing pedigree number of a runner",
         raceDayRecord("SE", "7", "20240115").put(29, 2, "01").putRaw(31, "../../../x").bytes(), P::Accumulated,
         O::Rejected},
        {"path in a horse's key", masterRecord("UM", "1", "20240115", "2021/../..").bytes(), P::RealTimeRace,
         O::Rejected},
        {"withdrawal with a bad dated-copy key", masterRecord("UM", "0", "../../..", "2021104567").bytes(),
         P::Accumulated, O::Rejected},
        {"Shift-JIS owner code", masterRecord("BN", "1", "20240115", "東京  ", 477).bytes(), P::Accumulated,
         O::Rejected},
        {"invalid Shift-JIS course", raceDayRecord("RA", "2", "20240115").putRaw(20, "\x81\xFF").bytes(),
         P::Accumulated, O::Rejected},
        {"odds with a climbing race number",
         raceDayRecord("O1", "1", "20240115", 60, "20240113", "06", "..").put(40, 1, "7").bytes(), P::Flash,
         O::Rejected},
        {"a line break inside", raceDayRecord("RA", "2", "20240115").putRaw(60, "\nRA2999912312024011306").bytes(),
         P::Accumulated, O::Rejected},
        {"only an id and a kind", "RA2\r\n", P::Accumulated, O::Rejected},
        {"cut in the key", "RA2202401152024011306\r\n", P::Accumulated, O::Rejected},
        {"empty", "", P::Flash, O::Rejected},
        {"path as the id", "./2202401152024011306    11\r\n", P::Accumulated, O::Rejected},
        {"Shift-JIS as the id",
         "\x93\x8C"
         "2202401152024011306    11\r\n",
         P::Accumulated, O::Rejected},
        {"an id nobody files", raceDayRecord("XX", "2", "20240115").bytes(), P::Accumulated, O::NotFiled},
    };
    for (const Case& c : cases) {
        const FilingResult r = deepStore.FileRecord(c.record, c.profile);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.refused(), c.outcome == O::Rejected) << c.what;
        EXPECT_FALSE(r.writeFailed()) << c.what;
        if (c.outcome == O::Rejected) {
            EXPECT_NE(r.message.find("保存しませんでした"), std::string::npos) << c.what;
        }
    }
    EXPECT_TRUE(host.messages.empty()); // the store tells its caller, not the user
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(contents("a/b/c/MASTER/UM/2021/2021104567/UM2021104567.txt"), storedUm);
    EXPECT_TRUE(link.silksRequests.empty());
}

TEST_F(StoreSafety, RejectionNamesTheFaultyBytes)
{
    EXPECT_EQ(
        file(raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "/.").put(3, 1, "2"), P::Accumulated).message,
        "レコードのキー項目が不正なため保存しませんでした\r\nレコード種別: RA　26～27バイト目: /.");
    EXPECT_EQ(store->FileRecord("SE7202401152024011306\r\n", P::Accumulated).message,
              "レコードが短いため保存しませんでした\r\nレコード種別: SE　長さ: 21バイト（26～27バイト目がありません）");
}

TEST_F(StoreSafety, InterruptedWritesLeaveTheOldRecord)
{
    const RecordBuilder old = raceDayRecord("RA", "2", "20240110");
    ASSERT_EQ(file(old, P::Accumulated).outcome, O::Created);
    store->files().beforePublish = [](const std::string&) { return EIO; };

    const FilingResult r = file(raceDayRecord("RA", "3", "20240115"), P::Accumulated);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_TRUE(r.writeFailed());
    EXPECT_EQ(contents(kRaFile), old.bytes());
    EXPECT_EQ(allFiles(), std::set<std::string>{kRaFile}); // no half-written file beside it
    EXPECT_EQ(r.message, (base / kRaFile).string() + "\r\nErr 57 デバイス I/O エラーです。");

    // A new file interrupted the same way does not stay.
    const RecordBuilder race12 = raceDayRecord("RA", "3", "20240115", 120, "20240113", "06", "12");
    EXPECT_EQ(file(race12, P::Accumulated).outcome, O::Failed);
    EXPECT_EQ(allFiles(), std::set<std::string>{kRaFile});

    store->files().beforePublish = nullptr;
    anyFailed = false;
    EXPECT_EQ(file(raceDayRecord("RA", "3", "20240115"), P::Accumulated).outcome, O::Replaced);
    EXPECT_EQ(contents(kRaFile), raceDayRecord("RA", "3", "20240115").bytes());
    EXPECT_EQ(file(race12, P::Accumulated).outcome, O::Created);
    EXPECT_EQ(file(race12, P::Accumulated).outcome, O::Kept);
    EXPECT_EQ(allFiles().size(), 2u);
}

TEST_F(StoreSafety, AFileCutShortByAKilledProcessIsReplacedWhateverItsDate)
{
    // What a process killed in the middle of creating a file leaves: nothing after the open,
    // or part of the record without its line end.
    const RecordBuilder record = raceDayRecord("RA", "2", "20240110");
    const std::string whole = record.bytes(); // ends with CR LF
    for (const std::string& cut : {std::string(), whole.substr(0, 40), whole.substr(0, whole.size() - 1)}) {
        put(kRaFile, cut);
        EXPECT_EQ(file(record, P::Accumulated).outcome, O::Replaced) << cut.size();
        EXPECT_EQ(contents(kRaFile), whole);
    }
    // A complete file of the same date stays as it is.
    EXPECT_EQ(file(record, P::Accumulated).outcome, O::Kept);
    EXPECT_FALSE(anyFailed);
}

TEST_F(StoreSafety, FailureMessagesAdviseADiskCheckForFileErrors)
{
    struct Case {
        int errnoValue;
        std::string line; // the "Err" line
        bool advice;
    };
    const Case cases[] = {
        {EIO, "Err 57 デバイス I/O エラーです。", false},
        {ENOSPC, "Err 61 ディスクの空き容量が不足しています。", false},
        {EINVAL, "Err 52 ファイル名または番号が不正です。", true},
        {ENOENT, "Err 53 ファイルが見つかりません。", true},
        {EACCES, "Err 70 書き込みできません。", false},
    };
    for (const Case& c : cases) {
        store->files().beforePublish = [&](const std::string&) { return c.errnoValue; };
        const std::string expected =
            (base / "MASTER/KS/KS01234.txt").string() + "\r\n" + c.line + (c.advice ? std::string(kAdvice) : "");
        EXPECT_EQ(file(masterRecord("KS", "1", "20240115", "01234"), P::Owner).message, expected);
    }
}

TEST_F(StoreSafety, GroupFileErrorsNameTheFile)
{
    std::filesystem::create_directories(base / "ODDS/2024/20240113/ZO202401130611.odz"); // a folder in the way
    RecordBuilder odds = raceDayRecord("O1", "1", "20240115", 60);
    odds.put(28, 8, "01131000").put(40, 1, "7");
    const FilingResult r = store->fileOddsSeries(odds.bytes());
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_TRUE(r.message.starts_with("ZO202401130611.odz\r\nErr 75 ")) << r.message;
    EXPECT_TRUE(r.message.ends_with(kAdvice));
}

TEST_F(StoreSafety, FolderRemovedDuringARequestIsMadeAgain)
{
    ASSERT_EQ(file(raceDayRecord("RA", "2", "20240115"), P::Accumulated).outcome, O::Created);
    std::filesystem::remove_all(base / "RACE"); // e.g. the data viewer deleted it
    EXPECT_EQ(file(raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "12"), P::Accumulated).outcome,
              O::Created);
    EXPECT_TRUE(exists("RACE/2024/20240113/RA202401130612.txt"));
    EXPECT_FALSE(anyFailed);
}

// A race day's folder is written through a descriptor of its own once it is in steady use.
// Whatever happens to the folder behind the store's back, the next record finds it again:
// removed (made anew), or removed and made again by someone else with a record in it (that
// record is compared, replaced or deleted as any stored one).
TEST_F(StoreSafety, AFolderRemovedBehindAnOpenDescriptorIsFoundAgain)
{
    const std::string day = "RACE/2024/20240113/";
    const RecordBuilder stored = raceDayRecord("RA", "2", "20240118", 120, "20240113", "06", "12");
    const struct {
        const char* what;
        bool putBack; // someone makes the folder again, with race 12 stored in it
        RecordBuilder incoming;
        O outcome;
        std::string race12; // race 12's file afterwards ("" when there is none)
    } cases[] = {
        {"removed, a new race", false, raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "12"), O::Created,
         raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "12").bytes()},
        {"made again, an older record", true, raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "12"),
         O::Kept, stored.bytes()},
        {"made again, a newer record", true, raceDayRecord("RA", "2", "20240119", 120, "20240113", "06", "12"),
         O::Replaced, raceDayRecord("RA", "2", "20240119", 120, "20240113", "06", "12").bytes()},
        {"made again, a withdrawal", true, raceDayRecord("RA", "0", "20240119", 120, "20240113", "06", "12"),
         O::Deleted, ""},
        {"made again, another race", true, raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "03"),
         O::Created, stored.bytes()},
    };
    for (const auto& c : cases) {
        reopen();
        // Races 1 to 5 of the day; the last is filed twice (the store then expects stored files).
        for (const char* race : {"01", "02", "03", "04", "05", "05"})
            file(raceDayRecord("RA", "2", "20240110", 120, "20240113", "06", race), P::Accumulated);
        std::filesystem::remove_all(base / day);
        if (c.putBack)
            put(day + "RA202401130612.txt", stored.bytes());
        EXPECT_EQ(file(c.incoming, P::Accumulated).outcome, c.outcome) << c.what;
        EXPECT_EQ(contents(day + "RA202401130612.txt"), c.race12) << c.what;
        const std::string race = c.incoming.bytes().substr(25, 2);
        if (c.outcome != O::Deleted) {
            EXPECT_EQ(contents(day + "RA2024011306" + race + ".txt"), race == "12" ? c.race12 : c.incoming.bytes())
                << c.what;
        }
        // The day's folder goes on serving the following records.
        EXPECT_EQ(file(raceDayRecord("RA", "2", "20240110", 120, "20240113", "06", "07"), P::Accumulated).outcome,
                  O::Created)
            << c.what;
        EXPECT_TRUE(exists(day + "RA202401130607.txt")) << c.what;
    }
    EXPECT_FALSE(anyFailed);
}

} // namespace
} // namespace hoofline::testing
