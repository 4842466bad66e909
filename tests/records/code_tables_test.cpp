/*
 * Checks the code-table decoders, each of which maps a short fixed-width code to its display text,
 * and how unknown, blank, short and lowercase codes fall back to an empty string. Most tests pass
 * a list of tables to expectAll, which runs each decoder on its codes and names the table and code
 * on a mismatch. The track and margin tests instead check several decoders on the same code side
 * by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/code_tables.h"

namespace hoofline {
namespace {

using Decode = std::string (*)(std::string_view);

// A table's decoder and its cases: code, expected text.
struct TableCases {
    // Table name, shown with the code when a case fails.
    const char* table;
    // A plain function pointer, so every decoder listed must take a string_view and return
    // std::string.
    Decode decode;
    // Pairs of code and expected text, checked in order.
    std::vector<std::pair<std::string, std::string>> cases;
};

// Runs every case of every table. EXPECT_EQ reports a failure and carries on, so one run lists all
// wrong codes.
void expectAll(std::initializer_list<TableCases> tables)
{
    for (const auto& t : tables)
        for (const auto& [code, expected] : t.cases)
            EXPECT_EQ(t.decode(code), expected) << t.table << " \"" << code << '"';
}

TEST(CodeTables, RaceSymbolJoinsItsThreeParts)
{
    // Each of the three characters adds its own part in order. A character the table does not list
    // adds nothing while the rest still decode, and a code shorter than three decodes only the
    // characters it has.
    expectAll({
        {"symbol",
         raceSymbolText,
         {
             {"000", ""},
             {"A01", "(混合)(指定)"},
             {"N20", "(国際)牝"},
             {"X10", "牡"}, // an unlisted character adds nothing
             {"L34", "(市)(抽) 関東配付馬牡・セ(特指)"},
             {"M42", "九州産馬牡・牝見習騎手"},
             {"G03", "(抽) 関西配付馬[指定]"},
             {"a01", "(指定)"}, // letters are not case-folded
             {"   ", ""},
             {"A", "(混合)"}, // a short code decodes what it has
             {"", ""},
         }},
    });
}

TEST(CodeTables, RaceConditionAndSpecialRegistrationClass)
{
    // Band codes print the amount in full-width digits, with 100 turning into the 億 unit. In the
    // condition table, 998 and unlisted codes such as 101 give 不明. The class table gives an empty
    // text for 998 and half-width katakana for 999.
    expectAll({
        {"condition",
         raceConditionText,
         {
             {"000", ""},
             {"   ", ""},
             {"", ""},
             {"005", "５００万円以下"},
             {"001", "１００万円以下"},
             {"099", "９９００万円以下"},
             {"100", "１億円以下"},
             {"701", "新馬"},
             {"702", "未出走"},
             {"703", "未勝利"},
             {"999", "オープン"},
             {"998", "不明"},
             {"101", "不明"},
         }},
        {"class",
         specialClassText,
         {
             {"999", "ｵｰﾌﾟﾝ"},
             {"000", ""},
             {"   ", ""},
             {"010", "1000万"},
             {"100", "１億円"},
             {"701", "新馬"},
             {"703", "未勝利"},
             {"998", ""},
         }},
    });
}

TEST(CodeTables, CourseNames)
{
    // Only two-character codes decode: gaps in the numbering, lowercase letters, and one-character
    // or blank-padded codes all give an empty name.
    expectAll({
        {"course",
         courseName,
         {
             {"01", "札幌"},
             {"05", "東京"},
             {"10", "小倉"},
             {"32", "岩見沢"},
             {"61", "※中京"},
             {"A0", "他外国"},
             {"C7", "ア首長"},
             {"M4", "墺太利"},
             {"00", ""},
             {"C4", ""},
             {"G8", ""},
             {"99", ""},
             {"11", ""},
             {"a0", ""},
             {" 5", ""},
             {"5", ""},
         }},
    });
}

TEST(CodeTables, TrackCodeReadings)
{
    // One track code is read four ways, so each row pins the full text, surface, direction and
    // inner/outer part together. Jump codes have a full-width blank as their direction, and codes
    // outside the listed ranges give empty text from all four readers.
    const struct {
        std::string code, text, surface, direction, innerOuter;
    } cases[] = {
        {"10", "芝 直線", "芝", "直", ""},
        {"11", "芝 左回り", "芝", "左", ""},
        {"13", "芝 左内 -> 外", "芝", "左", "内外"},
        {"16", "芝 左外２周", "芝", "左", "外"},
        {"17", "芝 右回り", "芝", "右", ""},
        {"20", "芝 右外 -> 内", "芝", "右", "外内"},
        {"22", "芝 右外２周", "芝", "右", "外"},
        {"23", "ダート 左", "ダ", "左", ""},
        {"25", "ダート 左内", "ダ", "左", "内"},
        {"26", "ダート 右外", "ダ", "右", "外"},
        {"27", "サンド 左", "サ", "左", ""},
        {"28", "サンド 右", "サ", "右", ""},
        {"29", "ダート 直線", "ダ", "直", ""},
        {"51", "障害 芝 襷", "障", "　", ""},
        {"52", "障害 芝 -> ダート", "障", "　", ""},
        {"56", "障害 芝 外 -> 内", "障", "　", "外内"},
        {"57", "障害 芝 内 -> 外", "障", "　", "内外"},
        {"59", "障害 芝 外２周", "障", "　", "外"},
        {"00", "", "", "", ""},
        {"30", "", "", "", ""},
        {"50", "", "", "", ""},
        {"60", "", "", "", ""},
        {"  ", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trackText(c.code), c.text) << c.code;
        EXPECT_EQ(surfaceText(c.code), c.surface) << c.code;
        EXPECT_EQ(directionText(c.code), c.direction) << c.code;
        EXPECT_EQ(innerOuterText(c.code), c.innerOuter) << c.code;
    }
}

TEST(CodeTables, OneCharacterTables)
{
    // Each table is one character wide, and an unlisted character gives an empty text; in the
    // training-centre table, 0 is itself a valid code.
    expectAll({
        {"going", goingText, {{"1", "良"}, {"2", "稍"}, {"4", "不"}, {"0", ""}, {"5", ""}}},
        {"weather", weatherText, {{"1", "晴"}, {"4", "小雨"}, {"6", "小雪"}, {"0", ""}, {"7", ""}}},
        {"weekday", weekdayText, {{"1", "土"}, {"3", "祝"}, {"8", "金"}, {"0", ""}, {"9", ""}}},
        {"grade",
         gradeText,
         {{"A", "G1"}, {"D", "重賞"}, {"E", "特別"}, {"H", "JG3"}, {" ", ""}, {"a", ""}, {"I", ""}}},
        {"weight", weightTypeText, {{"1", "ハンデ"}, {"4", "定量"}, {"0", ""}}},
        {"sex", sexText, {{"1", "牡"}, {"3", "セ"}, {"0", ""}}},
        {"breed", breedText, {{"1", "サラブレッド"}, {"2", "サラブレッド系種"}, {"8", "中半血種"}, {"9", ""}}},
        {"abnormal", abnormalResultText, {{"1", "取消"}, {"7", "降着"}, {"0", ""}, {"8", ""}}},
        {"apprentice", apprenticeMarkText, {{"1", "☆"}, {"2", "△"}, {"3", "▲"}, {"0", ""}}},
        {"affiliation", affiliationText, {{"1", "東"}, {"4", "外"}, {"0", ""}}},
        {"centre", trainingCentreText, {{"0", "美浦"}, {"1", "栗東"}, {"2", ""}}},
        {"record update", recordUpdateText, {{"0", ""}, {"1", "基準タイム"}, {"2", "コースレコード"}, {"3", ""}}},
    });
}

TEST(CodeTables, TwoCharacterTables)
{
    // Codes must be two characters wide: coat "1" is empty even though "01" is listed.
    expectAll({
        {"race kind",
         raceKindText,
         {
             {"11", "サラ系２歳"},
             {"14", "サラ系４歳上"},
             {"18", "障害３歳上"},
             {"24", "アラ系４歳上"},
             {"00", ""},
             {"15", ""},
         }},
        {"coat", coatColourText, {{"01", "栗毛"}, {"04", "黒鹿"}, {"11", "白毛"}, {"1", ""}, {"12", ""}}},
        {"symbol",
         horseSymbolText,
         {
             {"00", ""},
             {"01", "(抽)"},
             {"12", "(父)(市)(地)"},
             {"19", "(招)(父)(市)"},
             {"27", "(父)[外]"},
             {"31", "(持)"},
             {"41", "(父)(外)[地]"},
             {"13", ""},
             {"28", ""},
         }},
    });
}

TEST(CodeTables, MarginsMatchTheWholeCodeBlanksIncluded)
{
    // The whole three-character code is matched, blanks included, so " 12" is a half length while
    // "12 ", "1/2" and "1" are not. The short form joins a whole and a fraction with a dot, as in
    // 1.1/4.
    const struct {
        std::string code, longText, shortText;
    } cases[] = {
        {" 12", "1/2馬身", "1/2"},
        {"12 ", "", ""},
        {"1/2", "", ""},
        {" 14", "1/4馬身", "1/4"},
        {"1  ", "1馬身", "1"},
        {"1", "", ""},
        {"114", "1 1/4馬身", "1.1/4"},
        {"134", "1 3/4馬身", "1.3/4"},
        {"312", "3 1/2馬身", "3.1/2"},
        {"5  ", "5馬身", "5"},
        {"9  ", "9馬身", "9"},
        {"734", "7 3/4馬身", "7.3/4"},
        {"Z  ", "10馬身", "10"},
        {"A  ", "アタマ", "アタマ"},
        {"H  ", "ハナ", "ハナ"},
        {"K  ", "クビ", "クビ"},
        {"D  ", "同着", "同着"},
        {"T  ", "大差", "大差"},
        {"h  ", "", ""},
        {"   ", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marginText(c.code), c.longText) << '"' << c.code << '"';
        EXPECT_EQ(marginShortText(c.code), c.shortText) << '"' << c.code << '"';
    }
}

TEST(CodeTables, PatCodesAndDataKinds)
{
    // The PAT tables remap codes to other digits, with several abnormal results sharing one digit.
    // Data kinds 8 and C are unlisted and give an empty text.
    expectAll({
        {"pat apprentice", patApprenticeCode, {{"0", "0"}, {"1", "4"}, {"2", "2"}, {"3", "3"}, {"4", ""}}},
        {"pat abnormal",
         patAbnormalCode,
         {
             {"0", "1"},
             {"1", "3"},
             {"2", "2"},
             {"3", "2"},
             {"4", "1"},
             {"7", "1"},
             {"8", ""},
             {" ", ""},
         }},
        {"data kind",
         dataKindText,
         {
             {"1", "出走馬名表(木曜)"},
             {"2", "出馬表(金･土曜)"},
             {"6", "速報成績(全馬着順+コーナ通過順)"},
             {"7", "成績(月曜)"},
             {"8", ""},
             {"9", "レース中止"},
             {"B", "海外国際レース"},
             {"0", "該当レコード削除(提供ミスなどの理由による)"},
             {"C", ""},
         }},
    });
}

} // namespace
} // namespace hoofline
