// Career statistics texts of the race-day statistics record (CK): count getters, the 99 cap,
// record texts and the flag form, the course and distance members, the summary block, the
// aptitude code and the running-style word. Fixtures put counts at the CK record's byte
// positions written out here (all races 128, track kinds 164, goings 290, turf bands 506, dirt
// bands 668, turf courses 830, dirt courses 1010, jump courses 1190, running styles 1370).
#include <array>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/race_day_stats_reader.h"
#include "records/reader_registry.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

constexpr int kAll = 128;
constexpr int kCentral = 146;
constexpr int kTrackKinds = 164;
constexpr int kGoings = 290;
constexpr int kTurfBands = 506;
constexpr int kDirtBands = 668;
constexpr int kTurfCourses = 830;
constexpr int kDirtCourses = 1010;
constexpr int kJumpCourses = 1190;
constexpr int kRunningStyles = 1370;

// Block k of a table starts 18 * (k - 1) bytes after the table.
constexpr int block(int table, int k) { return table + 18 * (k - 1); }

// Builds a CK record of the given length through RecordBuilder. The constructor writes "1" at byte
// 3 and a ten-digit number at byte 28, which DataKubun and KettoNo read back. counts() and
// styles() return *this, so writes can be chained before bytes() is taken.
class CkRecord {
public:
    explicit CkRecord(int length = 6870) : b_("CK", length) { b_.put(3, 1, "1").put(28, 10, "2019104567"); }
    // The six counts of a block (first ... fifth place, unplaced).
    CkRecord& counts(int pos, std::array<int, 6> c)
    {
        // Each count is a three-digit number, so six counts fill 18 bytes, the stride that block()
        // assumes; for example, counts(kAll, ...) writes bytes 128 to 145.
        for (int i = 0; i < 6; ++i)
            b_.putNumber(pos + 3 * i, 3, c[static_cast<size_t>(i)]);
        return *this;
    }
    // Writes the four running-style counts as three-digit numbers from kRunningStyles on, 12 bytes
    // in all.
    CkRecord& styles(std::array<int, 4> c)
    {
        for (int i = 0; i < 4; ++i)
            b_.putNumber(kRunningStyles + 3 * i, 3, c[static_cast<size_t>(i)]);
        return *this;
    }
    RecordBuilder& builder() { return b_; }
    const std::string& bytes() const { return b_.bytes(); }

private:
    RecordBuilder b_;
};

// Writes the bytes as CK.txt in the folder and opens that file as a JvSYU through the shared test
// helper.
JvSYU open(const TempFolder& folder, const std::string& bytes)
{
    return testing::openFile<JvSYU>(folder, "CK.txt", bytes);
}

// The record text of sums W, P2, P3 and O, written out independently.
std::string rec(int w, int p2, int p3, int o)
{
    char buf[64];
    // This gives 12 characters whenever each value fits its width; for example, rec(3, 1, 0, 5) is
    // " 3- 1- 0-  5". snprintf prints wider values in full, so the clipped cases below spell their
    // text out instead.
    std::snprintf(buf, sizeof buf, "%2d-%2d-%2d-%3d", w, p2, p3, o);
    return buf;
}

// Twelve blanks, the width of one record text, which many members return for a key they do not
// serve.
const std::string kBlanks12(12, ' ');

TEST(CareerTexts, RecordTextOfOneBlockAndTheCapOfTopThreePlaces)
{
    TempFolder folder;
    // Fourth place, fifth place and unplaced add up to the last column (2 + 1 + 2 = 5), and all
    // six counts give the total 9.
    JvSYU syu =
        open(folder, CkRecord().counts(kAll, {3, 1, 0, 2, 1, 2}).counts(kCentral, {123, 100, 99, 123, 0, 1}).bytes());
    ASSERT_TRUE(syu.File());
    EXPECT_EQ(syu.Sei_Total(), " 3- 1- 0-  5");
    EXPECT_EQ(syu.ChakuSogo(1), "003");
    EXPECT_EQ(syu.ChakuSogo(6), "002");
    EXPECT_EQ(syu.Total_ALL(), "9");
    EXPECT_EQ(syu.ChakuSogo_Total(), "9");
    // First to third place above 99 read 99; fourth place keeps 123.
    EXPECT_EQ(syu.ChakuChuo(1), "99");
    EXPECT_EQ(syu.ChakuChuo(2), "99");
    // A stored 99 is not above the cap, so it comes back as its three stored digits, unlike the
    // capped two-digit 99 of the first two places.
    EXPECT_EQ(syu.ChakuChuo(3), "099");
    EXPECT_EQ(syu.ChakuChuo(4), "123");
    // The last column adds 123 + 0 + 1 = 124 with no cap applied.
    EXPECT_EQ(syu.Sei_Chuo(), "99-99-99-124");
    // Indexes outside the table read as absent.
    EXPECT_EQ(syu.ChakuSogo(0), "");
    EXPECT_EQ(syu.ChakuSogo(7), "");
    // Track kind 8 lies past the seven blocks of that table.
    EXPECT_EQ(syu.ChakuBaba(8, 1), "");
}

