// Special-registration reader: fixtures are built at the TK record's byte positions written out
// here (race part, then 300 horse entries of 70 bytes from byte 656), independently of the
// reader's own layout.
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/special_registration_reader.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// 655 bytes of race part, plus 300 entries of 70 bytes, plus 2 bytes for CR LF: 655 + 21000 + 2 =
// 21657.
constexpr int kTkLength = 21657;

// Japan Cup 2020 at Tokyo, Sunday 29 November: a G1 with ten nominations.
RecordBuilder japanCup()
{
    // Entry n starts at byte 656 + (n - 1) × 70. Entry 300 therefore starts at 21586 and ends at
    // 21655, just before the CR LF.
    RecordBuilder b("TK", kTkLength);
    // Kind "2" at byte 3 is what DataKubun returns and what sets DataKubunFlag. Bytes 12-19 give
    // xDate "20201129".
    b.put(3, 1, "2").put(4, 8, "20201122").put(12, 4, "2020").put(16, 2, "11").put(18, 2, "29");
    // Place "05" gives "東京". The day code "2" at byte 28 gives Youbi and Week "日".
    b.put(20, 2, "05").put(22, 2, "05").put(24, 2, "09").put(26, 2, "11").put(28, 1, "2").put(29, 4, "0417");
    b.put(33, 60, "ジャパンカップ").put(93, 60, "第４０回").put(153, 60, "（国際）");
    // The English names keep their padding: "Japan Cup" fills 9 of 120 bytes, which leaves 111
    // spaces.
    b.put(213, 120, "Japan Cup").put(333, 120, "40th").put(453, 120, "(Intl)");
    b.put(573, 20, "ジャパンカップ").put(593, 12, "ジャパンＣ").put(605, 6, "ＪＣ").put(611, 1, "0");
    // Edition "040" becomes Nkai " 40" and Kai "第 40回". Grade "A" gives "G1", "13" gives "サラ系３歳上",
    // "N00" gives "(国際)" and "4" gives "定量".
    b.put(612, 3, "040").put(615, 1, "A").put(616, 2, "13").put(618, 3, "N00").put(621, 1, "4");
    // Five 3-byte condition codes, read by Joken(1) to Joken(5). "000" gives "" and "999" gives
    // "オープン". Joken(6) is past the five slots.
    b.put(622, 3, "000").put(625, 3, "999").put(628, 3, "999").put(631, 3, "999").put(634, 3, "999");
    // Track code "12" gives "芝 左外", which also splits into "芝", "左" and "外". The registered count
    // "010" at byte 653 drives Wakjun.
    b.put(637, 4, "2400").put(641, 2, "12").put(643, 2, "C ").put(645, 8, "20201123").put(653, 3, "010");
    // entry 1 at 656
    b.put(656, 3, "001").put(659, 10, "2015104961").put(669, 36, "アーモンドアイ").put(705, 2, "00");
    // Within an entry: number +0, pedigree number +3, name +13, mark +49, sex +51, region +52,
    // trainer code +53, trainer +58, weight +66, last byte +69. Here "2" gives "牝" and "1" gives
    // "東"/"美浦".
    b.put(707, 1, "2").put(708, 1, "1").put(709, 5, "01126").put(714, 8, "国枝栄").put(722, 3, "550");
    b.put(725, 1, "0");
    // entry 2 at 726: a foreign-trained horse
    b.put(726, 3, "002").put(729, 10, "2016190001").put(739, 36, "ウェイトゥパリス").put(775, 2, "26");
    // Mark "26" gives "[外]", and region "4" gives "外" and "外国". Koryu "2" at byte 795 gives "外".
    b.put(777, 1, "1").put(778, 1, "4").put(779, 5, "99999").put(784, 8, "ギャロ").put(792, 3, "570");
    b.put(795, 1, "2");
    // entry 300 at 21586: the last block, right before CR LF
    b.put(21586, 3, "300").put(21635, 2, "05").put(21637, 1, "3").put(21638, 1, "3").put(21652, 3, "565");
    b.put(21655, 1, "1");
    return b;
}

// Writes the bytes to TK.txt in the folder and opens them as a vTok.
vTok openBytes(const TempFolder& folder, const std::string& bytes)
{
    return testing::openFile<vTok>(folder, "TK.txt", bytes);
}

