// Change-notice readers: fixtures are built at the byte positions of the WE, CC, JC, AV and TC
// records written out here, independently of the readers' own layouts.
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/notice_readers.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::expectFields;
using testing::FieldCases;
using testing::TempFolder;

// Bytes 1-25 of every notice: Nakayama, 1st meeting, 1st day, Saturday 13 January 2024.
RecordBuilder notice(const char* id, int length, const char* dataKind = "1")
{
    // The data kind goes at byte 3 and the make date at byte 4, one day before the 2024/01/13 in
    // bytes 12-19. Course, meeting and day fill 20-25, and each notice adds its own fields from
    // byte 26 on.
    RecordBuilder b(id, length);
    b.put(3, 1, dataKind).put(4, 8, "20240112").put(12, 4, "2024").put(16, 2, "01").put(18, 2, "13");
    b.put(20, 2, "06").put(22, 2, "01").put(24, 2, "01");
    return b;
}

// WE: announcement MMDDhhmm at 26, change kind 34, weather/turf/dirt 35-37, before 38-40.
std::string weather(const char* announced, const char* kind, const char* now, const char* before)
{
    // Each call returns one complete record, so several calls can be concatenated into one file
    // below.
    RecordBuilder b = notice("WE", 42);
    b.put(26, 8, announced).put(34, 1, kind).put(35, 3, now).put(38, 3, before);
    return b.bytes();
}

TEST(WeatherNotice, OpenReadsEveryAnnouncementAndSumsUpTheLatestValues)
{
    TempFolder folder;
    // Later announcements leave unchanged values at "0": the label keeps the latest real one.
    const std::string path = folder.write("WE2024011306.txt", weather("01130830", "1", "112", "000") +
                                                                  weather("01131030", "1", "320", "112") +
                                                                  weather("01131200", "3", "003", "000"));
    vTenko we;
    we.Jv_Open(path);
    ASSERT_TRUE(we.File());
    EXPECT_EQ(we.Count(), 3);
    // Label takes each value from the latest record in which it is not 0. Weather 3 and turf 2
    // come from the second announcement and dirt 3 from the third, giving 雨, 稍 and 重, because the
    // third record's weather and turf digits are 0 and are skipped.
    EXPECT_EQ(we.Label(), "雨 芝：稍 ダ：重");
    // KEY is course 06 followed by the eight announcement digits, and HappyoTime formats their
    // hhmm. Tenko is empty because the last record's weather digit is 0. Week shows only the
    // weekday in brackets, unlike the WH reader's full date.
    const FieldCases cases = {
        // the last record stays loaded
        {[&] { return we.HappyoTime(); }, "12:00"},
        {[&] { return we.KEY(); }, "0601131200"},
        {[&] { return we.HenkoID(); }, "3"},
        {[&] { return we.Henko(); }, "馬場状態変更"},
        {[&] { return we.Dirt(); }, "重"},
        {[&] { return we.Tenko(); }, ""},
        {[&] { return we.Race(); }, "0"},
        {[&] { return we.id(); }, "WE"},
        {[&] { return we.DataKubun(); }, "1"},
        {[&] { return we.MakeDate(); }, "2024/01/12"},
        {[&] { return we.JvDate(); }, "2024/01/13"},
        {[&] { return we.xDate(); }, "20240113"},
        {[&] { return we.DateBabaRace(); }, "2024011306"},
        {[&] { return we.Week(); }, "(土)"},
        {[&] { return we.Baba(); }, "中山"},
        {[&] { return we.Kaiji(); }, "01"},
        {[&] { return we.Nichi(); }, "01"},
    };
    expectFields(cases);
    // The file stays open: records can be read by number until it is closed.
    we.Jv_Read(2);
    EXPECT_EQ(we.Tenko(), "雨");
    we.Jv_Close();
    // After Jv_Close a read loads nothing: Tenko still shows the second record's 雨, not the 晴 of
    // the first record.
    we.Jv_Read(1);
    EXPECT_EQ(we.Tenko(), "雨");

    we.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(we.File());
}

