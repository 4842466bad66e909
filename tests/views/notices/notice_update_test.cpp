// The notices update without the window: the fresh race-list rule, the meeting fetch, one
// "0B14" request per date of today or later, and how the notices are filed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>

#include "acquire/jv_race.h"
#include "acquire/jv_request.h"
#include "notice_fixtures.h"
#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"
#include "support/temp_folder.h"
#include "views/notices/notice_lists.h"
#include "views/notices/notice_update.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::ScriptedJvLink;
using testing::TempFolder;
using Read = ScriptedJvLink::Read;

// Records the keys of the real-time requests.
struct KeyedJvLink : ScriptedJvLink {
    // Each real-time open is logged as "spec key", for example "0B14 20240113".
    std::vector<std::string> keys;
    int JVRTOpen(const std::string& spec, const std::string& key) override
    {
        keys.push_back(spec + " " + key);
        // The call is forwarded so that the scripted open result and call log still apply.
        return ScriptedJvLink::JVRTOpen(spec, key);
    }
};

// An RA record with its CR LF is one line of Jvinfo.txt.
std::string line(const std::string& date, const char* course, const char* race)
{
    return testing::raRecord(date, course, race);
}

// home holds Jvinfo.txt and flash is the notice store root. Each test scripts link and host before
// it runs an update.
struct UpdateFixture : ::testing::Test {
    TempFolder home{"notices"};
    TempFolder flash{"flash"};
    KeyedJvLink link;
    ScriptedHost host;

    std::string flashFile(const std::string& date, const std::string& name) const
    {
        // For example, date 20240113 with a name gives flash/2024/20240113/name.
        return (flash.path() / date.substr(0, 4) / date / name).string();
    }
    // The update runs on the caller's meetings, which it may fill. It is returned so a test can
    // check failed(), filed() and requestedDates().
    NoticeUpdate update(std::vector<MeetingEntry>& meetings, const std::string& day = "20240113")
    {
        NoticeUpdate u(link, host, flash.root(), day);
        u.run(meetings);
        return u;
    }
};

TEST_F(UpdateFixture, ARaceListWrittenYesterdayIsIgnoredAndOneOfTodayIsRead)
{
    const std::string day = todayText();
    // The list holds two races of course 06 on the same day, a line too short to be a record,
    // course 05, and a later date.
    const fs::path list = home.write("Jvinfo.txt", line(day, "06", "01") + line(day, "06", "02") + "short line\r\n" +
                                                       line(day, "05", "01") + line("20991231", "06", "01"));
    // Each date and course pair appears once, in file order, with an empty race field. The short
    // line is dropped and the far-future date is kept.
    EXPECT_EQ(readMeetingList(list, day),
              (std::vector<MeetingEntry>{{day, "06", ""}, {day, "05", ""}, {"20991231", "06", ""}}));

    // The file is set back 24 hours, so it no longer counts as written today and is ignored. A
    // missing file likewise gives nothing.
    fs::last_write_time(list, fs::last_write_time(list) - std::chrono::hours(24));
    EXPECT_TRUE(readMeetingList(list, day).empty());
    EXPECT_TRUE(readMeetingList(home / "missing.txt", day).empty());
}