TEST(SpecialRegistration, RaceFieldsAndDerivedTexts)
{
    TempFolder folder;
    const vTok tok = openBytes(folder, japanCup().bytes());
    ASSERT_TRUE(tok.File());
    const testing::FieldCases cases = {
        {[&] { return tok.id(); }, "TK"},
        {[&] { return tok.DataKubun(); }, "2"},
        {[&] { return tok.MakeDate(); }, "2020/11/22"},
        {[&] { return tok.xDate(); }, "20201129"},
        {[&] { return tok.JvDate(); }, "2020/11/29"},
        {[&] { return tok.DateBabaRace(); }, "202011290511"},
        {[&] { return tok.Baba(); }, "東京"},
        {[&] { return tok.Kaiji(); }, "05"},
        {[&] { return tok.Nichi(); }, "09"},
        {[&] { return tok.Race(); }, "11"},
        {[&] { return tok.Youbi(); }, "日"},
        {[&] { return tok.Week(); }, "日"},
        {[&] { return tok.RaceTokuNo(); }, "0417"},
        {[&] { return tok.Hondai(); }, "ジャパンカップ"},
        {[&] { return tok.Fukudai(); }, "第４０回"},
        {[&] { return tok.KakkoRaceName(); }, "（国際）"},
        {[&] { return tok.HondaiEng(); }, "Japan Cup" + std::string(111, ' ')},
        {[&] { return tok.Ryakusyo10(); }, "ジャパンカップ"},
        {[&] { return tok.Ryakusyo6(); }, "ジャパンＣ"},
        {[&] { return tok.Ryakusyo3(); }, "ＪＣ"},
        {[&] { return tok.Kubun(); }, "0"},
        {[&] { return tok.Nkai(); }, " 40"},
        {[&] { return tok.Kai(); }, "第 40回"},
        {[&] { return tok.Grade(); }, "G1"},
        {[&] { return tok.Class(); }, "G1"},
        {[&] { return tok.Sara(); }, "サラ系３歳上"},
        {[&] { return tok.Kigo(); }, "(国際)"},
        {[&] { return tok.Juryo(); }, "定量"},
        {[&] { return tok.Joken(1); }, ""},
        {[&] { return tok.Joken(2); }, "オープン"},
        {[&] { return tok.Joken(5); }, "オープン"},
        {[&] { return tok.Joken(6); }, ""},
        {[&] { return tok.Kyori(); }, "2400"},
        {[&] { return tok.TrackCD(); }, "12"},
        {[&] { return tok.Track(); }, "芝 左外"},
        {[&] { return tok.TrackRyaku(); }, "芝"},
        {[&] { return tok.TrackRL(); }, "左"},
        {[&] { return tok.TrackUchiSoto(); }, "外"},
        {[&] { return tok.Course(); }, "C "},
        {[&] { return tok.HandiDate(); }, "20201123"},
        {[&] { return tok.Tosu(); }, "010"},
        {[&] { return tok.LuckeyNumber(); }, "8"}, // 2+0+2+0+1+1+2+9 = 17, 1+7 = 8
    };
    testing::expectFields(cases);
    EXPECT_TRUE(tok.DataKubunFlag());
}

TEST(SpecialRegistration, RegisteredHorseEntries)
{
    TempFolder folder;
    const vTok tok = openBytes(folder, japanCup().bytes());
    // Each member pointer is called with the entry index given in each row below.
    const std::vector<testing::EntryMember<vTok>> columns = {&vTok::UmaNo,       &vTok::UmaKetto, &vTok::UmaKigo,
                                                             &vTok::UmaSex,      &vTok::UmaTozai, &vTok::UmaSyozoku,
                                                             &vTok::UmaChokCode, &vTok::UmaFutan, &vTok::UmaKoryu};
    // The blank entry 3 returns its fixed-width fields as blanks but gives "" for the mapped
    // codes. Indexes 0 and 301 lie outside 1..300 and give "" everywhere.
    testing::expectEntries(
        tok, columns,
        {
            {1, {"001", "2015104961", "", "牝", "東", "美浦", "01126", "55.0", ""}},
            {2, {"002", "2016190001", "[外]", "牡", "外", "外国", "99999", "57.0", "外"}},
            {300, {"300", "          ", "(地)", "セ", "地", "地方", "     ", "56.5", "地"}},
            {3, {"   ", "          ", "", "", "", "", "     ", "", ""}}, // no nomination: blank entry
            {0, {"", "", "", "", "", "", "", "", ""}},                   // out of range
            {301, {"", "", "", "", "", "", "", "", ""}},
        });
    // Names are the field's bytes, blanks kept.
    EXPECT_EQ(tok.UmaBamei(1), "アーモンドアイ" + std::string(22, ' '));
    // The trainer field is 8 bytes: "国枝栄" takes 6 Shift_JIS bytes, which leaves 2 spaces.
    EXPECT_EQ(tok.UmaChok(1), "国枝栄  ");
    EXPECT_EQ(tok.UmaChok(2), "ギャロ  ");
}

