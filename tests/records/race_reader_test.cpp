// Race-detail reader: fixtures are built at the RA record's byte positions written out here,
// independently of the reader's own layout table.
#include <set>

#include <gtest/gtest.h>

#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "records/brackets.h"
#include "records/race_reader.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// Arima Kinen 2020: a G1 on the Nakayama turf, run on Sunday 27 December.
RecordBuilder arimaRecord()
{
    // Builds a full 1272-byte RA record that FieldsDecodeTheirOwnBytes reads back field by field.
    RecordBuilder b("RA", 1272);
    // The creation date at bytes 4-11 gives MakeDate. The race date at bytes 12-19 gives xDate,
    // JvDate, the weekday and DateBabaRace.
    b.put(3, 1, "7").put(4, 8, "20201230").put(12, 4, "2020").put(16, 2, "12").put(18, 2, "27");
    // The course code "06" at bytes 20-21 reads as Baba "中山". DateBabaRace joins date, course and
    // race number, so 20201227 + 06 + 11 gives "202012270611". G1_Number reads bytes 29-32.
    b.put(20, 2, "06").put(22, 2, "05").put(24, 2, "09").put(26, 2, "11").put(28, 1, "2").put(29, 4, "0123");
    b.put(33, 60, "有馬記念").put(93, 60, "グランプリ").put(153, 60, "（国際）");
    b.put(213, 120, "Arima Kinen").put(333, 120, "The Grand Prix").put(453, 120, "(Intl)");
    // The three short names are 20, 12 and 6 bytes wide. The test expects Ryakusyo6 with its
    // padding: 4 full-width characters take 8 bytes, plus 4 blanks.
    b.put(573, 20, "有馬記念").put(593, 12, "有馬記念").put(605, 6, "有馬記").put(611, 1, "1");
    // Nkai "065" becomes " 65" and Kai becomes "第 65回". Grade code "A" gives "G1", symbol code
    // "N00" gives Kigo "(国際)", and weight code "4" gives "定量".
    b.put(612, 3, "065").put(615, 1, "A").put(616, 1, " ").put(617, 2, "13").put(619, 3, "N00").put(622, 1, "4");
    // Five three-byte condition codes run from 623 to 637. Joken(n) reads the nth: "000" reads "",
    // "999" reads "オープン", and Joken(6) is past the list.
    b.put(623, 3, "000").put(626, 3, "000").put(629, 3, "000").put(632, 3, "999").put(635, 3, "999");
    b.put(638, 60, "３歳以上オープン");
    // Track code "18" at bytes 706-707 gives "芝 右外回り" and its short parts "芝", "右", "外". The
    // course letter at 710-711 keeps its blank.
    b.put(698, 4, "2500").put(702, 4, "0000").put(706, 2, "18").put(708, 2, "00").put(710, 2, "A ").put(712, 2, "  ");
    // Prize fields are eight digits and the getters return the first six, so "30000000" reads
    // "300000". Honsyokin(n) sits at 714 + 8(n − 1), which makes 762 entry 7 ("005000").
    // HonsyokinBefore starts at 770, so 802 is entry 5.
    b.put(714, 8, "30000000").put(722, 8, "12000000").put(762, 8, "00500000");
    b.put(770, 8, "29000000").put(802, 8, "12345678");
    // Fukasyokin starts at 810, so 842 is entry 5 ("999999"). FukasyokinBefore starts at 850, so
    // 866 is entry 3 ("876543").
    b.put(810, 8, "00100000").put(842, 8, "99999900");
    b.put(850, 8, "11111100").put(866, 8, "87654321");
    // HassoTime "1525" also reads as StartTime "15:25". Bytes 882, 884 and 886 hold the
    // registered, starting and finishing counts.
    b.put(874, 4, "1525").put(878, 4, "1530").put(882, 2, "16").put(884, 2, "16").put(886, 2, "15");
    // Weather "1" reads as 晴 and turf going "1" as 良. Dirt going "0" reads as empty.
    b.put(888, 1, "1").put(889, 1, "1").put(890, 1, "0");
    // Laps are three digits each from byte 891, so byte 963 = 891 + 24 × 3 is LapTime(25).
    b.put(891, 3, "125").put(894, 3, "114").put(963, 3, "999");
    // Half-mile splits are tenths of a second: "345" reads as "34.5" and "470" as "47.0". "000" at
    // 973 reads as "" rather than "0.0".
    b.put(966, 4, "0000").put(970, 3, "345").put(973, 3, "000").put(976, 3, "351").put(979, 3, "470");
    // Each corner is a 72-byte block: the corner number, the lap count and a 70-byte passing
    // order. The fourth block therefore starts at 982 + 3 × 72 = 1198. CornerTuka keeps the
    // padding, so the 8 characters are followed by 62 blanks.
    b.put(982, 1, "1").put(983, 1, "1").put(984, 70, "(*1,2)-3");
    b.put(1198, 1, "4").put(1199, 1, "2").put(1200, 70, "1-2-3");
    // Record flag "2" at byte 1270 reads as RecordUp "コースレコード".
    b.put(1270, 1, "2");
    return b;
}

class RaceFile : public ::testing::Test {
protected:
    // Rewrites RA.txt in the fixture folder on each call and returns a JvDen opened on it.
    JvDen openRecord(const std::string& bytes) { return testing::openFile<JvDen>(folder, "RA.txt", bytes); }
    TempFolder folder;
};

