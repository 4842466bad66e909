// The O1 reader: win, place and bracket-pair fields, brackets and their colours, the sale
// tests, the header texts every odds reader shares, and the rankings.
#include <gtest/gtest.h>

#include "records/odds_wak.h"
#include "support/odds_test_fixture.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::OddsHeader;
using testing::TempFolder;

// Win entry i at 44 + 8(i - 1): horse 2, odds 4, popularity 2. Place entry i at
// 268 + 12(i - 1): horse 2, lowest 4, highest 4, popularity 2. Bracket entry k at
// 604 + 9(k - 1): bracket 1, bracket 1, odds 5, popularity 2. Vote totals at 928, 939, 950.
struct O1 {
    jvgen::RecordBuilder b;
    explicit O1(const OddsHeader& h = {}) : b(testing::oddsRecord("O1", 962, h)) {}
    O1& win(int i, const char* horse, const char* odds, const char* ninki)
    {
        b.put(44 + 8 * (i - 1), 2, horse).put(46 + 8 * (i - 1), 4, odds).put(50 + 8 * (i - 1), 2, ninki);
        return *this;
    }
    O1& place(int i, const char* horse, const char* low, const char* high, const char* ninki)
    {
        const int p = 268 + 12 * (i - 1);
        b.put(p, 2, horse).put(p + 2, 4, low).put(p + 6, 4, high).put(p + 10, 2, ninki);
        return *this;
    }
    O1& bracket(int k, const char* a, const char* c, const char* odds, const char* ninki)
    {
        const int p = 604 + 9 * (k - 1);
        b.put(p, 1, a).put(p + 1, 1, c).put(p + 2, 5, odds).put(p + 7, 2, ninki);
        return *this;
    }
};

class WinPlace : public ::testing::Test {
protected:
    vWak open(const jvgen::RecordBuilder& b) { return testing::openOddsRecord<vWak>(folder, b.bytes()); }
    TempFolder folder;
};

