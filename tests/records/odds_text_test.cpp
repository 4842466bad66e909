// Odds texts: each getter's rule for ordinary and special fields (blanks, zeros, cancelled).
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "records/odds_readers.h"
#include "support/odds_test_fixture.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::Combo;
using testing::TempFolder;

// Returns the 1-based position of combo in order, or 0 when absent. It is a linear search, so the
// offsets below come from the fixture orders and not from the index functions under test.
int entryNumber(const std::vector<Combo>& order, Combo combo)
{
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] == combo)
            return static_cast<int>(k) + 1;
    return 0;
}

// Writes the record as the race store's file of stem "x", opens it and calls the getter.
template <class R>
std::function<std::string(const std::string&)> opened(std::function<std::string(const R&)> get)
{
    // Each call opens its bytes in its own TempFolder. The getter's text is produced inside the
    // lambda, while that folder still exists.
    return [get](const std::string& bytes) {
        TempFolder folder;
        return get(testing::openOddsRecord<R>(folder, bytes));
    };
}

// Names the record kind, its length and the byte offset of the one field a case overwrites, so
// each getter reads exactly the field that was written.
struct Getter {
    const char* id;
    int length;
    // For vWak.Tan(3), win entry 3 starts at 44 + 8·2 = 60, and +2 skips the horse number, giving
    // 62.
    int pos; // where the odds field of the call lives
    std::function<std::string(const std::string&)> read;
};

// Keys have the form "reader.getter". Because every offset is derived here, a getter that reads
// the wrong entry would not see the written field and its case fails.
std::map<std::string, Getter> getters()
{
    using namespace testing;
    // Pair 2-5 comes after 1-1 to 1-8 and 2-2 to 2-4, so it is entry 12. Its field is at 604 +
    // 9·11 + 2 = 705.
    const int pair25 = entryNumber(bracketPairs(), {2, 5, 0});
    // Quinella and trio entries are looked up sorted, but Odds is called below as (3, 1) and (12,
    // 7, 3). This checks that unordered getters accept any order.
    const int quinella13 = entryNumber(unorderedPairs(), {1, 3, 0});
    const int exacta31 = entryNumber(orderedPairs(), {3, 1, 0});
    // WideH is called as (4, 2) and reads oddsAt(wide24, 1), the entry's second odds field, while
    // Odds reads the first.
    const int wide24 = entryNumber(unorderedPairs(), {2, 4, 0});
    const int trio3712 = entryNumber(unorderedTriples(), {3, 7, 12});
    const int trifecta523 = entryNumber(orderedTriples(), {5, 2, 3});
    return {
        // O1: win entry i at 44 + 8(i - 1), odds after the horse number; place entry i at
        // 268 + 12(i - 1), lowest then highest odds; bracket entry k at 604 + 9(k - 1).
        {"vWak.Tan", {"O1", 962, 44 + 8 * 2 + 2, opened<vWak>([](const vWak& r) { return r.Tan(3); })}},
        {"vWak.FukL", {"O1", 962, 268 + 12 * 2 + 2, opened<vWak>([](const vWak& r) { return r.FukL(3); })}},
        {"vWak.FukH", {"O1", 962, 268 + 12 * 2 + 6, opened<vWak>([](const vWak& r) { return r.FukH(3); })}},
        {"vWak.Odds",
         {"O1", 962, 604 + 9 * (pair25 - 1) + 2, opened<vWak>([](const vWak& r) { return r.Odds(5, 2); })}},
        {"vWak.zOdds",
         {"O1", 962, 604 + 9 * (pair25 - 1) + 2, opened<vWak>([pair25](const vWak& r) { return r.zOdds(pair25); })}},
        {"vUma.Odds", {"O2", 2042, kO2.oddsAt(quinella13), opened<vUma>([](const vUma& r) { return r.Odds(3, 1); })}},
        {"vUma.zOdds",
         {"O2", 2042, kO2.oddsAt(quinella13), opened<vUma>([=](const vUma& r) { return r.zOdds(quinella13); })}},
        {"vWide.Odds", {"O3", 2654, kO3.oddsAt(wide24), opened<vWide>([](const vWide& r) { return r.Odds(2, 4); })}},
        {"vWide.WideH",
         {"O3", 2654, kO3.oddsAt(wide24, 1), opened<vWide>([](const vWide& r) { return r.WideH(4, 2); })}},
        {"vWide.zOdds",
         {"O3", 2654, kO3.oddsAt(wide24), opened<vWide>([=](const vWide& r) { return r.zOdds(wide24); })}},
        {"vWide.zWideH",
         {"O3", 2654, kO3.oddsAt(wide24, 1), opened<vWide>([=](const vWide& r) { return r.zWideH(wide24); })}},
        {"vTan.Odds", {"O4", 4031, kO4.oddsAt(exacta31), opened<vTan>([](const vTan& r) { return r.Odds(3, 1); })}},
        {"vTan.zOdds",
         {"O4", 4031, kO4.oddsAt(exacta31), opened<vTan>([=](const vTan& r) { return r.zOdds(exacta31); })}},
        {"vFuk.Odds",
         {"O5", 12293, kO5.oddsAt(trio3712), opened<vFuk>([](const vFuk& r) { return r.Odds(12, 7, 3); })}},
        {"vFuk.zOdds",
         {"O5", 12293, kO5.oddsAt(trio3712), opened<vFuk>([=](const vFuk& r) { return r.zOdds(trio3712); })}},
        {"vTan3.Odds",
         {"O6", 83285, kO6.oddsAt(trifecta523), opened<vTan3>([](const vTan3& r) { return r.Odds(5, 2, 3); })}},
        {"vTan3.zOdds",
         {"O6", 83285, kO6.oddsAt(trifecta523), opened<vTan3>([=](const vTan3& r) { return r.zOdds(trifecta523); })}},
    };
}

