// The accumulated-data engine: start times from the log, the open and its failures, the read
// loop's skip rule, wanted records, stop, damaged files and the download log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <functional>

#include "acquire/download_log.h"
#include "acquire/download_steps.h"
#include "acquire/jv_diff.h"
#include "engine_fixture.h"

namespace hoofline::testing {
namespace {

TEST(TimeFromFileName, DerivesTheStartFromTheFileName)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    // Each name is a four-letter spec, a data date (YYYYMMDD) and a stamp (YYYYMMDDhhmmss), as in
    // "RAVM" + "20240113" + "20240115093000". The result is the earlier of the data date at
    // midnight and the stamp. Names not ending in "jvd" (any case) give the beginning,
    // 19860101000000.
    const Case cases[] = {
        {"", "19860101000000"},
        {"RAVM2024011320240115093000.txt", "19860101000000"}, // no "jvd"
        {"RAVM2024011320240115093000.jvd", "20240113000000"}, // data date earlier than the stamp
        {"RAVM2024011320240110093000.JVD", "20240110093000"}, // stamp earlier: the smaller wins
        {"RAVM2024990520240115093000.jvd", "20240105000000"}, // month 99 becomes 01
        {"RAVM2024039920240310093000.jvd", "20240301000000"}, // day 99 becomes 01
        {"DIFN2023999920240115093000.jvd", "20230101000000"}, // 9999, other year: year + 0101
        {"DIFN2024999920240115093000.jvd", "20240115093000"}, // 9999, same year: the stamp
        {"BLDN2025999920240115093000.jvd", "20240115093000"}, // year + 0101 later than the stamp
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFromFileName(c.name), c.expected) << c.name;
}

// A log entry holds file name, file time and read code. An optional user date overrides it, and
// the host answers any question asked.
TEST(StartTimes, ComeFromTheLogTheUserDateOrTheBeginning)
{
    ScriptedHost host;
    // An empty entry and no user date start both times at the beginning.
    DownloadStart s = StartTimes({}, std::nullopt, host);
    EXPECT_EQ(s.fromTime, "19860101000000");
    EXPECT_EQ(s.fromFileTime, "19860101000000");

    // The from-time is derived from the logged file name, while the file time and read code come
    // straight from the log.
    s = StartTimes({"RAVM2024011320240115093000.jvd", "20240115093000", "0"}, std::nullopt, host);
    EXPECT_EQ(s.fromTime, "20240113000000");
    EXPECT_EQ(s.fromFileTime, "20240115093000");
    EXPECT_EQ(s.readCode, "0");

    // No time in the log: the file name's time bounds both.
    s = StartTimes({"RAVM2024011320240115093000.jvd", "", "555"}, std::nullopt, host);
    EXPECT_EQ(s.fromFileTime, "20240113000000");
    EXPECT_EQ(s.readCode, "555");

    // A from-time later than the bound is brought down to it.
    s = StartTimes({"RAVM2024011320240115093000.jvd", "20230101000000", "0"}, std::nullopt, host);
    EXPECT_EQ(s.fromTime, "20230101000000");

    // A user date overrides the log: both times become that date at midnight, and the read code is
    // emptied so nothing resumes.
    s = StartTimes({"RAVM2024011320240115093000.jvd", "20240115093000", "0"}, std::string("20050301"), host);
    EXPECT_EQ(s.fromTime, "20050301000000");
    EXPECT_EQ(s.fromFileTime, "20050301000000");
    EXPECT_EQ(s.readCode, "");
    // None of the cases above asks the user anything.
    EXPECT_TRUE(host.messages.empty());
}

TEST(StartTimes, ALogTimeWithoutAFileNameIsAskedAbout)
{
    ScriptedHost host;
    // Answers are used in call order: No for the first call, Yes for the second.
    host.answers = {MessageAnswer::No, MessageAnswer::Yes};
    // "broken" yields no time, but the log still holds one, which is the damaged state that gets
    // asked about.
    const DownloadLogEntry damaged{"broken", "20200505000000", "0"};
    EXPECT_TRUE(StartTimes(damaged, std::nullopt, host).cancelled);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(
        host.messages[0].text,
        "ダウンロードログが異常です\r\n更新日を指定しチェックしてから\r\nやり直してください。\r\n\r\n"
        "前回の更新日：20200505000000　？\r\nこのまま続行するときはＹＥＳ　中止するときはＮＯをクリックしてください");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);

