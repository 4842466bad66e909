// Horse master reader, both editions of the UM record. Fixtures are built at the byte
// positions of each edition written out here (1577 bytes: ancestors 44 bytes apart, trainer
// at 821, counts at 1075; 1609 bytes: ancestors 46 apart with ten-digit numbers, trainer at
// 849, counts at 1107), never from the reader's own layout.
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/horse_reader.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// These are 1-based byte positions of each edition's fields, along with the widths that differ
// between editions and the values written into the number fields.
struct UmPositions {
    int edition;
    int length;
    int engLen;
    int ancestorNo, ancestorStep, ancestorNoLen, ancestorName; // slot i: base + step * i
    int tozai, chokCode, chok, syotai, breederCode, breederCodeLen, breeder, breederLen, sanchi, banusiCode, banusi;
    int money, all, central, trackKinds, goings, distances, styles, raceCount;
    std::string sireNo, lastNo, breederCodeValue;
};
// The initialiser follows the field order. The count tables are laid out contiguously: 1075 + 18 =
// 1093 (central), + 18 = 1111 (7 track kinds), 1111 + 7·18 = 1237 (12 goings), + 12·18 = 1453 (6
// distances), + 6·18 = 1561 (styles), + 12 = 1573 (race count). Money at 1021 + 6·9 ends at 1075.
const UmPositions kEdition1{1,    1577, 80,   161,  44,   8,    169,        821,        822,     827,
                            835,  855,  6,    861,  70,   931,  951,        957,        1021,    1075,
                            1093, 1111, 1237, 1453, 1561, 1573, "00012345", "00099999", "123456"};
// These are the same offsets as edition 1 shifted by 32 from the trainer block onward: 1107 − 1075
// = 32.
const UmPositions kEdition2{2,    1609, 60,   159,  46,   10,   169,          849,          850,       855,
                            863,  883,  8,    891,  72,   963,  983,          989,          1053,      1107,
                            1125, 1143, 1269, 1485, 1593, 1605, "0000012345", "0000099999", "12345678"};

// A block is six three-digit counts written back to back, 18 bytes in all.
void putCounts(RecordBuilder& b, int pos, std::array<int, 6> c)
{
    for (int i = 0; i < 6; ++i)
        b.putNumber(pos + 3 * i, 3, c[static_cast<size_t>(i)]);
}

// The builder is returned rather than its bytes, so that a test can overwrite fields before taking
// the bytes.
RecordBuilder umRecord(const UmPositions& p, const std::string& name = "イクイノックス")
{
    RecordBuilder b("UM", p.length);
    b.put(3, 1, "4").put(4, 8, "20240105").put(12, 10, "2019105219").put(22, 1, "1");
    b.put(23, 8, "20210701").put(31, 8, "20231231").put(39, 8, "20190323");
    b.put(47, 36, name).put(83, 36, "イクイノックス").put(119, p.engLen, "Equinox");
    if (p.edition == 2)
        b.put(179, 1, "1"); // in-stable flag after the shorter English name
    b.put(199, 2, "03").put(201, 1, "1").put(202, 1, "1").put(203, 2, "05");
    // Only ancestor slots 1 and 14 are filled. The base is one step before slot 1, so slot 1
    // starts at base + step.
    b.put(p.ancestorNo + p.ancestorStep, p.ancestorNoLen, p.sireNo)
        .put(p.ancestorName + p.ancestorStep, 36, "キタサンブラック");
    b.put(p.ancestorNo + 14 * p.ancestorStep, p.ancestorNoLen, p.lastNo)
        .put(p.ancestorName + 14 * p.ancestorStep, 36, "ソースネーム");
    b.put(p.tozai, 1, "1").put(p.chokCode, 5, "01160").put(p.chok, 8, "木村").put(p.syotai, 20, "");
    b.put(p.breederCode, p.breederCodeLen, p.breederCodeValue).put(p.breeder, p.breederLen, "ノーザンファーム");
    b.put(p.sanchi, 20, "安平町").put(p.banusiCode, 6, "654321").put(p.banusi, 64, "シルクレーシング");
    // Each amount is nine digits; the reader drops the last two, so "001234567" reads as
    // "0012345".
    const char* money[] = {"001234567", "000000099", "000120050", "000000000", "098765432", "000000100"};
    for (int i = 0; i < 6; ++i)
        b.put(p.money + 9 * i, 9, money[i]);
    // The first three places go into the first three columns, and the fourth column shows 0 + 0 +
    // 1.
    putCounts(b, p.all, {8, 3, 1, 0, 0, 1});
    putCounts(b, p.central, {6, 2, 1, 0, 0, 1});
    // Track kind k gets k wins, going g gets g thirds, and distance d gets d seconds, so every
    // table read back can be identified by its number.
    for (int k = 1; k <= 7; ++k)
        putCounts(b, p.trackKinds + 18 * (k - 1), {k, 0, 0, 0, 0, 0});
    for (int g = 1; g <= 12; ++g)
        putCounts(b, p.goings + 18 * (g - 1), {0, 0, g, 0, 0, 0});
    for (int d = 1; d <= 6; ++d)
        putCounts(b, p.distances + 18 * (d - 1), {0, d, 0, 0, 0, 0});
    // The second style has the largest count, 5.
    b.putNumber(p.styles, 3, 2)
        .putNumber(p.styles + 3, 3, 5)
        .putNumber(p.styles + 6, 3, 1)
        .putNumber(p.styles + 9, 3, 0);
    b.put(p.raceCount, 3, "010");
    return b;
}

