// The small rules of the race views, each a table of cases: intervals, passing orders,
// conception-age values, lucky marks, prize ranks, distance classes, colours, number formats.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "views/race/conception_age.h"
#include "views/race/corner_text.h"
#include "views/race/interval_text.h"
#include "views/race/lucky_mark.h"
#include "views/race/news_colours.h"
#include "views/race/number_formats.h"
#include "views/race/prize_index.h"
#include "views/race/race_distance.h"
#include "views/race/race_store_paths.h"

namespace hoofline {
namespace {

// The later date is 2024/05/12 (d days after the earlier one).
std::string daysBefore(int d)
{
    using namespace std::chrono;
    // Calendar arithmetic in chrono crosses month and year ends correctly: d = 12 gives
    // 2024/04/30.
    const year_month_day ymd{sys_days{year{2024} / May / 12} - days{d}};
    char text[48];
    // The result is zero-padded yyyy/mm/dd, the form that intervalBetween reads.
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

TEST(IntervalText, ByDaysBetweenTheRaces)
{
    // "text" is the interval's own text with half-width digits. "shown" turns single digits
    // full-width and keeps two-digit counts half-width, as "１年10ヶ月" shows. In these cases a
    // remainder of 3 or 4 weeks over the whole months adds a half month, while 1 or 2 does not.
    struct Case {
        int days;
        const char* text;
        const char* shown;
    } cases[] = {
        // d = days; from 52 days: a = d / 7 - 1 weeks, m = a / 4.35 months (whole parts)
        {0, "", ""},
        {1, "連闘", "連闘"},
        {12, "連闘", "連闘"},
        {13, "1週", "１週"},
        {19, "1週", "１週"},
        {20, "2週", "２週"},
        {27, "3週", "３週"},
        {34, "4週", "４週"},
        {38, "4週", "４週"},
        {39, "1ヶ月", "１ヶ月"},
        {51, "1ヶ月", "１ヶ月"},
        {52, "1ヶ月", "１ヶ月"},          // a = 6, m = 1: 6 - 4 = 2 is no half month
        {56, "1ヶ月半", "１ヶ月半"},      // a = 7: 7 - 4 = 3
        {70, "2ヶ月", "２ヶ月"},          // a = 9, m = 2: 9 - 8 = 1
        {140, "4ヶ月", "４ヶ月"},         // a = 19, m = 4: 19 - 17 = 2
        {310, "9ヶ月半", "９ヶ月半"},     // a = 43, m = 9: 43 - 39 = 4
        {320, "10ヶ月", "10ヶ月"},        // a = 44, m = 10: larger month counts stay half-width
        {365, "11ヶ月半", "11ヶ月半"},    // a = 51, m = 11
        {371, "11ヶ月半", "11ヶ月半"},    // a = 52, the last of the month rule
        {378, "１年休明", "１年休明"},    // a = 53, m = 12
        {399, "１年休明", "１年休明"},    // a = 56, m = 12
        {406, "1年1ヶ月", "１年１ヶ月"},  // a = 57, m = 13
        {700, "1年10ヶ月", "１年10ヶ月"}, // a = 99, m = 22
        {742, "2年", "２年"},             // a = 105, m = 24: no months
        {800, "2年1ヶ月", "２年１ヶ月"},  // a = 113, m = 25
    };
    // All three ways of computing the interval must agree: slashed dates, the display text, and
    // IntervalText with the later date as yyyymmdd.
    for (const Case& c : cases) {
        const Interval iv = intervalBetween(daysBefore(c.days), "2024/05/12");
        EXPECT_EQ(iv.text, c.text) << c.days << " days";
        EXPECT_EQ(intervalDisplayText(iv), c.shown) << c.days << " days";
        EXPECT_EQ(IntervalText(daysBefore(c.days), "20240512"), c.text) << c.days << " days (yyyymmdd)";
    }
    // In the narrow column: a character a line, half-width runs together.
    const std::pair<const char*, const char*> stacked[] = {
        {"", ""},
        {"連闘", "連\n闘"},
        {"１週", "１\n週"},
        {"８ヶ月半", "８\nヶ\n月\n半"},
        {"11ヶ月半", "11\nヶ\n月\n半"},
        {"１年10ヶ月", "１\n年\n10\nヶ\n月"},
        {"ｱｲ月", "ｱｲ\n月"},
    };
    // Each full-width character goes on its own line, while runs of half-width characters stay
    // together on one line.
    for (const auto& [shown, column] : stacked)
        EXPECT_EQ(stackedForNarrowColumn(shown), column) << shown;
    EXPECT_EQ(IntervalText("2024/13/01", "2024/05/12"), ""); // a date that does not read
    EXPECT_EQ(IntervalText("2024/05/20", "2024/05/12"), ""); // negative
}

TEST(CornerText, ByTheFirstCornerPassed)
{
    struct Case {
        std::array<std::string, 4> corners;
        const char* text;
    } cases[] = {
        {{"03", "03", "02", "01"}, "③-③-②-①"},  // corner 1 passed: all four
        {{"", "12", "21", "05"}, "先 ⑫-21-⑤"},  // from corner 2, led by the style
        {{"", "", "07", "36"}, "先    ⑦-36"},   // corners 3 and 4 only
        {{"", "", "", ""}, "           "},      // none: eleven blanks
        {{"20", "00", "1", "37"}, "⑳-　-①-　"}, // 0 and beyond 36: full-width blank
    };
    // The second argument is the style text that leads the line whenever corner 1 is blank.
    for (const Case& c : cases)
        EXPECT_EQ(cornerText(c.corners, "先"), c.text);
}

TEST(ConceptionAge, ValueAndAgeByTheYearsBetween)
{
    struct Case {
        const char* child;
        const char* parent;
        const char* value;
        const char* age;
    } cases[] = {
        {"2020", "2011", "0.00", " 8才"}, // n = 8
        {"2020", "2010", "0.25", " 9才"}, // n = 9
        {"2020", "2019", "0.00", " 0才"}, // n = 0
        {"2020", "2017", "0.50", " 2才"}, {"2020", "2012", "1.75", " 7才"},
        {"2020", "1972", "1.75", "47才"}, // n = 47, the last value
        {"2020", "1971", "    ", "48才"}, // 49 years apart: age 48, no value
        {"2020", "1970", "    ", "    "}, // 50 years apart
        {"2020", "2020", "    ", "    "}, // n = -1
        {"2020", "", "    ", "    "},     // missing year
        {"2020", "0000", "    ", "    "}, {"20a0", "2011", "    ", "    "},
    };
    // n is the years between minus one: 2020 against 2011 gives n = 8, shown as age " 8才". Values
    // exist for n from 0 to 47, age text up to 48, and anything else becomes four blanks.
    for (const Case& c : cases) {
        EXPECT_EQ(ConceptionAgeValue(c.child, c.parent), c.value) << c.child << " " << c.parent;
        EXPECT_EQ(conceptionAgeText(c.child, c.parent), c.age) << c.child << " " << c.parent;
    }
}

TEST(LuckyMark, InsideOrOutsideTheRaceGroup)
{
    struct Case {
        const char* own;
        const char* race;
        const char* mark;
    } cases[] = {
        {"4", "1", "(4)"}, {"7", "1", "(7)"}, {"2", "1", "-2-"}, {"5", "8", "(5)"},
        {"9", "3", "(9)"}, {"3", "2", "-3-"}, {"", "3", "    "}, {"3", "0", ""},
    };
    // Both numbers together decide the mark: with race group 1, own numbers 4 and 7 are bracketed
    // while 2 is dashed. An empty own number gives four blanks and race group "0" gives an empty
    // string.
    for (const Case& c : cases)
        EXPECT_EQ(LuckyMark(c.own, c.race), c.mark) << c.own << " " << c.race;
}

TEST(PrizeIndex, TiesShareAMarkAndTheNextSkips)
{
    // Ranks run by descending value. Equal values share a rank and the next rank skips: 7.25 twice
    // gives 1 and 1, 3.5 twice gives 3 and 3, and 1.0 gets 5. A value of 0 gets rank 0.
    const std::vector<int> ranks = prizeRanks({3.5, 7.25, 7.25, 0, 1.0, 3.5});
    EXPECT_EQ(ranks, (std::vector<int>{3, 1, 1, 0, 5, 3}));
    struct Case {
        int rank;
        const char* mark;
    } marks[] = {{1, "◎"},  {2, "○"},   {3, "▲"},   {4, "△"}, {5, "５"},
                 {9, "９"}, {10, "10"}, {36, "36"}, {37, ""}, {0, ""}};
    for (const Case& c : marks)
        EXPECT_EQ(rankMark(c.rank), c.mark) << c.rank;

    PrizeFigures f{1200, 1000, 1200, 8};
    EXPECT_DOUBLE_EQ(prizeIndex(f, 3), 50.0); // 1200 / 8 / 3
    f = {1000, 0, 1000, 3};
    // 1000 / 3 / 4 = 83.333…, cut to 83.33.
    EXPECT_DOUBLE_EQ(prizeIndex(f, 4), 83.33); // kept to two decimals
    // A divisor of 0, whether the argument or the fourth field, gives 0 instead of a division by
    // zero.
    EXPECT_DOUBLE_EQ(prizeIndex(f, 0), 0.0);
    f = {1000, 0, 1000, 0};
    EXPECT_DOUBLE_EQ(prizeIndex(f, 4), 0.0);
}

TEST(RaceDistance, ClassBoundaries)
{
    // Below 400 there is no class; 400 to 1600 is 短, 1601 to 2200 is 中, and anything longer is 長.
    EXPECT_EQ(distanceClass(399), "");
    EXPECT_EQ(distanceClass(400), "短");
    EXPECT_EQ(distanceClass(1600), "短");
    EXPECT_EQ(distanceClass(1601), "中");
    EXPECT_EQ(distanceClass(2200), "中");
    EXPECT_EQ(distanceClass(2201), "長");
}

TEST(NewsColours, HandicapAffiliationAndIntervals)
{
    // Only handicap races are coloured. In these cases light red is used for low weights such as
    // 51.5 and 40.5, blue for 54.5 and cyan for 57.0, and 55.0 gets no colour.
    EXPECT_FALSE(handicapColour("別定", "51.5"));
    EXPECT_EQ(handicapColour("ハンデ", "54.5"), (Rgb{225, 225, 255}));
    EXPECT_EQ(handicapColour("ハンデ", "51.5"), (Rgb{255, 215, 215})); // light red wins over ".5"
    EXPECT_EQ(handicapColour("ハンデ", "40.5"), (Rgb{255, 215, 215}));
    EXPECT_EQ(handicapColour("ハンデ", "57.0"), (Rgb{225, 255, 255}));
    EXPECT_FALSE(handicapColour("ハンデ", "55.0"));

    // The colour depends on both the affiliation and the code: "西" is coloured for 05 but not 08,
    // and "東" for 09 but not 06.
    EXPECT_EQ(affiliationColour("西", "05"), (Rgb{255, 255, 215}));
    EXPECT_FALSE(affiliationColour("西", "08"));
    EXPECT_EQ(affiliationColour("東", "09"), (Rgb{215, 255, 215}));
    EXPECT_FALSE(affiliationColour("東", "06"));
    EXPECT_EQ(affiliationColour("地", "01"), (Rgb{255, 223, 191}));
    EXPECT_EQ(affiliationColour("外", "01"), (Rgb{255, 200, 255}));

    // The race class text decides whether sex colours apply: a fillies' class shows none.
    EXPECT_FALSE(horseNumberLook("牝", " 牝ＯＰ").fore); // fillies' race: no sex colours
    EXPECT_EQ(horseNumberLook("牝", "    ＯＰ").fore, (Rgb{255, 0, 0}));
    EXPECT_TRUE(horseNumberLook("セ", "    ＯＰ").bold);
    EXPECT_FALSE(horseNumberLook("牡", "    ＯＰ").fore);

    struct Case {
        int days;
        bool latest;
        std::optional<Rgb> fore;
        bool bold;
    } cases[] = {
        {7, true, Rgb{255, 0, 255}, false},                                       // 連闘 before the latest race
        {7, false, std::nullopt, false},     {100, true, std::nullopt, false},    // 2 months
        {130, true, Rgb{0, 0, 255}, false},                                       // 3 months
        {230, true, Rgb{255, 0, 0}, true},                                        // 7 months
        {100, false, std::nullopt, false},   {130, false, Rgb{0, 0, 255}, false}, // older: above 2 months
        {420, true, Rgb{255, 0, 0}, true},                                        // years
        {420, false, Rgb{0, 0, 255}, false},
    };
    for (const Case& c : cases) {
        const TextLook look = intervalLook(intervalBetween(daysBefore(c.days), "2024/05/12"), c.latest);
        EXPECT_EQ(look.fore, c.fore) << c.days << (c.latest ? " latest" : " older");
        EXPECT_EQ(look.bold, c.bold) << c.days;
    }
}

TEST(NumberFormats, GroupedAndPlain)
{
    // Zero prints as empty rather than "0".
    EXPECT_EQ(thousandsText(0), "");
    EXPECT_EQ(thousandsText(999), "999");
    EXPECT_EQ(thousandsText(1234567), "1,234,567");
    EXPECT_EQ(thousandsOneDecimalText(1234.56), "1,234.6");
    // The leading zero is dropped, so 0.5 prints as ".5".
    EXPECT_EQ(thousandsOneDecimalText(0.5), ".5");
    EXPECT_EQ(plainDecimalText(2.5), "2.5");
    // Trailing zeros and a bare decimal point are trimmed, so 3.0 prints as "3".
    EXPECT_EQ(plainDecimalText(3.0), "3");
    EXPECT_EQ(plainDecimalText(83.33), "83.33");
}

TEST(RaceStorePaths, KeysThatNameNoStoreFileAreRefused)
{
    // A key is 12 characters starting with a real date. Position 8 may be a letter, as in
    // "20240512A011", and a slash or dots are refused.
    EXPECT_TRUE(isRaceKey("202405120511"));
    EXPECT_TRUE(isRaceKey("20240512A011"));
    EXPECT_FALSE(isRaceKey("20240532051"));
    EXPECT_FALSE(isRaceKey("202405320511")); // no 32nd
    EXPECT_FALSE(isRaceKey("2024051205/1"));
    EXPECT_FALSE(isRaceKey("../../etc/pa"));
    // The folder is the year, then the 8-digit date, each followed by a slash; an 11-character key
    // gives "".
    EXPECT_EQ(raceFolderOfKey("202405120511"), "2024/20240512/");
    EXPECT_EQ(raceFolderOfKey("20240512051"), "");
    EXPECT_TRUE(isRaceFolder("2024/20240512/"));
    // The year folder must match the year of the date inside it.
    EXPECT_FALSE(isRaceFolder("2023/20240512/"));
    EXPECT_FALSE(isRaceFolder("../20240512/"));
    EXPECT_EQ(silksBitmapPath("/m/", "000123"), "/m/BN/BN000123.bmp");
    // An owner code that is a path gives no bitmap path.
    EXPECT_EQ(silksBitmapPath("/m/", "../../"), "");
    EXPECT_TRUE(isKettoNo("2020100001"));
    // A registration number needs ten characters; nine is refused.
    EXPECT_FALSE(isKettoNo("202010000"));
}

} // namespace
} // namespace hoofline