    // Answering Yes continues from the logged time for both bounds.
    const DownloadStart yes = StartTimes(damaged, std::nullopt, host);
    EXPECT_FALSE(yes.cancelled);
    EXPECT_EQ(yes.fromTime, "20200505000000");
    EXPECT_EQ(yes.fromFileTime, "20200505000000");
}

TEST(DisplayKey, ShowsEachRecordKindByItsKey)
{
    // Each kind's key is built from fixed fields of the record. For race records, the date, course
    // name and race number form the shown text.
    EXPECT_EQ(displayKey("RA", raRecord("20240110")), "20240113中山11R");
    EXPECT_EQ(displayKey("UM", masterRecord("UM", 1577, "20240110", "2019104567")), "2019104567");
    EXPECT_EQ(displayKey("KS", masterRecord("KS", 200, "20240110", "01234")), "20240110");
    EXPECT_EQ(displayKey("HN", masterRecord("HN", 245, "20240110", "0001234567")), "202401100001");
    // The YS key joins the date at position 12 with the course code "05", shown as 東京. Likewise,
    // the RC record's course "09" shows as 阪神.
    EXPECT_EQ(
        displayKey(
            "YS",
            jvgen::RecordBuilder("YS", 200).put(4, 8, "20240110").put(12, 8, "20240113").put(20, 2, "05").bytes()),
        "20240113東京");
    EXPECT_EQ(displayKey("HC", jvgen::RecordBuilder("HC", 60).put(12, 1, "1").put(13, 8, "20240110").bytes()),
              "栗東20240110");
    EXPECT_EQ(displayKey("RC", jvgen::RecordBuilder("RC", 501).put(21, 2, "09").put(96, 4, "2000").bytes()),
              "阪神2000");
}

class JvDiffTest : public EngineTest {
protected:
    // Runs one accumulated-data open and read on the fixture's scripted link, host, settings and
    // log file, and records whether the request failed.
    void run(const std::string& spec, int option, const std::string& readCode = "",
             const std::string& fromFileTime = "19860101000000")
    {
        JvDIFF engine(link, host, settings, logFile);
        // Presses stop once the link has seen `stopAfterStatusCalls` status calls. It checks
        // whenever the engine lets events run, which models a user clicking stop during the wait.
        host.onProcessEvents = [&] {
            if (stopAfterStatusCalls > 0 && countOf("JVStatus") >= stopAfterStatusCalls)
                engine.StopMode();
        };
        // The third argument is the fixed beginning time; the caller sets the read code and the
        // file-time bound.
        engine.JvOpen(readCode, fromFileTime, "19860101000000", spec, option);
        failed = engine.request().failed();
        // The hook captures the local engine by reference, so it is removed before the engine goes
        // out of scope.
        host.onProcessEvents = nullptr;
    }
    // Counts calls by name in the scripted link's call record.
    long countOf(const std::string& call) const { return std::count(link.calls.begin(), link.calls.end(), call); }
    // Two downloaded files, A.jvd (races 01, 02) and B.jvd (races 03, 04), with these stamps.
    void twoFilesOfTwoRaces(const std::string& stampA, const std::string& stampB)
    {
        // `readCount` is the number of files the open reports. The -1 result between the records
        // marks the change from A.jvd to B.jvd.
        link.readCount = 2;
        link.stamps = {{"A.jvd", stampA}, {"B.jvd", stampB}};
        link.reads = {ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "01"), "A.jvd"),
                      ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "02"), "A.jvd"),
                      ScriptedJvLink::result(-1, "B.jvd"),
                      ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "03"), "B.jvd"),
                      ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "04"), "B.jvd")};
    }

    // Zero means the stop is never pressed.
    int stopAfterStatusCalls = 0;
    bool failed = false;
};