std::string rec(int w, int p2, int p3, int o)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%2d-%2d-%2d-%3d", w, p2, p3, o);
    return buf;
}
// Twelve blanks is the width of a count string (2+1+2+1+2+1+3). Tables that are absent or out of
// range read as this.
const std::string kBlanks12(12, ' ');

class HorseMasterEditions : public ::testing::TestWithParam<UmPositions> {};

TEST_P(HorseMasterEditions, FieldsOfTheEditionDecode)
{
    const UmPositions& p = GetParam();
    TempFolder folder;
    auto uma = testing::openFile<JvUma>(folder, "UM.txt", umRecord(p).bytes());
    ASSERT_TRUE(uma.File());
    // Only the record's bytes reach the reader, so it must tell the edition from them.
    EXPECT_EQ(uma.edition(), p.edition);
    // The expected values derive from umRecord as follows. Total_ALL is 8+3+1+1 = 13. Siba is
    // track kinds 1+2+3 = 6, Dirt is 4+5+6 = 15 and Jump is 7, so Heichi is 6+15 = 21. Dirt
    // heavy-or-bad is goings 7+8 = 15 thirds. T1600 is distances 1+4. Padded names keep their
    // blanks: キタサンブラック is 16 bytes of a 36-byte field, leaving 20 blanks. KettoBamei(15) lies past
    // the last slot and reads empty.
    const testing::FieldCases cases = {
        {[&] { return uma.head(); }, "UM"},
        {[&] { return uma.DataKubun(); }, "その他更新"},
        {[&] { return uma.MakeYear() + uma.MakeMonth() + uma.MakeDay(); }, "20240105"},
        {[&] { return uma.KettoNo(); }, "2019105219"},
        {[&] { return uma.DelKubun(); }, "抹消"},
        {[&] { return uma.RegDateYear() + "/" + uma.RegDateMonth() + "/" + uma.RegDateDay(); }, "2021/07/01"},
        {[&] { return uma.DelDateYear() + uma.DelDateMonth() + uma.DelDateDay(); }, "20231231"},
        {[&] { return uma.BirthDay(); }, "2019/03/23"},
        {[&] { return uma.LuckeyNumber(); }, "2"}, // 2+0+1+9+0+3+2+3 = 20 -> 2
        {[&] { return uma.Bamei(); }, "イクイノックス"},
        {[&] { return uma.BameiKana(); }, "イクイノックス"},
        {[&] { return uma.BameiEng(); }, "Equinox"},
        {[&] { return uma.UmaKigo(); }, "(父)"},
        {[&] { return uma.Sex(); }, "牡"},
        {[&] { return uma.Hinsyu(); }, "サラブレッド"},
        {[&] { return uma.Keiro(); }, "青鹿"},
        {[&] { return uma.KettoHansyokuNo(1); }, p.sireNo},
        {[&] { return uma.KettoBamei(1); }, "キタサンブラック" + std::string(20, ' ')},
        {[&] { return uma.KettoHansyokuNo(14); }, p.lastNo},
        {[&] { return uma.KettoBamei(14); }, "ソースネーム" + std::string(24, ' ')},
        {[&] { return uma.KettoBamei(15); }, ""},
        {[&] { return uma.Tozai(); }, "東"},
        {[&] { return uma.ChokCode(); }, "01160"},
        {[&] { return uma.Chok(); }, "木村"},
        {[&] { return uma.Syotai(); }, ""},
        {[&] { return uma.BreederCode(); }, p.breederCodeValue},
        {[&] { return uma.Breeder(); }, "ノーザンファーム" + std::string(static_cast<size_t>(p.breederLen - 16), ' ')},
        {[&] { return uma.Sanchi(); }, "安平町" + std::string(14, ' ')},
        {[&] { return uma.BanusiCode(); }, "654321"},
        {[&] { return uma.Banusi(); }, "シルクレーシング" + std::string(48, ' ')},
        // Hundreds of yen: the last two of nine digits are dropped, leading zeros kept.
        {[&] { return uma.RuikeiHonsyoHeiti(); }, "0012345"},
        {[&] { return uma.RuikeiHonsyoSyogai(); }, "0000000"},
        {[&] { return uma.RuikeiFukaHeichi(); }, "0001200"},
        {[&] { return uma.RuikeiFukaSyogai(); }, "0000000"},
        {[&] { return uma.RuikeiSyutokuHeichi(); }, "0987654"},
        {[&] { return uma.RuikeiSyutokuSyogai(); }, "0000001"},
        {[&] { return uma.RaceCount(); }, "010"},
        // Career counts of the edition's tables.
        {[&] { return uma.Sei_Total(); }, rec(8, 3, 1, 1)},
        {[&] { return uma.Sei_Chuo(); }, rec(6, 2, 1, 1)},
        {[&] { return uma.Total_ALL(); }, "13"},
        {[&] { return uma.Sei_Siba(); }, rec(6, 0, 0, 0)},
        {[&] { return uma.Sei_Dirt(); }, rec(15, 0, 0, 0)},
        {[&] { return uma.Sei_Jump(); }, rec(7, 0, 0, 0)},
        {[&] { return uma.Total_Heichi(); }, "21"},
        {[&] { return uma.Total_Jump(); }, "7"},
        {[&] { return uma.Sei_Baba_OmoFuryo("ダ"); }, rec(0, 0, 15, 0)},
        {[&] { return uma.Sei_Baba_Yaya_OmoFuryo("障", "稍"); }, rec(0, 0, 10, 0)},
        {[&] { return uma.ChakuKyori(6, 2); }, "006"},
        {[&] { return uma.Sei_T1600(); }, rec(0, 1 + 4, 0, 0)},
        {[&] { return uma.Sei_T2200(); }, rec(0, 2 + 5, 0, 0)},
        {[&] { return uma.Sei_T2201(); }, rec(0, 3 + 6, 0, 0)},
        {[&] { return uma.Sei_Kyori("短"); }, rec(0, 5, 0, 0)},
        {[&] { return uma.Sei_Kyori("長"); }, rec(0, 9, 0, 0)},
        {[&] { return uma.Sei_Kyori("x"); }, kBlanks12},
        {[&] { return uma.Sei_Kyori_Siba("中"); }, rec(0, 2, 0, 0)},
        {[&] { return uma.Sei_Kyori_Dirt("長"); }, rec(0, 6, 0, 0)},
        {[&] { return uma.Sei_Kyori_Dirt(""); }, kBlanks12},
        {[&] { return uma.Kyakusitu(2); }, "005"},
        {[&] { return uma.KyakusituText(); }, "先行"},
    };
    testing::expectFields(cases, "edition " + std::to_string(p.edition));
}