// Shows which getters share a rule. Odds of O1 show zero as blank, while the other readers' Odds
// show "0.0". zOdds gives empty for blank and zero everywhere except vTan3 zero. vTan3.Odds gives
// empty for blank. The last digit is always tenths, and leading blanks read like zeros ("  12345"
// gives 1234.5).
TEST(OddsText, EachGetterShowsOrdinaryAndSpecialFields)
{
    struct Case {
        const char* getter;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {"vWak.Tan", "0015", "  1.5"},
        {"vWak.Tan", "1234", "123.4"},
        {"vWak.Tan", "    ", "     "},
        {"vWak.Tan", "0000", "     "},
        {"vWak.Tan", "----", " ﾄﾘｹｼ"},
        {"vWak.Tan", "****", " ﾄﾘｹｼ"},
        {"vWak.FukL", "0012", "  1.2"},
        {"vWak.FukL", "----", " ﾄﾘｹｼ"},
        {"vWak.FukL", "0000", "     "},
        {"vWak.FukH", "0240", " 24.0"},
        {"vWak.FukH", "    ", "     "},
        {"vWak.Odds", "00153", "  15.3"},
        {"vWak.Odds", "     ", "     "},
        {"vWak.Odds", "00000", "     "},
        {"vWak.Odds", "-----", " ﾄﾘｹｼ"},
        {"vWak.Odds", "*****", " ﾄﾘｹｼ"},
        {"vWak.zOdds", "00153", "  15.3"},
        {"vWak.zOdds", "     ", ""},
        {"vWak.zOdds", "00000", ""},
        {"vWak.zOdds", "-----", "  ﾄﾘｹｼ"},
        {"vUma.Odds", "000015", "    1.5"},
        {"vUma.Odds", "123456", "12345.6"},
        {"vUma.Odds", "      ", "      "},
        {"vUma.Odds", "000000", "    0.0"},
        {"vUma.Odds", "------", "  ﾄﾘｹｼ"},
        {"vUma.Odds", "******", "  ﾄﾘｹｼ"},
        {"vUma.zOdds", "000015", "    1.5"},
        {"vUma.zOdds", "      ", ""},
        {"vUma.zOdds", "000000", ""},
        {"vUma.zOdds", "------", "   ﾄﾘｹｼ"},
        {"vWide.Odds", "00015", "   1.5"},
        {"vWide.Odds", "     ", "      "},
        {"vWide.Odds", "00000", "   0.0"},
        {"vWide.Odds", "-----", "  ﾄﾘｹｼ"},
        {"vWide.WideH", "00321", "  32.1"},
        {"vWide.WideH", "*****", "  ﾄﾘｹｼ"},
        {"vWide.zOdds", "00015", "   1.5"},
        {"vWide.zOdds", "     ", ""},
        {"vWide.zOdds", "00000", ""},
        {"vWide.zOdds", "-----", "  ﾄﾘｹｼ"},
        {"vWide.zWideH", "00321", "  32.1"},
        {"vTan.Odds", "000015", "    1.5"},
        {"vTan.Odds", "      ", "      "},
        {"vTan.Odds", "000000", "    0.0"},
        {"vTan.Odds", "------", "  ﾄﾘｹｼ"},
        {"vTan.zOdds", "000015", "    1.5"},
        {"vTan.zOdds", "000000", ""},
        {"vTan.zOdds", "      ", ""},
        {"vTan.zOdds", "------", "  ﾄﾘｹｼ"},
        {"vFuk.Odds", "012345", " 1234.5"},
        {"vFuk.Odds", "      ", "      "},
        {"vFuk.Odds", "000000", "    0.0"},
        {"vFuk.Odds", "******", "  ﾄﾘｹｼ"},
        {"vFuk.zOdds", "012345", " 1234.5"},
        {"vFuk.zOdds", "000000", ""},
        {"vFuk.zOdds", "------", "   ﾄﾘｹｼ"},
        {"vTan3.Odds", "0000015", "     1.5"},
        {"vTan3.Odds", "1234567", "123456.7"},
        {"vTan3.Odds", "       ", ""},
        {"vTan3.Odds", "0000000", "     0.0"},
        {"vTan3.Odds", "-------", "   ﾄﾘｹｼ"},
        {"vTan3.Odds", "*******", "   ﾄﾘｹｼ"},
        {"vTan3.Odds", "  12345", "  1234.5"},
        {"vTan3.zOdds", "0000015", "     1.5"},
        {"vTan3.zOdds", "       ", ""},
        {"vTan3.zOdds", "0000000", "     0.0"},
        {"vTan3.zOdds", "-------", "    ﾄﾘｹｼ"},
        {"vTan3.zOdds", "*******", "    ﾄﾘｹｼ"},
    };
    const auto table = getters();
    for (const auto& c : cases) {
        const Getter& g = table.at(c.getter);
        // Starts from the default record of that kind each time, so only the one field differs
        // between cases.
        auto record = testing::oddsRecord(g.id, g.length);
        record.putRaw(g.pos, c.field);
        EXPECT_EQ(g.read(record.bytes()), c.expected) << c.getter << " of \"" << c.field << "\"";
    }
}