TEST_F(WinPlace, FieldsOfWinPlaceAndBracketEntries)
{
    O1 r;
    r.win(3, "03", "0123", "05").win(4, "04", "0456", "00").win(5, "05", "0789", "  ");
    r.place(3, "03", "0012", "0034", "02");
    // Bracket entry 12 is the pair 2-5 (1-1 ... 1-8, 2-2, 2-3, 2-4, 2-5).
    r.bracket(12, "2", "5", "00153", "04");
    r.b.put(40, 1, "7").put(41, 1, "1").put(42, 1, "3").put(43, 1, "3");
    r.b.put(928, 11, "00000012345").put(939, 11, "00000067890").put(950, 11, "00000000001");
    const vWak w = open(r.b);

    const std::pair<std::string, std::string> cases[] = {
        {w.Uma(3), " 3"},
        {w.Tan(3), " 12.3"},
        {w.TanNinki(3), "5"},
        {w.TanNinki(4), ""},
        {w.TanNinki(5), "0"},
        {w.Fuk(3), "03"},
        {w.FukL(3), "  1.2"},
        {w.FukH(3), "  3.4"},
        {w.FukNinki(3), "2"},
        {w.Odds(5, 2), "  15.3"},
        {w.Odds(2, 5), "  15.3"},
        {w.Ninki(2, 5), "04"},
        {w.Wak1(5, 2), "2"},
        {w.Wak2(5, 2), "5"},
        {w.Wak(2, 5), "2-5"},
        {w.zOdds(12), "  15.3"},
        {w.zNinki(12), "4"},
        {w.zWak1(12), "2"},
        {w.zWak2(12), "5"},
        {w.zWak(12), "2-5"},
        // Brackets of 9 and above name no pair; blank bracket numbers read empty.
        {w.Odds(9, 1), ""},
        {w.Ninki(1, 9), ""},
        {w.Wak1(9, 9), ""},
        {w.Wak(2, 9), "-"},
        {w.zWak1(13), ""},
        {w.zWak(13), " - "},
        {w.zNinki(13), "0"},
        // Entries outside the record's tables read empty.
        {w.Tan(0), ""},
        {w.Tan(29), ""},
        {w.zOdds(37), ""},
        {w.TanFlag(), "発売あり"},
        {w.FukFlag(), "発売前取消"},
        {w.WakFlag(), "発売後取消"},
        {w.FukFlagKey(), "3"},
        {w.HyoTan(), "00000012345"},
        {w.HyoFuk(), "00000067890"},
        {w.HyoWak(), "00000000001"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST_F(WinPlace, HeaderTexts)
{
    OddsHeader h;
    h.year = "2004", h.month = "05", h.day = "30", h.makeDate = "20040529";
    h.course = "10", h.nichi = "12", h.race = "12", h.oddsMonth = "05", h.oddsDay = "29";
    h.hour = "17", h.minute = "05";
    const vWak w = open(O1(h).b);
    EXPECT_EQ(w.xDate(), "20040530");
    EXPECT_EQ(w.JvDate(), "2004/05/30");
    EXPECT_EQ(w.Week(), "2004/05/30(日)");
    EXPECT_EQ(w.MakeDate(), "2004/05/29");
    EXPECT_EQ(w.Baba(), "小倉");
    EXPECT_EQ(w.OddsDATE(), "05/29");
    EXPECT_EQ(w.OddsTime(), "17:05");
    EXPECT_EQ(w.GetOdds(), "1705");
    EXPECT_EQ(w.GetOddsDate(), "200405291705");
    EXPECT_EQ(w.PatFile(), "ZO-ACC.JRA");

    // A header that makes no date shows no weekday; an unopened reader reads blank.
    h.day = "31", h.month = "06";
    EXPECT_EQ(open(O1(h).b).Week(), "2004/06/31");
    const vWak unopened;
    EXPECT_FALSE(unopened.File());
    EXPECT_EQ(unopened.Year(), "    ");
    EXPECT_EQ(unopened.Tan(1), "     ");
    EXPECT_EQ(unopened.Week(), "    /  /  ");
}

TEST_F(WinPlace, BracketsOfHorsesAndTheirColours)
{
    struct Case {
        const char* runners;
        int horse;
        const char* bracket;
    };
    const Case cases[] = {
        {"08", 5, "5"}, {"09", 7, "7"}, {"09", 8, "8"}, {"09", 9, "8"},  {"10", 6, "6"},
        {"10", 7, "7"}, {"10", 8, "7"}, {"10", 9, "8"}, {"10", 10, "8"},
    };
    std::vector<std::string> sixteen, eighteen;
    for (int n = 1; n <= 16; ++n) // 16 runners: two to every bracket
        sixteen.push_back(std::to_string((n + 1) / 2));
    // 18 runners: 1-12 two to a bracket (1-6), 13-18 three to a bracket (7, 8).
    for (int n = 1; n <= 18; ++n)
        eighteen.push_back(std::to_string(n <= 12 ? (n + 1) / 2 : n <= 15 ? 7 : 8));

    for (const auto& c : cases) {
        OddsHeader h;
        h.tosu = c.runners;
        EXPECT_EQ(open(O1(h).b).Wakjun(c.horse), c.bracket) << c.runners << " runners, horse " << c.horse;
    }
    for (auto [runners, expected] : {std::pair{"16", &sixteen}, {"18", &eighteen}}) {
        OddsHeader h;
        h.tosu = runners;
        const vWak w = open(O1(h).b);
        for (int n = 1; n <= static_cast<int>(expected->size()); ++n)
            EXPECT_EQ(w.Wakjun(n), (*expected)[static_cast<size_t>(n - 1)]) << runners << " runners, horse " << n;
    }

    OddsHeader h;
    h.tosu = "18";
    const vWak w = open(O1(h).b);
    EXPECT_EQ(w.WakColor(18), (RgbColor{255, 192, 192})); // bracket 8
    EXPECT_EQ(w.WkRenColor(8), (RgbColor{255, 128, 255}));
    EXPECT_EQ(w.WakColor(3), (RgbColor{64, 64, 64})); // bracket 2
    EXPECT_EQ(w.Wkcfont(3), (RgbColor{255, 255, 255}));
    EXPECT_EQ(w.Wkcfont(1), (RgbColor{0, 0, 0}));
    EXPECT_EQ(w.WkRenfont(4), (RgbColor{255, 255, 255}));
    EXPECT_EQ(w.WkRenfont(5), (RgbColor{0, 0, 0}));
}

TEST_F(WinPlace, SaleTests)
{
    struct Case {
        const char* year;
        const char* runners;
        const char* starters;
        const char* tan8;
        const char* tan9;
        bool umaOdds, umaTan, sanFuk;
    };
    const Case cases[] = {
        {"2005", "05", "00", "0010", "0010", true, true, true},  // from 2005 quinella always sold
        {"2004", "08", "00", "0010", "0010", false, true, true}, // fewer than 9 runners
        {"2004", "09", "00", "----", "0010", false, true, true}, // 9 runners, horse 8 cancelled
        {"2004", "09", "00", "0010", "****", false, true, true}, // 9 runners, horse 9 cancelled
        {"2004", "09", "00", "0010", "0010", true, true, true},
        {"2004", "10", "00", "----", "----", true, true, true},   // cancellations count only at 9
        {"2010", "02", "00", "0010", "0010", true, false, false}, // fewer than 3 (4) runners
        {"2010", "03", "02", "0010", "0010", true, false, false}, // only 2 starters
        {"2010", "03", "03", "0010", "0010", true, true, false},
        {"2010", "04", "00", "0010", "0010", true, true, true}, // starters not yet known
        {"2010", "04", "04", "0010", "0010", true, true, true},
        {"2010", "05", "  ", "0010", "0010", true, false, false}, // blank starters read as 0
    };
    for (const auto& c : cases) {
        OddsHeader h;
        h.year = c.year, h.tosu = c.runners, h.syusso = c.starters;
        O1 r(h);
        r.win(8, "08", c.tan8, "01").win(9, "09", c.tan9, "02");
        const vWak w = open(r.b);
        const std::string name = std::string(c.year) + "/" + c.runners + "/" + c.starters + "/" + c.tan8 + c.tan9;
        EXPECT_EQ(w.UmaOdds(), c.umaOdds) << name;
        EXPECT_EQ(w.UmaTan(), c.umaTan) << name;
        EXPECT_EQ(w.SanFuk(), c.sanFuk) << name;
        EXPECT_EQ(w.SanTan(), c.sanFuk) << name;
    }
    EXPECT_FALSE(vWak().UmaOdds());
}

TEST_F(WinPlace, BracketsRankedBySummedPairOdds)
{
    // Pairs with bracket 3 at 1.0, pair 7-8 without odds (counts 999.9), all others 2.0:
    // sums 3: 7.0; 7 and 8: 1010.9; the rest 13.0. Brackets 1 and 2 tie with the rest; the
    // selection sort swaps bracket 1 behind bracket 2.
    O1 r;
    int k = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b) {
            ++k;
            const char* odds = (a == 3 || b == 3) ? "00010" : (a == 7 && b == 8) ? "00000" : "00020";
            r.bracket(k, std::to_string(a).c_str(), std::to_string(b).c_str(), odds, "01");
        }
    vWak w = open(r.b);
    w.Odds_Ninki();
    const int expectedRank[] = {0, 3, 2, 1, 4, 5, 6, 7, 8};
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(w.WakNinki(b), expectedRank[b]) << "bracket " << b;
    EXPECT_EQ(w.RankUma(1), 3);
    EXPECT_EQ(w.RankUma(3), 1);
    EXPECT_EQ(w.WakNinki(9), 0);
}

TEST_F(WinPlace, HorsesSortedByWinAndPlaceOdds)
{
    OddsHeader h;
    h.tosu = "04";
    O1 r(h);
    r.win(1, "01", "0050", "03").win(2, "02", "0020", "01").win(3, "03", "0000", "00").win(4, "04", "0020", "02");
    r.place(1, "01", "0011", "0030", "02").place(2, "02", "0011", "0030", "03");
    r.place(3, "03", "0012", "0030", "04").place(4, "04", "0010", "0030", "01");
    vWak w = open(r.b);
    w.Odds_Ninki_Sort();
    // Win: 2 (2.0), 4 (2.0), 1 (5.0), 3 (no odds: 9999). Place lowest, sorted from that
    // order: 4 (1.0), 2 (1.1), 1 (1.1), 3 (1.2). Place highest all equal: the order stays.
    const int win[] = {2, 4, 1, 3};
    const float winOdds[] = {2.0f, 2.0f, 5.0f, 9999.0f};
    const int low[] = {4, 2, 1, 3};
    const float lowOdds[] = {1.0f, 1.1f, 1.1f, 1.2f};
    for (int rk = 1; rk <= 4; ++rk) {
        EXPECT_EQ(w.SrtTanUma(rk), win[rk - 1]) << rk;
        EXPECT_FLOAT_EQ(w.SrtTan(rk), winOdds[rk - 1]) << rk;
        EXPECT_EQ(w.SrtTanWak(rk), win[rk - 1]) << rk; // 4 runners: bracket = horse
        EXPECT_EQ(w.SrtFukLUma(rk), low[rk - 1]) << rk;
        EXPECT_FLOAT_EQ(w.SrtFukL(rk), lowOdds[rk - 1]) << rk;
        EXPECT_EQ(w.SrtFukHUma(rk), low[rk - 1]) << rk;
        EXPECT_FLOAT_EQ(w.SrtFukH(rk), 3.0f) << rk;
    }
    EXPECT_EQ(w.SrtTanUma(5), 0);
}

TEST_F(WinPlace, BracketPairsSortedByPopularity)
{
    // Entries 1-1 (3rd), 1-2 (1st), 2-2 ("00": none), 2-3 (blank: none), 2-5 (2nd); pairs
    // without popularity count 36, and the selection sort puts 2-3 before 2-2.
    O1 r;
    r.bracket(1, "1", "1", "00100", "03").bracket(2, "1", "2", "00020", "01").bracket(9, "2", "2", "00300", "00");
    r.bracket(10, "2", "3", "-----", "  ").bracket(12, "2", "5", "00050", "02");
    vWak w = open(r.b);
    w.Odds_Ninki_Sort_Wak();
    const std::tuple<int, int, const char*> expected[] = {
        {1, 2, "   2.0"}, {2, 5, "   5.0"}, {1, 1, "  10.0"}, {2, 3, "  ﾄﾘｹｼ"}, {2, 2, "  30.0"},
    };
    for (int rk = 1; rk <= 5; ++rk) {
        const auto& [a, b, odds] = expected[rk - 1];
        EXPECT_EQ(w.SrtWak1(rk), a) << rk;
        EXPECT_EQ(w.SrtWak2(rk), b) << rk;
        EXPECT_EQ(w.SrtOdds(rk), odds) << rk;
    }
    EXPECT_EQ(w.SrtWak1(6), 0);
}

} // namespace
} // namespace hoofline