TEST(WeatherNotice, LoopOpenReadsRecordsOneByOne)
{
    TempFolder folder;
    const std::string path =
        folder.write("WE.txt", weather("01130830", "1", "112", "000") + weather("01131030", "2", "212", "112"));
    vTenko we;
    // Jv_Open_Loop counts the records but loads none until Jv_Read is called with a 1-based index.
    we.Jv_Open_Loop(path);
    ASSERT_TRUE(we.File());
    EXPECT_EQ(we.Count(), 2);
    EXPECT_EQ(we.KEY(), ""); // no record yet
    struct Row {
        int index;
        const char *time, *henko, *tenko, *siba, *dirt, *tenkoBefore, *sibaBefore, *dirtBefore;
    };
    // Record 1's before field is 000, so its before values read as blank. Change kind 2 reads as
    // 天候状態変更, where kind 1 reads as 天候馬場変更.
    const Row rows[] = {
        {1, "08:30", "天候馬場変更", "晴", "良", "稍", "", "", ""},
        {2, "10:30", "天候状態変更", "曇", "良", "稍", "晴", "良", "稍"},
        {3, "", "", "", "", "", "", "", ""}, // past the last record: a blank one
    };
    for (const Row& r : rows) {
        we.Jv_Read(r.index);
        EXPECT_EQ(we.HappyoTime(), r.time) << r.index;
        EXPECT_EQ(we.Henko(), r.henko) << r.index;
        EXPECT_EQ(we.Tenko(), r.tenko) << r.index;
        EXPECT_EQ(we.Siba(), r.siba) << r.index;
        EXPECT_EQ(we.Dirt(), r.dirt) << r.index;
        EXPECT_EQ(we.TenkoBefore(), r.tenkoBefore) << r.index;
        EXPECT_EQ(we.SibaBefore(), r.sibaBefore) << r.index;
        EXPECT_EQ(we.DirtBefore(), r.dirtBefore) << r.index;
    }
    we.Jv_Close();
}

TEST(CourseChangeNotice, DistanceTrackAndReason)
{
    TempFolder folder;
    RecordBuilder b = notice("CC", 50);
    // The CC fields are race at 26, announcement MMDDhhmm at 28, distance at 36, track code at 40,
    // earlier distance at 42, earlier track code at 46 and reason at 48.
    b.put(26, 2, "11").put(28, 8, "01131005").put(36, 4, "1800").put(40, 2, "24").put(42, 4, "2000");
    b.put(46, 2, "17").put(48, 1, "3");
    auto cc = testing::openFile<vTrack>(folder, "CC.txt", b.bytes());
    ASSERT_TRUE(cc.File());
    // Unlike the JC and TC readers, CC's HappyoTime returns the eight announcement digits
    // unformatted. KEY joins course, race and those digits.
    expectFields({
        {[&] { return cc.Race(); }, "11"},
        {[&] { return cc.HappyoTime(); }, "01131005"},
        {[&] { return cc.KEY(); }, "061101131005"},
        {[&] { return cc.DateBabaRace(); }, "2024011306"},
        {[&] { return cc.Kyori(); }, "1800"},
        {[&] { return cc.Track(); }, "ダート 右"},
        {[&] { return cc.TrackRyaku(); }, "ダ"},
        {[&] { return cc.KyoriBefore(); }, "2000"},
        {[&] { return cc.TrackBefore(); }, "芝 右回り"},
        {[&] { return cc.TrackRyakuBefore(); }, "芝"},
        {[&] { return cc.Jiyu(); }, "雪"},
    });
    // Each pass rewrites byte 48 in the same builder and reopens the rewritten file, so only the
    // reason changes. Both 0 and a blank give an empty reason.
    for (const auto& [code, reason] : std::vector<std::pair<const char*, const char*>>{
             {"1", "強風"}, {"2", "台風"}, {"4", "その他"}, {"0", ""}, {" ", ""}}) {
        b.put(48, 1, code);
        cc.Jv_Open(folder.write("CC.txt", b.bytes()));
        EXPECT_EQ(cc.Jiyu(), reason) << code;
    }
}