TEST(CareerTexts, SumsWiderThanTheirColumnKeepTheirFirstDigits)
{
    TempFolder folder;
    // Turf straight, right and left: 99 + 99 + 99 wins (each capped) = 297 -> "29".
    JvSYU syu = open(folder, CkRecord()
                                 .counts(block(kTrackKinds, 1), {150, 0, 0, 400, 400, 400})
                                 .counts(block(kTrackKinds, 2), {99, 0, 0, 0, 0, 0})
                                 .counts(block(kTrackKinds, 3), {120, 0, 0, 0, 0, 0})
                                 .bytes());
    // The last column, 400 * 3 = 1200, is cut to its first three digits, 120.
    EXPECT_EQ(syu.Sei_Siba(), "29- 0- 0-120");
    // The Chaku form gives the capped sum 297 without clipping.
    EXPECT_EQ(syu.Sei_Turf_Chaku(1), "297");
    // The flat total adds the capped wins (297) to the 1200 other runs: 1497.
    EXPECT_EQ(syu.Total_Heichi(), "1497");
}

TEST(CareerTexts, TrackKindGoingAndDirectionMembersAddTheirBlocks)
{
    TempFolder folder;
    CkRecord ck;
    // Track kind k: k wins; going g: g seconds and one unplaced run.
    for (int k = 1; k <= 7; ++k)
        ck.counts(block(kTrackKinds, k), {k, 0, 0, 0, 0, 0});
    for (int g = 1; g <= 12; ++g)
        ck.counts(block(kGoings, g), {0, g, 0, 0, 0, 1});
    JvSYU syu = open(folder, ck.bytes());
    // Pairs each member's text with the text it should be, so one loop reports every mismatch by
    // name.
    struct Case {
        const char* what;
        std::string actual;
        std::string expected;
    };
    // Kinds 1 to 3 are turf straight, right and left, kinds 4 to 6 are the same on dirt, and kind
    // 7 is jumps. Sei_Turf adds all six flat kinds (21), and each direction adds one turf and one
    // dirt kind. Goings come four per surface, with the pair 3 and 4 summed. A jump race reads the
    // dirt kinds by direction. An unknown surface gives an empty text in Sei_Baba but twelve
    // blanks elsewhere.
    const std::vector<Case> cases = {
        {"Sei_Siba", syu.Sei_Siba(), rec(1 + 2 + 3, 0, 0, 0)},
        {"Sei_Dirt", syu.Sei_Dirt(), rec(4 + 5 + 6, 0, 0, 0)},
        {"Sei_Jump", syu.Sei_Jump(), rec(7, 0, 0, 0)},
        {"Sei_Turf", syu.Sei_Turf(), rec(21, 0, 0, 0)},
        {"Sei_Baba 芝", syu.Sei_Baba("芝"), rec(6, 0, 0, 0)},
        {"Sei_Baba ダ", syu.Sei_Baba("ダ"), rec(15, 0, 0, 0)},
        {"Sei_Baba 障", syu.Sei_Baba("障"), rec(7, 0, 0, 0)},
        {"Sei_Baba other", syu.Sei_Baba("サ"), ""},
        {"Sei_Chok_Right_Left 直", syu.Sei_Chok_Right_Left("直"), rec(1 + 4, 0, 0, 0)},
        {"Sei_Chok_Right_Left 右", syu.Sei_Chok_Right_Left("右"), rec(2 + 5, 0, 0, 0)},
        {"Sei_Chok_Right_Left 左", syu.Sei_Chok_Right_Left("左"), rec(3 + 6, 0, 0, 0)},
        {"Sei_Chok_Right_Left other", syu.Sei_Chok_Right_Left("　"), kBlanks12},
        {"Sei_Chok_RL_TURF 芝 右", syu.Sei_Chok_RL_TURF("芝", "右"), rec(2, 0, 0, 0)},
        {"Sei_Chok_RL_TURF ダ 直", syu.Sei_Chok_RL_TURF("ダ", "直"), rec(4, 0, 0, 0)},
        {"Sei_Chok_RL_TURF 障 左 reads dirt", syu.Sei_Chok_RL_TURF("障", "左"), rec(6, 0, 0, 0)},
        {"Sei_Chok_RL_TURF bad direction", syu.Sei_Chok_RL_TURF("芝", "x"), kBlanks12},
        {"Sei_Baba_OmoFuryo 芝", syu.Sei_Baba_OmoFuryo("芝"), rec(0, 3 + 4, 0, 2)},
        {"Sei_Baba_OmoFuryo ダ", syu.Sei_Baba_OmoFuryo("ダ"), rec(0, 7 + 8, 0, 2)},
        {"Sei_Baba_OmoFuryo 障", syu.Sei_Baba_OmoFuryo("障"), rec(0, 11 + 12, 0, 2)},
        {"Sei_Baba_OmoFuryo other", syu.Sei_Baba_OmoFuryo(""), kBlanks12},
        {"Sei_Baba_Yaya_OmoFuryo 芝稍", syu.Sei_Baba_Yaya_OmoFuryo("芝", "稍"), rec(0, 2, 0, 1)},
        {"Sei_Baba_Yaya_OmoFuryo ダ不", syu.Sei_Baba_Yaya_OmoFuryo("ダ", "不"), rec(0, 8, 0, 1)},
        {"Sei_Baba_Yaya_OmoFuryo 障重", syu.Sei_Baba_Yaya_OmoFuryo("障", "重"), rec(0, 11, 0, 1)},
        {"Sei_Baba_Yaya_OmoFuryo 芝良", syu.Sei_Baba_Yaya_OmoFuryo("芝", "良"), kBlanks12},
        {"ChakuBaba(7, 1)", syu.ChakuBaba(7, 1), "007"},
        {"ChakuJotai(12, 2)", syu.ChakuJotai(12, 2), "012"},
        {"Total_Jump", syu.Total_Jump(), "7"},
        {"Sei_Jump_Chaku(1)", syu.Sei_Jump_Chaku(1), "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(CareerTexts, FlagFormOfAFlagCapableMember)
{
    struct Case {
        std::array<int, 6> counts;
        const char* flag;
    };
    // T is the first three places, each capped at 99, and O is the rest. Every case here has a
    // flag of 1 exactly when T is at least 3 and T - 1 is at least O.
    const Case cases[] = {
        {{3, 0, 0, 1, 0, 0}, "1"},     // T 3, O 1: few runs, mostly placed
        {{1, 1, 1, 0, 0, 1}, "1"},     // T 3 spread over three places
        {{3, 0, 0, 0, 0, 3}, "0"},     // T 3, O 3
        {{4, 0, 0, 0, 0, 3}, "1"},     // T 4, O 3: T - 1 >= O
        {{2, 0, 0, 0, 0, 0}, "0"},     // T 2, O 0
        {{0, 0, 0, 0, 0, 0}, "0"},     // no runs
        {{123, 0, 0, 0, 0, 120}, "0"}, // T counts 99, not 123
        {{0, 0, 0, 120, 0, 0}, "0"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // Turf course block 5 is the one that Sei_Siba_TOKYO and course code "05" both read.
        JvSYU syu = open(folder, CkRecord().counts(block(kTurfCourses, 5), c.counts).bytes());
        EXPECT_EQ(syu.Sei_Siba_TOKYO(1), c.flag) << c.counts[0] << " " << c.counts[5];
        EXPECT_EQ(syu.Sei_Jyo("芝", "05", 1), c.flag);
        // Any other Index gives the record text.
        EXPECT_EQ(syu.Sei_Siba_TOKYO(0), syu.Sei_Siba_TOKYO(2));
        EXPECT_EQ(syu.Sei_Siba_TOKYO(0).size(), 12u);
    }
}

TEST(CareerTexts, EachCourseMemberReadsItsOwnCourseBlock)
{
    // Course block c holds c wins on turf, c seconds on dirt, c thirds over jumps.
    CkRecord ck;
    // Course c gets a distinct count on each surface, so a member that reads the wrong course or
    // surface shows a wrong number.
    for (int c = 1; c <= 10; ++c) {
        ck.counts(block(kTurfCourses, c), {c, 0, 0, 0, 0, 0});
        ck.counts(block(kDirtCourses, c), {0, c, 0, 0, 0, 0});
        ck.counts(block(kJumpCourses, c), {0, 0, c, 0, 0, 0});
    }
    TempFolder folder;
    const std::string path = folder.write("CK.txt", ck.bytes());
    // The registry binding calls members by name with string arguments, which reaches the
    // per-course members by their names. A direct JvSYU is opened on the same file for Sei_Jyo and
    // ChakuJyoSiba.
    auto bound = readerRegistry().at("JvSYU").make();
    ASSERT_TRUE(bound->open("Jv_Open", {path, ""}));
    // Listed in course-code order, so suffix c - 1 pairs with code c.
    const std::array<const char*, 10> suffixes{"SAPPORO",  "HAKODATE", "FUKUSHIMA", "NIIGATA", "TOKYO",
                                               "NAKAYAMA", "CHUKYO",   "KYOTO",     "HANSHIN", "KOKURA"};
    JvSYU syu;
    syu.Jv_Open(path);
    for (int c = 1; c <= 10; ++c) {
        const std::string suffix = suffixes[static_cast<size_t>(c - 1)];
        char code[3];
        // Two-digit zero-padded course code, 01 to 10.
        std::snprintf(code, sizeof code, "%02d", c);
        EXPECT_EQ(bound->call("Sei_Siba_" + suffix, {"0"}), rec(c, 0, 0, 0)) << suffix;
        EXPECT_EQ(bound->call("Sei_Dirt_" + suffix, {"0"}), rec(0, c, 0, 0)) << suffix;
        EXPECT_EQ(bound->call("Sei_Jump_" + suffix, {"0"}), rec(0, 0, c, 0)) << suffix;
        EXPECT_EQ(bound->call("Sei_Turf_" + suffix, {"1"}), rec(c, c, 0, 0)) << suffix; // Index not used
        EXPECT_EQ(syu.Sei_Jyo("芝", code, 0), rec(c, 0, 0, 0)) << code;
        EXPECT_EQ(syu.Sei_Jyo("ダ", code, 0), rec(0, c, 0, 0)) << code;
        EXPECT_EQ(syu.Sei_Jyo("障", code, 0), rec(0, 0, c, 0)) << code;
        // An unknown surface with Index 1 still gives a record text, with the turf and dirt course
        // counts added.
        EXPECT_EQ(syu.Sei_Jyo("サ", code, 1), rec(c, c, 0, 0)) << code;
        // The raw count is three digits, so the code with a leading 0 is the expected text: "05"
        // becomes "005" and "10" becomes "010".
        EXPECT_EQ(syu.ChakuJyoSiba(c, 1), std::string(code).insert(0, "0")) << code;
    }
    // Course codes past the ten listed, and a one-digit code, give twelve blanks.
    EXPECT_EQ(syu.Sei_Jyo("芝", "44", 0), kBlanks12);
    EXPECT_EQ(syu.Sei_Jyo("芝", "44", 1), kBlanks12); // a local course has no flag: reads 0
    EXPECT_EQ(syu.Sei_Jyo("芝", "5", 0), kBlanks12);
}

TEST(CareerTexts, DistanceMembersPickTheBandOfTheDistance)
{
    // Turf band k holds k wins, dirt band k holds k seconds.
    CkRecord ck;
    // Band k gets k on each surface, so each distance shows which band it fell into.
    for (int k = 1; k <= 9; ++k) {
        ck.counts(block(kTurfBands, k), {k, 0, 0, 0, 0, 0});
        ck.counts(block(kDirtBands, k), {0, k, 0, 0, 0, 0});
    }
    TempFolder folder;
    const std::string path = folder.write("CK.txt", ck.bytes());
    JvSYU syu;
    syu.Jv_Open(path);
    // Up to 1200 m is band 1 and 1201 m is band 2, so a band holds the distances up to its upper
    // limit. 2500 m and 2800 m share band 8, and 3600 m is band 9.
    const std::pair<const char*, int> distances[] = {{"1000", 1}, {"1200", 1}, {"1201", 2}, {"1400", 2},
                                                     {"1600", 3}, {"1800", 4}, {"2000", 5}, {"2200", 6},
                                                     {"2400", 7}, {"2500", 8}, {"2800", 8}, {"3600", 9}};
    for (const auto& [metres, band] : distances) {
        // Sei_Kyori adds the turf and dirt bands of the distance.
        EXPECT_EQ(syu.Sei_Kyori(metres), rec(band, band, 0, 0)) << metres;
        EXPECT_EQ(syu.Sei_Kyori_Siba(metres, 0), rec(band, 0, 0, 0)) << metres;
        EXPECT_EQ(syu.Sei_Kyori_Dirt(metres, 0), rec(0, band, 0, 0)) << metres;
    }
    // An empty or blank distance gives twelve blanks, even with Index 1.
    EXPECT_EQ(syu.Sei_Kyori(""), kBlanks12);
    EXPECT_EQ(syu.Sei_Kyori("    "), kBlanks12);
    EXPECT_EQ(syu.Sei_Kyori_Siba("    ", 1), kBlanks12);
    // Raw three-digit count of dirt band 9, second place.
    EXPECT_EQ(syu.ChakuKyoriDirt(9, 2), "009");

    auto bound = readerRegistry().at("JvSYU").make();
    ASSERT_TRUE(bound->open("Jv_Open", {path, ""}));
    // The members read bands 1 to 9 in this order, so Sei_T2800 is band 8 and Sei_T3000 is band 9,
    // with turf and dirt added. Index 1 still gives the record text.
    const char* members[] = {"Sei_T1200", "Sei_T1400", "Sei_T1600", "Sei_T1800", "Sei_T2000",
                             "Sei_T2200", "Sei_T2400", "Sei_T2800", "Sei_T3000"};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(bound->call(members[k - 1], {"1"}), rec(k, k, 0, 0)) << members[k - 1];
}

TEST(CareerTexts, SummaryBlockOfAFlatRace)
{
    // Each block gets a distinct win count, so the order of the six lines can be read off the
    // expected text.
    CkRecord ck;
    ck.counts(block(kTurfCourses, 5), {1, 0, 0, 0, 0, 0})
        .counts(block(kDirtCourses, 5), {2, 0, 0, 0, 0, 0})
        .counts(block(kTurfBands, 3), {3, 0, 0, 0, 0, 0})
        .counts(block(kDirtBands, 3), {4, 0, 0, 0, 0, 0})
        .counts(block(kTrackKinds, 2), {5, 0, 0, 0, 0, 0})
        .counts(block(kTrackKinds, 5), {6, 0, 0, 0, 0, 0})
        .counts(block(kTrackKinds, 1), {7, 0, 0, 0, 0, 0})
        .counts(block(kTrackKinds, 4), {8, 0, 0, 0, 0, 0});
    TempFolder folder;
    JvSYU syu = open(folder, ck.bytes());
    // For a right-hand turf mile at course 05, the lines read, in order: the turf course, the dirt
    // course, the turf and dirt bands of the distance, then the right-hand turf and dirt track
    // kinds. Each line is a label and a space before the record text, and lines are joined by
    // "\r\n".
    EXPECT_EQ(syu.Seiseki_Chaku("芝", "05", "右", "1600"),
              "東 " + rec(1, 0, 0, 0) + "\r\n京 " + rec(2, 0, 0, 0) + "\r\n千 " + rec(3, 0, 0, 0) + "\r\n六 " +
                  rec(4, 0, 0, 0) + "\r\n右 " + rec(5, 0, 0, 0) + "\r\n回 " + rec(6, 0, 0, 0));
    // A straight dirt race: the line under the direction says 線.
    EXPECT_EQ(syu.Seiseki_Chaku("ダ", "05", "直", "1000"),
              "東 " + rec(1, 0, 0, 0) + "\r\n京 " + rec(2, 0, 0, 0) + "\r\n千 " + rec(0, 0, 0, 0) + "\r\n二 " +
                  rec(0, 0, 0, 0) + "\r\n直 " + rec(7, 0, 0, 0) + "\r\n線 " + rec(8, 0, 0, 0));
}

TEST(CareerTexts, SummaryBlockOfAJumpRaceListsTheOtherJumpCourses)
{
    CkRecord ck;
    // Jump course c holds c wins, so each line shows the course it came from.
    for (int c = 1; c <= 10; ++c)
        ck.counts(block(kJumpCourses, c), {c, 0, 0, 0, 0, 0});
    // The first line adds the flat track kinds: 2 seconds at kind 1 and 3 at kind 6 give 5.
    ck.counts(block(kTrackKinds, 1), {0, 2, 0, 0, 0, 0}).counts(block(kTrackKinds, 6), {0, 3, 0, 0, 0, 0});
    TempFolder folder;
    JvSYU syu = open(folder, ck.bytes());
    const std::string flat = "平 " + rec(0, 5, 0, 0);
    auto jump = [](const char* label, int c) { return std::string("\r\n") + label + " " + rec(c, 0, 0, 0); };
    struct Case {
        const char* jyo;
        std::string expected;
    };
    // The race's own course comes first, then four others, and which four depends on the course:
    // "05" lists 6, 8, 9 and 4, while "09" lists 5, 6, 8 and 7. An unlisted course leaves one line
    // of a blank label and twelve blanks.
    const Case cases[] = {
        {"03", flat + jump("福", 3) + jump("東", 5) + jump("中", 6) + jump("京", 8) + jump("阪", 9)},
        {"05", flat + jump("東", 5) + jump("中", 6) + jump("京", 8) + jump("阪", 9) + jump("新", 4)},
        {"06", flat + jump("中", 6) + jump("東", 5) + jump("京", 8) + jump("阪", 9) + jump("新", 4)},
        {"09", flat + jump("阪", 9) + jump("東", 5) + jump("中", 6) + jump("京", 8) + jump("名", 7)},
        {"08", flat + jump("京", 8) + jump("東", 5) + jump("中", 6) + jump("阪", 9) + jump("名", 7)},
        {"44", flat + "\r\n " + kBlanks12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(syu.Seiseki_Chaku("障", c.jyo, "　", "3000"), c.expected) << c.jyo;
}

TEST(CareerTexts, AptitudeCodeOfSurfaceCourseAndDistance)
{
    const std::array<int, 6> good{3, 0, 0, 1, 0, 0}; // flag 1
    const std::array<int, 6> poor{0, 0, 0, 0, 0, 5}; // flag 0
    struct Case {
        const char* what;
        const char* surface;
        std::array<int, 6> course;
        std::array<int, 6> distance;
        const char* code;
    };
    // Turf codes run 0 to 3, with the distance flag worth 2 and the course flag worth 1. Dirt adds
    // 3, giving 4 to 6, and sand gives 0 even with both flags set.
    const Case cases[] = {
        {"turf both", "芝", good, good, "3"},   {"turf distance", "芝", poor, good, "2"},
        {"turf course", "芝", good, poor, "1"}, {"turf neither", "芝", poor, poor, "0"},
        {"dirt both", "ダ", good, good, "6"},   {"dirt distance", "ダ", poor, good, "5"},
        {"dirt course", "ダ", good, poor, "4"}, {"sand", "サ", good, good, "0"},
    };
    for (const Case& c : cases) {
        CkRecord ck;
        // Sand is written to the turf blocks and still decodes to 0.
        const bool turf = std::string(c.surface) != "ダ";
        ck.counts(block(turf ? kTurfCourses : kDirtCourses, 5), c.course);
        ck.counts(block(turf ? kTurfBands : kDirtBands, 3), c.distance);
        TempFolder folder;
        JvSYU syu = open(folder, ck.bytes());
        EXPECT_EQ(syu.Seiseki_Chaku_Track(c.surface, "05", "1600"), c.code) << c.what;
    }
    TempFolder folder;
    // A record with no counts at all gives code 0.
    EXPECT_EQ(open(folder, CkRecord().bytes()).Seiseki_Chaku_Track("芝", "05", "1600"), "0");
}

TEST(CareerTexts, AptitudeCodeOfAJumpRaceWeighsFlatWins)
{
    struct Case {
        const char* what;
        std::array<int, 6> jumpCourse;
        int flatWins; // turf straight wins
        int allWins;  // wins in all races
        int jumpWins; // jump track-kind wins
        const char* code;
    };
    // Jump codes are 9 with the course flag and four flat wins, and 8 and 7 with seven and six
    // wins outside the jump track kind (all wins minus jump wins). With none of these the code is
    // 0.
    const Case cases[] = {
        {"course and four flat wins", {3, 0, 0, 1, 0, 0}, 4, 4, 0, "9"},
        {"seven wins beside the jumps", {0, 0, 0, 0, 0, 5}, 3, 9, 2, "8"},
        {"six wins beside the jumps", {3, 0, 0, 1, 0, 0}, 3, 8, 2, "7"},
        {"nothing", {0, 0, 0, 0, 0, 5}, 0, 2, 2, "0"},
    };
    for (const Case& c : cases) {
        CkRecord ck;
        // Course block 8 matches course code "08"; kind 1 holds the flat wins and kind 7 the jump
        // wins.
        ck.counts(block(kJumpCourses, 8), c.jumpCourse)
            .counts(block(kTrackKinds, 1), {c.flatWins, 0, 0, 0, 0, 0})
            .counts(block(kTrackKinds, 7), {c.jumpWins, 0, 0, 0, 0, 0})
            .counts(kAll, {c.allWins, 0, 0, 0, 0, 0});
        TempFolder folder;
        JvSYU syu = open(folder, ck.bytes());
        EXPECT_EQ(syu.Seiseki_Chaku_Track("障", "08", "3000"), c.code) << c.what;
    }
}

TEST(CareerTexts, RunningStyleWordAndCounts)
{
    struct Case {
        std::array<int, 4> counts;
        const char* word;
    };
    // The word is chosen from the four stored counts, and all zeros give four blanks.
    const Case cases[] = {
        {{5, 5, 0, 0}, "先行"}, {{3, 3, 3, 3}, "差し"},     {{2, 2, 0, 0}, "逃げ"}, {{0, 0, 0, 0}, "    "},
        {{0, 4, 1, 0}, "先行"}, {{5, 0, 5, 0}, "好位"},     {{0, 6, 0, 6}, "自在"}, {{1, 1, 9, 9}, "差し"},
        {{0, 0, 0, 2}, "追込"}, {{120, 100, 0, 0}, "逃げ"}, // counts as stored: 120 beats 100
    };
    for (const Case& c : cases) {
        TempFolder folder;
        JvSYU syu = open(folder, CkRecord().styles(c.counts).bytes());
        EXPECT_EQ(syu.KyakusituText(), c.word)
            << c.counts[0] << "," << c.counts[1] << "," << c.counts[2] << "," << c.counts[3];
    }
    TempFolder folder;
    // All four style getters cap values above 99, fourth included, so 100 reads 99, unlike the
    // place counts; 45 reads as the stored 045.
    JvSYU syu = open(folder, CkRecord().styles({123, 45, 0, 100}).bytes());
    EXPECT_EQ(syu.Kyakusitu(1), "99");
    EXPECT_EQ(syu.Kyakusitu(2), "045");
    EXPECT_EQ(syu.Kyakusitu(4), "99");
    // Index 5 lies past the four styles.
    EXPECT_EQ(syu.Kyakusitu(5), "");
}

TEST(RaceDayStatsFile, FieldsAndTheLastRecordFoundByLineEnds)
{
    // The first record is longer than the default 6870 bytes. Both records set a name at 38, a
    // nine-digit money field at 74 and a three-digit race count at 1382.
    CkRecord first(7368);
    first.builder().put(38, 36, "イクイノックス").put(74, 9, "001234567").put(110, 9, "000000150").put(1382, 3, "010");
    first.counts(kAll, {1, 0, 0, 0, 0, 0});
    CkRecord second(6870);
    // Data kind "2" here, against the constructor's "1" in the first record, so DataKubun shows
    // which record was kept.
    second.builder().put(3, 1, "2").put(4, 8, "20240105").put(38, 36, "ドウデュース").put(74, 9, "000004599");
    second.builder().put(1382, 3, "016");
    second.counts(kAll, {2, 0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        std::string content;
        std::string bamei;
        std::string total;
    };
    // Each case must yield the last record in the file, found by its line end rather than by a
    // fixed length. Trailing empty lines are skipped, and a final line with no line end, cut to
    // 1384 bytes, still counts.
    const Case cases[] = {
        {"one record of the first length", first.bytes(), "イクイノックス", rec(1, 0, 0, 0)},
        {"one record of today's length", second.bytes(), "ドウデュース", rec(2, 0, 0, 0)},
        {"two records of different lengths", first.bytes() + second.bytes(), "ドウデュース", rec(2, 0, 0, 0)},
        {"empty lines after the last", second.bytes() + first.bytes() + "\r\n\r\n", "イクイノックス", rec(1, 0, 0, 0)},
        {"no line end", second.bytes().substr(0, 1384), "ドウデュース", rec(2, 0, 0, 0)},
        {"many records",
         [&] {
             std::string many;
             for (int i = 0; i < 12; ++i)
                 many += first.bytes();
             return many + second.bytes();
         }(),
         "ドウデュース", rec(2, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        JvSYU syu = open(folder, c.content);
        EXPECT_TRUE(syu.File()) << c.what;
        EXPECT_EQ(syu.Bamei(), c.bamei) << c.what;
        EXPECT_EQ(syu.Sei_Total(), c.total) << c.what;
    }
    TempFolder folder;
    JvSYU syu = open(folder, first.bytes() + second.bytes());
    EXPECT_EQ(syu.head(), "CK");
    EXPECT_EQ(syu.DataKubun(), "馬名変更");
    // Year, month and day are three fields taken from the eight bytes at 4.
    EXPECT_EQ(syu.MakeYear() + syu.MakeMonth() + syu.MakeDay(), "20240105");
    EXPECT_EQ(syu.KettoNo(), "2019104567");
    // Money fields show the first seven of their nine digits, so 000004599 reads 0000045.
    EXPECT_EQ(syu.RuikeiHonsyoHeiti(), "0000045");
    EXPECT_EQ(syu.RaceCount(), "016");
    // Reopening on the same object replaces the record.
    syu = open(folder, first.bytes());
    EXPECT_EQ(syu.RuikeiHonsyoHeiti(), "0012345");
    EXPECT_EQ(syu.RuikeiSyutokuHeichi(), "0000001"); // the fifth money field, 74 + 4 * 9
    EXPECT_EQ(syu.DataKubun(), "新規馬名登録");
}

TEST(RaceDayStatsFile, MissingEmptyAndDamagedFiles)
{
    TempFolder folder;
    JvSYU syu;
    // A missing file leaves File() false, yet the summary still has its full width and the jump
    // aptitude code is 0.
    syu.Jv_Open(folder / "none.txt");
    EXPECT_FALSE(syu.File());
    // Six lines, each a three-byte UTF-8 label, a space and twelve blanks, joined by five "\r\n"
    // pairs: 106 bytes.
    EXPECT_EQ(syu.Seiseki_Chaku("芝", "05", "右", "1600").size(), 5u * 2 + 6u * (3 + 1 + 12));
    EXPECT_EQ(syu.Seiseki_Chaku_Track("障", "05", "3000"), "0");

    syu.Jv_Open(folder.write("CK.txt", CkRecord().counts(kAll, {4, 0, 0, 0, 0, 0}).bytes()));
    syu.Jv_Open(folder / "none.txt");
    EXPECT_FALSE(syu.File());
    EXPECT_EQ(syu.ChakuSogo(1), "004"); // the earlier record stays

    // An empty file, or one of bare line ends, clears the record, unlike a missing file.
    for (const std::string& content : {std::string(), std::string("\r\n\r\n")}) {
        syu.Jv_Open(folder.write("empty.txt", content));
        EXPECT_FALSE(syu.File());
        EXPECT_EQ(syu.ChakuSogo(1), "");
    }

    // A short line: what it lacks reads as absent.
    syu.Jv_Open(folder.write("short.txt", CkRecord().counts(kAll, {4, 0, 0, 0, 0, 0}).bytes().substr(0, 140) + "\r\n"));
    // The cut keeps counts one to four of the all-races block (bytes 128 to 139), so the sixth
    // count at 143 is gone.
    EXPECT_TRUE(syu.File());
    EXPECT_EQ(syu.ChakuSogo(1), "004");
    EXPECT_EQ(syu.ChakuSogo(6), "");
    // Course blocks beyond the line read as zero counts, giving a zero record text rather than
    // blanks.
    EXPECT_EQ(syu.Sei_Jyo("芝", "05", 0), rec(0, 0, 0, 0));
    EXPECT_EQ(syu.KyakusituText(), "    ");

    // Fills the file with a fixed repeating byte pattern that has no line structure; every text
    // read from it must still be valid UTF-8.
    std::string noise(1400, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 97 + 13) % 256);
    syu.Jv_Open(folder.write("noise.txt", noise));
    for (const std::string& text : {syu.Bamei(), syu.Seiseki_Chaku("障", "05", "　", "3000"), syu.KyakusituText(),
                                    syu.Sei_Kyori("1800"), syu.Seiseki_Chaku_Track("芝", "05", "1800")})
        EXPECT_TRUE(testing::isUtf8(text)) << text;
}

} // namespace
} // namespace hoofline
