// Per-horse race reader: fixtures are built at the SE record's byte positions written out
// here, independently of the reader's own layout table.
#include <functional>

#include <gtest/gtest.h>

#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "records/reader_registry.h"
#include "records/runner_reader.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// Builds one complete 555-byte SE record in which every field that FieldsDecodeTheirOwnBytes
// checks has a value. RunnerPat and RunnerDamagedFiles copy this record and overwrite single
// fields, so moving a position here changes their expectations too.
RecordBuilder winnerRecord()
{
    // "SE" is the record id and 555 is the record length. Every put(position, length, value) call
    // writes a value at a fixed byte position from the layout given at the top of the file.
    RecordBuilder b("SE", 555);
    // The 8-byte date at byte 4 becomes MakeDate "2024/01/15". Bytes 12-19 ("2024", "01", "13")
    // give JvDate "2024/01/13". DateBabaRace joins "20240113" with the place code "06" at byte 20
    // and the race "11" at byte 26, giving "202401130611".
    b.put(3, 1, "7").put(4, 8, "20240115").put(12, 4, "2024").put(16, 2, "01").put(18, 2, "13");
    b.put(20, 2, "06").put(22, 2, "01").put(24, 2, "04").put(26, 2, "11");
    // The bracket "3" is at byte 28 and the horse number "05" at byte 29. UmaNo keeps the zero,
    // while Uma drops it and gives "5". The 36-byte name field at byte 41 comes back from Bamei
    // without its padding.
    b.put(28, 1, "3").put(29, 2, "05").put(31, 10, "2019104567").put(41, 36, "ドウデュース");
    // Code fields: "03" at byte 77 maps to "(父)", "1" at 79 to "牡", "1" at 80 to "サラブレッド" and "03"
    // at 81 to "鹿毛". The "2" at byte 85 drives both Tozai "西" and Syozoku "栗東".
    b.put(77, 2, "03").put(79, 1, "1").put(80, 1, "1").put(81, 2, "03").put(83, 2, "05").put(85, 1, "2");
    // Banusi and Fukusyoku keep their padding, which is counted in Shift_JIS bytes. The 6
    // full-width characters of the owner name fill 12 of the 64 bytes, which leaves the 52 spaces
    // expected. The colours fill 8 of 60 bytes, also leaving 52. Chok, by contrast, comes back
    // trimmed.
    b.put(86, 5, "01126").put(91, 8, "友道").put(99, 6, "123456").put(105, 64, "キーファーズ").put(169, 60, "青，黄袖");
    // "580" at byte 289 becomes Futan "58.0", and "575" at 292 becomes FutanBefore "57.5". The "1"
    // at byte 295 becomes Blinker "B".
    b.put(289, 3, "580").put(292, 3, "575").put(295, 1, "1").put(297, 5, "00666").put(302, 5, "01014");
    // The jockey fields are 8 bytes each, so "武豊" (4 Shift_JIS bytes) comes back with 4 trailing
    // spaces. Minarai code "0" at byte 323 shows as two blanks, and code "1" at 324 shows as "☆"
    // for MinaraiBefore.
    b.put(307, 8, "武豊").put(315, 8, "戸崎").put(323, 1, "0").put(324, 1, "1");
    // Weight "490", sign "+" and change "004" combine into "490㌔ +4". Byte 332 holds the
    // abnormal-result code, and bytes 333 and 335 hold the two placings.
    b.put(325, 3, "490").put(328, 1, "+").put(329, 3, "004").put(332, 1, "0").put(333, 2, "01").put(335, 2, "01");
    // "2318" at byte 339 reads as minutes, seconds and tenths: "2:31.8".
    b.put(337, 1, "0").put(338, 1, "0").put(339, 4, "2318");
    // The margin codes are 3 bytes each. " 12" gives "1/2馬身" (PAT_Chakusa "1/2"), "H  " gives "ハナ"
    // and "Z  " gives "10馬身".
    b.put(343, 3, " 12").put(346, 3, "H  ").put(349, 3, "Z  ");
    // Four 2-byte corner positions. The fourth is "00", which is why Corner(4) is empty. Corner(5)
    // is past the four slots and is also empty.
    b.put(352, 2, "09").put(354, 2, "09").put(356, 2, "05").put(358, 2, "00");
    // Odds "0045" have one implied decimal and become "  4.5", right-aligned in five characters.
    // Both prize fields drop their last two digits but keep leading zeros: "50000000" becomes
    // "500000" and "00180000" becomes "001800".
    b.put(360, 4, "0045").put(364, 2, "02").put(366, 8, "50000000").put(374, 8, "00180000");
    // The last-four-furlong time "470" and last-three "355" each get one implied decimal: "47.0"
    // and "35.5".
    b.put(382, 6, "123456").put(388, 3, "470").put(391, 3, "355");
    // The placed-horse blocks are 46 bytes each (10-byte pedigree number plus 36-byte name),
    // starting at 394. The block at 440 is left blank, so ChakuWinKettoNo(2) returns ten spaces.
    // There are three slots, so ChakuWinName(4) returns "".
    b.put(394, 10, "2019105283").put(404, 36, "スターズオンアース");
    b.put(486, 10, "2018101234").put(496, 36, "タイトルホルダー");
    // "-004" becomes TimeDiff " -0.4". Kind "2" at byte 537 gives "当日". The 5-digit forecast
    // "23150" becomes "2.31.50", and the 4-digit "0123" becomes "01.23".
    b.put(532, 4, "-004").put(536, 1, "0").put(537, 1, "2").put(538, 5, "23150").put(543, 4, "0123");
    // Running-style code "3" at byte 553 gives "差". That is the last field, so bytes 554-555 are
    // left over.
    b.put(547, 4, "0045").put(551, 2, "01").put(553, 1, "3");
    return b;
}