// Only flags 0, 1, 3 and 7 have texts, and "2" and a blank give empty. O1 keeps a separate flag
// for win, place and bracket.
TEST(OddsText, SaleFlagsAndDataKind)
{
    const std::pair<const char*, const char*> flags[] = {
        {"0", "発売なし"}, {"1", "発売前取消"}, {"3", "発売後取消"}, {"7", "発売あり"}, {"2", ""}, {" ", ""},
    };
    for (const auto& [flag, text] : flags) {
        testing::OddsHeader h;
        h.flag = flag;
        auto o2 = testing::oddsRecord("O2", 2042, h);
        EXPECT_EQ(opened<vUma>([](const vUma& r) { return r.UmaFlag(); })(o2.bytes()), text) << flag;
        auto o1 = testing::oddsRecord("O1", 962, h);
        // Copies the header flag into the bytes after it, so all three O1 flag getters see the
        // same value.
        o1.put(41, 1, flag).put(42, 1, flag);
        for (auto get : {&vWak::TanFlag, &vWak::FukFlag, &vWak::WakFlag})
            EXPECT_EQ(opened<vWak>([get](const vWak& r) { return (r.*get)(); })(o1.bytes()), text) << flag;
    }

    // For each data kind, gives the text Kakutei shows and whether OddsLast holds. Kind 1 shows
    // the announced time instead of a word, and an unknown kind 7 gives empty and false.
    struct Kind {
        const char* kind;
        const char* kakutei;
        bool last;
    };
    const Kind kinds[] = {
        {"1", "10:30", false},     {"2", "前日売最終", true}, {"3", "最終", false},         {"4", "確定", true},
        {"5", "確定(月曜)", true}, {"9", "レース中止", true}, {"0", "レコード削除", false}, {"7", "", false},
    };
    for (const auto& k : kinds) {
        testing::OddsHeader h;
        h.kind = k.kind;
        const auto bytes = testing::oddsRecord("O4", 4031, h).bytes();
        EXPECT_EQ(opened<vTan>([](const vTan& r) { return r.Kakutei(); })(bytes), k.kakutei) << k.kind;
        // OddsLast is turned into "T" or "F" because opened only carries getters that return text.
        EXPECT_EQ(opened<vTan>([](const vTan& r) { return r.OddsLast() ? "T" : "F"; })(bytes), k.last ? "T" : "F")
            << k.kind;
    }
}