TEST_F(RaceFile, FieldsDecodeTheirOwnBytes)
{
    const JvDen den = openRecord(arimaRecord().bytes());
    ASSERT_TRUE(den.File());
    testing::expectFields({
        {[&] { return den.id(); }, "RA"},
        {[&] { return den.DataKubun(); }, "7"},
        {[&] { return den.MakeDate(); }, "2020/12/30"},
        {[&] { return den.xDate(); }, "20201227"},
        {[&] { return den.JvDate(); }, "2020/12/27"},
        {[&] { return den.DateBabaRace(); }, "202012270611"},
        {[&] { return den.Baba(); }, "中山"},
        {[&] { return den.Kaiji(); }, "05"},
        {[&] { return den.Nichi(); }, "09"},
        {[&] { return den.Youbi(); }, "日"},
        {[&] { return den.Week(); }, "日"},
        {[&] { return den.G1_Number(); }, "0123"},
        {[&] { return den.Hondai(); }, "有馬記念"},
        {[&] { return den.Fukudai(); }, "グランプリ"},
        {[&] { return den.KakkoRaceName(); }, "（国際）"},
        {[&] { return den.HondaiEng(); }, "Arima Kinen" + std::string(109, ' ')},
        {[&] { return den.Ryakusyo10(); }, "有馬記念"},
        {[&] { return den.Ryakusyo6(); }, "有馬記念    "},
        {[&] { return den.Ryakusyo3(); }, "有馬記"},
        {[&] { return den.Kubun(); }, "1"},
        {[&] { return den.Nkai(); }, " 65"},
        {[&] { return den.Kai(); }, "第 65回"},
        {[&] { return den.GradeCD(); }, "A"},
        {[&] { return den.Grade(); }, "G1"},
        {[&] { return den.GradeBefore(); }, ""},
        {[&] { return den.Sara(); }, "サラ系３歳上"},
        {[&] { return den.Kigo(); }, "(国際)"},
        {[&] { return den.Juryo(); }, "定量"},
        {[&] { return den.Joken(1); }, ""},
        {[&] { return den.Joken(4); }, "オープン"},
        {[&] { return den.Joken(5); }, "オープン"},
        {[&] { return den.Joken(6); }, ""},
        {[&] { return den.JokenName(); }, "３歳以上オープン"},
        {[&] { return den.Kyori(); }, "2500"},
        {[&] { return den.KyoriBefore(); }, "0000"},
        {[&] { return den.Track(); }, "芝 右外回り"},
        {[&] { return den.TrackRyaku(); }, "芝"},
        {[&] { return den.TrackRL(); }, "右"},
        {[&] { return den.TrackUchiSoto(); }, "外"},
        {[&] { return den.TrackBefore(); }, ""},
        {[&] { return den.Course(); }, "A "},
        {[&] { return den.Honsyokin(1); }, "300000"},
        {[&] { return den.Honsyokin(2); }, "120000"},
        {[&] { return den.Honsyokin(7); }, "005000"},
        {[&] { return den.HonsyokinBefore(1); }, "290000"},
        {[&] { return den.HonsyokinBefore(5); }, "123456"},
        {[&] { return den.Fukasyokin(1); }, "001000"},
        {[&] { return den.Fukasyokin(5); }, "999999"},
        {[&] { return den.FukasyokinBefore(1); }, "111111"},
        {[&] { return den.FukasyokinBefore(3); }, "876543"},
        {[&] { return den.HassoTime(); }, "1525"},
        {[&] { return den.StartTime(); }, "15:25"},
        {[&] { return den.HassoTimeBefore(); }, "1530"},
        {[&] { return den.TosuToroku(); }, "16"},
        {[&] { return den.TosuSyusso(); }, "16"},
        {[&] { return den.TosuNyusen(); }, "15"},
        {[&] { return den.Tenki(); }, "晴"},
        {[&] { return den.JotaiSiba(); }, "良"},
        {[&] { return den.JotaiDirt(); }, ""},
        {[&] { return den.LapTime(1); }, "125"},
        {[&] { return den.LapTime(2); }, "114"},
        {[&] { return den.LapTime(25); }, "999"},
        {[&] { return den.SyogaiMileTime(); }, "0000"},
        {[&] { return den.HaronTimeS3(); }, "34.5"},
        {[&] { return den.HaronTimeS4(); }, ""},
        {[&] { return den.HaronTimeL3(); }, "35.1"},
        {[&] { return den.HaronTimeL4(); }, "47.0"},
        {[&] { return den.Corner(1); }, "1"},
        {[&] { return den.CornerSyukaisu(1); }, "1"},
        {[&] { return den.CornerTuka(1); }, "(*1,2)-3" + std::string(62, ' ')},
        {[&] { return den.Corner(4); }, "4"},
        {[&] { return den.CornerSyukaisu(4); }, "2"},
        {[&] { return den.CornerTuka(4); }, "1-2-3" + std::string(65, ' ')},
        {[&] { return den.Corner(0); }, ""},
        {[&] { return den.RecordUp(); }, "コースレコード"},
        {[&] { return den.Tosu(); }, "16"},
        {[&] { return den.PAT_KAISAI(); }, "06202005091"},
        {[&] { return den.PatFile(); }, "DE-69B.JRA"},
    });
    // The three flag getters are true for this record, which has data kind "7" and grade "A".
    EXPECT_TRUE(den.DataKubunSei());
    EXPECT_TRUE(den.DataKubunFlag());
    EXPECT_TRUE(den.GradeMaeuri());
}

