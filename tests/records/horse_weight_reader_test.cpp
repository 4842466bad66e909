// Horse-weight reader: fixtures are built at the WH record's byte positions written out here
// (header to byte 35, then 18 runner entries of 45 bytes from byte 36).
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/horse_weight_reader.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// Kokura, 1st meeting, day 12, race 11 on Sunday 14 January 2024; weights announced at 14:35.
RecordBuilder weights(const char* announcedAt = "1435")
{
    // The 847 bytes hold 35 header bytes and 18 entries of 45 (845 bytes), which leaves two bytes
    // after the last entry.
    RecordBuilder b("WH", 847);
    // The make date at byte 4 is one day before the race date built from the year, month and day
    // at 12, 16 and 18, so MakeDate and JvDate differ by one day below.
    b.put(3, 1, "1").put(4, 8, "20240113").put(12, 4, "2024").put(16, 2, "01").put(18, 2, "14");
    // Course, meeting, day and race fill bytes 20-27, then the announcement follows as MMDD at 28
    // and hhmm at 32; the tests vary only the hhmm, through announcedAt.
    b.put(20, 2, "10").put(22, 2, "01").put(24, 2, "12").put(26, 2, "11").put(28, 4, "0114").put(32, 4, announcedAt);
    // Entry k starts at 36 + 45 × (k − 1) and holds the horse number (2 bytes), name (36), weight
    // (3), change sign (1) and change (3), so entry 2 starts at 81.
    b.put(36, 2, "01").put(38, 36, "イクイノックス").put(74, 3, "486").put(77, 1, "+").put(78, 3, "004");
    // A weight of 000 with a blank sign and change is the case that reads back as cancelled.
    b.put(81, 2, "02").put(83, 36, "取消馬").put(119, 3, "000").put(122, 1, " ").put(123, 3, "   ");
    // Entry 3 gets no name, and 999 in both weight and change reads back as not measured.
    b.put(126, 2, "03").put(164, 3, "999").put(167, 1, " ").put(168, 3, "999");
    b.put(171, 2, "04").put(209, 3, "452").put(212, 1, "-").put(213, 3, "012");
    b.put(216, 2, "05").put(254, 3, "470").put(257, 1, " ").put(258, 3, "000");
    // 36 + 45 × 17 = 801. Entries 6 to 17 are never written, so entry 6 checks how an unwritten
    // entry reads.
    b.put(801, 2, "18").put(839, 3, "500").put(842, 1, "+").put(843, 3, "999"); // the 18th, last entry
    return b;
}

TEST(HorseWeight, HeaderAndAnnouncement)
{
    TempFolder folder;
    auto wh = testing::openFile<vTkg>(folder, "WH.txt", weights().bytes());
    ASSERT_TRUE(wh.File());
    EXPECT_EQ(wh.DataKubun(), "1");
    EXPECT_EQ(wh.MakeDate(), "2024/01/13");
    EXPECT_EQ(wh.xDate(), "20240114");
    EXPECT_EQ(wh.JvDate(), "2024/01/14");
    EXPECT_EQ(wh.Week(), "2024/01/14(日)");
    EXPECT_EQ(wh.Baba(), "小倉");
    EXPECT_EQ(wh.Kaiji(), "01");
    EXPECT_EQ(wh.Nichi(), "12");
    EXPECT_EQ(wh.Race(), "11");
    // HappyoDate formats the MMDD at byte 28 and HappyoTime the hhmm at 32, while HappyoPAT
    // returns the four digits as written.
    EXPECT_EQ(wh.HappyoDate(), "01/14");
    EXPECT_EQ(wh.HappyoTime(), "14:35");
    EXPECT_EQ(wh.HappyoPAT(), "1435");
    EXPECT_EQ(wh.PatFile(), "UT-ACB.JRA"); // 10, 12, 11 in hexadecimal
    // Bamei takes a 1-based entry index, the same numbering the entry table below uses.
    EXPECT_EQ(wh.Bamei(1), "イクイノックス");
}

TEST(HorseWeight, EntriesInDisplayAndPatForms)
{
    TempFolder folder;
    auto wh = testing::openFile<vTkg>(folder, "WH.txt", weights().bytes());
    // Member pointers to the per-entry getters; each row below lists its expected values in this
    // order.
    const std::vector<testing::EntryMember<vTkg>> columns = {&vTkg::Uma,       &vTkg::Batai,   &vTkg::BaTaiPAT,
                                                             &vTkg::ZogenFugo, &vTkg::ZogenSa, &vTkg::Zogen,
                                                             &vTkg::ZogenPAT,  &vTkg::PlsMns};
    // Weight 000 reads as ﾄﾘｹｼ and 999 as 計量不能 in the display forms, while the PAT forms blank
    // them. The change loses its leading zeros. PlsMns gives 1 for +, 2 for −, 3 for a cancelled
    // or unmeasured weight and 7 for a blank sign. Indices 0 and 19 fall outside 1-18 and read as
    // empty.
    testing::expectEntries(
        wh, columns,
        {
            {1, {" 1", "486", "486", "+", "4", "+4", "4", "1"}},
            {2, {" 2", "ﾄﾘｹｼ", "   ", " ", "0", " 0", "0", "3"}},                   // cancelled
            {3, {" 3", "計量不能", "   ", " ", "計量不能", " 計量不能", " ", "3"}}, // not measured
            {4, {" 4", "452", "452", "-", "12", "-12", "12", "2"}},
            {5, {" 5", "470", "470", " ", "0", " 0", "0", "7"}},                // unchanged
            {18, {"18", "500", "500", "+", "計量不能", "+計量不能", " ", "1"}}, // change not measured
            {6, {"  ", "   ", "   ", " ", "0", " 0", "0", "7"}},                // no runner
            {0, {"", "", "", "", "", "", "", ""}},
            {19, {"", "", "", "", "", "", "", ""}},
        });
}

TEST(HorseWeight, OpenReadsTheLastRecordAndIgnoresAMissingFile)
{
    TempFolder folder;
    const std::string path =
        folder.write("WH.txt", weights("1405").bytes() + weights("1420").bytes() + weights("1435").bytes());
    vTkg wh;
    // The three records share one file: Jv_Open counts them all and leaves the last one, announced
    // at 14:35, loaded.
    wh.Jv_Open(path);
    ASSERT_TRUE(wh.File());
    EXPECT_EQ(wh.Count(), 3);
    EXPECT_EQ(wh.HappyoPAT(), "1435");

    // A failed open clears File() but keeps the loaded record and its count.
    wh.Jv_Open(folder / "missing.txt");
    EXPECT_FALSE(wh.File());
    EXPECT_EQ(wh.HappyoPAT(), "1435"); // nothing else changes
    EXPECT_EQ(wh.Count(), 3);
}

} // namespace
} // namespace hoofline