// Opens the full fixture and checks every decoded accessor, padding included, so a wrong width in
// the layout table shows up here.
TEST(RunnerFile, FieldsDecodeTheirOwnBytes)
{
    TempFolder folder;
    auto sei = testing::openFile<vSei>(folder, "SE.txt", winnerRecord().bytes());
    // Aborting on a failed open keeps the field checks from running against an empty reader.
    ASSERT_TRUE(sei.File());
    // Each pair holds a lambda that calls one accessor on sei by reference, plus the text it must
    // return.
    testing::expectFields({
        {[&] { return sei.id(); }, "SE"},
        {[&] { return sei.DataKubunTEXT(); }, "成績(月曜)"},
        {[&] { return sei.MakeDate(); }, "2024/01/15"},
        {[&] { return sei.JvDate(); }, "2024/01/13"},
        {[&] { return sei.DateBabaRace(); }, "202401130611"},
        {[&] { return sei.Baba(); }, "中山"},
        {[&] { return sei.Wak(); }, "3"},
        {[&] { return sei.UmaNo(); }, "05"},
        {[&] { return sei.Uma(); }, "5"},
        {[&] { return sei.KettoNo(); }, "2019104567"},
        {[&] { return sei.Bamei(); }, "ドウデュース"},
        {[&] { return sei.UmaKigo(); }, "(父)"},
        {[&] { return sei.Sex(); }, "牡"},
        {[&] { return sei.Hinsyu(); }, "サラブレッド"},
        {[&] { return sei.Keiro(); }, "鹿毛"},
        {[&] { return sei.Age(); }, "05"},
        {[&] { return sei.Tozai(); }, "西"},
        {[&] { return sei.Syozoku(); }, "栗東"},
        {[&] { return sei.ChokCode(); }, "01126"},
        {[&] { return sei.Chok(); }, "友道"},
        {[&] { return sei.BanusiCode(); }, "123456"},
        {[&] { return sei.Banusi(); }, "キーファーズ" + std::string(52, ' ')},
        {[&] { return sei.Fukusyoku(); }, "青，黄袖" + std::string(52, ' ')},
        {[&] { return sei.Futan(); }, "58.0"},
        {[&] { return sei.FutanW(); }, "５８"},
        {[&] { return sei.PAT_Futan(); }, "５８"},
        {[&] { return sei.FutanBefore(); }, "57.5"},
        {[&] { return sei.Blinker(); }, "B"},
        {[&] { return sei.KisiCode(); }, "00666"},
        {[&] { return sei.KisiCodeBefore(); }, "01014"},
        {[&] { return sei.Kisi(); }, "武豊    "},
        {[&] { return sei.KisiBefore(); }, "戸崎    "},
        {[&] { return sei.Minarai(); }, "  "},
        {[&] { return sei.PAT_Minarai(); }, "0"},
        {[&] { return sei.MinaraiBefore(); }, "☆"},
        {[&] { return sei.Batai(); }, "490"},
        {[&] { return sei.BataiZogen(); }, "490㌔ +4"},
        {[&] { return sei.ChakuNyusen(); }, "1"},
        {[&] { return sei.ChakuKakutei(); }, "1"},
        {[&] { return sei.ChakuKakuteiRyaku(); }, "1"},
        {[&] { return sei.Dochaku(); }, "0"},
        {[&] { return sei.Time(); }, "2:31.8"},
        {[&] { return sei.Time4(); }, "２３１８"},
        {[&] { return sei.PAT_Time(); }, "2:31.8"},
        {[&] { return sei.Chakusa(); }, "1/2馬身"},
        {[&] { return sei.PAT_Chakusa(); }, "1/2"},
        {[&] { return sei.Chakusa1(); }, "ハナ"},
        {[&] { return sei.Chakusa2(); }, "10馬身"},
        {[&] { return sei.Corner(1); }, "09"},
        {[&] { return sei.Corner(3); }, "05"},
        {[&] { return sei.Corner(4); }, ""},
        {[&] { return sei.Corner(5); }, ""},
        {[&] { return sei.Odds(); }, "  4.5"},
        {[&] { return sei.Ninki(); }, "2"},
        {[&] { return sei.Honsyokin(); }, "500000"},
        {[&] { return sei.Fukasyokin(); }, "001800"},
        {[&] { return sei.HaronTimeL4(); }, "47.0"},
        {[&] { return sei.HaronTimeL3(); }, "35.5"},
        {[&] { return sei.ChakuWinKettoNo(1); }, "2019105283"},
        {[&] { return sei.ChakuWinName(1); }, "スターズオンアース" + std::string(18, ' ')},
        {[&] { return sei.ChakuWinKettoNo(2); }, "          "},
        {[&] { return sei.ChakuWinKettoNo(3); }, "2018101234"},
        {[&] { return sei.ChakuWinName(3); }, "タイトルホルダー" + std::string(20, ' ')},
        {[&] { return sei.ChakuWinName(4); }, ""},
        {[&] { return sei.TimeDiff(); }, " -0.4"},
        {[&] { return sei.Record(); }, ""},
        {[&] { return sei.DataMining(); }, "当日"},
        {[&] { return sei.DataMiningTime(); }, "2.31.50"},
        {[&] { return sei.DataMiningGosaP(); }, "01.23"},
        {[&] { return sei.DataMiningGosaM(); }, "00.45"},
        {[&] { return sei.DataMiningRank(); }, "01"},
        {[&] { return sei.Kyakusitu(); }, "差"},
    });
    // These three flags all hold for this record, whose byte 3 is "7".
    EXPECT_TRUE(sei.DataKubunSei());
    EXPECT_TRUE(sei.DataFile());
    EXPECT_TRUE(sei.DataKubunKakutei());
}

