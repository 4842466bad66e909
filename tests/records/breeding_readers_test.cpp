// Breeding-horse (HN), market-sale (HS), breeder (BR) and name-origin (HY) readers. Fixtures
// are built at the byte positions of each edition written out here (HN 245/251, HS 196/200,
// BR 537/545 bytes), never from the readers' own layouts.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/breeder_reader.h"
#include "records/breeding_reader.h"
#include "records/market_reader.h"
#include "records/master_paths.h"
#include "records/name_origin_reader.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::expectFields;
using testing::TempFolder;

// --- breeding horse --------------------------------------------------------------------------

struct HnPositions {
    // 1-based byte positions of each field in one edition of the HN record; noLen is the width of
    // breeding numbers, which sets the own number at 12 and the sire and dam fields.
    int edition, length, noLen, kettoNo, bamei, kana, eng, birthYear, sex, hinsyu, keiro, import, importYear, sanchi,
        sire, dam;
};
// The second edition widens numbers from 8 to 10 bytes: fields after the own number move 2, the
// dam after the widened sire moves 4, and the record grows from 245 to 251.
const HnPositions kHn1{1, 245, 8, 28, 39, 75, 115, 195, 199, 200, 201, 203, 204, 208, 228, 236};
const HnPositions kHn2{2, 251, 10, 30, 41, 77, 117, 197, 201, 202, 203, 205, 206, 210, 230, 240};

TEST(BreedingHorse, FieldsOfBothEditions)
{
    for (const HnPositions& p : {kHn1, kHn2}) {
        // Values are chosen per width so the same getters can be checked on both editions.
        const std::string no = p.noLen == 8 ? "00012345" : "0000012345";
        const std::string sire = p.noLen == 8 ? "00001111" : "0000001111";
        // An all-zero dam number is the empty breeding number checked at the end of the loop.
        const std::string zeros(static_cast<size_t>(p.noLen), '0');
        RecordBuilder b("HN", p.length);
        b.put(3, 1, "2").put(4, 8, "20240110").put(12, p.noLen, no).put(p.kettoNo, 10, "2012104511");
        // The kana name is 20 full-width characters, filling all 40 bytes; HN names come back
        // without trailing spaces, unlike the HS, BR and HY fields below.
        b.put(p.bamei, 36, "キタサンブラック").put(p.kana, 40, "キタサンブラックキタサンブラックキタサン");
        b.put(p.eng, 80, "Kitasan Black").put(p.birthYear, 4, "2012").put(p.sex, 1, "1").put(p.hinsyu, 1, "1");
        b.put(p.keiro, 2, "03").put(p.import, 1, "3").put(p.importYear, 4, "2013").put(p.sanchi, 20, "日高町");
        b.put(p.sire, p.noLen, sire).put(p.dam, p.noLen, zeros);
        TempFolder folder;
        // openFile writes the bytes into the temporary folder and opens them with the reader;
        // File() tells whether a record was loaded.
        auto han = testing::openFile<JvHan>(folder, "HN.txt", b.bytes());
        ASSERT_TRUE(han.File());
        // Both fixtures carry the id HN, so the reader must tell the editions apart by the record
        // itself.
        EXPECT_EQ(han.edition(), p.edition);
        expectFields({{[&] { return han.head(); }, "HN"},
                      {[&] { return han.DataKubun(); }, "更新"},
                      {[&] { return han.MakeYear() + han.MakeMonth() + han.MakeDay(); }, "20240110"},
                      {[&] { return han.HansyokuNo(); }, no},
                      {[&] { return han.KettoNo(); }, "2012104511"},
                      {[&] { return han.Bamei(); }, "キタサンブラック"},
                      {[&] { return han.BameiKana(); }, "キタサンブラックキタサンブラックキタサン"},
                      {[&] { return han.BameiEng(); }, "Kitasan Black"},
                      {[&] { return han.BirthYear(); }, "2012"},
                      {[&] { return han.Sex(); }, "牡"},
                      {[&] { return han.Hinsyu(); }, "サラブレッド"},
                      {[&] { return han.Keiro(); }, "鹿毛"},
                      {[&] { return han.HansyokuMochiKomi(); }, "輸入"},
                      {[&] { return han.ImportYear(); }, "2013"},
                      {[&] { return han.Sanchi(); }, "日高町"},
                      {[&] { return han.HansyokuNumF(); }, sire},
                      {[&] { return han.HansyokuNumM(); }, zeros}},
                     "edition " + std::to_string(p.edition));
        EXPECT_TRUE(isEmptyBreedingNo(han.HansyokuNumM()));
        EXPECT_FALSE(isEmptyBreedingNo(han.HansyokuNumF()));
    }
}