TEST_F(RaceFile, PatLineConcatenatesTheFixedColumns)
{
    const JvDen den = openRecord(arimaRecord().bytes());
    // PAT_Data joins fixed-width pieces with no separators. The pieces are the race date, course
    // name, year, Kaiji, Nichi and race number, then start time, short track and direction,
    // distance, the numbered name padded with 12 blanks, the age class, two blanks, the wide
    // grade, 10 blanks and the head count.
    const std::string expected = std::string("20201227") + "中山" + "2020" + "05" + "09" + "11" + "1525" + "芝" + "右" +
                                 "2500" + "第 65回 有馬記念" + std::string(12, ' ') + "サラ系３歳上" + "  " + "Ｇ１" +
                                 std::string(10, ' ') + "16";
    EXPECT_EQ(den.PAT_Data(), expected);
}

TEST(RaceWeekday, DatesGiveTheirWeekdayAndPatDayNumber)
{
    struct Case {
        const char* date;
        const char* week;
        const char* patDay; // 1 = Sunday ... 7 = Saturday
    };
    // 2024-02-29 exists and falls on a Thursday. 2023-02-29 does not exist, and it and an
    // all-blank date both give an empty weekday and day number.
    for (const Case& c : {Case{"20240113", "土", "7"}, Case{"20240114", "日", "1"}, Case{"20240219", "月", "2"},
                          Case{"20240229", "木", "5"}, Case{"20230229", "", ""}, Case{"        ", "", ""}}) {
        RecordBuilder b("RA", 1272);
        b.put(12, 8, c.date).put(20, 2, "05").put(22, 2, "01").put(24, 2, "02");
        TempFolder folder;
        auto den = testing::openFile<vDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.Week(), c.week) << c.date;
        // PAT_KAISAI joins course, year, Kaiji, Nichi and the day number. For 20240113: "05" +
        // "2024" + "01" + "02" + "7".
        EXPECT_EQ(den.PAT_KAISAI(), std::string("05") + std::string(c.date).substr(0, 4) + "0102" + c.patDay) << c.date;
    }
}

TEST(RaceBrackets, BracketOfHorseFollowsTheFieldSize)
{
    struct Case {
        int runners, horse, bracket;
    };
    // Up to eight runners, each horse has its own bracket. Above eight, the outer brackets share.
    // With 12 runners, brackets 1-4 hold one horse and 5-8 hold two, so horse 6 is in bracket 5
    // and horse 11 in bracket 8. With 18 runners, brackets 7 and 8 hold three, so horses 13-15 are
    // in bracket 7.
    for (const Case& c : {Case{8, 8, 8},   Case{5, 3, 3},   Case{9, 7, 7},   Case{9, 8, 8},   Case{9, 9, 8},
                          Case{10, 6, 6},  Case{10, 7, 7},  Case{10, 8, 7},  Case{10, 9, 8},  Case{10, 10, 8},
                          Case{12, 4, 4},  Case{12, 5, 5},  Case{12, 6, 5},  Case{12, 8, 6},  Case{12, 10, 7},
                          Case{12, 11, 8}, Case{16, 1, 1},  Case{16, 2, 1},  Case{16, 15, 8}, Case{16, 16, 8},
                          Case{18, 12, 6}, Case{18, 13, 7}, Case{18, 15, 7}, Case{18, 16, 8}, Case{18, 18, 8}})
        EXPECT_EQ(bracketOfHorse(c.runners, c.horse), c.bracket) << c.runners << " runners, horse " << c.horse;
}

TEST(RaceBrackets, WakjunUsesStartersWhenNoneAreRegistered)
{
    TempFolder folder;
    RecordBuilder b("RA", 1272);
    // With a registered count of "00", Tosu falls back to the starter count of 10. Wakjun then
    // follows the 10-runner layout: horses 7 and 8 in bracket 7, horse 9 in bracket 8.
    b.put(882, 2, "00").put(884, 2, "10");
    auto den = testing::openFile<vDen>(folder, "RA.txt", b.bytes());
    EXPECT_EQ(den.Tosu(), "10");
    EXPECT_EQ(den.Wakjun(7), "7");
    EXPECT_EQ(den.Wakjun(8), "7");
    EXPECT_EQ(den.Wakjun(9), "8");

    // Once a registered count of 9 is present it wins over the 10 starters. In the nine-runner
    // layout horse 8 keeps bracket 8.
    b.put(882, 2, "09");
    den.Jv_Open(folder.write("RA.txt", b.bytes()));
    EXPECT_EQ(den.Tosu(), "09");
    EXPECT_EQ(den.Wakjun(8), "8");
}