// A runner record with the given fields over a blank record.
class RunnerFields : public ::testing::Test {
protected:
    // Starts from a blank 555-byte SE record, overwrites only the listed (position, length, value)
    // fields, and opens the result. Every call rewrites the same SE.txt, so each case depends only
    // on its own fields.
    vSei open(const std::vector<std::tuple<int, int, std::string>>& fields)
    {
        RecordBuilder b("SE", 555);
        for (const auto& [pos, len, value] : fields)
            b.put(pos, len, value);
        return testing::openFile<vSei>(folder, "SE.txt", b.bytes());
    }
    // Lives as long as the fixture, so all open calls in one test share this folder.
    TempFolder folder;
};

TEST_F(RunnerFields, OddsAndPopularity)
{
    // Trace: "0123" is 12.3, padded to " 12.3". "0000" and a blank field both give five blanks
    // rather than "0.0".
    for (const auto& [odds, text] : std::vector<std::pair<std::string, std::string>>{{"0123", " 12.3"},
                                                                                     {"0012", "  1.2"},
                                                                                     {"9999", "999.9"},
                                                                                     {"1234", "123.4"},
                                                                                     {"0000", "     "},
                                                                                     {"    ", "     "}})
        EXPECT_EQ(open({{360, 4, odds}}).Odds(), text) << odds;
    // Popularity drops its leading zero, and "00" counts as no popularity.
    for (const auto& [rank, text] :
         std::vector<std::pair<std::string, std::string>>{{"00", ""}, {"05", "5"}, {"12", "12"}, {"  ", ""}})
        EXPECT_EQ(open({{364, 2, rank}}).Ninki(), text) << rank;
}