TEST(BreedingHorse, CodedFields)
{
    // Each case sets one code byte in an otherwise blank edition-1 record and names the getter
    // that turns it into text.
    struct Case {
        int pos;
        const char* code;
        std::function<std::string(const JvHan&)> member;
        const char* text;
    };
    // Codes without a text, such as 5 for the import field or 3 for the data kind, give an empty
    // string.
    const Case cases[] = {
        {203, "0", [](const JvHan& h) { return h.HansyokuMochiKomi(); }, "内国産"},
        {203, "1", [](const JvHan& h) { return h.HansyokuMochiKomi(); }, "持込"},
        {203, "2", [](const JvHan& h) { return h.HansyokuMochiKomi(); }, "輸入内国産扱い"},
        {203, "9", [](const JvHan& h) { return h.HansyokuMochiKomi(); }, "その他"},
        {203, "5", [](const JvHan& h) { return h.HansyokuMochiKomi(); }, ""},
        {3, "1", [](const JvHan& h) { return h.DataKubun(); }, "新規"},
        {3, "0", [](const JvHan& h) { return h.DataKubun(); }, "該当レコード削除"},
        {3, "3", [](const JvHan& h) { return h.DataKubun(); }, ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // A fresh folder and record per case keeps one code from affecting the next.
        auto han = testing::openFile<JvHan>(folder, "HN.txt", RecordBuilder("HN", 245).put(c.pos, 1, c.code).bytes());
        EXPECT_EQ(c.member(han), c.text) << c.pos << " " << c.code;
    }
}

TEST(BreedingHorse, EmptyBreedingNumbers)
{
    // Only exactly 8 or exactly 10 zeros count as empty: other lengths, blanks, the empty string
    // and any nonzero digit do not.
    const std::pair<const char*, bool> cases[] = {{"00000000", true},  {"0000000000", true}, {"00000001", false},
                                                  {"0000000", false},  {"", false},          {"        ", false},
                                                  {"000000000", false}};
    for (const auto& [number, empty] : cases)
        EXPECT_EQ(isEmptyBreedingNo(number), empty) << "'" << number << "'";
}

// --- market sale ---------------------------------------------------------------------------

TEST(MarketSale, FieldsOfBothEditions)
{
    struct Positions {
        // Byte positions of the two HS editions, 196 and 200 bytes; the wider sire moves the dam
        // by 2 and the wider dam moves every later field by 4.
        int length, noLen, sire, dam, birthYear, code, syusai, sijyo, start, end, age, price;
    };
    for (const Positions& p : {Positions{196, 8, 22, 30, 38, 42, 48, 88, 168, 176, 184, 185},
                               Positions{200, 10, 22, 32, 42, 46, 52, 92, 172, 180, 188, 189}}) {
        const std::string sire = p.noLen == 8 ? "00001111" : "0000001111";
        const std::string dam = p.noLen == 8 ? "00002222" : "0000002222";
        RecordBuilder b("HS", p.length);
        b.put(3, 1, "1").put(4, 8, "20230712").put(12, 10, "2022106789").put(p.sire, p.noLen, sire);
        b.put(p.dam, p.noLen, dam).put(p.birthYear, 4, "2022").put(p.code, 6, "000123");
        b.put(p.syusai, 40, "日本競走馬協会").put(p.sijyo, 80, "セレクトセール");
        b.put(p.start, 8, "20230710").put(p.end, 8, "20230711").put(p.age, 1, "0").put(p.price, 10, "0015000000");
        TempFolder folder;
        auto market = testing::openFile<vMarket>(folder, "HS.txt", b.bytes());
        ASSERT_TRUE(market.File());
        // HS text fields come back padded to their byte width: the 14 bytes of the seven-character
        // organiser leave 26 spaces of 40, the sale name 66 of 80.
        expectFields({{[&] { return market.head(); }, "HS"},
                      {[&] { return market.DataKubun(); }, "1"},
                      {[&] { return market.MakeYear() + market.MakeMonth() + market.MakeDay(); }, "20230712"},
                      {[&] { return market.KettoNo(); }, "2022106789"},
                      {[&] { return market.HansyokuFNum(); }, sire},
                      {[&] { return market.HansyokuMNum(); }, dam},
                      {[&] { return market.BirthYear(); }, "2022"},
                      {[&] { return market.Code(); }, "000123"},
                      {[&] { return market.Syusai(); }, "日本競走馬協会" + std::string(26, ' ')},
                      {[&] { return market.Sijyo(); }, "セレクトセール" + std::string(66, ' ')},
                      {[&] { return market.SijyoKaisi(); }, "20230710"},
                      {[&] { return market.SijyoSyuryo(); }, "20230711"},
                      {[&] { return market.GetUmaAge(); }, "0"},
                      {[&] { return market.GetMoney(); }, "1,500万"}},
                     "length " + std::to_string(p.length));
    }
}

TEST(MarketSale, PriceTexts)
{
    // The ten digits are read as an amount in units of 10,000 with at most one decimal, rounded
    // half up, with thousands commas: 0012345500 is 1,234.55 and becomes 1,234.6万. Below one unit
    // there is no leading zero, all zeros give a bare 0 while 400 rounds to 0万, and blanks, a
    // letter or nine digits give no text.
    const std::pair<const char*, const char*> cases[] = {
        {"0000000000", "0"},         {"0015000000", "1,500万"},   {"0008000000", "800万"},
        {"1234560000", "123,456万"}, {"0000010000", "1万"},       {"0012345000", "1,234.5万"},
        {"0000005000", ".5万"},      {"0012345500", "1,234.6万"}, // a half rounds up
        {"0012345499", "1,234.5万"}, {"0012349990", "1,235万"},   // rounds to a whole number: no decimal
        {"0000000400", "0万"},       {"          ", ""},          {"00000A0000", ""},
        {"001500000", ""},
    };
    for (const auto& [price, text] : cases)
        EXPECT_EQ(salePriceText(price), text) << price;
}

// --- breeder -------------------------------------------------------------------------------

TEST(Breeder, FieldsAndResultPeriodsOfBothEditions)
{
    struct Positions {
        // Byte positions of the two BR editions, 537 and 545 bytes: the code widens from 6 to 8
        // and the name fields from 70 to 72 bytes.
        int length, codeLen, company, name, kana, nameLen, eng, address, periods;
        const char* code;
    };
    for (const Positions& p : {Positions{537, 6, 18, 88, 158, 70, 228, 396, 416, "123456"},
                               Positions{545, 8, 20, 92, 164, 72, 236, 404, 424, "12345678"}}) {
        RecordBuilder b("BR", p.length);
        b.put(3, 1, "1").put(4, 8, "20040530").put(12, p.codeLen, p.code);
        b.put(p.company, p.nameLen, "(有)ノーザンファーム").put(p.name, p.nameLen, "ノーザンファーム");
        b.put(p.kana, p.nameLen, "ﾉｰｻﾞﾝﾌｧｰﾑ").put(p.eng, 168, "Northern Farm").put(p.address, 20, "北海道");
        for (int period = 1; period <= 2; ++period) {
            // Two result periods of 60 bytes each: a year, two 10-digit prize fields and six
            // 6-digit counts, so period 2 starts 60 bytes after period 1.
            const int start = p.periods + 60 * (period - 1);
            b.put(start, 4, period == 1 ? "2023" : "2024")
                .put(start + 4, 10, period == 1 ? "0123456789" : "0000000100");
            b.put(start + 14, 10, period == 1 ? "0000012300" : "9999999999");
            for (int k = 1; k <= 6; ++k)
                b.putNumber(start + 24 + 6 * (k - 1), 6, period * 100 + k);
        }
        TempFolder folder;
        auto breeder = testing::openFile<JvBreeder>(folder, "BR.txt", b.bytes());
        ASSERT_TRUE(breeder.File());
        // Pads expected text with spaces to the name width; the byte count of the text is given by
        // hand since its characters are not all one byte.
        const auto padded = [&](const std::string& text, int bytes) {
            return text + std::string(static_cast<size_t>(p.nameLen - bytes), ' ');
        };
        // The prize getters return the first 8 of the 10 stored digits (0123456789 gives
        // 01234567); a period or count index out of range, or year 0, gives an empty string.
        expectFields({{[&] { return breeder.id(); }, "BR"},
                      {[&] { return breeder.DataKubun(); }, "1"},
                      {[&] { return breeder.Year() + breeder.Month() + breeder.Day(); }, "20040530"},
                      {[&] { return breeder.MakeDate(); }, "2004/05/30"},
                      {[&] { return breeder.JvDate(); }, "2004/05/30"},
                      {[&] { return breeder.xDate(); }, "20040530"},
                      {[&] { return breeder.Week(); }, "(日)"},
                      {[&] { return breeder.BreederCode(); }, p.code},
                      {[&] { return breeder.BreederName_Company(); }, padded("(有)ノーザンファーム", 20)},
                      {[&] { return breeder.BreederName(); }, padded("ノーザンファーム", 16)},
                      {[&] { return breeder.BreederNameKana(); }, padded("ﾉｰｻﾞﾝﾌｧｰﾑ", 9)},
                      {[&] { return breeder.BreederNameEng(); }, "Northern Farm" + std::string(155, ' ')},
                      {[&] { return breeder.Address(); }, "北海道" + std::string(14, ' ')},
                      {[&] { return breeder.SetYear(1); }, "2023"},
                      {[&] { return breeder.SetYear(2); }, "2024"},
                      {[&] { return breeder.HonSyokinTotal(1); }, "01234567"},
                      {[&] { return breeder.Fukasyokin(1); }, "00000123"},
                      {[&] { return breeder.HonSyokinTotal(2); }, "00000001"},
                      {[&] { return breeder.Fukasyokin(2); }, "99999999"},
                      {[&] { return breeder.Chakukaisu(1, 1); }, "000101"},
                      {[&] { return breeder.Chakukaisu(2, 6); }, "000206"},
                      {[&] { return breeder.Chakukaisu(3, 1); }, ""},
                      {[&] { return breeder.Chakukaisu(1, 7); }, ""},
                      {[&] { return breeder.SetYear(0); }, ""}},
                     "length " + std::to_string(p.length));
    }
}

TEST(Breeder, WeekOfTheCreationDateAndTheLoopOpen)
{
    // Week gives the weekday of the creation date in brackets; an impossible date, a blank digit
    // or an all-blank field gives nothing.
    const std::pair<const char*, const char*> dates[] = {
        {"20240106", "(土)"}, {"20240108", "(月)"}, {"20040231", ""}, {"2004 530", ""}, {"        ", ""}};
    for (const auto& [date, week] : dates) {
        TempFolder folder;
        auto breeder = testing::openFile<JvBreeder>(folder, "BR.txt", RecordBuilder("BR", 537).put(4, 8, date).bytes());
        EXPECT_EQ(breeder.Week(), week) << date;
    }
    TempFolder folder;
    const std::string path = folder.write("BR.txt", RecordBuilder("BR", 545).put(12, 8, "12345678").bytes());
    JvBreeder breeder;
    // The order matters: a good Jv_Open, then a failing one, shows what a failed Jv_Open leaves
    // behind before Jv_Open_Loop is tried on the missing file and then on the good one.
    breeder.Jv_Open(path);
    breeder.Jv_Open(folder / "gone.txt");
    EXPECT_FALSE(breeder.File());
    EXPECT_EQ(breeder.BreederCode(), "12345678"); // Jv_Open keeps the earlier record
    breeder.Jv_Open_Loop(folder / "gone.txt");
    EXPECT_FALSE(breeder.File());
    EXPECT_EQ(breeder.BreederCode(), ""); // a listed file gone meanwhile loads nothing
    breeder.Jv_Open_Loop(path);
    EXPECT_TRUE(breeder.File());
    EXPECT_EQ(breeder.BreederCode(), "12345678");
}

// --- name origin ---------------------------------------------------------------------------

TEST(NameOrigin, FieldsAndTheLastRecord)
{
    // Builds one 123-byte HY record; two of them in one file check that the reader exposes the
    // second.
    const auto record = [](const char* name) {
        return RecordBuilder("HY", 123)
            .put(3, 1, "1")
            .put(4, 8, "20220301")
            .put(12, 10, "2019105219")
            .put(22, 36, name)
            .put(58, 64, "昼夜平分時。秋分")
            .bytes();
    };
    TempFolder folder;
    auto origin = testing::openFile<vOrigin>(folder, "HY.txt", record("ダミー") + record("イクイノックス"));
    ASSERT_TRUE(origin.File());
    // Bamei and Yurai come back padded: 14 bytes of 36 leave 22 spaces, 16 of 64 leave 48.
    expectFields({{[&] { return origin.head(); }, "HY"},
                  {[&] { return origin.DataKubun(); }, "1"},
                  {[&] { return origin.MakeYear() + origin.MakeMonth() + origin.MakeDay(); }, "20220301"},
                  {[&] { return origin.KettoNo(); }, "2019105219"},
                  {[&] { return origin.Bamei(); }, "イクイノックス" + std::string(22, ' ')},
                  {[&] { return origin.Yurai(); }, "昼夜平分時。秋分" + std::string(48, ' ')}},
                 "HY");
}

// --- every reader of this family and the horse readers, by name ------------------------------

TEST(MasterReaders, NoFileContentBreaksAnyMember)
{
    // 151 is odd, so every 256 consecutive noise bytes take each of the 256 values once, NUL, CR
    // and LF included.
    std::string noise(800, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 151 + 3) % 256);
    const std::vector<std::pair<const char*, std::string>> files = {{"empty", ""},
                                                                    {"line ends", "\r\n\r\n"},
                                                                    {"a few bytes", "HN1"},
                                                                    {"noise", noise},
                                                                    {"broken lead byte", "UM\x81"}};
    // The registry builds readers by class name, the horse readers JvUma and JvSYU among them.
    for (const char* name : {"JvUma", "JvSYU", "JvHan", "vMarket", "JvBreeder", "vOrigin"}) {
        for (const auto& [what, content] : files) {
            TempFolder folder;
            auto reader = readerRegistry().at(name).make();
            // Opening must succeed whatever the content; the second open argument is an empty
            // string.
            ASSERT_TRUE(reader->open("Jv_Open", {folder.write("file.txt", content), ""}));
            for (const auto& member : reader->members()) {
                // Four argument sets, each cut to the member's arity, so every member is called
                // with plausible and with nonsense values.
                const std::vector<std::vector<std::string>> argumentSets = {{"1", "芝", "05", "1600"},
                                                                            {"ダ", "07", "右", "2400"},
                                                                            {"障", "99", "直", ""},
                                                                            {"0", "-1", "7", "x"}};
                for (const auto& arguments : argumentSets) {
                    // No member may take more than four arguments, or the range would run past the
                    // set.
                    const Args args(arguments.begin(), arguments.begin() + member.arity);
                    const auto result = reader->call(member.name, args);
                    // Every member must return a value, and UTF-8 text, for every file content.
                    ASSERT_TRUE(result.has_value()) << name << "." << member.name;
                    EXPECT_TRUE(testing::isUtf8(*result)) << name << "." << member.name << " on " << what;
                }
            }
        }
    }
}

