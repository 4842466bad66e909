// The real-time engines: this week's race list, weekly data specs and real-time data specs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "acquire/jv_odds.h"
#include "acquire/jv_race.h"
#include "acquire/jv_toku.h"
#include "engine_fixture.h"

namespace hoofline::testing {
namespace {

// An odds record (O1..O6): kind, creation date, race key, announcement time (28-35) and the
// sale flag (40).
std::string oddsRecord(std::string_view id, int length, std::string_view time = "01131030", std::string_view kind = "1",
                       std::string_view sale = "7")
{
    // Every odds record carries the same creation date and race key (13 January 2024, course 06,
    // race 11). Only the id, the length, the time, the kind and the sale flag vary, so all the
    // series files land beside one another under the one race that odz() names.
    return jvgen::RecordBuilder(id, length)
        .put(3, 1, kind)
        .put(4, 8, "20240113")
        .put(12, 8, "20240113")
        .put(20, 2, "06")
        .put(26, 2, "11")
        .put(28, 8, time)
        .put(40, 1, sale)
        .bytes();
}

// January 1 to 3 ask from 1 January of the year before, and from the 4th on from 1 January of the
// same year. For example, 20260103 gives 20250101000000 and 20260104 gives 20260101000000. The
// date is streamed into each failure so it names the failing day.
TEST(MeetingList, AsksFromThePreviousYearInTheFirstThreeDaysOfJanuary)
{
    const std::pair<const char*, const char*> cases[] = {{"20260101", "20250101000000"},
                                                         {"20260102", "20250101000000"},
                                                         {"20260103", "20250101000000"},
                                                         {"20260104", "20260101000000"},
                                                         {"20261231", "20260101000000"}};
    for (const auto& [today, from] : cases)
        EXPECT_EQ(meetingListFromTime(today), from) << today;
}

class JvRaceTest : public EngineTest {
protected:
    // The race list path that JvRACE writes; tests seed it with "old" to see whether it gets
    // replaced.
    fs::path list() const { return base / "Jvinfo.txt"; }
};

// A.jvd's two RA records reach the list byte for byte, with nothing added between them. The -1
// that starts B.jvd leads to one skipFile, so neither SE record is read into the list. races()
// counts the two RA records.
TEST_F(JvRaceTest, WritesTheRaceRecordsAndSkipsTheRest)
{
    link.readCount = 2;
    const std::string ra1 = raRecord("20240110", "20240113", "06", "01");
    const std::string ra2 = raRecord("20240110", "20240113", "06", "02");
    link.reads = {ScriptedJvLink::record(ra1, "A.jvd"), ScriptedJvLink::record(ra2, "A.jvd"),
                  ScriptedJvLink::result(-1, "B.jvd"), ScriptedJvLink::record(seRecord("20240110"), "B.jvd"),
                  ScriptedJvLink::record(seRecord("20240110", "02"), "B.jvd")};
    JvRACE engine(link, host, list(), "20240102");
    engine.JvOpen();
    EXPECT_EQ(contents(list()), ra1 + ra2);
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "skipFile"), 1);
    EXPECT_EQ(host.status[2], "JvRead EndOfFile :0");
    EXPECT_EQ(engine.races(), 2);
    EXPECT_FALSE(engine.request().failed());
}

// A -402 while reading A.jvd deletes that file through the link and fails the request. The RA
// record read before the damage is still written to the list.
TEST_F(JvRaceTest, ADamagedFileKeepsTheRacesReadSoFar)
{
    link.readCount = 2;
    const std::string ra = raRecord("20240110");
    link.reads = {ScriptedJvLink::record(ra, "A.jvd"), ScriptedJvLink::result(-402, "A.jvd")};
    JvRACE engine(link, host, list(), "20240105");
    engine.JvOpen();
    EXPECT_EQ(contents(list()), ra);
    EXPECT_EQ(link.deletedFiles, std::vector<std::string>{"A.jvd"});
    EXPECT_TRUE(engine.request().failed());
}

