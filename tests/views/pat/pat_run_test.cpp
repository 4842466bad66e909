// The output run around the writers: moments, clearing old files, the folder question, the
// meeting files of unchecked rows, a file that cannot be written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "pat_fixture.h"
#include "support/failing_readdir.h"
#include "support/scripted_host.h"
#include "views/pat/pat_race_list.h"
#include "views/pat/pat_run.h"
#include "views/pat/pat_writer.h"

namespace hoofline::testing::pat {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

// Checks the PAT output run and the steps around its writers: the moment text built from the
// chosen mode, the picker item lists, meeting file names, removal of old output files, folders
// whose reading fails, and runPatOutput from start to end. The PatRunTest fixture writes one
// meeting day into a temporary store in SetUp and reads its two race rows. Each fixture test
// drives runPatOutput through run() with a ScriptedHost that answers questions and records
// messages and status panels. The fixture's rows member is handed to the run, so tests read the
// checked flags afterwards: a run unchecks the rows it has written.
TEST(PatMoment, FromTheChosenMode)
{
    // Each case holds a moment setting, a yyyymmdd date, an HH:MM post time and the expected
    // yyyymmddHHMM text; an empty expectation means no fixed moment.
    struct Case {
        PatMoment moment;
        const char* date;
        const char* post;
        const char* expected;
    };
    // BeforePost subtracts the minutes from the post time and borrows into the previous day: 00:30
    // on 20240301 minus 45 gives 23:45 on 20240229, a leap day. SetTime ignores the post time and
    // the before-minutes. Latest ignores every field and gives empty text.
    const Case cases[] = {
        {{PatMomentMode::BeforePost, 0, 0, 20}, "20240302", "15:25", "202403021505"},
        {{PatMomentMode::BeforePost, 0, 0, 0}, "20240302", "15:25", "202403021525"},
        {{PatMomentMode::BeforePost, 0, 0, 90}, "20240302", "10:10", "202403020840"},
        {{PatMomentMode::BeforePost, 0, 0, 45}, "20240301", "00:30", "202402292345"}, // over midnight
        {{PatMomentMode::BeforePost, 0, 0, 20}, "20240302", "", ""},                  // no post time: latest
        {{PatMomentMode::SetTime, 9, 5, 0}, "20240302", "15:25", "202403020905"},
        {{PatMomentMode::SetTime, 23, 59, 0}, "20240302", "", "202403022359"},
        {{PatMomentMode::Latest, 9, 5, 20}, "20240302", "15:25", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(patMomentOf(c.moment, c.date, c.post), c.expected) << c.date << " " << c.post;
}

TEST(PatMoment, ListItems)
{
    // Hours and minutes come as two-digit text; the before-post list has nineteen choices.
    const auto hours = patHourItems(), minutes = patMinuteItems(), before = patBeforeItems();
    ASSERT_EQ(hours.size(), 24u);
    ASSERT_EQ(minutes.size(), 60u);
    ASSERT_EQ(before.size(), 19u);
    // Concatenating four items checks the zero padding at both ends in one comparison: "00" + "23"
    // + "07" + "59".
    EXPECT_EQ(hours.front() + hours.back() + minutes[7] + minutes.back(), "0023"
                                                                          "07"
                                                                          "59");
    EXPECT_EQ(before.front(), "00 分前");
    // The before-post items step by five minutes, so index 4 is 20 and the nineteenth item is 90.
    EXPECT_EQ(before[4], "20 分前");
    EXPECT_EQ(before.back(), "90 分前");
}

TEST(PatMeetingFileName, LettersAThroughK)
{
    // Meeting numbers 1 to 11 map to the letters A to K; 12 falls outside and leaves the letter
    // empty.
    EXPECT_EQ(meetingFileName(1), "UY-A.JRA");
    EXPECT_EQ(meetingFileName(2), "UY-B.JRA");
    EXPECT_EQ(meetingFileName(11), "UY-K.JRA");
    EXPECT_EQ(meetingFileName(12), "UY-.JRA");
}

// Collects the plain names of one folder level, so tests compare folder contents as a set whatever
// the listing order.
std::set<std::string> filesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

TEST(PatOldFiles, DeletedWithoutRegardToCaseMeetingFilesOnlyFromEarlierDays)
{
    TempFolder out("pat-old");
    const std::set<std::string> meeting{"UY-A.JRA", "uy-b.jra"};
    // These survive every call: UT-63B.JRA, a .txt extension, and XDE-1.JRA, whose name only
    // contains DE after another letter.
    const std::set<std::string> kept{"UT-63B.JRA", "notes.txt", "DE-63B.txt", "XDE-1.JRA"};
    for (const char* name :
         {"UY-A.JRA", "uy-b.jra", "DE-63B.JRA", "de-931.Jra", "ZO-63B.JRA", "UO-63B.JRA", "SO-63B.JRA", "YO-63B.JRA",
          "QO-63B.JRA", "KS-6423B.JRA", "UT-63B.JRA", "notes.txt", "DE-63B.txt", "XDE-1.JRA"})
        out.write(name, "x\r\n");
    std::set<std::string> survivors = meeting;
    survivors.insert(kept.begin(), kept.end());

    // Meeting files written today stay.
    const auto now = system_clock::now();
    // The first call removes the other output files whatever their age and matches names without
    // regard to case, so de-931.Jra goes as well.
    deleteOldPatFiles(out.str(), now);
    EXPECT_EQ(filesIn(out.path()), survivors);

    // The first meeting file by name dates from yesterday: all of them go.
    fs::last_write_time(out / "UY-A.JRA", fs::file_time_type::clock::now() - std::chrono::hours(48));
    deleteOldPatFiles(out.str(), now);
    EXPECT_EQ(filesIn(out.path()), kept);
}

TEST(PatOldFiles, AFolderWhoseReadingFailsEndsTheCleanUpWithoutAnException)
{
    TempFolder out("pat-unreadable");
    for (const char* name : {"DE-63B.JRA", "ZO-63B.JRA", "UO-63B.JRA"})
        out.write(name, "x\r\n");
    {
        // The guard lets one entry of the folder be read and then fails; its scope ends before the
        // survivors are counted, so filesIn can list the folder normally.
        const testing::FailFolderReads failing(out.path(), 1);
        // The read error must be absorbed inside deleteOldPatFiles, which ends the clean-up there
        // instead of throwing.
        ASSERT_NO_THROW(deleteOldPatFiles(out.str(), system_clock::now()));
    }
    EXPECT_EQ(filesIn(out.path()).size(), 2u) << "the one file read before the failure goes";
}

TEST(PatLists, AYearFolderWhoseReadingFailsListsTheDaysReadBefore)
{
    TempFolder store("pat-unreadable-year");
    writeMeetingDay(store);
    store.write("RACE/2024/20240224/RA202402240501.txt", raceRecordB());
    std::vector<std::string> days;
    // Two date folders exist in the year, kDay and 20240224; with the year folder failing after
    // one entry, only one day is expected and no exception escapes.
    const testing::FailFolderReads failing(store.path() / "RACE/2024", 1);
    ASSERT_NO_THROW(days = patMeetingDays(store.root() + "RACE/", "2024"));
    EXPECT_EQ(days.size(), 1u);
}

class PatRunTest : public ::testing::Test {
protected:
    // ASSERT here stops the test unless the meeting day gives exactly two rows, because every test
    // indexes rows[0] and rows[1]; the rows come back checked, as the refused-folder test relies
    // on.
    void SetUp() override
    {
        writeMeetingDay(store);
        rows = patRaceRows(roots().race(), kDate);
        ASSERT_EQ(rows.size(), 2u);
    }
    StoreRoots roots() const
    {
        // Only the Race and Flash roots are set, both under the temporary store, each with its
        // trailing slash.
        StoreRoots r;
        r[StoreRoot::Race] = store.root() + "RACE/";
        r[StoreRoot::Flash] = store.root() + "ODDS/";
        return r;
    }
    // Always a PAT60 run at the current time. meetingFiles and deleteOld switch the optional steps
    // on, and the member rows is handed over so that the run's changes to the checked flags show
    // in the test.
    PatRunResult run(const std::string& folder, bool meetingFiles = false, bool deleteOld = false)
    {
        PatRunOptions options;
        options.type = PatType::PAT60;
        options.meetingFiles = meetingFiles;
        options.deleteOld = deleteOld;
        options.folder = folder;
        return runPatOutput(rows, options, roots(), host, system_clock::now());
    }

    TempFolder store{"pat-run"};
    std::vector<PatRaceRow> rows;
    ScriptedHost host;
};

TEST_F(PatRunTest, MissingFolderRefusedStopsBeforeAnything)
{
    const std::string folder = store.root() + "PAT/out/";
    // One answer is enough, since the run asks once before it gives up.
    host.answers = {MessageAnswer::No};
    const PatRunResult result = run(folder, true);
    EXPECT_FALSE(result.ran);
    EXPECT_TRUE(result.written.empty());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, folder + "フォルダを作成しますか");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(host.messages[1].text, "PATフォルダが見つかりません");
    EXPECT_FALSE(fs::exists(folder));
    // Both rows stay checked, so a later run would still write them.
    EXPECT_TRUE(rows[0].checked && rows[1].checked);
}

TEST_F(PatRunTest, MissingFolderAcceptedIsMadeAndWritten)
{
    const std::string folder = store.root() + "PAT/out/";
    host.answers = {MessageAnswer::Yes};
    const PatRunResult result = run(folder);
    EXPECT_TRUE(result.ran);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(result.written.size(), 9u); // race 11: 8 files in PAT60; race 1: its race file
    EXPECT_TRUE(fs::exists(folder + "QO-63B.JRA"));
    EXPECT_EQ(host.status[1], ""); // panel 1 showed the race keys and is cleared at the end
    // kKey reaches panel 1 exactly once in the status log.
    EXPECT_EQ(std::count(host.statusLog.begin(), host.statusLog.end(), std::make_pair(1, kKey)), 1);
}

TEST_F(PatRunTest, UncheckedRowsStillCountTheirCourseGroups)
{
    // With rows[0] unchecked its race files are skipped, but its course group is still counted for
    // the meeting files.
    rows[0].checked = false;
    const PatRunResult result = run(store.root(), true);
    // Meeting files come first, then the race file of the checked row; UY-B exists only because
    // the unchecked row's course group still counts.
    EXPECT_EQ(result.written, (std::vector<std::string>{"UY-A.JRA", "UY-B.JRA", "DE-931.JRA"}));
    // rows[1] was written and so unchecked by the run; rows[0] was false already.
    EXPECT_FALSE(rows[0].checked);
    EXPECT_FALSE(rows[1].checked);
    // A second run writes only what was checked since: the meeting files.
    EXPECT_EQ(run(store.root(), true).written, (std::vector<std::string>{"UY-A.JRA", "UY-B.JRA"}));
}

TEST_F(PatRunTest, FileThatCannotBeWrittenEndsTheRunAndSaysWhich)
{
    TempFolder out("pat-blocked");
    fs::create_directory(out / "UO-63B.JRA"); // a folder where the quinella file goes
    const PatRunResult result = run(out.root());
    EXPECT_TRUE(result.ran);
    // The two files written before the blocked quinella file are listed; the failure stops the run
    // at the third.
    EXPECT_EQ(result.written, (std::vector<std::string>{"DE-63B.JRA", "ZO-63B.JRA"}));
    // The error text names the file that could not be written and is also the text of the single
    // error message.
    EXPECT_NE(result.error.find("UO-63B.JRA"), std::string::npos) << result.error;
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(host.messages[0].text, result.error);
    // Nothing after it: the race stays checked, the next one is not written.
    EXPECT_FALSE(fs::exists(out / "SO-63B.JRA"));
    EXPECT_TRUE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    EXPECT_FALSE(fs::exists(out / "DE-931.JRA"));
}

TEST_F(PatRunTest, DeleteOldBeforeWriting)
{
    TempFolder out("pat-clear");
    out.write("ks-1111.jra", "old\r\n");
    out.write("UT-111.JRA", "old\r\n");
    // Both rows unchecked, so nothing is written and deleteOld alone acts: lower-case ks-1111.jra
    // goes and UT-111.JRA stays.
    rows[0].checked = false;
    rows[1].checked = false;
    run(out.root(), false, true);
    EXPECT_EQ(filesIn(out.path()), (std::set<std::string>{"UT-111.JRA"}));
}

TEST_F(PatRunTest, RaceFileCarriesAtMostEighteenRunners)
{
    // A race record that claims 20 registered runners still gets the 18-runner area.
    std::string race = raceRecordA();
    // The offset is 1-based, hence the minus one; runner records 17 to 20 follow so that the
    // claimed count is backed by files.
    race.replace(882 - 1, 2, "20");
    store.write("RACE/" + kDay + "RA" + kKey + ".txt", race);
    // runnerRecord(h - 16) gives horses 17 to 20 the records of horses 1 to 4, so the 18th file
    // holds the data of horse 2.
    for (int h = 17; h <= 20; ++h)
        store.write("RACE/" + kDay + "SE" + kKey + num(h, 2) + ".txt", runnerRecord(h - 16));
    TempFolder out("pat-twenty");
    PAT60 writer(roots());
    ASSERT_TRUE(writer.raceFile(out.root(), store.root() + "RACE/" + kDay, kKey));
    const std::string line = readBytes(out / "DE-63B.JRA");
    // 92 bytes before the runner area, 18 slots of 48 bytes, one more byte and CR LF: 92 + 864 + 1
    // + 2 = 959.
    ASSERT_EQ(line.size(), 92u + 18 * 48 + 1 + 2);
    EXPECT_EQ(line.substr(92 + 17 * 48, 4), " 1 2"); // the 18th file (a copy of horse 2) ends the area
    // The byte after the runner area is z, then CR LF ends the line.
    EXPECT_EQ(line.substr(line.size() - 3), "z\r\n");
}

TEST(PatWriterArguments, KeyThatIsNotTwelveDigitsReadsNothing)
{
    TempFolder out("pat-key");
    PAT95 writer(StoreRoots{});
    // A key with path parts is refused before any file is read or written, and it leaves no error
    // text; empty StoreRoots are enough for that reason.
    EXPECT_FALSE(writer.raceFile(out.root(), out.root(), "../../etc/x"));
    EXPECT_TRUE(writer.written().empty());
    EXPECT_EQ(writer.error(), "");
}

} // namespace
} // namespace hoofline::testing::pat