TEST(MasterReaders, OpenMembersAndRecordIdsForTheReadCommand)
{
    // JvBreeder alone offers Jv_Open_Loop besides Jv_Open.
    const std::pair<const char*, std::vector<std::string>> classes[] = {{"JvUma", {"Jv_Open"}},
                                                                        {"JvSYU", {"Jv_Open"}},
                                                                        {"JvHan", {"Jv_Open"}},
                                                                        {"vMarket", {"Jv_Open"}},
                                                                        {"JvBreeder", {"Jv_Open", "Jv_Open_Loop"}},
                                                                        {"vOrigin", {"Jv_Open"}}};
    for (const auto& [name, opens] : classes)
        EXPECT_EQ(readerRegistry().at(name).make()->openMethods(), opens) << name;
    // Each class reads exactly one record id.
    const std::pair<const char*, const char*> ids[] = {{"JvUma", "UM"},   {"JvSYU", "CK"},     {"JvHan", "HN"},
                                                       {"vMarket", "HS"}, {"JvBreeder", "BR"}, {"vOrigin", "HY"}};
    for (const auto& [name, id] : ids)
        EXPECT_EQ(readerRegistry().at(name).recordIds, std::vector<std::string>{id}) << name;
}

// --- where callers find the files ---------------------------------------------------------

