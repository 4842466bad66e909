// The dialog's day and race lists from the race store, and its settings.
#include <gtest/gtest.h>

#include "base/settings_file.h"
#include "pat_fixture.h"
#include "support/scripted_host.h"
#include "views/pat/pat_race_list.h"
#include "views/pat/pat_settings.h"

namespace hoofline::testing::pat {
namespace {

TEST(PatLists, MeetingDaysNewestFirstCentralCoursesOnly)
{
    TempFolder store("pat-days");
    writeMeetingDay(store);
    // Days that have only a local-course race, only a payout record, or a folder name with a
    // non-digit are left out of the list.
    store.write("RACE/2024/20240310/RA202403103001.txt", raceRecordB());  // a local course only
    store.write("RACE/2024/20240309/HR202403090511.txt", payoutRecord()); // no race file
    store.write("RACE/2024/20240224/RA202402240501.txt", raceRecordB());
    store.write("RACE/2024/2024x224/RA2024x2240501.txt", raceRecordB());
    store.write("RACE/2023/20231228/RA202312280601.txt", raceRecordB());
    ScriptedHost host;
    // Only the asked year's days are listed, newest first.
    EXPECT_EQ(patMeetingDays(store.root() + "RACE/", "2024", &host),
              (std::vector<std::string>{"20240302", "20240224"}));
    // The status line is cleared after the scan, while the log keeps the progress it showed.
    EXPECT_EQ(host.status[1], "");
    EXPECT_FALSE(host.statusLog.empty());
    EXPECT_EQ(patMeetingDays(store.root() + "RACE/", "2023"), (std::vector<std::string>{"20231228"}));
    // A year that is not all digits, or one with no folder, gives an empty list.
    EXPECT_TRUE(patMeetingDays(store.root() + "RACE/", "20/4").empty());
    EXPECT_TRUE(patMeetingDays(store.root() + "RACE/", "1999").empty());
}

TEST(PatLists, RaceRowsOfADaySortedByKey)
{
    TempFolder store("pat-rows");
    writeMeetingDay(store);
    // A course-30 race file sits in the same day folder but does not become a row.
    store.write("RACE/" + kDay + "RA202403023001.txt", raceRecordB()); // course 30: not listed
    const std::string root = store.root() + "RACE/";
    const auto rows = patRaceRows(root, kDate);
    ASSERT_EQ(rows.size(), 2u);
    const PatRaceRow& a = rows[0];
    EXPECT_EQ(a.baba, "中山");
    EXPECT_EQ(a.race, "11");
    EXPECT_EQ(a.cls, "G2");
    EXPECT_EQ(a.special, "スプリングＳ");
    EXPECT_EQ(a.tosu, "16");
    EXPECT_EQ(a.start, "15:25");
    EXPECT_EQ(a.sara, "サラ系３歳");
    EXPECT_EQ(a.date, kDate);
    EXPECT_EQ(a.key, kKey);
    EXPECT_EQ(a.folder, root + kDay);
    // patInfo ends in 7 for this Saturday.
    EXPECT_EQ(a.patInfo, "06202402037"); // Saturday: 7
    // Rows start checked.
    EXPECT_TRUE(a.checked);
    EXPECT_EQ(rows[1].key, kKeyB);
    EXPECT_EQ(rows[1].cls, "未勝利");
    EXPECT_TRUE(patRaceRows(root, "20240303").empty());
    // A date that is not a day folder, including a path such as "../x", gives no rows.
    EXPECT_TRUE(patRaceRows(root, "../x").empty());
}

TEST(PatLists, RaceFileWhoseKeyIsNotDigitsIsLeftOut)
{
    TempFolder store("pat-badkey");
    jvgen::RecordBuilder b("RA", 1272);
    // The two bytes at offset 26 are not digits, so the race key taken from them is rejected.
    b.put(3, 1, "2").put(12, 4, "2024").put(16, 2, "03").put(18, 2, "02").put(20, 2, "06").put(26, 2, "/.");
    store.write("RACE/" + kDay + "RA202403020612.txt", b.bytes());
    EXPECT_TRUE(patRaceRows(store.root() + "RACE/", kDate).empty());
}

TEST(PatSettingsFile, ReadWrittenAndCompleted)
{
    TempFolder home("pat-settings");
    const auto ini = home / "Hoofline.ini";
    const auto folder = home.path();
    // Nothing stored: every index 0 and the default folder.
    PatSettings s = readPatSettings(ini, folder);
    EXPECT_EQ(s.patType + s.hour + s.minute + s.before, 0);
    EXPECT_FALSE(s.meetingFiles || s.deleteOld);
    EXPECT_EQ(s.folder, folder.string() + "/JRA-VAN/PAT/");

    // The fields in order: layout index, meeting files, delete old, hour, minute, before-post
    // index, folder.
    s = {3, true, true, 15, 5, 4, "/data/pat"};
    ASSERT_TRUE(writePatSettings(s, ini));
    // The before-post index is stored under "PatHasso", and the folder under a separate section.
    EXPECT_EQ(ReadIni("Option", "PatType", ini), "3");
    EXPECT_EQ(ReadIni("Option", "PatHasso", ini), "4");
    EXPECT_EQ(ReadIni("Dir Directory", "PatDir", ini), "/data/pat");
    const PatSettings back = readPatSettings(ini, folder);
    EXPECT_EQ(back.patType, 3);
    EXPECT_TRUE(back.meetingFiles && back.deleteOld);
    EXPECT_EQ(back.hour, 15);
    EXPECT_EQ(back.minute, 5);
    EXPECT_EQ(back.before, 4);
    // The folder is read back with a trailing slash added.
    EXPECT_EQ(back.folder, "/data/pat/");

    // Indexes outside their lists read as the first item.
    WriteIni("Option", "PatType", "7", ini);
    WriteIni("Option", "PatHasso", "19", ini);
    WriteIni("Option", "PatHour", "-1", ini);
    const PatSettings clamped = readPatSettings(ini, folder);
    // An out-of-range index in each field (7, 19 and -1) reads back as 0.
    EXPECT_EQ(clamped.patType + clamped.before + clamped.hour, 0);
}

TEST(PatSettingsFile, FolderRule)
{
    const std::filesystem::path program = "/home/u/.local/share/Hoofline";
    // An empty folder or the root alone falls back to the default under the program folder; any
    // other path gets exactly one trailing slash.
    EXPECT_EQ(completePatDir("", program), "/home/u/.local/share/Hoofline/JRA-VAN/PAT/");
    EXPECT_EQ(completePatDir("/", program), "/home/u/.local/share/Hoofline/JRA-VAN/PAT/");
    EXPECT_EQ(completePatDir("/srv/pat", program), "/srv/pat/");
    EXPECT_EQ(completePatDir("/srv/pat/", program), "/srv/pat/");
}

} // namespace
} // namespace hoofline::testing::pat
