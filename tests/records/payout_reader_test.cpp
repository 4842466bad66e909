// Payout reader: fixtures are built at the HR record's byte positions written out here,
// independently of the reader's own layout table.
#include <functional>

#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/payout_reader.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// Builds one 719-byte HR record. The header at bytes 12-31 holds the race date, course code,
// Kaiji, Nichi, race number, and the registered and starting counts. The test expects DateBabaRace
// to join the date, course and race as "200510090611".
RecordBuilder payoutRecord()
{
    RecordBuilder b("HR", 719);
    b.put(3, 1, "2").put(4, 8, "20051012").put(12, 4, "2005").put(16, 2, "10").put(18, 2, "09");
    b.put(20, 2, "06").put(22, 2, "03").put(24, 2, "10").put(26, 2, "11").put(28, 2, "16").put(30, 2, "15");
    // Bytes 32-40, 41-49 and 50-58 are three rows of nine one-character flags. The named
    // Fuseiritu* and Tokubarai* getters skip the sixth position, yet Henkan(6) still reads it
    // ("f"). Henkan(10) is past the row and reads "".
    b.put(32, 9, "123456789").put(41, 9, "ABCDEFGHI").put(50, 9, "abcdefghi");
    // The 28 bytes at 59 are read one per horse by HenkanUma(1..28). The two 8-byte runs are read
    // one per bracket by HenkanWak and HenkanDoWak.
    b.put(59, 28, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01").put(87, 8, "12345678").put(95, 8, "abcdefgh");
    // Win: a dead heat for first, the third entry unused.
    b.put(103, 13, "0500000035001").put(116, 13, "1100000042002").put(129, 13, "0000000000000");
    // Place: three entries, one blank, one of zeros.
    b.put(142, 13, "0500000013001").put(155, 13, "1100000015002").put(168, 13, "0300000099009");
    // Place entries sit at 142, 155, 168, 181 and 194. The fourth is left blank by the builder and
    // the fifth is zeros, and both read alike. A 13-byte entry is a two-digit horse, a nine-digit
    // payout and a two-digit popularity. For example, "0500000035001" reads as horse " 5", payout
    // "      350", popularity "1". An all-zero entry reads as horse "", popularity "", and payout
    // "        0", still nine characters.
    b.put(194, 13, "0000000000000");
    // Bracket quinella.
    b.put(207, 13, "3600000123005").put(220, 13, "0000000000000");
    // Quinella, wide, exacta, trio, trifecta.
    b.put(246, 16, "0511000002340003");
    // Quinella, wide and exacta use 16-byte entries: two two-digit horses, a nine-digit payout and
    // a three-digit popularity. For example, "0511000002340003" reads as " 5-11", "     2340",
    // "3". Wide entries start at 294, so 310 and 326 are entries 2 and 3, and entries 4 to 7 are
    // left blank.
    b.put(294, 16, "0511000000560004").put(310, 16, "0305000001200012").put(326, 16, "0311000001500015");
    b.put(406, 16, "0102000009990001"); // reserved block: read by no getter
    b.put(454, 16, "0311000004560010");
    // A trio entry takes 18 bytes: three horses, a nine-digit payout and a three-digit popularity.
    // For example, "010509000012340020" reads as " 1- 5- 9", "    12340", "20".
    b.put(550, 18, "010509000012340020");
    // Trifecta entries take 19 bytes, with a four-digit popularity. Entry 6 starts at 604 + 5 × 19
    // = 699 and is "1817161234567899999", which reads as "18>17>16", "123456789", "9999".
    b.put(604, 19, "0511030012345600123").put(699, 19, "1817161234567899999");
    return b;
}

class PayoutFile : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder and a vPay opened on a newly written HR.txt.
    void SetUp() override { pay.Jv_Open(folder.write("HR.txt", payoutRecord().bytes())); }
    TempFolder folder;
    vPay pay;
};