TEST_F(UpdateFixture, TheStatusWaitPausesBetweenPollsAndEndsBeyondTheCountOrAtAStop)
{
    // The status stalls below the count, then overshoots it; later answers would complete it.
    std::deque<int> statuses{1, 1, 5};
    // The status reads 1 and 1, then 5 on every later poll.
    statuses.insert(statuses.end(), 50, 5);
    // With downloadCount 2, the third poll's 5 ends the wait.
    link.readCount = 1;
    link.downloadCount = 2;
    link.statusResults = statuses;
    link.reads = {ScriptedJvLink::result(0), ScriptedJvLink::result(0)};
    std::vector<MeetingEntry> meetings;
    const NoticeUpdate u = update(meetings);
    // There are three polls and two pauses, because a pause falls only between polls.
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "JVStatus"), 3);
    EXPECT_EQ(host.sleptMs, 2 * kStatusPollMs);
    EXPECT_FALSE(u.failed());

    // A stop while the status stalls ends the wait without reading.
    ScriptedJvLink stalled;
    stalled.readCount = 1;
    stalled.downloadCount = 2;
    stalled.statusResults = std::deque<int>(50, 1);
    ScriptedHost stopping;
    NoticeUpdate stopped(stalled, stopping, flash.root(), "20240113");
    // The host calls onProcessEvents while the update waits, and stop() is issued once two polls
    // have been made.
    stopping.onProcessEvents = [&] {
        if (std::count(stalled.calls.begin(), stalled.calls.end(), "JVStatus") >= 2)
            stopped.stop();
    };
    meetings.clear();
    stopped.run(meetings);
    // No third poll is made and nothing is read once stopped.
    EXPECT_EQ(std::count(stalled.calls.begin(), stalled.calls.end(), "JVStatus"), 2);
    EXPECT_EQ(std::count(stalled.calls.begin(), stalled.calls.end(), "readBytes"), 0);
}

TEST_F(UpdateFixture, AnEmptyMeetingListIsFetchedFirstAndEachDateFromTodayIsAskedOnce)
{
    // statusResults end at 2, which equals downloadCount 2.
    link.readCount = 3;
    link.downloadCount = 2;
    link.statusResults = {0, 1, 2};
    // The scripted reads give two RA records of the 13th, then an end of file, then an SE file
    // that is skipped after its first record, then RA records of the 14th and 12th, then the end.
    // The last two results answer the two notice requests.
    link.reads = {ScriptedJvLink::record(testing::raRecord("20240113", "06", "01")),
                  ScriptedJvLink::record(testing::raRecord("20240113", "06", "02")), ScriptedJvLink::result(-1),
                  ScriptedJvLink::record("SE" + std::string(100, ' ') + "\r\n"),
                  ScriptedJvLink::record("SE second record of a skipped file\r\n"), ScriptedJvLink::result(-1),
                  ScriptedJvLink::record(testing::raRecord("20240114", "06", "01")),
                  ScriptedJvLink::record(testing::raRecord("20240112", "05", "01")), ScriptedJvLink::result(0),
                  // the notices of 13 and 14 January: none
                  ScriptedJvLink::result(0), ScriptedJvLink::result(0)};
    std::vector<MeetingEntry> meetings;
    const NoticeUpdate u = update(meetings);
    // Fetched meetings keep their race numbers and their read order, the 12th included.
    EXPECT_EQ(
        meetings,
        (std::vector<MeetingEntry>{
            {"20240113", "06", "01"}, {"20240113", "06", "02"}, {"20240114", "06", "01"}, {"20240112", "05", "01"}}));
    // A date before today is never asked for.
    EXPECT_EQ(link.keys, (std::vector<std::string>{"0B14 20240113", "0B14 20240114"}));
    EXPECT_EQ(u.requestedDates(), (std::vector<std::string>{"20240113", "20240114"}));
    EXPECT_FALSE(u.failed());
    // Searches every panel's status history, not only the final texts.
    const auto has = [&](const std::string& text) {
        for (const auto& [panel, t] : host.statusLog)
            if (t == text)
                return true;
        return false;
    };
    EXPECT_TRUE(has("JvOpen正常終了:0"));
    EXPECT_TRUE(has("ダウンロード中．．．(2/2)"));
    // The read progress is counted against readCount 3.
    EXPECT_TRUE(has("データ読込み中．．．(2/3)"));
    EXPECT_TRUE(has("データ読込み終了．．．(2/3)"));
    // After a successful run, panel 1 is left blank.
    EXPECT_EQ(host.status[1], "");
    // The second SE record was skipped with the rest of its file.
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "skipFile"), 1);
}