TEST(SpecialRegistration, ClassFromGradeOrTheYoungestAgeCondition)
{
    TempFolder folder;
    struct Case {
        const char* grade;     // byte 615
        const char* condition; // bytes 634-636
        const char* expected;
    };
    // A set grade decides on its own: "D" with "016" still gives "重賞". With "E" or a blank grade,
    // the fifth condition code decides. "000" and "998" give "".
    const Case cases[] = {
        {"B", "999", "G2"},     {"F", "999", "JG1"},   {"D", "016", "重賞"},   {"E", "999", "ｵｰﾌﾟﾝ"},
        {"E", "016", "1600万"}, {" ", "005", "500万"}, {" ", "100", "１億円"}, {" ", "703", "未勝利"},
        {"E", "000", ""},       {" ", "998", ""},
    };
    for (const Case& c : cases) {
        RecordBuilder b = japanCup();
        b.put(615, 1, c.grade).put(634, 3, c.condition);
        EXPECT_EQ(openBytes(folder, b.bytes()).Class(), c.expected) << c.grade << " " << c.condition;
    }
    RecordBuilder noEdition = japanCup();
    noEdition.put(612, 3, "000");
    // Edition "000" gives no Kai text.
    EXPECT_EQ(openBytes(folder, noEdition.bytes()).Kai(), "");
}

TEST(SpecialRegistration, BracketsFollowTheRegisteredCountReadAtOpen)
{
    TempFolder folder;
    struct Case {
        const char* registered; // bytes 653-655
        int horse;
        const char* bracket;
        bool whiteText;
    };
    // Trace for ten horses: horses 1-6 keep their number, 7 and 8 share bracket 7, and 9 and 10
    // share bracket 8. In these cases, brackets 2 to 4 get white text and brackets 5 to 8 get
    // black.
    const Case cases[] = {
        {"008", 5, "5", false},  {"008", 3, "3", true}, // eight or fewer: the number itself
        {"010", 6, "6", false},  {"010", 7, "7", false}, {"010", 8, "7", false},  {"010", 9, "8", false},
        {"010", 10, "8", false}, {"010", 2, "2", true},  {"018", 12, "6", false}, {"018", 13, "7", false},
        {"018", 18, "8", false}, {"018", 7, "4", true},  {"018", 3, "2", true},   {"018", 9, "5", false},
    };
    for (const Case& c : cases) {
        RecordBuilder b = japanCup();
        b.put(653, 3, c.registered);
        const vTok tok = openBytes(folder, b.bytes());
        EXPECT_EQ(tok.Wakjun(c.horse), c.bracket) << c.registered << " #" << c.horse;
        const RgbColor expected = c.whiteText ? RgbColor{255, 255, 255} : RgbColor{0, 0, 0};
        EXPECT_EQ(tok.Wkcfont(c.horse), expected) << c.registered << " #" << c.horse;
    }
    // Colours by bracket number, as on the race card.
    const vTok tok = openBytes(folder, japanCup().bytes());
    // These colours depend only on the bracket number, not on the registered count.
    EXPECT_EQ(tok.WakColor(3), (RgbColor{255, 0, 0}));
    EXPECT_EQ(tok.WkRenColor(8), (RgbColor{255, 128, 255}));
    EXPECT_EQ(tok.WakColor(8), (RgbColor{255, 192, 192}));
    EXPECT_EQ(tok.WkRenfont(4), (RgbColor{255, 255, 255}));
    EXPECT_EQ(tok.WkRenfont(5), (RgbColor{0, 0, 0}));
}

TEST(SpecialRegistration, OpenLoadsTheLastRecordAndKeepsAnEarlierOneWhenMissing)
{
    TempFolder folder;
    RecordBuilder older = japanCup();
    older.put(33, 60, "古い登録").put(653, 3, "018");
    const std::string path = folder.write("TK.txt", older.bytes() + japanCup().bytes());
    vTok tok;
    tok.Jv_Open(path);
    ASSERT_TRUE(tok.File());
    // Count covers both records, but the fields come from the second.
    EXPECT_EQ(tok.Count(), 2);
    EXPECT_EQ(tok.Hondai(), "ジャパンカップ");
    // The first record's "018" would give bracket 5 for horse 9. The "8" shows the count came from
    // the record that was loaded.
    EXPECT_EQ(tok.Wakjun(9), "8"); // ten registered, from the record loaded

    // A failed Jv_Open keeps the loaded record.
    tok.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(tok.File());
    EXPECT_EQ(tok.Hondai(), "ジャパンカップ");

    // A failed Jv_Open_Loop clears it. With no count, horse 9 keeps its own number.
    tok.Jv_Open_Loop(folder / "missing.txt");
    EXPECT_FALSE(tok.File());
    EXPECT_EQ(tok.Hondai(), "");
    EXPECT_EQ(tok.Wakjun(9), "9"); // no registrations loaded
}

} // namespace
} // namespace hoofline