TEST_F(JvRaceTest, AStopOrAListThatCannotBeWrittenLeavesThePreviousListWhole)
{
    const std::string ra1 = raRecord("20240110", "20240113", "06", "01");
    const std::string ra2 = raRecord("20240110", "20240113", "06", "02");
    std::ofstream(list(), std::ios::binary) << "old";

    // The user stops after the first race.
    link.readCount = 1;
    link.reads = {ScriptedJvLink::record(ra1, "A.jvd"), ScriptedJvLink::record(ra2, "A.jvd")};
    JvRACE stopped(link, host, list(), "20240105");
    // The hook calls StopMode once the first JvRead has been logged, so only one record is read.
    // The list then keeps "old", because it is replaced only when a request ends normally.
    host.onProcessEvents = [&] {
        if (std::count(link.calls.begin(), link.calls.end(), "JvRead") == 1)
            stopped.StopMode();
    };
    stopped.JvOpen();
    host.onProcessEvents = nullptr;
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "JvRead"), 1);
    EXPECT_EQ(contents(list()), "old");

    // A folder where the new list would go up in its place: reported, nothing stray left.
    const fs::path blocked = base / "blocked" / "Jvinfo.txt";
    // A folder standing at the list's own path makes writing the new list fail.
    fs::create_directories(blocked);
    // Assigning a fresh link empties the reads and the call log, so the counts from the stopped
    // run do not carry into the failing one.
    link = TimedJvLink{};
    link.readCount = 1;
    link.reads = {ScriptedJvLink::record(ra1, "A.jvd"), ScriptedJvLink::result(0, "A.jvd")};
    JvRACE failing(link, host, blocked, "20240105");
    failing.JvOpen();
    EXPECT_TRUE(failing.request().failed());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "Err 75 パス名またはファイル名が無効です。");
    // The blocked folder stays empty, and its parent holds nothing but that folder, so no partly
    // written list is left beside it.
    EXPECT_TRUE(fs::is_empty(blocked));
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "blocked"), fs::directory_iterator()), 1);
}

TEST_F(JvRaceTest, NothingToReadIsReportedAndTheListStays)
{
    std::ofstream(list(), std::ios::binary) << "old";
    // An open that answers -1 shows the open error with its code on panel 1, and the -1 text on
    // panel 2 and in one message box.
    link.openResult = -1;
    JvRACE engine(link, host, list(), "20240105");
    engine.JvOpen();
    EXPECT_EQ(contents(list()), "old");
    EXPECT_EQ(host.status[1], "JvOpenエラー:-1");
    EXPECT_EQ(host.status[2], "-1 ファイル切り替わり");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "-1 ファイル切り替わり");
}

class JvTokuTest : public EngineTest {
protected:
    fs::path list() const { return base / "Jvinfo.txt"; }
    // A fresh JvTOKU is built for each run, opened from 1 January 2024 with option 2, so no state
    // carries from one loop round to the next.
    void run(const std::string& spec)
    {
        JvTOKU engine(link, settings, list());
        engine.JvOpen("20240101000000", spec, 2, host);
        failed = engine.request().failed();
    }
    bool failed = false;
};

TEST_F(JvTokuTest, FilesEveryRecordWithoutSkippingAndRewritesTheRaceListForRace)
{
    // All race kinds are off, yet the RA and SE records below are still filed.
    settings.raceKinds.fill(false); // the weekly fetch does not look at the kind flags
    std::ofstream(list(), std::ios::binary) << "old";
    const std::string ra = raRecord("20240110");
    link.readCount = 2;
    link.reads = {ScriptedJvLink::record(ra, "A.jvd"), ScriptedJvLink::result(-1, "B.jvd"),
                  ScriptedJvLink::record(seRecord("20240110"), "B.jvd"),
                  ScriptedJvLink::record(raRecord("20240110", "20240113", "06", "12", "1"), "B.jvd")};
    run("RACE");
    EXPECT_TRUE(fs::exists(raFile()));
    // The SE record is filed twice: once under the race's date folder and once under the horse
    // master folder named by its pedigree number.
    EXPECT_TRUE(fs::exists(base / "RACE/2024/20240113/SE20240113061101.txt"));
    EXPECT_TRUE(fs::exists(base / "MASTER/UM/2019/2019100001/SE201910000120240113061101.txt"));
    EXPECT_FALSE(fs::exists(raFile("12"))) << "a race of data kind 1 is not filed";
    // The new list is every RA record of the request, the unfiled kind-1 race included, followed
    // by a single CR LF at the very end.
    EXPECT_EQ(contents(list()), ra + raRecord("20240110", "20240113", "06", "12", "1") + "\r\n");
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "skipFile"), 0);
    EXPECT_FALSE(fs::exists(logFile));
    EXPECT_FALSE(failed);
}