TEST_F(RunnerFields, HorseWeightAndItsChange)
{
    struct Case {
        const char* weight;
        const char* sign;
        const char* change;
        const char* batai;
        const char* zogenSa;
        const char* zogen;
        const char* bataiZogen;
    };
    // Rules in these cases: a change of "999" or blanks drops the change part, leaving "480㌔".
    // Weight "000" blanks Batai and BataiZogen, but ZogenSa still gives "0". Weight "999" gives "不
    // " and "計量不能". A blank sign shows as "+", and Zogen is right-aligned in three characters.
    const Case cases[] = {
        {"480", "-", "012", "480", "12", "-12", "480㌔-12"}, {"480", "+", "004", "480", "4", " +4", "480㌔ +4"},
        {"480", " ", "000", "480", "0", " +0", "480㌔ +0"},  {"480", "+", "999", "480", "", "", "480㌔"},
        {"480", " ", "   ", "480", "", "", "480㌔"},         {"000", " ", "000", "   ", "0", " +0", ""},
        {"999", " ", "999", "不 ", "", "", "計量不能"},      {"   ", " ", "   ", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const vSei sei = open({{325, 3, c.weight}, {328, 1, c.sign}, {329, 3, c.change}});
        const std::string label = std::string(c.weight) + c.sign + c.change;
        EXPECT_EQ(sei.Batai(), c.batai) << label;
        EXPECT_EQ(sei.ZogenSa(), c.zogenSa) << label;
        EXPECT_EQ(sei.Zogen(), c.zogen) << label;
        EXPECT_EQ(sei.BataiZogen(), c.bataiZogen) << label;
        // Only a "-" sign gives "-". A blank sign and "+" both give "+".
        EXPECT_EQ(sei.ZogenFugo(), std::string(c.sign) == "-" ? "-" : "+") << label;
    }
}

TEST_F(RunnerFields, PlacesAndAbnormalResults)
{
    struct Case {
        const char* code;
        const char* place;
        const char* shown; // ChakuKakutei and ChakuNyusen
        const char* ijo;
        const char* ijo4;
        const char* pat;
    };
    // Code "0" shows the placing without its zero. Codes 1-5 with placing "00" show an
    // abbreviation in the placing columns. Codes 6 and 7 keep the placing, while Ijo names the
    // case. PAT_Ijo maps code 1 to "3", codes 2 and 3 to "2", and codes 0 and 4-7 to "1". The
    // unknown code "9" empties every field.
    const Case cases[] = {
        {"0", "03", "3", "", "", "1"},
        {"0", "12", "12", "", "", "1"},
        {"0", "  ", "", "", "", "1"},
        {"1", "00", "取消", "取消", "出走取消", "3"},
        {"2", "00", "発除", "発除", "発走除外", "2"},
        {"3", "00", "競除", "競除", "競走除外", "2"},
        {"4", "00", "中止", "中止", "競走中止", "1"},
        {"5", "00", "失格", "失格", "失格", "1"},
        {"6", "05", "5", "再騎", "落馬再騎乗", "1"},
        {"7", "08", "8", "降着", "降着", "1"},
        {"9", "00", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Both placings get the same value, so ChakuNyusen and ChakuKakutei can share one expected
        // text.
        const vSei sei = open({{332, 1, c.code}, {333, 2, c.place}, {335, 2, c.place}});
        EXPECT_EQ(sei.ChakuKakutei(), c.shown) << c.code << c.place;
        EXPECT_EQ(sei.ChakuNyusen(), c.shown) << c.code << c.place;
        EXPECT_EQ(sei.ChakuKakuteiRyaku(), c.shown) << c.code << c.place;
        EXPECT_EQ(sei.Ijo(), c.ijo) << c.code;
        EXPECT_EQ(sei.IjoRyaku(), c.ijo) << c.code;
        EXPECT_EQ(sei.Ijo4(), c.ijo4) << c.code;
        EXPECT_EQ(sei.PAT_Ijo(), c.pat) << c.code;
    }
}

TEST_F(RunnerFields, TimesAndTimeDifferences)
{
    struct TimeCase {
        const char* field;
        const char* time;
        const char* time4;
        const char* patTime;
    };
    // "1345" reads as m:ss.t. For "0000" and blanks, Time gives six blanks, Time4 gives eight
    // blanks (the Shift_JIS width of four full-width digits), and PAT_Time gives "".
    for (const TimeCase& c : {TimeCase{"1345", "1:34.5", "１３４５", "1:34.5"},
                              TimeCase{"0000", "      ", "        ", ""}, TimeCase{"    ", "      ", "        ", ""}}) {
        const vSei sei = open({{339, 4, c.field}});
        EXPECT_EQ(sei.Time(), c.time) << c.field;
        EXPECT_EQ(sei.Time4(), c.time4) << c.field;
        EXPECT_EQ(sei.PAT_Time(), c.patTime) << c.field;
    }
    // A sign character followed by three digits with one implied decimal, right-aligned in five
    // characters. "0005" has no sign byte and comes out blank, just like a blank field.
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"+005", " +0.5"}, {"-012", " -1.2"}, {"+123", "+12.3"}, {"    ", "     "}, {"0005", "     "}})
        EXPECT_EQ(open({{532, 4, field}}).TimeDiff(), text) << field;
    // Both furlong fields follow the same rule: "000", "999" and blanks all give four blanks.
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"345", "34.5"}, {"000", "    "}, {"999", "    "}, {"   ", "    "}}) {
        EXPECT_EQ(open({{391, 3, field}}).HaronTimeL3(), text) << field;
        EXPECT_EQ(open({{388, 3, field}}).HaronTimeL4(), text) << field;
    }
}