TEST(RaceBrackets, ColoursByBracket)
{
    // The colour members depend only on the bracket number, so no record is opened.
    vDen den;
    struct Case {
        int bracket;
        RgbColor colour, quinella, text;
    };
    const RgbColor white{255, 255, 255}, black{0, 0, 0};
    // Bracket 0 uses the same colour as bracket 8, but only bracket 8 has a different quinella
    // colour. Text is white on the dark brackets 2, 3 and 4 and black on all others.
    for (const Case& c : {Case{0, {255, 192, 192}, {255, 192, 192}, black}, Case{1, white, white, black},
                          Case{2, {64, 64, 64}, {64, 64, 64}, white}, Case{3, {255, 0, 0}, {255, 0, 0}, white},
                          Case{4, {0, 0, 255}, {0, 0, 255}, white}, Case{5, {255, 255, 0}, {255, 255, 0}, black},
                          Case{6, {0, 255, 0}, {0, 255, 0}, black}, Case{7, {255, 128, 0}, {255, 128, 0}, black},
                          Case{8, {255, 192, 192}, {255, 128, 255}, black}}) {
        EXPECT_EQ(den.WakColor(c.bracket), c.colour) << c.bracket;
        EXPECT_EQ(den.WkRenColor(c.bracket), c.quinella) << c.bracket;
        EXPECT_EQ(den.Wkcfont(c.bracket), c.text) << c.bracket;
        EXPECT_EQ(den.WkRenfont(c.bracket), c.text) << c.bracket;
    }
}

TEST(RaceClass, ClassTextsFromGradeAndYoungestAgeCondition)
{
    struct Case {
        const char* grade;     // byte 615
        const char* condition; // bytes 635-637
        const char* symbol;    // bytes 619-621
        const char* cls;
        const char* wide;
        const char* shortForm;
        const char* kigo; // JokenKigo
        const char* kigo2;
        const char* reiwa;
    };
    // Grade codes A, F and D decide the class directly. With a blank grade the class comes from
    // the condition code at 635, e.g. "010" gives "1000". JokenREIWA follows the condition code
    // even when a grade is set, as the "D"/"016" row shows. The symbol codes "020" and "N20" add
    // "牝" to JokenKigo and Kigo2. Condition codes "000" and "998" give no class.
    const Case cases[] = {
        {"A", "999", "000", "G1", "Ｇ１", "Ｇ１", "  Ｇ１", "  ", ""},
        {"F", "999", "000", "JG1", "ＪＧ１", "ＪＧ１", "ＪＧ１", "  ", ""},
        {"E", "010", "000", "1000", "1000万", "1000万", "1000万", "  ", "２勝クラス"},
        {" ", "005", "000", "500", "500万", "500万", " 500万", "  ", "１勝クラス"},
        {" ", "016", "A00", "1600", "1600万", "1600万", "1600万", "  ", "３勝クラス"},
        {" ", "999", "020", "OP", "オープン", "ＯＰ", "牝ＯＰ", "牝OP", ""},
        {" ", "016", "020", "1600", "1600万", "1600万", "牝1600", "牝1600", "３勝クラス"},
        {" ", "701", "N20", "新馬", "新馬", "新馬", "牝新馬", "牝新馬", ""},
        {"D", "016", "020", "重賞", "重賞", "重賞", "牝重賞", "牝重賞", "３勝クラス"},
        {" ", "703", "000", "未勝利", "未勝利", "未勝利", "未勝利", "  ", ""},
        {" ", "702", "000", "未出走", "未出走", "未出走", "未出走", "  ", ""},
        {" ", "100", "000", "１億", "１億", "１億", "  １億", "  ", ""},
        {" ", "000", "000", "", "", "", "      ", "  ", ""},
        {" ", "998", "000", "", "", "", "      ", "  ", ""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        RecordBuilder b("RA", 1272);
        // Each row starts from a blank record, so only grade, condition and symbol differ between
        // rows.
        b.put(615, 1, c.grade).put(635, 3, c.condition).put(619, 3, c.symbol);
        auto den = testing::openFile<JvDen>(folder, "RA.txt", b.bytes());
        const std::string label = std::string(c.grade) + "/" + c.condition + "/" + c.symbol;
        EXPECT_EQ(den.Class(), c.cls) << label;
        EXPECT_EQ(den.JokenWide(), c.wide) << label;
        EXPECT_EQ(den.JokenRyaku(), c.shortForm) << label;
        EXPECT_EQ(den.JokenKigo(), c.kigo) << label;
        EXPECT_EQ(den.Kigo2(), c.kigo2) << label;
        EXPECT_EQ(den.JokenREIWA(), c.reiwa) << label;
    }
}

TEST(RaceClass, WeightTypeInTwoCharacters)
{
    TempFolder folder;
    for (const auto& [code, expected] : std::vector<std::pair<std::string, std::string>>{
             {"0", "    "}, {"1", "Ｈ　"}, {"2", "別定"}, {"3", "馬齢"}, {"4", "定量"}, {"5", ""}, {" ", ""}}) {
        RecordBuilder b("RA", 1272);
        b.put(622, 1, code);
        auto den = testing::openFile<vDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.Juryo2(), expected) << code;
    }
}

TEST(RaceDate, LuckyNumberIsTheDigitRootOfTheDate)
{
    TempFolder folder;
    for (const auto& [date, expected] : std::vector<std::pair<std::string, std::string>>{
             {"20201231", "2"}, {"20190919", "4"}, {"19990929", "3"}, {"20000101", "4"}, {"00000000", "0"}}) {
        RecordBuilder b("RA", 1272);
        b.put(12, 8, date);
        auto den = testing::openFile<vDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.LuckeyNumber(), expected) << date;
    }
}

// --- pace ----------------------------------------------------------------------------------