TEST_F(JvDiffTest, NothingToReadIsSilentAndLeavesTheLogAlone)
{
    // -1 from the open means nothing to read. Only open and close happen, without status text,
    // message or log.
    link.openResult = -1;
    run("RACE", 1);
    for (int panel = 1; panel <= 4; ++panel)
        EXPECT_EQ(host.status[panel], "") << panel;
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(fs::exists(logFile));
    EXPECT_EQ(link.calls, (std::vector<std::string>{"JVOpen", "JVClose"}));
    EXPECT_FALSE(failed);
}

TEST_F(JvDiffTest, AnOpenErrorIsShownAndNothingIsRead)
{
    // Any other negative open result is shown in panels 2 and 4 and in one error message headed by
    // the spec; the run fails.
    link.openResult = -503;
    run("DIFN", 4);
    EXPECT_EQ(host.status[1], "JvOpenエラー:-503");
    EXPECT_EQ(host.status[3], "-503 ファイルが見つからない");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "DIFN -503 ファイルが見つからない");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(countOf("JvRead"), 0);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(fs::exists(logFile));
}

TEST_F(JvDiffTest, ReadsAllFilesAfterTheDownloadAndLogsEachFile)
{
    link.readCount = 2;
    link.downloadCount = 2;
    // With two downloads the status wait polls until it reaches 2, then every file is read. The
    // log ends with the last file, its stamp and read code "0".
    link.statusResults = {0, 1, 2};
    link.stamps = {{"RAVM2024011320240115093000.jvd", "20240115093000"},
                   {"RAVM2024012020240122093000.jvd", "20240122093000"}};
    link.reads = {
        ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "01"), "RAVM2024011320240115093000.jvd"),
        ScriptedJvLink::result(-1, "RAVM2024012020240122093000.jvd"),
        ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "02"), "RAVM2024012020240122093000.jvd"),
        ScriptedJvLink::result(0, "RAVM2024012020240122093000.jvd")};
    run("RACE", 4);

    EXPECT_TRUE(fs::exists(raFile("01")));
    EXPECT_TRUE(fs::exists(raFile("02")));
    EXPECT_EQ(countOf("skipFile"), 0);
    // The end text counts one file change, seen as -1, against the two reported files.
    EXPECT_EQ(host.status[1], "データ読込み終了．．．(1/2)");
    EXPECT_EQ(host.status[3], "ログ保存中。。。");
    EXPECT_EQ(host.status[4], "");
    // The progress bar's second slot ends full at 2 of 2.
    EXPECT_EQ(host.progress[1], std::make_pair(2, 2));
    const DownloadLogEntry e = DownloadLog(logFile).entry("RACE");
    EXPECT_EQ(e.fileName, "RAVM2024012020240122093000.jvd");
    EXPECT_EQ(e.fileTime, "20240122093000");
    EXPECT_EQ(e.readCode, "0");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.busy);
}

TEST_F(JvDiffTest, AFileTheLogShowsCompleteIsSkippedAfterItsFirstRecord)
{
    twoFilesOfTwoRaces("20240115093000", "20240122093000");
    // The log's bound equals A's stamp with read code "0", so A counts as complete. The engine
    // asks the link to skip A once its first record has been read, and B is read in full.
    run("RACE", 1, "0", "20240115093000");
    EXPECT_TRUE(fs::exists(raFile("01"))) << "the record already read is still filed";
    EXPECT_FALSE(fs::exists(raFile("02")));
    EXPECT_TRUE(fs::exists(raFile("03")));
    EXPECT_TRUE(fs::exists(raFile("04")));
    EXPECT_EQ(countOf("skipFile"), 1);
}

TEST_F(JvDiffTest, FilesOlderThanTheBoundAreSkippedAndAReadCodeOtherThanZeroReadsTheBoundFileAgain)
{
    twoFilesOfTwoRaces("20240101000000", "20240115093000");
    // A's stamp lies before the bound, so A is skipped. B's stamp equals the bound, and the
    // non-zero read code 1272 makes B be read again rather than skipped.
    run("RACE", 1, "1272", "20240115093000");
    EXPECT_FALSE(fs::exists(raFile("02")));
    EXPECT_TRUE(fs::exists(raFile("04"))) << "a stopped file is read again in full";
    EXPECT_EQ(countOf("skipFile"), 1);
}