TEST_F(PayoutFile, HeaderAndFlags)
{
    ASSERT_TRUE(pay.File());
    const testing::FieldCases cases = {
        {[&] { return pay.id(); }, "HR"},
        {[&] { return pay.DataKubun(); }, "2"},
        {[&] { return pay.MakeDate(); }, "2005/10/12"},
        {[&] { return pay.xDate(); }, "20051009"},
        {[&] { return pay.JvDate(); }, "2005/10/09"},
        {[&] { return pay.DateBabaRace(); }, "200510090611"},
        {[&] { return pay.Baba(); }, "中山"},
        {[&] { return pay.Kaiji(); }, "03"},
        {[&] { return pay.Nichi(); }, "10"},
        {[&] { return pay.Race(); }, "11"},
        {[&] { return pay.Tosu(); }, "16"},
        {[&] { return pay.SyussoTosu(); }, "15"},
        {[&] { return pay.PatFile(); }, "KS-653AB.JRA"},
        {[&] { return pay.FuseirituTan(); }, "1"},
        {[&] { return pay.FuseirituFuk(); }, "2"},
        {[&] { return pay.FuseirituWak(); }, "3"},
        {[&] { return pay.FuseirituUma(); }, "4"},
        {[&] { return pay.FuseirituWide(); }, "5"},
        {[&] { return pay.FuseirituTan2(); }, "7"},
        {[&] { return pay.FuseirituFuk3(); }, "8"},
        {[&] { return pay.FuseirituTan3(); }, "9"},
        {[&] { return pay.TokubaraiTan(); }, "A"},
        {[&] { return pay.TokubaraiFuk(); }, "B"},
        {[&] { return pay.TokubaraiWak(); }, "C"},
        {[&] { return pay.TokubaraiUma(); }, "D"},
        {[&] { return pay.TokubaraiWide(); }, "E"},
        {[&] { return pay.TokubaraiTan2(); }, "G"},
        {[&] { return pay.TokubaraiFuk3(); }, "H"},
        {[&] { return pay.TokubaraiTan3(); }, "I"},
        {[&] { return pay.Henkan(1); }, "a"},
        {[&] { return pay.Henkan(6); }, "f"},
        {[&] { return pay.Henkan(9); }, "i"},
        {[&] { return pay.Henkan(10); }, ""},
        {[&] { return pay.HenkanUma(1); }, "A"},
        {[&] { return pay.HenkanUma(26); }, "Z"},
        {[&] { return pay.HenkanUma(28); }, "1"},
        {[&] { return pay.HenkanWak(1); }, "1"},
        {[&] { return pay.HenkanWak(8); }, "8"},
        {[&] { return pay.HenkanDoWak(1); }, "a"},
        {[&] { return pay.HenkanDoWak(8); }, "h"},
    };
    testing::expectFields(cases);
    // runnerCount gives 16, the same as Tosu at bytes 28-29, not the starter count of 15.
    EXPECT_EQ(pay.runnerCount(), 16);
}

TEST_F(PayoutFile, EntriesOfEveryBetType)
{
    struct Case {
        std::function<std::string(int)> getter;
        int index;
        std::string expected;
    };
    // bind wraps a pointer to a const vPay member taking an int into a std::function. That way
    // getters of every bet type fit in one table of cases.
    const auto bind = [&](std::string (vPay::*fn)(int) const) { return [this, fn](int i) { return (pay.*fn)(i); }; };
    const Case cases[] = {
        // win: dead heat, then an unused entry
        {bind(&vPay::Tan), 1, " 5"},
        {bind(&vPay::TanPay), 1, "      350"},
        {bind(&vPay::TanNinki), 1, "1"},
        {bind(&vPay::Tan), 2, "11"},
        {bind(&vPay::TanPay), 2, "      420"},
        {bind(&vPay::TanNinki), 2, "2"},
        {bind(&vPay::Tan), 3, ""},
        {bind(&vPay::TanPay), 3, "        0"},
        {bind(&vPay::TanNinki), 3, ""},
        // place: a blank entry and one of zeros read alike
        {bind(&vPay::Fuk), 3, " 3"},
        {bind(&vPay::FukPay), 3, "      990"},
        {bind(&vPay::FukNinki), 3, "9"},
        {bind(&vPay::Fuk), 4, ""},
        {bind(&vPay::FukPay), 4, "        0"},
        {bind(&vPay::FukNinki), 4, ""},
        {bind(&vPay::Fuk), 5, ""},
        {bind(&vPay::FukPay), 5, "        0"},
        {bind(&vPay::FukNinki), 5, ""},
        // bracket quinella
        {bind(&vPay::Wak1), 1, "3"},
        {bind(&vPay::Wak2), 1, "6"},
        {bind(&vPay::Wak), 1, "3-6"},
        {bind(&vPay::WakPay), 1, "     1230"},
        {bind(&vPay::WakNinki), 1, "5"},
        {bind(&vPay::Wak1), 2, ""},
        {bind(&vPay::Wak), 2, ""},
        {bind(&vPay::WakNinki), 2, ""},
        // quinella
        {bind(&vPay::Uma1), 1, " 5"},
        {bind(&vPay::Uma2), 1, "11"},
        {bind(&vPay::Uma), 1, " 5-11"},
        {bind(&vPay::UmaPay), 1, "     2340"},
        {bind(&vPay::UmaNinki), 1, "3"},
        {bind(&vPay::Uma), 2, ""},
        // wide
        {bind(&vPay::Wide), 1, " 5-11"},
        {bind(&vPay::Wide1), 2, " 3"},
        {bind(&vPay::Wide2), 2, " 5"},
        {bind(&vPay::Wide), 3, " 3-11"},
        {bind(&vPay::WidePay), 3, "     1500"},
        {bind(&vPay::WideNinki), 3, "15"},
        {bind(&vPay::Wide), 4, ""},
        {bind(&vPay::Wide), 7, ""},
        // exacta
        {bind(&vPay::Tan2_Uma1), 1, " 3"},
        {bind(&vPay::Tan2_Uma2), 1, "11"},
        {bind(&vPay::Tan2), 1, " 3>11"},
        {bind(&vPay::Tan2Pay), 1, "     4560"},
        {bind(&vPay::Tan2Ninki), 1, "10"},
        // trio
        {bind(&vPay::Fuk3_Uma1), 1, " 1"},
        {bind(&vPay::Fuk3_Uma2), 1, " 5"},
        {bind(&vPay::Fuk3_Uma3), 1, " 9"},
        {bind(&vPay::Fuk3), 1, " 1- 5- 9"},
        {bind(&vPay::Fuk3Pay), 1, "    12340"},
        {bind(&vPay::Fuk3Ninki), 1, "20"},
        // trifecta, first and last entry
        {bind(&vPay::Tan3_Uma1), 1, " 5"},
        {bind(&vPay::Tan3_Uma2), 1, "11"},
        {bind(&vPay::Tan3_Uma3), 1, " 3"},
        {bind(&vPay::Tan3), 1, " 5>11> 3"},
        {bind(&vPay::Tan3Pay), 1, "  1234560"},
        {bind(&vPay::Tan3Ninki), 1, "123"},
        {bind(&vPay::Tan3), 6, "18>17>16"},
        {bind(&vPay::Tan3Pay), 6, "123456789"},
        {bind(&vPay::Tan3Ninki), 6, "9999"},
        {bind(&vPay::Tan3), 2, ""},
        // indexes outside the bet type's entries read as unused
        {bind(&vPay::Tan), 0, ""},
        {bind(&vPay::Tan), 4, ""},
        {bind(&vPay::Wide), 8, ""},
        {bind(&vPay::Tan3), 7, ""},
    };
    // The case number in the failure message points at the table row, since the getters cannot be
    // printed.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].getter(cases[i].index), cases[i].expected) << "case " << i;
}