struct PaceCase {
    const char* track;     // bytes 706-707
    const char* turf;      // byte 889
    const char* dirt;      // byte 890
    int distance;          // bytes 698-701
    std::vector<int> laps; // from byte 891, three bytes each
    int mile;              // bytes 966-969
    const char* pace;
    const char* lapTime;
};

// putNumber zero-pads each value to its width. Laps are written only as far as the vector goes,
// and the later lap fields stay blank.
RecordBuilder paceRecord(const PaceCase& c)
{
    RecordBuilder b("RA", 1272);
    b.put(706, 2, c.track).put(889, 1, c.turf).put(890, 1, c.dirt).putNumber(698, 4, c.distance);
    for (size_t i = 0; i < c.laps.size(); ++i)
        b.putNumber(891 + 3 * static_cast<int>(i), 3, c.laps[i]);
    b.putNumber(966, 4, c.mile);
    return b;
}

TEST(RacePace, MarkFromTheFirstLapsByGoingAndDistance)
{
    const std::vector<int> laps3{120, 110, 115}; // 34.5 s
    // The distance decides how many laps are summed: three at 1200 m, four at 1600 m, five at 2000
    // and 2400 m. For example, 115 × 4 = 460 at 1600 m, and the 999 fifth lap is ignored. The
    // going picks the threshold set: turf 1-2 and dirt 3 use the good-going set, turf 3-4 and dirt
    // 1 the heavy one. A blank turf going on track "17" gives " ". Track "54" takes its mark from
    // the mile time at 966, and a mile time of 0 gives " ".
    const PaceCase cases[] = {
        {"17", "1", "0", 1200, laps3, 0, "M", "345"}, // turf, good: good-going set
        {"24", "0", "1", 1200, laps3, 0, "H", "345"}, // dirt, good: heavy-going set
        {"17", "2", "0", 1200, laps3, 0, "M", "345"},
        {"17", "3", "0", 1200, laps3, 0, "H", "345"}, // turf, yielding: heavy set
        {"24", "0", "3", 1200, laps3, 0, "M", "345"}, // dirt, yielding: good set
        {"17", "4", "0", 1200, laps3, 0, "H", "345"},
        {"24", "0", "4", 1200, {120, 120, 126}, 0, "S", "366"},
        {"17", "0", "1", 1200, laps3, 0, " ", "345"},                // the turf going decides on turf
        {"17", "1", "0", 1200, {120, 120, 120, 999}, 0, "S", "360"}, // three laps only
        {"17", "1", "0", 1600, {115, 115, 115, 115, 999}, 0, "H", "460"},
        {"17", "1", "0", 1600, {115, 115, 115, 116}, 0, "M", "461"},
        {"17", "1", "0", 1600, {120, 120, 120, 121}, 0, "S", "481"},
        {"17", "1", "0", 2000, {120, 120, 120, 120, 120}, 0, "M", "600"},
        {"17", "1", "0", 2000, {120, 120, 120, 120, 121}, 0, "S", "601"},
        {"17", "4", "0", 2400, {123, 123, 123, 123, 123}, 0, "M", "615"},
        {"17", "4", "0", 2400, {123, 123, 123, 123, 124}, 0, "S", "616"},
        {"17", "1", "0", 500, laps3, 0, " ", ""}, // no laps counted below 600 m
        {"17", "1", "0", 1200, {}, 0, " ", ""},
        {"54", "1", "0", 3000, laps3, 1469, "H", "345"}, // jump races go by the mile time
        {"54", "1", "0", 3000, laps3, 1470, "M", "345"},
        {"54", "1", "0", 3000, laps3, 1500, "M", "345"},
        {"54", "1", "0", 3000, laps3, 1501, "S", "345"},
        {"54", "1", "0", 3000, laps3, 1700, " ", "345"},
        {"54", "1", "0", 3000, laps3, 2000, "S", "345"},
        {"54", "1", "0", 3000, laps3, 0, " ", "345"},
    };
    TempFolder folder;
    for (const PaceCase& c : cases) {
        auto den = testing::openFile<vDen>(folder, "RA.txt", paceRecord(c).bytes());
        const std::string label = std::string(c.track) + " going " + c.turf + c.dirt + " " +
                                  std::to_string(c.distance) + " m, mile " + std::to_string(c.mile);
        EXPECT_EQ(den.Pace(), c.pace) << label;
        EXPECT_EQ(den.Pace_LapTime(), c.lapTime) << label;
    }
}

TEST(RacePace, ThresholdBandsByDistance)
{
    struct Case {
        int distance, tenths;
        const char* good;
        const char* heavy;
    };
    // Bands are tenths of a second for the first laps. For 400-1200 m the good-going set gives H
    // up to 340, M for 341-359 and S from 360. The heavy-going set gives H up to 350, M for
    // 351-365 and S from 366. New bands start at 1201, 1601 and 2201 m, and below 400 m the mark
    // is " ".
    const Case cases[] = {
        {1200, 340, "H", "H"}, {1200, 341, "M", "H"}, {1200, 350, "M", "H"}, {1200, 351, "M", "M"},
        {1200, 359, "M", "M"}, {1200, 360, "S", "M"}, {1200, 365, "S", "M"}, {1200, 366, "S", "S"},
        {400, 300, "H", "H"},  {1201, 460, "H", "H"}, {1600, 469, "M", "H"}, {1600, 481, "S", "M"},
        {1600, 491, "S", "S"}, {1601, 580, "H", "H"}, {2200, 589, "M", "H"}, {2200, 611, "S", "S"},
        {2201, 591, "H", "H"}, {2400, 594, "M", "H"}, {3600, 611, "S", "M"}, {9999, 616, "S", "S"},
        {399, 300, " ", " "},  {0, 300, " ", " "},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        RecordBuilder b("RA", 1272);
        b.putNumber(698, 4, c.distance);
        auto den = testing::openFile<vDen>(folder, "RA.txt", b.bytes());
        // Pace_Ryo and Pace_Omo take the time as an argument. From the record they use only the
        // distance.
        EXPECT_EQ(den.Pace_Ryo(c.tenths), c.good) << c.distance << " m " << c.tenths;
        EXPECT_EQ(den.Pace_Omo(c.tenths), c.heavy) << c.distance << " m " << c.tenths;
    }
}