TEST_F(UpdateFixture, AFailedMeetingFetchIsReportedAndAsksNothing)
{
    // A failing open ends the update before any notice request.
    link.openResult = -504;
    std::vector<MeetingEntry> meetings;
    const NoticeUpdate u = update(meetings);
    EXPECT_TRUE(u.failed());
    EXPECT_TRUE(meetings.empty());
    EXPECT_TRUE(link.keys.empty());
    EXPECT_EQ(host.status[1], "JvOpenエラー:-504");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    // JVClose is still the last call after the failed open.
    EXPECT_EQ(link.calls.back(), "JVClose");
}

TEST_F(UpdateFixture, NoticesAreFiledAndAStoredOneOfAnEarlierDateStillLists)
{
    // A notice of yesterday stays in the store and lists, though it is never asked for again.
    flash.write("2024/20240112/TC202401120601.txt", testing::tcNotice("20240112", "01", "1010", "1000"));
    // The RA record among the reads is not a notice, so it is neither filed nor counted.
    link.reads = {ScriptedJvLink::record(testing::weNotice("20240113", "01130830", "1", "112", "000")),
                  ScriptedJvLink::record(testing::jcNotice("20240113", "20240113", "11", "07", "騎手Ａ")),
                  ScriptedJvLink::record(testing::avNotice("20240113", "05", "12")),
                  ScriptedJvLink::record(testing::tcNotice("20240113", "09", "1505", "1450")),
                  ScriptedJvLink::record(testing::ccNotice("20240113", "10")),
                  ScriptedJvLink::record(testing::raRecord("20240113", "06", "01")), // not a notice
                  ScriptedJvLink::result(0)};
    // The list is already filled, so no meeting fetch runs, and the 12th, which lies before the
    // day, is skipped.
    std::vector<MeetingEntry> meetings{{"20240112", "06", ""}, {"20240113", "06", ""}};
    const NoticeUpdate u = update(meetings);
    EXPECT_EQ(link.keys, std::vector<std::string>{"0B14 20240113"});
    EXPECT_EQ(u.filed(), 5);
    // File names join the type, date and course, then the race for TC and CC, then the horse for
    // JC and AV.
    for (const char* name : {"WE2024011306.txt", "JC20240113061107.txt", "AV20240113060512.txt", "TC202401130609.txt",
                             "CC202401130610.txt"})
        EXPECT_TRUE(fs::exists(flashFile("20240113", name))) << name;
    EXPECT_FALSE(fs::exists(flashFile("20240113", "RA202401130601.txt")));

    const NoticeTabRows today = listNotices(flash.root(), "20240113");
    for (int t = 0; t < kNoticeTabCount; ++t)
        EXPECT_EQ(today[t].size(), 1u) << t;
    const NoticeTabRows before = listNotices(flash.root(), "20240112");
    // Yesterday's stored TC still lists, with its post time "1010" shown as 10:10.
    ASSERT_EQ(before[3].size(), 1u);
    EXPECT_EQ(before[3][0][6], "10:10");
}

TEST_F(UpdateFixture, AWithdrawnJockeyChangeDeletesTheNoticeAndAnOlderOneDoesNotReplaceIt)
{
    const std::string path = flashFile("20240113", "JC20240113061107.txt");
    const std::string stored = testing::jcNotice("20240113", "20240113", "11", "07", "新しい騎手");
    flash.write("2024/20240113/JC20240113061107.txt", stored);
    std::vector<MeetingEntry> meetings{{"20240113", "06", ""}};

    // Older (made the day before): the stored notice stays as it is.
    link.reads = {ScriptedJvLink::record(testing::jcNotice("20240113", "20240112", "11", "07", "古い騎手")),
                  ScriptedJvLink::result(0)};
    update(meetings);
    EXPECT_EQ(testing::readBytes(path), stored);

    // Data kind "0": the notice of that horse goes, another horse's stays.
    flash.write("2024/20240113/JC20240113061108.txt",
                testing::jcNotice("20240113", "20240113", "11", "08", "別の騎手"));
    // A data kind "0" record for horse 07 removes only that horse's file.
    link.reads = {ScriptedJvLink::record(testing::jcNotice("20240113", "20240113", "11", "07", "", "0")),
                  ScriptedJvLink::result(0)};
    update(meetings);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(flashFile("20240113", "JC20240113061108.txt")));
}