TEST_F(RunnerFields, DataMiningForecast)
{
    // Five digits read as m.ss.hh: "13456" becomes "1.34.56". All zeros, all nines and blanks give
    // "".
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"13456", "1.34.56"}, {"00000", ""}, {"99999", ""}, {"     ", ""}})
        EXPECT_EQ(open({{538, 5, field}}).DataMiningTime(), text) << field;
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"0123", "01.23"}, {"0000", ""}, {"9999", ""}, {"    ", ""}}) {
        EXPECT_EQ(open({{543, 4, field}}).DataMiningGosaP(), text) << field;
        EXPECT_EQ(open({{547, 4, field}}).DataMiningGosaM(), text) << field;
    }
    // Kind code 1, 2 or 3 picks the forecast name. Any other code gives "".
    for (const auto& [kind, text] : std::vector<std::pair<std::string, std::string>>{
             {"1", "前日"}, {"2", "当日"}, {"3", "直前"}, {"0", ""}, {" ", ""}})
        EXPECT_EQ(open({{537, 1, kind}}).DataMining(), text) << kind;
    // Rank "00" counts as no rank. Other ranks keep their leading zero.
    EXPECT_EQ(open({{551, 2, "00"}}).DataMiningRank(), "");
    EXPECT_EQ(open({{551, 2, "03"}}).DataMiningRank(), "03");
}