TEST(MasterPaths, FilesOfAHorseABreedingHorseAndABreeder)
{
    const std::string root = "/store/MASTER/";
    // Horse files go under UM, the first four digits of the 10-digit id and the id, with the
    // record id as file prefix; CK appends the date and two two-character keys. HN files group by
    // the first four digits of the 8- or 10-digit number, BR files sit flat, and breeder codes of
    // 6 or 8 characters may hold letters.
    const std::pair<std::string, std::string> cases[] = {
        {horseMasterPath(root, "2019105219"), "/store/MASTER/UM/2019/2019105219/UM2019105219.txt"},
        {marketSalePath(root, "2019105219"), "/store/MASTER/UM/2019/2019105219/HS2019105219.txt"},
        {nameOriginPath(root, "2019105219"), "/store/MASTER/UM/2019/2019105219/HY2019105219.txt"},
        {raceDayStatsPath(root, "2019105219", "20231126", "05", "12"),
         "/store/MASTER/UM/2019/2019105219/CK20191052192023112605"
         "12.txt"},
        {breedingHorsePath(root, "00012345"), "/store/MASTER/HN/0001/HN00012345.txt"},
        {breedingHorsePath(root, "1100012345"), "/store/MASTER/HN/1100/HN1100012345.txt"},
        {breederPath(root, "123456"), "/store/MASTER/BR/BR123456.txt"},
        {breederPath(root, "0012345A"), "/store/MASTER/BR/BR0012345A.txt"},
        // Keys that are not what the store names allow give no path.
        {horseMasterPath(root, "../../etc/"), ""},
        {horseMasterPath(root, "201910521"), ""},
        {marketSalePath(root, "2019 05219"), ""},
        {raceDayStatsPath(root, "2019105219", "2023112", "05", "12"), ""},
        {raceDayStatsPath(root, "2019105219", "20231126", "/.", "12"), ""},
        {raceDayStatsPath(root, "2019105219", "20231126", "05", "1"), ""},
        {breedingHorsePath(root, "000123456"), ""},
        {breedingHorsePath(root, "0001/345"), ""},
        {breederPath(root, "12345"), ""},
        {breederPath(root, "..\\..\\"), ""},
    };
    // A key of the wrong length or with slashes, dots, backslashes or spaces yields an empty path.
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

} // namespace
} // namespace hoofline
