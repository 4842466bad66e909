// Owner reader: fixtures are built at the BN record's byte positions written out here (names
// and silks to byte 355, then two statistics sets of 60 bytes from byte 356).
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/owner_reader.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// Builds one 477-byte BN record with every field filled at fixed positions. The name argument
// fills only bytes 82-145, so a test can join two records and tell from BanusiName which one the
// reader loaded.
RecordBuilder owner(const char* name = "サンデーレーシング")
{
    RecordBuilder b("BN", 477);
    // Data kind is at byte 3 and the creation date at bytes 4-11. NamesSilksAndDates expects Year,
    // Month, Day and every formatted date to come from that one date, "20240115". The owner code
    // is at bytes 12-17.
    b.put(3, 1, "1").put(4, 8, "20240115").put(12, 6, "226800");
    b.put(18, 64, "（有）サンデーレーシング").put(82, 64, name).put(146, 50, "ｻﾝﾃﾞｰﾚｰｼﾝｸﾞ");
    b.put(196, 100, "Sunday Racing Co. Ltd.").put(296, 60, "黒，赤十字襷，袖黄縦縞");
    // set 1, the current year
    b.put(356, 4, "2024").put(360, 10, "0012345678").put(370, 10, "0000098700");
    b.put(380, 6, "000012").put(386, 6, "000009").put(392, 6, "000008");
    // Each statistics set is a four-byte year, two ten-digit money fields and six six-digit
    // counts. 6 × 6 bytes end the first set at byte 415, so the second set starts at 416.
    b.put(398, 6, "000007").put(404, 6, "000006").put(410, 6, "000055");
    // set 2, the career
    b.put(416, 4, "0000").put(420, 10, "1234567890").put(430, 10, "0000123400");
    b.put(440, 6, "001200").put(446, 6, "000900").put(452, 6, "000800");
    b.put(458, 6, "000700").put(464, 6, "000600").put(470, 6, "005500");
    return b;
}

TEST(Owner, NamesSilksAndDates)
{
    TempFolder folder;
    // openFile writes the builder's bytes under the given name in the temporary folder and returns
    // a reader opened on that file.
    auto bn = testing::openFile<vBanusi>(folder, "BN226800.txt", owner().bytes());
    ASSERT_TRUE(bn.File());
    EXPECT_EQ(bn.id(), "BN");
    EXPECT_EQ(bn.DataKubun(), "1");
    EXPECT_EQ(bn.Year(), "2024");
    EXPECT_EQ(bn.Month(), "01");
    EXPECT_EQ(bn.Day(), "15");
    EXPECT_EQ(bn.MakeDate(), "2024/01/15");
    EXPECT_EQ(bn.xDate(), "20240115");
    EXPECT_EQ(bn.JvDate(), "2024/01/15");
    EXPECT_EQ(bn.Week(), "2024/01/15(月)");
    EXPECT_EQ(bn.BanusiCode(), "226800");
    // Text fields are the field's bytes with their blanks; the owner list trims them.
    EXPECT_EQ(bn.BanusiName_Company(), "（有）サンデーレーシング" + std::string(40, ' '));
    // The padding counts are Shift-JIS byte counts, not character counts. The name's 9 full-width
    // characters take 18 bytes, leaving 64 − 18 = 46 blanks. The 11 half-width kana take 11 bytes,
    // leaving 50 − 11 = 39.
    EXPECT_EQ(bn.BanusiName(), "サンデーレーシング" + std::string(46, ' '));
    EXPECT_EQ(bn.BanusiNameKana(), "ｻﾝﾃﾞｰﾚｰｼﾝｸﾞ" + std::string(39, ' '));
    EXPECT_EQ(bn.BanusiNameEng(), "Sunday Racing Co. Ltd." + std::string(78, ' '));
    EXPECT_EQ(bn.Fukusyoku(), "黒，赤十字襷，袖黄縦縞" + std::string(38, ' '));
}

TEST(Owner, StatisticsOfTheYearAndTheCareer)
{
    TempFolder folder;
    auto bn = testing::openFile<vBanusi>(folder, "BN226800.txt", owner().bytes());
    struct Case {
        int set;
        const char *year, *prize, *added;
        const char* counts[6];
    };
    const Case cases[] = {
        // money: the first eight of the ten digits
        {1, "2024", "00123456", "00000987", {"000012", "000009", "000008", "000007", "000006", "000055"}},
        {2, "0000", "12345678", "00001234", {"001200", "000900", "000800", "000700", "000600", "005500"}},
        {3, "", "", "", {"", "", "", "", "", ""}},
        {0, "", "", "", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Sets 3 and 0 fall outside the record's two sets, and every getter answers "" for them.
        // For the money fields the test expects the first eight of the ten digits: "0012345678"
        // reads as "00123456".
        EXPECT_EQ(bn.SetYear(c.set), c.year) << c.set;
        EXPECT_EQ(bn.HonSyokinTotal(c.set), c.prize) << c.set;
        EXPECT_EQ(bn.Fukasyokin(c.set), c.added) << c.set;
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(bn.Chakukaisu(c.set, i), c.counts[i - 1]) << c.set << "/" << i;
        // Chakukaisu takes place indexes 1-6 only. Both 7 and 0 read as empty.
        EXPECT_EQ(bn.Chakukaisu(c.set, 7), "") << c.set;
        EXPECT_EQ(bn.Chakukaisu(c.set, 0), "") << c.set;
    }
}

TEST(Owner, OpenLoadsTheLastRecordAndKeepsAnEarlierOneWhenMissing)
{
    TempFolder folder;
    // With two records in one file the owner reader loads the last one, while Count still reports
    // both.
    auto bn = testing::openFile<vBanusi>(folder, "BN.txt", owner("前の名前").bytes() + owner("後の名前").bytes());
    ASSERT_TRUE(bn.File());
    EXPECT_EQ(bn.Count(), 2);
    // substr(0, 12) keeps the 12 UTF-8 bytes of the four three-byte characters and drops the blank
    // padding.
    EXPECT_EQ(bn.BanusiName().substr(0, 12), "後の名前");

    // Jv_Open on a missing file only clears File, so the last record's fields stay readable.
    bn.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(bn.File());
    EXPECT_EQ(bn.BanusiName().substr(0, 12), "後の名前");

    // Jv_Open_Loop on a missing file also empties the fields. The formatted date then has only its
    // separators left, "//".
    bn.Jv_Open_Loop(folder / "missing.txt");
    EXPECT_FALSE(bn.File());
    EXPECT_EQ(bn.BanusiName(), "");
    EXPECT_EQ(bn.Week(), "//");
}

} // namespace
} // namespace hoofline