TEST_F(JvDiffTest, ASpecWithoutWantedKindsSkipsEveryFileAndFilesNothing)
{
    // Flags 11 and 12 turned off leave this spec with no wanted kinds. Every file is skipped, one
    // skip per file, whatever the option.
    settings.raceKinds[11] = settings.raceKinds[12] = false;
    for (int option : {1, 3, 4}) {
        // Only the call record is cleared between options; the reads are scripted again below.
        link.calls.clear();
        link.readCount = 2;
        link.reads = {ScriptedJvLink::record(masterRecord("HN", 245, "20240110", "0001234567"), "A.jvd"),
                      ScriptedJvLink::record(masterRecord("HN", 245, "20240110", "0001234568"), "A.jvd"),
                      ScriptedJvLink::result(-1, "B.jvd"),
                      ScriptedJvLink::record(masterRecord("SK", 208, "20240110", "2019100001"), "B.jvd"),
                      ScriptedJvLink::record(masterRecord("SK", 208, "20240110", "2019100002"), "B.jvd")};
        run("BLDN", option);
        EXPECT_EQ(countOf("skipFile"), 2) << option;
        EXPECT_FALSE(fs::exists(settings.masterRoot + "HN")) << option;
        EXPECT_FALSE(fs::exists(settings.masterRoot + "SK")) << option;
    }
}

TEST_F(JvDiffTest, RecordsAreWantedByTheirKindFlag)
{
    // Only the RA record is filed. An unknown "XX" kind is ignored without skipping the file.
    settings.raceKinds[1] = false; // SE off
    link.readCount = 1;
    link.reads = {ScriptedJvLink::record(raRecord("20240110"), "A.jvd"),
                  ScriptedJvLink::record(seRecord("20240110"), "A.jvd"),
                  ScriptedJvLink::record(jvgen::RecordBuilder("XX", 40).bytes(), "A.jvd")};
    run("RACE", 4);
    EXPECT_TRUE(fs::exists(raFile()));
    EXPECT_FALSE(fs::exists(base / "RACE/2024/20240113/SE20240113061101.txt"));
    EXPECT_EQ(countOf("skipFile"), 0);
    // Panel 3 shows the file being read; panel 4 showed, at some point, the record kind followed
    // by its display key.
    EXPECT_EQ(host.status[2], "A.jvd");
    bool shownKey = false;
    for (const auto& [panel, text] : host.statusLog)
        shownKey = shownKey || (panel == 3 && text == "RA20240113中山11R");
    EXPECT_TRUE(shownKey);
}

TEST_F(JvDiffTest, OneItemSetupWantsTheScheduleEvenWithItsFlagOff)
{
    // With option 3 the YSCH file is read through even with the schedule flag off, but its records
    // are not filed.
    settings.raceKinds[14] = false;
    const std::string ys = jvgen::RecordBuilder("YS", 382)
                               .put(3, 1, "1")
                               .put(4, 8, "20240110")
                               .put(12, 8, "20240113")
                               .put(20, 2, "06")
                               .put(22, 2, "01")
                               .put(24, 2, "05")
                               .bytes();
    link.readCount = 1;
    link.reads = {ScriptedJvLink::record(ys, "A.jvd"), ScriptedJvLink::record(ys, "A.jvd")};
    run("YSCH", 3);
    EXPECT_EQ(countOf("skipFile"), 0) << "the schedule is never skipped";
    EXPECT_FALSE(fs::exists(settings.masterRoot + "YS")) << "the record itself still follows its flag";
}

TEST_F(JvDiffTest, StillDownloadingWaitsASecondWithoutCountingAFile)
{
    link.readCount = 1;
    // -3 means still downloading: the engine sleeps one second and retries the same read without
    // counting a file change, so the end shows 0 of 1.
    link.reads = {ScriptedJvLink::result(-3, "A.jvd"), ScriptedJvLink::record(raRecord("20240110"), "A.jvd"),
                  ScriptedJvLink::result(0, "A.jvd")};
    run("RACE", 4);
    EXPECT_EQ(host.sleptMs, 1000);
    EXPECT_EQ(host.status[1], "データ読込み終了．．．(0/1)");
    EXPECT_TRUE(fs::exists(raFile()));
}