// --- newspaper members ---------------------------------------------------------------------

TEST(RaceNewspaper, FourCharacterShortName)
{
    struct Case {
        const char* six;    // bytes 593-604
        const char* three;  // bytes 605-610
        const char* course; // bytes 20-21
        const char* expected;
    };
    const Case cases[] = {
        {"天皇賞（秋）", "天皇賞", "05", "天皇賞秋"}, // brackets dropped
        {"中山金杯", "中金杯", "06", "中山金杯"},     // the course is in the name
        {"スポニチ金杯", "京金杯", "08", "京都金杯"}, // the course put in front
        {"エルムカップ", "エルム", "01", "エルムＣ"},
        {"カップ記念", "カップ", "05", "カップ記"}, // "カップ" first: no shortening
        {"葵ステークス", "葵Ｓ", "08", "葵Ｓ"},
        {"日本ダービー", "ダービ", "05", "ダービー"}, // from the three-character name on
        {"有馬記念", "有馬記", "06", "有馬記念"},
        {"チャンピオン", "チャン", "07", "チャンピ"}, // cut at eight bytes
    };
    TempFolder folder;
    for (const Case& c : cases) {
        RecordBuilder b("RA", 1272);
        // Ryakusyo4 builds a four-character name from these fields and the course code. "チャンピオン"
        // is cut at eight bytes, which is four full-width characters.
        b.put(593, 12, c.six).put(605, 6, c.three).put(20, 2, c.course);
        auto den = testing::openFile<JvDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.Ryakusyo4(), c.expected) << c.six;
    }
}

TEST(RaceNewspaper, DistanceAndCourseLabels)
{
    TempFolder folder;
    struct Case {
        int distance;
        const char* first;
        const char* second;
    };
    // Each distance gives two one-character labels as listed. Index 2 is past the pair and reads
    // "".
    for (const Case& c :
         {Case{1000, "千", "二"}, Case{1200, "千", "二"}, Case{1201, "千", "四"}, Case{1400, "千", "四"},
          Case{1600, "千", "六"}, Case{1800, "千", "八"}, Case{2000, "二", "千"}, Case{2200, "二", "二"},
          Case{2400, "二", "四"}, Case{2500, "二", "八"}, Case{2800, "二", "八"}, Case{2801, "長", "ダ"},
          Case{3600, "長", "ダ"}}) {
        RecordBuilder b("RA", 1272);
        b.putNumber(698, 4, c.distance);
        auto den = testing::openFile<JvDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.Lbl_Kyori(0), c.first) << c.distance;
        EXPECT_EQ(den.Lbl_Kyori(1), c.second) << c.distance;
        EXPECT_EQ(den.Lbl_Kyori(2), "") << c.distance;
    }
    // Lbl_Baba splits a listed course name into its two characters. The unlisted code "30", a
    // blank code and the half-filled "5 " all give "".
    for (const auto& [code, first, second] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"05", "東", "京"},
                                                                        {"10", "小", "倉"},
                                                                        {"01", "札", "幌"},
                                                                        {"30", "", ""},
                                                                        {"  ", "", ""},
                                                                        {"5 ", "", ""}}) {
        RecordBuilder b("RA", 1272);
        b.put(20, 2, code);
        auto den = testing::openFile<JvDen>(folder, "RA.txt", b.bytes());
        EXPECT_EQ(den.Lbl_Baba(0), first) << code;
        EXPECT_EQ(den.Lbl_Baba(1), second) << code;
    }
}

// --- opening -------------------------------------------------------------------------------

RecordBuilder raceOfKind(const char* kind, const char* name)
{
    // Leaves every field blank except the data kind and the race name, so a test can see which
    // record was loaded and whether it counts as a result.
    RecordBuilder b("RA", 1272);
    b.put(3, 1, kind).put(33, 60, name);
    return b;
}

TEST(RaceOpen, JvOpenLoadsTheLastRecordAndKeepsAnEarlierOneWhenTheFileIsMissing)
{
    TempFolder folder;
    // Jv_Open loads the last of the three records and counts all three.
    const std::string path =
        folder.write("list.txt", raceOfKind("2", "最初").bytes() + raceOfKind("7", "二番目").bytes() +
                                     raceOfKind("5", "最後").bytes());
    vDen den;
    den.Jv_Open(path);
    EXPECT_TRUE(den.File());
    EXPECT_EQ(den.Count(), 3);
    EXPECT_EQ(den.Hondai(), "最後");

    den.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "最後"); // callers test File first

    // Unlike Jv_Open, Jv_Open_Loop clears the loaded fields when the file is missing.
    den.Jv_Open_Loop(folder / "missing.txt");
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt")); // reading never creates a file
}