TEST_F(RunnerFields, OneCharacterCodes)
{
    struct Case {
        int pos;
        const char* code;
        // A std::function, so lambdas for different accessors fit into one table.
        std::function<std::string(const vSei&)> member;
        const char* text;
    };
    const auto kyakusitu = [](const vSei& s) { return s.Kyakusitu(); };
    const auto minarai = [](const vSei& s) { return s.Minarai(); };
    const auto patMinarai = [](const vSei& s) { return s.PAT_Minarai(); };
    const auto blinker = [](const vSei& s) { return s.Blinker(); };
    const auto syozoku = [](const vSei& s) { return s.Syozoku(); };
    // In these cases, unknown running-style codes give two blanks. Minarai "0" gives two blanks
    // but "9" gives "". PAT_Minarai maps 1 to "4" and keeps 0, 2 and 3. Blinker "0" gives one
    // blank and "2" gives "". Syozoku "0" gives "".
    const Case cases[] = {
        {553, "1", kyakusitu, "逃"}, {553, "2", kyakusitu, "先"}, {553, "3", kyakusitu, "差"},
        {553, "4", kyakusitu, "  "}, {553, "0", kyakusitu, "  "}, {553, " ", kyakusitu, "  "},
        {323, "0", minarai, "  "},   {323, "1", minarai, "☆"},    {323, "2", minarai, "△"},
        {323, "3", minarai, "▲"},    {323, "9", minarai, ""},     {323, "0", patMinarai, "0"},
        {323, "1", patMinarai, "4"}, {323, "2", patMinarai, "2"}, {323, "3", patMinarai, "3"},
        {295, "0", blinker, " "},    {295, "1", blinker, "B"},    {295, "2", blinker, ""},
        {85, "1", syozoku, "美浦"},  {85, "2", syozoku, "栗東"},  {85, "3", syozoku, "地方"},
        {85, "4", syozoku, "外国"},  {85, "0", syozoku, ""},
    };
    // Each case opens a fresh record with just one byte set, so the other fields stay blank.
    for (const Case& c : cases)
        EXPECT_EQ(c.member(open({{c.pos, 1, c.code}})), c.text) << "byte " << c.pos << " code " << c.code;
}

TEST_F(RunnerFields, CarriedWeightForms)
{
    // A whole-kilo weight becomes two full-width digits in FutanW and PAT_Futan. A half kilo keeps
    // the ASCII "54.5", which is also 4 Shift_JIS bytes wide.
    for (const auto& [field, futan, wide] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"550", "55.0", "５５"}, {"545", "54.5", "54.5"}, {"580", "58.0", "５８"}}) {
        const vSei sei = open({{289, 3, field}});
        EXPECT_EQ(sei.Futan(), futan) << field;
        EXPECT_EQ(sei.FutanW(), wide) << field;
        EXPECT_EQ(sei.PAT_Futan(), wide) << field;
    }
}

TEST(RunnerPat, LineOfFortySevenBytes)
{
    // A reader that never opened a file still returns a PAT line of 47 blanks.
    vSei missing;
    missing.Jv_Open("/nonexistent/SE.txt");
    EXPECT_EQ(missing.PAT_Data(), std::string(47, ' '));

    TempFolder folder;
    auto sei = testing::openFile<vSei>(folder, "SE.txt", winnerRecord().bytes());
    const std::string line = sei.PAT_Data();
    // The 47 Shift_JIS bytes break down as: bracket (1), horse number right-aligned in 2, PAT_Ijo
    // (1), a blank, the name in half-width katakana padded to 18 bytes, the jockey padded to 18
    // bytes (4 + 14), two "0" characters, and the weight "５８" (4 bytes).
    EXPECT_EQ(line, std::string("3") + " 5" + "1" + " " + "ﾄﾞｳﾃﾞｭｰｽ" + std::string(10, ' ') + "武豊" +
                        std::string(14, ' ') + "0" + "0" + "５８");
    EXPECT_EQ(utf8ToSjis(line).size(), 47u);

    RecordBuilder b = winnerRecord();
    // Rewrites the carried weight, the Minarai code, the abnormal code and the horse number. The
    // line then starts "3123 ": bracket 3, number 12, and PAT_Ijo "3" for code 1. It ends
    // "3054.5": Minarai 3, "0", and the half-kilo weight.
    b.put(289, 3, "545").put(323, 1, "3").put(332, 1, "1").put(29, 2, "12");
    sei.Jv_Open(folder.write("SE.txt", b.bytes()));
    EXPECT_EQ(sei.PAT_Data().substr(0, 5), "3123 ");
    EXPECT_EQ(sei.PAT_Data().substr(sei.PAT_Data().size() - 6), "3054.5");
}