TEST_F(JvDiffTest, TheStatusWaitPausesBetweenPollsAndEndsAtTheCountBeyondItOrAtAStop)
{
    struct Case {
        const char* what;
        std::deque<int> statuses;
        int stopAfter; // JVStatus calls before the user presses stop; 0: never
        long polls;
        long long pausedMs;
        bool reads;
    };
    // Fifty polls that stay at 1 outlast any wait the stop case needs.
    const std::deque<int> stalled(50, 1);
    // The three downloads set the count the wait looks for. A pause follows each poll that ends
    // below the count: 0,1,1,1 pause and 3 ends, giving 5 polls and 4 pauses. 5 passes 3 after one
    // pause. A stop after the second poll ends the wait after two pauses, without reading, failing
    // or writing a log.
    const Case cases[] = {
        {"a status that stalls, then completes", {0, 1, 1, 1, 3}, 0, 5, 4 * kStatusPollMs, true},
        {"a status beyond the count", {0, 5}, 0, 2, kStatusPollMs, true},
        {"a stop while the status stalls", stalled, 2, 2, 2 * kStatusPollMs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new log, host and link, so earlier calls, messages and sleeps
        // don't count toward it.
        fs::remove(logFile);
        host = ScriptedHost{};
        link = TimedJvLink{};
        link.readCount = 1;
        link.downloadCount = 3;
        link.statusResults = c.statuses;
        link.reads = {ScriptedJvLink::record(raRecord("20240110"), "A.jvd")};
        stopAfterStatusCalls = c.stopAfter;
        run("RACE", 4);
        EXPECT_EQ(countOf("JVStatus"), c.polls);
        EXPECT_EQ(host.sleptMs, c.pausedMs);
        EXPECT_EQ(countOf("JvRead") > 0, c.reads);
        EXPECT_EQ(link.calls.back(), "JVClose");
        EXPECT_FALSE(failed);
        EXPECT_EQ(fs::exists(logFile), c.reads);
    }
}

TEST_F(JvDiffTest, AStatusErrorClosesWithoutReading)
{
    link.readCount = 1;
    link.downloadCount = 2;
    // A negative status ends the wait at once: it is shown in panel 2 and the link is closed
    // without any read.
    link.statusResults = {1, -502};
    run("RACE", 4);
    EXPECT_EQ(host.status[1], "JVStatusエラー:-502");
    EXPECT_EQ(countOf("JvRead"), 0);
    EXPECT_EQ(link.calls.back(), "JVClose");
}

TEST_F(JvDiffTest, ADamagedFileIsDeletedAndReported)
{
    link.readCount = 2;
    link.stamps = {{"A.jvd", "20240115093000"}};
    // -402 marks the file as damaged: the link deletes it, one message names it, the log keeps
    // -402 as the read code and the request fails.
    link.reads = {ScriptedJvLink::record(raRecord("20240110"), "A.jvd"), ScriptedJvLink::result(-402, "A.jvd")};
    run("RACE", 4);
    EXPECT_EQ(link.deletedFiles, std::vector<std::string>{"A.jvd"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "JvReadエラー:-402 A.jvd 異常ファイルを削除");
    EXPECT_EQ(DownloadLog(logFile).entry("RACE").readCode, "-402");
    EXPECT_TRUE(failed);
}

TEST_F(JvDiffTest, AReadErrorShowsItsResultText)
{
    link.readCount = 1;
    // Other read errors show the result's description after the code.
    link.reads = {ScriptedJvLink::result(-201, "A.jvd")};
    run("RACE", 4);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "JvReadエラー:-201 ＪＶＩｎｉｔが行なわれていない");
}

TEST_F(JvDiffTest, AFilingErrorStopsTheLoopAndTheLogKeepsTheRecordLength)
{
    // The race root lies below a plain file, so no folder can be made there.
    std::ofstream(base / "blocker") << "x";
    // A plain file stands where a folder is needed, so filing the first record fails.
    settings.raceRoot = (base / "blocker/RACE").string() + "/";
    link.readCount = 1;
    link.stamps = {{"A.jvd", "20240115093000"}};
    const std::string ra = raRecord("20240110");
    link.reads = {ScriptedJvLink::record(ra, "A.jvd"),
                  ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "02"), "A.jvd")};
    run("RACE", 4);
    // The loop stops after the failed filing, and the log's read code becomes that record's
    // length.
    EXPECT_EQ(countOf("JvRead"), 1);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(failed);
    EXPECT_EQ(DownloadLog(logFile).entry("RACE").readCode, std::to_string(ra.size()));
}