TEST_P(HorseMasterEditions, SummaryBlockOfTheMasterRecord)
{
    const UmPositions& p = GetParam();
    TempFolder folder;
    auto uma = testing::openFile<JvUma>(folder, "UM.txt", umRecord(p).bytes());
    // Of the six lines, the third and fourth hold the turf and dirt tables for the given distance,
    // and the last two hold track-kind tables chosen by the direction. "右" with "中" gives
    // distances 2 and 5 and track kinds 2 and 5. With "障", every line reads blank.
    EXPECT_EQ(uma.Seiseki_Chaku("芝", "右", "中"), "芝 " + kBlanks12 + "\r\nダ " + kBlanks12 + "\r\n芝 " +
                                                       rec(0, 2, 0, 0) + "\r\nダ " + rec(0, 5, 0, 0) + "\r\n右 " +
                                                       rec(2, 0, 0, 0) + "\r\n回 " + rec(5, 0, 0, 0));
    EXPECT_EQ(uma.Seiseki_Chaku("ダ", "直", "短"), "芝 " + kBlanks12 + "\r\nダ " + kBlanks12 + "\r\n芝 " +
                                                       rec(0, 1, 0, 0) + "\r\nダ " + rec(0, 4, 0, 0) + "\r\n直 " +
                                                       rec(1, 0, 0, 0) + "\r\n線 " + rec(4, 0, 0, 0));
    EXPECT_EQ(uma.Seiseki_Chaku("障", "　", "長"), "平 " + kBlanks12 + "\r\n障 " + kBlanks12 + "\r\n　 " + kBlanks12 +
                                                       "\r\n　 " + kBlanks12 + "\r\n　 " + kBlanks12 + "\r\n　 " +
                                                       kBlanks12);
}