TEST(PayoutOpen, FirstRecordMissingAndEmptyFiles)
{
    TempFolder folder;
    RecordBuilder second = payoutRecord();
    // The second record changes only the race number and the first win entry. The expectations
    // below show that vPay's Jv_Open keeps the first record of the file.
    second.put(26, 2, "12").put(103, 13, "0700000099903");
    const std::string path = folder.write("HR.txt", payoutRecord().bytes() + second.bytes());
    vPay pay;
    pay.Jv_Open(path);
    EXPECT_TRUE(pay.File());
    EXPECT_EQ(pay.Race(), "11");
    EXPECT_EQ(pay.Tan(1), " 5");

    // A missing file clears File and leaves every field as it was.
    pay.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(pay.File());
    EXPECT_EQ(pay.Race(), "11"); // nothing else changes

    // An empty file clears the fields as well. TanPay keeps its nine-character zero form even with
    // no record loaded.
    pay.Jv_Open(folder.write("empty.txt", ""));
    EXPECT_FALSE(pay.File());
    EXPECT_EQ(pay.Race(), "");
    EXPECT_EQ(pay.Tan(1), "");
    EXPECT_EQ(pay.TanPay(1), "        0");

    // With only 400 of 719 bytes present, the file still counts as loaded. The quinella entry at
    // 246-261 lies inside the bytes read; the trifecta entry at 604 is past the end and reads as
    // unused.
    pay.Jv_Open(folder.write("partial.txt", payoutRecord().bytes().substr(0, 400)));
    EXPECT_TRUE(pay.File());
    EXPECT_EQ(pay.Uma(1), " 5-11"); // inside the bytes that are there
    EXPECT_EQ(pay.Tan3(1), "");     // beyond them
}

TEST(PayoutDamagedFiles, EveryMemberAnswersValidTextOnGarbage)
{
    TempFolder folder;
    RecordBuilder b = payoutRecord();
    // putRaw writes bytes as given, with no padding. Here it writes invalid text into the course
    // code, the first win entry and the first trifecta entry.
    b.putRaw(20, "\x81\xff").putRaw(103, "\x82\xa0\xff\xfe\x80").putRaw(604, "-1\x81");
    const std::string path = folder.write("HR.txt", b.bytes());
    // The registry builds the reader by class name and opens it by the name of its open member.
    // Every member is then called with the shared helper.
    auto reader = readerRegistry().at("vPay").make();
    ASSERT_TRUE(reader->open("Jv_Open", {path, ""}));
    ASSERT_NO_FATAL_FAILURE(testing::expectEveryMemberAnswersUtf8(*reader, "vPay"));
    // The damaged course code reads as an empty course name rather than garbled text.
    EXPECT_EQ(*reader->call("Baba", {}), "");
    EXPECT_EQ(readerForRecordId("HR")->name, "vPay");
}

} // namespace
} // namespace hoofline