// oddsQuote treats the last digit as tenths. A field of only dashes or asterisks, even after
// leading blanks, is cancelled with odds 0. Blank, zero, non-digit or empty text gives 0 and is
// not cancelled. Popularity follows the same rule, so "1x" and "**" give 0.
TEST(OddsQuotes, FieldsAsNumbers)
{
    struct Case {
        const char* odds;
        const char* popularity;
        double value;
        bool cancelled;
        int rank;
    };
    const Case cases[] = {
        {"0015", "01", 1.5, false, 1},     {"001234", "012", 123.4, false, 12}, {"    ", "  ", 0, false, 0},
        {"0000", "00", 0, false, 0},       {"----", "  ", 0, true, 0},          {"*****", "**", 0, true, 0},
        {"  -------", "0000", 0, true, 0}, {"12a4", "1x", 0, false, 0},         {"", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        const OddsQuote q = oddsQuote(c.odds, c.popularity);
        EXPECT_EQ(q.odds, c.value) << c.odds;
        EXPECT_EQ(q.cancelled, c.cancelled) << c.odds;
        EXPECT_EQ(q.popularity, c.rank) << c.popularity;
    }

    // The readers' quotes: win, lowest place and bracket of O1; the lowest of a wide range.
    TempFolder folder;
    auto o1 = testing::oddsRecord("O1", 962);
    // These are the win, place and bracket entries 1. Win "01012303" is horse 01, odds 0123 and
    // popularity 03, giving 12.3 and 3. Place "010015002502" gives lowest 1.5 and popularity 2.
    // Bracket "110045607" is pair 1-1 with 45.6 and popularity 7.
    o1.put(44, 8, "01012303").put(268, 12, "010015002502").put(604, 9, "110045607");
    const vWak wak = testing::openOddsRecord<vWak>(folder, o1.bytes());
    EXPECT_EQ(wak.tanQuote(1).odds, 12.3);
    EXPECT_EQ(wak.tanQuote(1).popularity, 3);
    EXPECT_EQ(wak.fukQuote(1).odds, 1.5);
    EXPECT_EQ(wak.fukQuote(1).popularity, 2);
    EXPECT_EQ(wak.zQuote(1).odds, 45.6);
    EXPECT_EQ(wak.zQuote(1).popularity, 7);
    // Win entry 29 lies beyond the table's 28 entries, since place begins at 44 + 8·28 = 268, so
    // its quote reads 0.
    EXPECT_EQ(wak.tanQuote(29).odds, 0);
    auto o3 = testing::oddsRecord("O3", 2654);
    // Wide entry 1 is horses 01 and 02, lowest 00123, highest 00456 and popularity 008. zQuote
    // takes the lowest, giving 12.3, and popularity 8.
    o3.put(41, 17, "01020012300456008");
    const vWide wide = testing::openOddsRecord<vWide>(folder, o3.bytes());
    EXPECT_EQ(wide.zQuote(1).odds, 12.3);
    EXPECT_EQ(wide.zQuote(1).popularity, 8);
}

} // namespace
} // namespace hoofline