// --- opening -------------------------------------------------------------------------------

RecordBuilder runnerOfKind(const char* kind, const char* name)
{
    // A blank record that carries only the kind byte and a name. The name shows which record or
    // file the reader ended up holding.
    RecordBuilder b("SE", 555);
    b.put(3, 1, kind).put(41, 36, name);
    return b;
}

TEST(RunnerOpen, LastRecordAndMissingFiles)
{
    TempFolder folder;
    // Two records back to back in one file. Each open method keeps the second one.
    const std::string path = folder.write("SE.txt", runnerOfKind("2", "前").bytes() + runnerOfKind("7", "後").bytes());
    // Jv_Open and Jv_OLD are called through member pointers, so both are held to the same
    // expectations.
    for (auto open : {&vSei::Jv_Open, &vSei::Jv_OLD}) {
        vSei sei;
        (sei.*open)(path);
        EXPECT_TRUE(sei.File());
        EXPECT_EQ(sei.Bamei(), "後");
        (sei.*open)(folder / "missing.txt");
        EXPECT_FALSE(sei.File());
        EXPECT_EQ(sei.Bamei(), "後"); // the earlier record stays; callers test File
    }
    vSei sei;
    sei.Jv_Open_Loop(path);
    EXPECT_TRUE(sei.File());
    EXPECT_EQ(sei.Bamei(), "後");
    // Unlike Jv_Open and Jv_OLD, a failed Jv_Open_Loop clears the record, so Bamei comes back
    // empty.
    sei.Jv_Open_Loop(folder / "missing.txt");
    EXPECT_FALSE(sei.File());
    EXPECT_EQ(sei.Bamei(), "");
}

class RunnerAutoOpen : public testing::TwoRootStore {
protected:
    // A relative path that Jv_Open_AUTO resolves under each of the two roots.
    const std::string stem = "2024/20240113/SE20240113061105.txt";
};

TEST_F(RunnerAutoOpen, ResultsDecideBetweenTheRoots)
{
    struct Case {
        const char* raceKind;  // nullptr: no file
        const char* flashKind; // nullptr: no file
        bool file;
        const char* loaded;
    };
    // In these cases, a race-root file of kind 1 or 2 gives way to a flash-root file, while kinds
    // 3 and 7 keep the race file. With no race file, the flash file loads. With neither file, File
    // is false and the earlier record stays.
    const Case cases[] = {
        {"2", nullptr, true, "race"}, // a card without flash data stays loaded
        {"2", "7", true, "flash"},
        {"1", "4", true, "flash"},
        {"3", "7", true, "race"}, // results in the race root: the flash root is not read
        {"7", "5", true, "race"},
        {nullptr, "5", true, "flash"},
        {nullptr, nullptr, false, "earlier"},
    };
    for (const Case& c : cases) {
        // Clears both roots first, so files from the previous case cannot decide this one.
        std::filesystem::remove(race / stem);
        std::filesystem::remove(flash / stem);
        if (c.raceKind)
            race.write(stem, runnerOfKind(c.raceKind, "race").bytes());
        if (c.flashKind)
            flash.write(stem, runnerOfKind(c.flashKind, "flash").bytes());
        vSei sei;
        // Loading a record named "earlier" first lets the last case show that a failed auto-open
        // keeps the previous record.
        sei.Jv_Open(race.write("earlier.txt", runnerOfKind("7", "earlier").bytes()));
        sei.Jv_Open_AUTO(stem, roots);
        const std::string label = std::string(c.raceKind ? c.raceKind : "-") + "/" + (c.flashKind ? c.flashKind : "-");
        EXPECT_EQ(sei.File(), c.file) << label;
        EXPECT_EQ(sei.Bamei(), c.loaded) << label;
    }
}