TEST(RaceOpen, OldOpenAcceptsOnlyFinalResults)
{
    TempFolder folder;
    // Jv_OLD sets File only for data kinds 7, 8, 9, A and B, though it loads the record for every
    // kind. A missing file clears the fields.
    for (const auto& [kind, accepted] : std::vector<std::pair<std::string, bool>>{{"7", true},
                                                                                  {"8", true},
                                                                                  {"9", true},
                                                                                  {"A", true},
                                                                                  {"B", true},
                                                                                  {"5", false},
                                                                                  {"2", false},
                                                                                  {"0", false}}) {
        vDen den;
        den.Jv_OLD(folder.write("RA.txt", raceOfKind(kind.c_str(), "レース").bytes()));
        EXPECT_EQ(den.File(), accepted) << kind;
        EXPECT_EQ(den.Hondai(), "レース") << kind; // the record is loaded either way
    }
    auto den = testing::openFile<vDen>(folder, "RA.txt", raceOfKind("7", "前のレース").bytes());
    den.Jv_OLD(folder / "missing.txt");
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "");
}

// TwoRootStore supplies the race and flash temporary roots and the roots passed to Jv_Open_AUTO.
// The stem is a path relative to either root.
class RaceAutoOpen : public testing::TwoRootStore {
protected:
    const std::string stem = "2024/20240113/RA202401130611.txt";
};

TEST_F(RaceAutoOpen, FlashRecordWithResultsReplacesACardFromTheRaceRoot)
{
    // A kind "2" card in the race root is replaced by the kind "5" record from the flash root, and
    // SeiFolder names the root that was used.
    race.write(stem, raceOfKind("2", "出馬表").bytes());
    flash.write(stem, raceOfKind("5", "速報").bytes());
    vDen den;
    den.Jv_Open_AUTO(stem, roots);
    EXPECT_TRUE(den.File());
    EXPECT_EQ(den.Hondai(), "速報");
    EXPECT_EQ(den.SeiFolder(), flash.root());
}

TEST_F(RaceAutoOpen, RaceRootResultsWinOverTheFlashRoot)
{
    race.write(stem, raceOfKind("7", "成績").bytes());
    flash.write(stem, raceOfKind("5", "速報").bytes());
    vDen den;
    den.Jv_Open_AUTO(stem, roots);
    EXPECT_TRUE(den.File());
    EXPECT_EQ(den.Hondai(), "成績");
    EXPECT_EQ(den.SeiFolder(), race.root());
}

TEST_F(RaceAutoOpen, CardWithoutFlashFileStaysLoadedButIsNotAResult)
{
    // With no flash file the card stays loaded, but File is false because kind "2" is not a
    // result.
    race.write(stem, raceOfKind("2", "出馬表").bytes());
    vDen den;
    den.Jv_Open_AUTO(stem, roots);
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "出馬表");
    EXPECT_EQ(den.SeiFolder(), race.root());
}

TEST_F(RaceAutoOpen, NothingIsLoadedWithoutARaceRootFile)
{
    flash.write(stem, raceOfKind("5", "速報").bytes());
    vDen den;
    // An earlier successful open does not survive: with no race-root file for the stem,
    // Jv_Open_AUTO clears File and the fields.
    den.Jv_Open(race.write("other.txt", raceOfKind("7", "別のレース").bytes()));
    den.Jv_Open_AUTO(stem, roots);
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "");
}

TEST_F(RaceAutoOpen, LoadsTheFirstRecordAndAcceptsTheStemWithoutExtension)
{
    race.write(stem, raceOfKind("5", "最初").bytes() + raceOfKind("2", "最後").bytes());
    vDen den;
    // The stem without ".txt" still finds the file. Unlike Jv_Open, Jv_Open_AUTO loads the first
    // record, while Count still reports both.
    den.Jv_Open_AUTO(stem.substr(0, stem.size() - 4), roots);
    EXPECT_TRUE(den.File());
    EXPECT_EQ(den.Hondai(), "最初");
    EXPECT_EQ(den.Count(), 2);
}

TEST_F(RaceAutoOpen, BoundOpenTakesTheCallersRoots)
{
    race.write(stem, raceOfKind("7", "成績").bytes());
    auto bound = readerRegistry().at("vDen").make();
    // The open arguments are the path, an empty second value and the roots. Bound members answer
    // "True" or "False" as text.
    ASSERT_TRUE(bound->open("Jv_Open_AUTO", {stem, "", roots}));
    EXPECT_EQ(bound->call("File", {}), "True");
    EXPECT_EQ(bound->call("Hondai", {}), "成績");
    // Without roots the stem names no stored file.
    ASSERT_TRUE(bound->open("Jv_Open_AUTO", {stem, ""}));
    EXPECT_EQ(bound->call("File", {}), "False");
}