TEST(JockeyChangeNotice, RiderWeightAndApprenticeMarks)
{
    TempFolder folder;
    RecordBuilder b = notice("JC", 161);
    // The horse number is at 36 and the name at 38. The new weight, jockey code, jockey name and
    // apprentice code follow at 74, 77, 82 and 116, and the earlier four at 117, 120, 125 and 159.
    b.put(26, 2, "11").put(28, 8, "01131130").put(36, 2, "05").put(38, 36, "ドウデュース");
    b.put(74, 3, "575").put(77, 5, "00666").put(82, 34, "武豊").put(116, 1, "0");
    b.put(117, 3, "550").put(120, 5, "01126").put(125, 34, "戸崎圭太").put(159, 1, "3");
    auto jc = testing::openFile<vJokey>(folder, "JC.txt", b.bytes());
    ASSERT_TRUE(jc.File());
    // Futan inserts a decimal point before the last weight digit, so 575 gives 57.5 and 550 gives
    // 55.0. Apprentice code 0 has no mark and code 3 gives ▲.
    expectFields({
        {[&] { return jc.Race(); }, "11"},
        {[&] { return jc.HappyoTime(); }, "01/13 11:30"},
        {[&] { return jc.KEY(); }, "061101131130"},
        {[&] { return jc.UmaNo(); }, "05"},
        {[&] { return jc.Bamei(); }, "ドウデュース"},
        {[&] { return jc.Futan(); }, "57.5"},
        {[&] { return jc.KisiCode(); }, "00666"},
        {[&] { return jc.Kisi(); }, "武豊"},
        {[&] { return jc.MinaraiCD(); }, "0"},
        {[&] { return jc.Minarai(); }, ""},
        {[&] { return jc.FutanBefore(); }, "55.0"},
        {[&] { return jc.KisiCodeBefore(); }, "01126"},
        {[&] { return jc.KisiBefore(); }, "戸崎圭太"},
        {[&] { return jc.MinaraiCDBefore(); }, "3"},
        {[&] { return jc.MinaraiBefore(); }, "▲"},
    });
    // Apprentice codes 1 and 2 are switched in, and the earlier weight is blanked so that case
    // reads empty.
    b.put(116, 1, "1").put(159, 1, "2").put(117, 3, "   ");
    jc.Jv_Open(folder.write("JC.txt", b.bytes()));
    EXPECT_EQ(jc.Minarai(), "☆");
    EXPECT_EQ(jc.MinaraiBefore(), "△");
    EXPECT_EQ(jc.FutanBefore(), ""); // no weight announced: no lone decimal point
}

TEST(ScratchNotice, KindReasonAndKey)
{
    TempFolder folder;
    struct Case {
        const char *kind, *reason, *ijyo, *ryaku, *jiyu;
    };
    // The kind is the data kind at byte 3: 1 reads as a scratch, 2 as an exclusion and any other
    // value as empty. Reason 004 also reads as empty.
    const Case cases[] = {
        {"1", "001", "出走取消", "取", "疾病"},
        {"2", "002", "競走除外", "除", "事故"},
        {"2", "003", "競走除外", "除", "その他"},
        {"0", "000", "", "", ""},
        {"9", "004", "", "", ""},
    };
    for (const Case& c : cases) {
        RecordBuilder b = notice("AV", 78, c.kind);
        // The AV fields are race at 26, announcement at 28, horse number at 36, name at 38 and
        // reason code at 74.
        b.put(26, 2, "05").put(28, 8, "01130900").put(36, 2, "12").put(38, 36, "タスティエーラ").put(74, 3, c.reason);
        auto av = testing::openFile<vIjo>(folder, "AV.txt", b.bytes());
        ASSERT_TRUE(av.File());
        EXPECT_EQ(av.Ijyo(), c.ijyo) << c.kind;
        EXPECT_EQ(av.IjyoRyaku(), c.ryaku) << c.kind;
        EXPECT_EQ(av.JiyuKubun(), c.jiyu) << c.reason;
        EXPECT_EQ(av.UmaNo(), "12");
        EXPECT_EQ(av.Bamei(), "タスティエーラ");
        EXPECT_EQ(av.HappyoTime(), "01/13 09:00");
        EXPECT_EQ(av.KEY(), "06051201130900"); // course, race, horse, announcement
    }
}