TEST_F(UpdateFixture, TheWeatherFileIsRebuiltPerRequestAndAtEachNewFile)
{
    const std::string path = flashFile("20240113", "WE2024011306.txt");
    // This older weather file is the one the first request replaces.
    flash.write("2024/20240113/WE2024011306.txt", testing::weNotice("20240113", "01130700", "1", "111", "000"));
    const std::string first = testing::weNotice("20240113", "01130830", "1", "112", "000");
    const std::string second = testing::weNotice("20240113", "01131030", "2", "300", "100");
    const std::string withdrawn = testing::weNotice("20240113", "01131100", "2", "200", "300", "0");
    std::vector<MeetingEntry> meetings{{"20240113", "06", ""}};

    // The withdrawn kind "0" record falls between the two records that are written.
    link.reads = {ScriptedJvLink::record(first), ScriptedJvLink::record(withdrawn), ScriptedJvLink::record(second),
                  ScriptedJvLink::result(0)};
    update(meetings);
    EXPECT_EQ(testing::readBytes(path), first + second); // the old file replaced; kind "0" not written

    // The -1 ends the first file, so the second record starts the course's weather file again.
    link.reads = {ScriptedJvLink::record(first), ScriptedJvLink::result(-1), ScriptedJvLink::record(second),
                  ScriptedJvLink::result(0)};
    update(meetings);
    EXPECT_EQ(testing::readBytes(path), second); // the next file began the course's file anew
}

TEST_F(UpdateFixture, ADamagedFileIsDeletedAndEndsTheRequest)
{
    link.reads = {ScriptedJvLink::record(testing::tcNotice("20240113", "09", "1505", "1450")),
                  Read{-402, {}, "0B14BAD.jvd"}, ScriptedJvLink::record(testing::ccNotice("20240113", "10")),
                  ScriptedJvLink::result(0)};
    std::vector<MeetingEntry> meetings{{"20240113", "06", ""}};
    NoticeUpdate u(link, host, flash.root(), "20240113");
    u.run(meetings);
    EXPECT_TRUE(u.failed());
    EXPECT_EQ(link.deletedFiles, std::vector<std::string>{"0B14BAD.jvd"});
    EXPECT_TRUE(fs::exists(flashFile("20240113", "TC202401130609.txt")));
    EXPECT_FALSE(fs::exists(flashFile("20240113", "CC202401130610.txt")));
    bool shown = false;
    for (const auto& [panel, text] : host.statusLog)
        shown = shown || text == "異常ファイルを削除しました。";
    EXPECT_TRUE(shown);
}

TEST_F(UpdateFixture, AnUnwritableNoticeIsReportedAndReadingGoesOn)
{
    // A folder where the jockey change's file would go: that notice cannot be written.
    fs::create_directories(flashFile("20240113", "JC20240113061107.txt"));
    link.reads = {ScriptedJvLink::record(testing::jcNotice("20240113", "20240113", "11", "07", "騎手Ａ")),
                  ScriptedJvLink::record(testing::tcNotice("20240113", "09", "1505", "1450")),
                  ScriptedJvLink::result(0)};
    std::vector<MeetingEntry> meetings{{"20240113", "06", ""}};
    const NoticeUpdate u = update(meetings);
    EXPECT_TRUE(u.failed());
    ASSERT_EQ(host.messages.size(), 1u);
    // The single error message names the file and carries an "Err " text.
    EXPECT_NE(host.messages[0].text.find("JC20240113061107.txt"), std::string::npos);
    EXPECT_NE(host.messages[0].text.find("Err "), std::string::npos);
    // The TC notice read after the failure is still filed.
    EXPECT_TRUE(fs::exists(flashFile("20240113", "TC202401130609.txt")));
}

} // namespace
} // namespace hoofline