TEST_F(JvTokuTest, OtherSpecsLeaveTheRaceListAlone)
{
    std::ofstream(list(), std::ios::binary) << "old";
    link.readCount = 1;
    link.reads = {ScriptedJvLink::record(raRecord("20240110"), "A.jvd")};
    // The TOKU spec still files the RA record into the store, but only the RACE spec rewrites the
    // list.
    run("TOKU");
    EXPECT_TRUE(fs::exists(raFile()));
    EXPECT_EQ(contents(list()), "old");
}

TEST_F(JvTokuTest, EveryOpenFailureIsShownWithItsText)
{
    for (int code : {-1, -504}) {
        // Only the messages are cleared each round, so after the loop messages[0] is the one from
        // -504. Unlike JvOdds below, JvTOKU treats -1 as a failure and shows it.
        host.messages.clear();
        link.openResult = code;
        run("TCVN");
        EXPECT_EQ(host.status[1], "JvOpenエラー:" + std::to_string(code));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
        EXPECT_TRUE(failed);
    }
    EXPECT_EQ(host.messages[0].text, "-504 サーバーがメンテナンス中です。");
}

TEST(RealTimeSpecs, AreWantedByTheirFlashKinds)
{
    // Spec wanting by flag: 0B41 and 0B42 are wanted with every flag off, and 0B12 is not. 0B30 is
    // wanted only once flags 4, 5 and 6 are all on. With 4 and 5 on, 0B31 and 0B35 are wanted but
    // 0B36 is not. Flag 11 alone wants 0B14, and 0B51 is never wanted.
    std::array<bool, 14> flags{};
    EXPECT_TRUE(realTimeSpecWanted("0B41", flags));
    EXPECT_TRUE(realTimeSpecWanted("0B42", flags));
    EXPECT_FALSE(realTimeSpecWanted("0B12", flags));
    flags[4] = flags[5] = true;
    EXPECT_FALSE(realTimeSpecWanted("0B30", flags)) << "0B30 needs 4, 5 and 6";
    EXPECT_TRUE(realTimeSpecWanted("0B31", flags));
    EXPECT_TRUE(realTimeSpecWanted("0B35", flags));
    EXPECT_FALSE(realTimeSpecWanted("0B36", flags));
    flags[6] = true;
    EXPECT_TRUE(realTimeSpecWanted("0B30", flags));
    flags.fill(false);
    flags[11] = true;
    EXPECT_TRUE(realTimeSpecWanted("0B14", flags));
    flags.fill(true);
    EXPECT_FALSE(realTimeSpecWanted("0B51", flags));
    // flashKindOf maps a record id to its flag index, and answers -1 for an id that has no flash
    // kind.
    EXPECT_EQ(flashKindOf("TM"), 13);
    EXPECT_EQ(flashKindOf("QO"), 6);
    EXPECT_EQ(flashKindOf("UM"), -1);
}

class JvOddsTest : public EngineTest {
protected:
    void run(const std::string& spec, const std::string& key, int allData)
    {
        // The clock lambda reads the test's `now`, so time moves only when processEvents does.
        JvOdds engine(link, host, settings, [this] { return now; });
        // Each processEvents call advances the clock by stepMs and, once the call count reaches a
        // positive stopAtCall, stops the engine. The hook is cleared after the run because it
        // holds a reference to the local engine.
        host.onProcessEvents = [&] {
            now += stepMs;
            if (stopAtCall > 0 && host.processEventsCalls >= stopAtCall)
                engine.StopMode();
        };
        engine.JvOpen(spec, key, allData);
        host.onProcessEvents = nullptr;
        failed = engine.request().failed();
    }
    // The real-time engine reads through readBytes, so only those calls are counted here.
    long reads() const { return std::count(link.calls.begin(), link.calls.end(), "readBytes"); }
    // One series file per record id, under the odds root's year and date folders, named by id,
    // race date, course and race number.
    fs::path odz(const std::string& id) const { return base / ("ODDS/2024/20240113/" + id + "20240113" + "0611.odz"); }

    std::int64_t now = 0;
    std::int64_t stepMs = 0;
    int stopAtCall = 0;
    bool failed = false;
};