TEST(PostTimeNotice, TimesAsClockTexts)
{
    TempFolder folder;
    RecordBuilder b = notice("TC", 45);
    // The post time is at 36 and the earlier post time at 40; each hhmm is shown with a colon.
    b.put(26, 2, "12").put(28, 8, "01131400").put(36, 4, "1625").put(40, 4, "1610");
    auto tc = testing::openFile<vHasso>(folder, "TC.txt", b.bytes());
    ASSERT_TRUE(tc.File());
    expectFields({
        {[&] { return tc.HassoTime(); }, "16:25"},
        {[&] { return tc.HassoTimeBefore(); }, "16:10"},
        {[&] { return tc.HappyoTime(); }, "01/13 14:00"},
        {[&] { return tc.KEY(); }, "061201131400"},
        {[&] { return tc.Week(); }, "(土)"},
    });
}

// The four single-notice readers share their open rules: the last record of the file, an
// earlier record kept when Jv_Open finds no file, nothing loaded when Jv_Open_Loop finds none.
TEST(SingleNoticeOpen, LastRecordMissingFileAndLoopOpen)
{
    TempFolder folder;
    struct Case {
        const char *className, *id;
        int length;
    };
    // Each case pairs a registry class name with the record id and length its fixture needs.
    const Case cases[] = {{"vTrack", "CC", 50}, {"vJokey", "JC", 161}, {"vIjo", "AV", 78}, {"vHasso", "TC", 45}};
    for (const Case& c : cases) {
        RecordBuilder first = notice(c.id, c.length), last = notice(c.id, c.length);
        // Both records name horse 1 and differ only in race and announcement, so Race shows which
        // record is loaded.
        first.put(26, 2, "10").put(28, 8, "01130900").put(36, 2, "01");
        last.put(26, 2, "11").put(28, 8, "01131000").put(36, 2, "01");
        const std::string path = folder.write(std::string(c.id) + ".txt", first.bytes() + last.bytes());
        // The registry builds a reader from its class name. open and call take method names and
        // text arguments, and call's dereferenced result gives booleans as True or False and
        // counts as decimal text.
        auto reader = readerRegistry().at(c.className).make();
        reader->open("Jv_Open", {path, ""});
        EXPECT_EQ(*reader->call("File", {}), "True") << c.className;
        EXPECT_EQ(*reader->call("Count", {}), "2") << c.className;
        EXPECT_EQ(*reader->call("Race", {}), "11") << c.className;

        // Jv_Open on a missing file keeps race 11 loaded, while Jv_Open_Loop below leaves no
        // record loaded.
        reader->open("Jv_Open", {folder / "missing.txt", ""});
        EXPECT_EQ(*reader->call("File", {}), "False") << c.className;
        EXPECT_EQ(*reader->call("Race", {}), "11") << c.className;

        reader->open("Jv_Open_Loop", {folder / "missing.txt", ""});
        EXPECT_EQ(*reader->call("File", {}), "False") << c.className;
        EXPECT_EQ(*reader->call("Race", {}), "") << c.className;
        EXPECT_EQ(*reader->call("KEY", {}), "") << c.className;
    }
    // readerForRecordId maps a record id to its registry entry, here WE to the vTenko reader
    // tested above.
    EXPECT_EQ(readerForRecordId("WE")->name, "vTenko");
}

} // namespace
} // namespace hoofline