// A file of two records loads the second one. Both records share ancestor slot 14, so that slot is
// unchanged.
TEST_P(HorseMasterEditions, AFileOfTwoRecordsGivesTheSecond)
{
    const UmPositions& p = GetParam();
    TempFolder folder;
    RecordBuilder second = umRecord(p, "ドウデュース");
    // Only the second record's career counts are changed, so Sei_Total shows which record was
    // loaded.
    putCounts(second, p.all, {1, 0, 0, 0, 0, 0});
    auto uma = testing::openFile<JvUma>(folder, "UM.txt", umRecord(p).bytes() + second.bytes());
    ASSERT_TRUE(uma.File());
    EXPECT_EQ(uma.Bamei(), "ドウデュース");
    EXPECT_EQ(uma.Sei_Total(), rec(1, 0, 0, 0));
    EXPECT_EQ(uma.KettoHansyokuNo(14), p.lastNo);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, HorseMasterEditions, ::testing::Values(kEdition1, kEdition2),
                         [](const auto& info) { return "Edition" + std::to_string(info.param.edition); });

TEST(HorseMaster, CodedFieldsAndLuckyNumber)
{
    struct Case {
        int pos;
        const char* code;
        std::function<std::string(const JvUma&)> member;
        const char* text;
    };
    // Deletion codes sit at byte 22 and data kinds at byte 3. An unknown code such as "5" or a
    // blank reads as empty text.
    const Case cases[] = {
        {22, "0", [](const JvUma& u) { return u.DelKubun(); }, "現役"},
        {22, " ", [](const JvUma& u) { return u.DelKubun(); }, ""},
        {3, "1", [](const JvUma& u) { return u.DataKubun(); }, "新規馬名登録"},
        {3, "2", [](const JvUma& u) { return u.DataKubun(); }, "馬名変更"},
        {3, "3", [](const JvUma& u) { return u.DataKubun(); }, "再登録"},
        {3, "9", [](const JvUma& u) { return u.DataKubun(); }, "抹消"},
        {3, "0", [](const JvUma& u) { return u.DataKubun(); }, "該当レコード削除"},
        {3, "5", [](const JvUma& u) { return u.DataKubun(); }, ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // Each record is blank except for the one coded byte, in its own folder.
        auto uma = testing::openFile<JvUma>(folder, "UM.txt", RecordBuilder("UM", 1577).put(c.pos, 1, c.code).bytes());
        EXPECT_EQ(c.member(uma), c.text) << c.pos << " '" << c.code << "'";
    }
    // The lucky number is the digit sum of the birth date, then the digit sum of that result. For
    // example, 20180429 gives 26, then 8, and 19991231 gives 35, then 8.
    const std::pair<const char*, const char*> birthDates[] = {
        {"20180429", "8"}, {"19991231", "8"}, {"20000101", "4"}, {"00000000", "0"}, {"20190909", "3"}};
    for (const auto& [date, number] : birthDates) {
        TempFolder folder;
        auto uma = testing::openFile<JvUma>(folder, "UM.txt", RecordBuilder("UM", 1609).put(39, 8, date).bytes());
        EXPECT_EQ(uma.LuckeyNumber(), number) << date;
    }
}

TEST(HorseMaster, MissingEmptyShortAndDamagedFiles)
{
    TempFolder folder;
    JvUma uma;
    // With no file opened before, every field reads as absent: counts as zeros and the style text
    // as four blanks.
    uma.Jv_Open(folder / "none.txt");
    EXPECT_FALSE(uma.File());
    EXPECT_EQ(uma.Bamei(), "");
    EXPECT_EQ(uma.Sei_Total(), rec(0, 0, 0, 0));
    EXPECT_EQ(uma.KyakusituText(), "    ");

    // A missing file leaves the record of an earlier open in place.
    uma.Jv_Open(folder.write("UM.txt", umRecord(kEdition2).bytes()));
    uma.Jv_Open(folder / "none.txt");
    EXPECT_FALSE(uma.File());
    EXPECT_EQ(uma.Bamei(), "イクイノックス");
    EXPECT_EQ(uma.Chok(), "木村");

    // An empty file, or one of less than half a record, loads nothing.
    uma.Jv_Open(folder.write("empty.txt", ""));
    EXPECT_FALSE(uma.File());
    EXPECT_EQ(uma.Bamei(), "");
    // 700 bytes is less than half of 1577, which is 788.
    uma.Jv_Open(folder.write("short.txt", umRecord(kEdition1).bytes().substr(0, 700)));
    EXPECT_FALSE(uma.File());

    // A partial record loads what is there; the rest reads as absent.
    uma.Jv_Open(folder.write("partial.txt", umRecord(kEdition1).bytes().substr(0, 1000)));
    EXPECT_TRUE(uma.File());
    EXPECT_EQ(uma.Bamei(), "イクイノックス");
    EXPECT_EQ(uma.RuikeiHonsyoHeiti(), "");
    EXPECT_EQ(uma.ChakuSogo(1), "");
    EXPECT_EQ(uma.Sei_Total(), rec(0, 0, 0, 0));
    // The six lines each hold a three-byte label, a blank and 12 count characters, and the five CR
    // LF pairs add 10 bytes: 106 in all.
    EXPECT_EQ(uma.Seiseki_Chaku("芝", "右", "短").size(), 5u * 2 + 6u * (3 + 1 + 12));

    // Bytes that are no Shift-JIS and a broken double-byte character decode to valid UTF-8.
    std::string garbage = umRecord(kEdition1).bytes();
    // Offset 46 is position 47, the start of the horse name. Offset 1574 covers the last byte of
    // the race count and the closing CR LF.
    garbage.replace(46, 4, "\x81\xff\x80\xa0");
    garbage.replace(1574, 3, "\xfe\xfe\x83");
    uma.Jv_Open(folder.write("garbage.txt", garbage));
    EXPECT_TRUE(uma.File());
    for (const std::string& text : {uma.Bamei(), uma.RaceCount(), uma.KyakusituText(), uma.Sei_Total()})
        EXPECT_TRUE(testing::isUtf8(text)) << text;
    std::string noise(1577, '\0');
    // Because 131 is odd, any 256 consecutive offsets hold every byte value exactly once.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 7) % 256);
    uma.Jv_Open(folder.write("noise.txt", noise));
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(testing::isUtf8(uma.KettoBamei(i)));
    EXPECT_TRUE(testing::isUtf8(uma.Seiseki_Chaku("芝", "左", "長")));
}

TEST(HorseMaster, BoundForTheReadCommand)
{
    TempFolder folder;
    const std::string path = folder.write("UM.txt", umRecord(kEdition2).bytes());
    // The reader is created by class name and driven by member names with text arguments, as the
    // read command uses it.
    auto bound = readerRegistry().at("JvUma").make();
    ASSERT_TRUE(bound->open("Jv_Open", {path, ""}));
    EXPECT_EQ(bound->call("File", {}), "True");
    EXPECT_EQ(bound->call("KettoHansyokuNo", {"1"}), kEdition2.sireNo);
    EXPECT_EQ(bound->call("ChakuBaba", {"7", "1"}), "007");
    EXPECT_EQ(bound->call("Sei_Chok_RL_TURF", {"芝", "左"}), rec(3, 0, 0, 0));
    EXPECT_EQ(bound->call("Seiseki_Chaku", {"障", "　", "短"}).value_or("").substr(0, 4), "平 ");
    // Seiseki_Chaku called with too few arguments gives no value at all rather than empty text.
    EXPECT_FALSE(bound->call("Seiseki_Chaku", {"芝"}).has_value());
}

} // namespace
} // namespace hoofline