TEST_F(RunnerAutoOpen, LoadsTheLastRecord)
{
    // The flash file holds two records. The later one must win here too.
    flash.write(stem, runnerOfKind("4", "前").bytes() + runnerOfKind("5", "後").bytes());
    JvSei sei;
    sei.Jv_Open_AUTO(stem, roots);
    EXPECT_TRUE(sei.File());
    EXPECT_EQ(sei.Bamei(), "後");
}

// --- damaged files -------------------------------------------------------------------------

TEST(RunnerDamagedFiles, ShortEmptyAndPartialFiles)
{
    TempFolder folder;
    const std::string whole = winnerRecord().bytes();
    struct Case {
        std::string bytes;
        bool file;
        const char* bamei;
        const char* time;
    };
    // A file of 0 or 200 bytes counts as unopened. At 300 bytes the file opens and the name at
    // byte 41 reads, but the time at byte 339 lies past the data, so it is blank. A whole record
    // followed by 200 stray bytes reads fully.
    const Case cases[] = {
        {"", false, "", "      "},
        {whole.substr(0, 200), false, "", "      "},
        {whole.substr(0, 300), true, "ドウデュース", "      "}, // a partial record: what is there
        {whole + whole.substr(0, 200), true, "ドウデュース", "2:31.8"},
    };
    for (const Case& c : cases) {
        auto sei = testing::openFile<vSei>(folder, "SE.txt", c.bytes);
        EXPECT_EQ(sei.File(), c.file) << c.bytes.size() << " bytes";
        EXPECT_EQ(sei.Bamei(), c.bamei) << c.bytes.size() << " bytes";
        EXPECT_EQ(sei.Time(), c.time) << c.bytes.size() << " bytes";
        // The odds sit at bytes 360-363, so they decode only when more than 555 bytes are present.
        EXPECT_EQ(sei.Odds(), c.file && c.bytes.size() > 555 ? "  4.5" : "     ") << c.bytes.size() << " bytes";
    }
}

TEST(RunnerDamagedFiles, EveryMemberAnswersValidTextOnGarbage)
{
    TempFolder folder;
    RecordBuilder b = winnerRecord();
    // putRaw writes the bytes exactly as given, with no conversion from UTF-8.
    b.putRaw(41, "\x83\xff\x83");  // broken double-byte characters in the name
    b.putRaw(307, "\x95\x90\x96"); // jockey name cut inside a character
    b.putRaw(325, "4\xff"
                  "0+\xfe"
                  "12");
    b.putRaw(339, "\x81\x40\x81\x40");
    b.putRaw(360, "1\x80"
                  "2");
    const std::string path = folder.write("SE.txt", b.bytes());
    // Both reader classes are built by name through the registry and opened through the generic
    // open call.
    for (const char* name : {"vSei", "JvSei"}) {
        auto reader = readerRegistry().at(name).make();
        ASSERT_TRUE(reader->open("Jv_Open", {path, ""}));
        // Every member must return valid UTF-8 even when the record holds the byte sequences
        // written above.
        ASSERT_NO_FATAL_FAILURE(testing::expectEveryMemberAnswersUtf8(*reader, name));
        // EF BF BD is the UTF-8 form of U+FFFD. Its presence shows the broken name bytes were
        // replaced rather than passed through.
        EXPECT_NE(reader->call("Bamei", {})->find("\xEF\xBF\xBD"), std::string::npos); // U+FFFD
    }
    // The "SE" record id resolves to the vSei reader.
    EXPECT_EQ(readerForRecordId("SE")->name, "vSei");
}

} // namespace
} // namespace hoofline