TEST(RaceOpen, InfoOpenReadsRecordsByNumberUntilClosed)
{
    TempFolder folder;
    const std::string path = folder.write("Jvinfo.txt", raceOfKind("2", "一").bytes() + raceOfKind("2", "二").bytes() +
                                                            raceOfKind("2", "三").bytes());
    vDen den;
    // Jv_Open_INFO counts the records without loading one. Jv_Read(n) then loads record n,
    // numbered from 1.
    den.Jv_Open_INFO(path);
    ASSERT_TRUE(den.File());
    EXPECT_EQ(den.Count(), 3);
    EXPECT_EQ(den.Hondai(), ""); // opening loads no record
    den.Jv_Read(2);
    EXPECT_EQ(den.Hondai(), "二");
    den.Jv_Read(3);
    EXPECT_EQ(den.Hondai(), "三");
    den.Jv_Read(1);
    EXPECT_EQ(den.Hondai(), "一");
    // The copy reads the file through its own state, so reading record 3 in the copy leaves den on
    // record 1.
    vDen copy = den; // a copy reads the same file on its own
    copy.Jv_Read(3);
    EXPECT_EQ(copy.Hondai(), "三");
    EXPECT_EQ(den.Hondai(), "一");
    // Record 4 does not exist, so the fields are cleared. After Jv_Close, reading record 2 also
    // gives empty fields.
    den.Jv_Read(4);
    EXPECT_EQ(den.Hondai(), "");
    den.Jv_Close();
    den.Jv_Read(2);
    EXPECT_EQ(den.Hondai(), "");

    den.Jv_Open_INFO(folder / "missing.txt");
    EXPECT_FALSE(den.File());
}

// --- damaged files -------------------------------------------------------------------------

TEST(RaceDamagedFiles, ShortEmptyAndPartialFiles)
{
    TempFolder folder;
    const std::string whole = arimaRecord().bytes();
    struct Case {
        std::string bytes;
        bool file;
        int count;
        const char* hondai;
        const char* hassoTime; // beyond the first 700 bytes
    };
    // A file needs more than half a record before it counts. 500 of 1272 bytes gives nothing,
    // while 700 bytes gives one record with Hondai and Kai (byte 612) but no HassoTime (byte 874).
    // A trailing fragment of 500 bytes is ignored. A full record followed by a 700-byte fragment
    // counts 2, and the fragment is the record loaded.
    const Case cases[] = {
        {"", false, 0, "", ""},
        {whole.substr(0, 500), false, 0, "", ""},        // under half a record: no record
        {whole.substr(0, 700), true, 1, "有馬記念", ""}, // a partial record: what is there
        {whole + whole.substr(0, 500), true, 1, "有馬記念", "1525"},
        {raceOfKind("2", "前").bytes() + whole.substr(0, 700), true, 2, "有馬記念", ""},
    };
    for (const Case& c : cases) {
        auto den = testing::openFile<vDen>(folder, "RA.txt", c.bytes);
        EXPECT_EQ(den.File(), c.file) << c.bytes.size() << " bytes";
        EXPECT_EQ(den.Count(), c.count) << c.bytes.size() << " bytes";
        EXPECT_EQ(den.Hondai(), c.hondai) << c.bytes.size() << " bytes";
        EXPECT_EQ(den.HassoTime(), c.hassoTime) << c.bytes.size() << " bytes";
        EXPECT_EQ(den.Kai(), c.file ? "第 65回" : "") << c.bytes.size() << " bytes";
    }
}

// Every member of both classes, through the registry, on a record with broken Shift-JIS and
// unlisted codes: nothing throws and every text is valid UTF-8.
TEST(RaceDamagedFiles, EveryMemberAnswersValidTextOnGarbage)
{
    TempFolder folder;
    RecordBuilder b = arimaRecord();
    b.putRaw(33, "\x81\xff\x82\xa0\xa0\x81");                      // broken double-byte pairs in the race name
    b.putRaw(593, "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82"); // six-character name cut in half
    // Bytes that are not digits or codes go into the grade code and the distance, and the first
    // laps get the same treatment.
    b.putRaw(615, "Z\xff");
    b.putRaw(698, "12\xfe\x01");
    b.putRaw(891, "\x80\x80\x80");
    const std::string path = folder.write("RA.txt", b.bytes());
    // Both race classes open the same damaged file through the registry and must still answer
    // every member.
    for (const char* name : {"vDen", "JvDen"}) {
        auto reader = readerRegistry().at(name).make();
        ASSERT_TRUE(reader->open("Jv_Open", {path, ""}));
        ASSERT_NO_FATAL_FAILURE(testing::expectEveryMemberAnswersUtf8(*reader, name));
        EXPECT_EQ(*reader->call("File", {}), "True");
        EXPECT_NE(reader->call("Hondai", {})->find("\xEF\xBF\xBD"), std::string::npos); // U+FFFD
    }
}

TEST(RaceRegistry, NewspaperClassHasFourMembersMore)
{
    // Collects the member names of both classes and keeps the JvDen names that vDen lacks. Exactly
    // four are expected, and RA records map to vDen.
    std::set<std::string> base, paper;
    for (const auto& m : readerRegistry().at("vDen").make()->members())
        base.insert(m.name);
    for (const auto& m : readerRegistry().at("JvDen").make()->members())
        paper.insert(m.name);
    std::set<std::string> extra;
    for (const auto& name : paper)
        if (!base.count(name))
            extra.insert(name);
    EXPECT_EQ(extra, (std::set<std::string>{"Ryakusyo4", "Lbl_Kyori", "Lbl_Baba", "JokenREIWA"}));
    EXPECT_EQ(readerForRecordId("RA")->name, "vDen");
}

} // namespace
} // namespace hoofline