TEST_F(JvDiffTest, ALogThatCannotBeWrittenIsReportedWithItsCauseAndStopsTheLoop)
{
    // What stands in the log's way, and the error the message names for it.
    struct Case {
        const char* what;
        std::function<void(const fs::path& log)> block;
        const char* error;
    };
    // Each case puts a different obstacle at or above the log path. The message starts with the
    // file name, its stamp and the log path, then the error text with its number.
    const Case cases[] = {
        {"a folder at the log's path", [](const fs::path& log) { fs::create_directories(log); },
         "Err 75 パス名またはファイル名が無効です。"},
        {"a named pipe at the log's path", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
         "Err 52 ファイル名または番号が不正です。"},
        {"the log's folder is gone", [](const fs::path& log) { fs::remove_all(log.parent_path()); },
         "Err 53 ファイルが見つかりません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own folder, named after its description, so the obstacles don't
        // meet.
        const fs::path log = base / c.what / "Hoofline.log";
        fs::create_directories(log.parent_path());
        c.block(log);
        logFile = log;
        host = ScriptedHost{};
        link = TimedJvLink{};
        link.readCount = 1;
        link.stamps = {{"A.jvd", "20240115093000"}};
        link.reads = {ScriptedJvLink::record(raRecord("20240110"), "A.jvd"),
                      ScriptedJvLink::record(raRecord("20240110"), "A.jvd")};
        run("RACE", 4);
        ASSERT_EQ(host.messages.size(), 1u);
        // `rfind` at position 0 checks only that the text starts with this prefix.
        EXPECT_EQ(host.messages[0].text.rfind("A.jvd\r\n20240115093000\r\n" + log.string() + "\r\n" + c.error, 0), 0u)
            << host.messages[0].text;
        EXPECT_EQ(countOf("JvRead"), 1);
        EXPECT_TRUE(failed);
    }
}

TEST(DownloadLogCopy, CopiesOnlyCompletedSpecs)
{
    // The process id in the folder name keeps parallel runs apart.
    const fs::path dir = fs::temp_directory_path() / ("hoofline-logcopy-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const DownloadLog log(dir / "Hoofline.log");
    // `writeEntry` and `copyCompletedLogEntries` give false on success, as these assertions
    // require.
    ASSERT_FALSE(log.writeEntry("RACE", "A.jvd", "20240115093000", 0));
    ASSERT_FALSE(log.writeEntry("DIFN", "B.jvd", "20240116093000", 1577));
    ASSERT_FALSE(log.writeEntry("BLDN", "C.jvd", "", -402));
    // Only specs whose read code is 0 are copied; DIFN (1577) and BLDN (-402) are left out.
    ASSERT_FALSE(copyCompletedLogEntries(dir / "Hoofline.log", dir / "Hoofline.txt"));
    const DownloadLog copy(dir / "Hoofline.txt");
    EXPECT_EQ(copy.entry("RACE").fileName, "A.jvd");
    EXPECT_EQ(copy.entry("RACE").fileTime, "20240115093000");
    EXPECT_EQ(copy.entry("DIFN").fileName, "");
    EXPECT_EQ(copy.entry("BLDN").fileName, "");
    // A blank file time keeps the earlier one.
    ASSERT_FALSE(log.writeEntry("RACE", "D.jvd", " ", 0));
    EXPECT_EQ(log.entry("RACE").fileTime, "20240115093000");
    fs::remove_all(dir);
}

} // namespace
} // namespace hoofline::testing