TEST_F(JvOddsTest, ASpecNotWantedSkipsEveryFileButFilesAWantedFirstRecord)
{
    settings.flashKinds.fill(false);
    // Only flags 4 and 5 are on, so 0B30 (which also needs flag 6) is not a wanted spec.
    settings.flashKinds[4] = settings.flashKinds[5] = true;
    link.reads = {ScriptedJvLink::record(oddsRecord("O1", 962), "A.jvd"),
                  ScriptedJvLink::record(oddsRecord("O2", 2042), "A.jvd"), ScriptedJvLink::result(-1, "B.jvd"),
                  ScriptedJvLink::record(oddsRecord("O6", 300), "B.jvd"),
                  ScriptedJvLink::record(oddsRecord("O5", 12293), "B.jvd")};
    run("0B30", "202401130611", 0);
    EXPECT_TRUE(fs::exists(odz("ZO")));
    EXPECT_FALSE(fs::exists(odz("UO"))) << "skipped with the rest of its file";
    EXPECT_FALSE(fs::exists(odz("QO"))) << "flag 6 is off";
    EXPECT_FALSE(fs::exists(odz("YO")));
    // The number of skipFile calls equals the number of reads: after every record read, the rest
    // of its file is skipped. Only A.jvd's first record, whose flag is on, is filed.
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "skipFile"), reads());
    EXPECT_EQ(link.calls.front(), "JVRTOpen");
    EXPECT_EQ(link.calls.back(), "JVClose");
}

TEST_F(JvOddsTest, TheAllDataFlagFilesRecordsWhoseKindIsOffButKeepsTheSkipRule)
{
    settings.flashKinds.fill(false);
    link.reads = {ScriptedJvLink::record(oddsRecord("O6", 300), "A.jvd"),
                  ScriptedJvLink::record(oddsRecord("O6", 300, "01131040"), "A.jvd")};
    // allData 1 files the O6 record although flag 6 is off. The skip still drops the rest of
    // A.jvd, so the QO series holds only the first record.
    run("0B36", "202401130611", 1);
    ASSERT_TRUE(fs::exists(odz("QO")));
    EXPECT_EQ(contents(odz("QO")), oddsRecord("O6", 300)) << "the second record was skipped";
}

TEST_F(JvOddsTest, ARequestEndsQuietlyAfterFiveMinutes)
{
    // Each processEvents call moves the clock two minutes, so the request's time limit ends it
    // after two of the ten records. It ends with no message and no failure, and the ZO series
    // holds two lines.
    stepMs = 2 * 60 * 1000;
    for (int i = 0; i < 10; ++i)
        link.reads.push_back(ScriptedJvLink::record(oddsRecord("O1", 962, "0113" + std::to_string(1000 + i)), "A.jvd"));
    run("0B31", "202401130611", 0);
    EXPECT_EQ(reads(), 2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(failed);
    const std::string series = contents(odz("ZO"));
    EXPECT_EQ(std::count(series.begin(), series.end(), '\n'), 2);
}

TEST_F(JvOddsTest, StopEndsTheLoopBeforeTheNextRead)
{
    for (int i = 0; i < 5; ++i)
        link.reads.push_back(ScriptedJvLink::record(oddsRecord("O1", 962), "A.jvd"));
    // StopMode comes at the third processEvents call, and the loop checks it before reading again,
    // so only two records are read.
    stopAtCall = 3;
    run("0B31", "202401130611", 0);
    EXPECT_EQ(reads(), 2);
}

TEST_F(JvOddsTest, ADamagedFileIsDeleted)
{
    link.reads = {ScriptedJvLink::result(-403, "A.jvd")};
    run("0B12", "20240113", 0);
    EXPECT_EQ(link.deletedFiles, std::vector<std::string>{"A.jvd"});
    // The status log is searched because the end of the request clears panel 2 after the deletion
    // notice is shown.
    EXPECT_EQ(host.status[2], ""); // the request's end empties panel 2
    bool shown = false;
    for (const auto& [panel, text] : host.statusLog)
        shown = shown || (panel == 2 && text == "異常ファイルを削除しました。");
    EXPECT_TRUE(shown);
}

TEST_F(JvOddsTest, AnOpenErrorIsShownButNothingToReadIsSilent)
{
    // A -1 from JVRTOpen leaves panel 1 empty and the request not failed.
    link.openResult = -1;
    run("0B12", "20240113", 0);
    EXPECT_EQ(host.status[1], "");
    EXPECT_FALSE(failed);
    // -114 shows its text on panel 1 and fails the request, yet neither run opens a message box.
    link.openResult = -114;
    run("0B12", "2024", 0);
    EXPECT_EQ(host.status[1], "-114 keyパラメータが不正");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
} // namespace hoofline::testing
