#include <gtest/gtest.h>

#include <string>

#include "records/code_tables.h"

namespace hoofline {
namespace {

using Decode = std::string (*)(std::string_view);

struct TableCase {
    const char* table;
    Decode decode;
    std::string code;
    std::string expected;
};

void expectAll(std::initializer_list<TableCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.decode(c.code), c.expected) << c.table << " \"" << c.code << '"';
}

TEST(CodeTables, RaceSymbolJoinsItsThreeParts)
{
    expectAll({
        {"symbol", raceSymbolText, "000", ""},
        {"symbol", raceSymbolText, "A01", "(混合)(指定)"},
        {"symbol", raceSymbolText, "N20", "(国際)牝"},
        {"symbol", raceSymbolText, "X10", "牡"},  // an unlisted character adds nothing
        {"symbol", raceSymbolText, "L34", "(市)(抽) 関東配付馬牡・セ(特指)"},
        {"symbol", raceSymbolText, "M42", "九州産馬牡・牝見習騎手"},
        {"symbol", raceSymbolText, "G03", "(抽) 関西配付馬[指定]"},
        {"symbol", raceSymbolText, "a01", "(指定)"},  // letters are not case-folded
        {"symbol", raceSymbolText, "   ", ""},
        {"symbol", raceSymbolText, "A", "(混合)"},    // a short code decodes what it has
        {"symbol", raceSymbolText, "", ""},
    });
}

TEST(CodeTables, RaceConditionAndSpecialRegistrationClass)
{
    expectAll({
        {"condition", raceConditionText, "000", ""},
        {"condition", raceConditionText, "   ", ""},
        {"condition", raceConditionText, "", ""},
        {"condition", raceConditionText, "005", "５００万円以下"},
        {"condition", raceConditionText, "001", "１００万円以下"},
        {"condition", raceConditionText, "099", "９９００万円以下"},
        {"condition", raceConditionText, "100", "１億円以下"},
        {"condition", raceConditionText, "701", "新馬"},
        {"condition", raceConditionText, "702", "未出走"},
        {"condition", raceConditionText, "703", "未勝利"},
        {"condition", raceConditionText, "999", "オープン"},
        {"condition", raceConditionText, "998", "不明"},
        {"condition", raceConditionText, "101", "不明"},
        {"class", specialClassText, "999", "ｵｰﾌﾟﾝ"},
        {"class", specialClassText, "000", ""},
        {"class", specialClassText, "   ", ""},
        {"class", specialClassText, "010", "1000万"},
        {"class", specialClassText, "100", "１億円"},
        {"class", specialClassText, "701", "新馬"},
        {"class", specialClassText, "703", "未勝利"},
        {"class", specialClassText, "998", ""},
    });
}

TEST(CodeTables, CourseNames)
{
    expectAll({
        {"course", courseName, "01", "札幌"},
        {"course", courseName, "05", "東京"},
        {"course", courseName, "10", "小倉"},
        {"course", courseName, "32", "岩見沢"},
        {"course", courseName, "61", "※中京"},
        {"course", courseName, "A0", "他外国"},
        {"course", courseName, "C7", "ア首長"},
        {"course", courseName, "M4", "墺太利"},
        {"course", courseName, "00", ""},
        {"course", courseName, "C4", ""},
        {"course", courseName, "G8", ""},
        {"course", courseName, "99", ""},
        {"course", courseName, "11", ""},
        {"course", courseName, "a0", ""},
        {"course", courseName, " 5", ""},
        {"course", courseName, "5", ""},
    });
}

TEST(CodeTables, TrackCodeReadings)
{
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
    expectAll({
        {"going", goingText, "1", "良"}, {"going", goingText, "2", "稍"},
        {"going", goingText, "4", "不"}, {"going", goingText, "0", ""}, {"going", goingText, "5", ""},
        {"weather", weatherText, "1", "晴"}, {"weather", weatherText, "4", "小雨"},
        {"weather", weatherText, "6", "小雪"}, {"weather", weatherText, "0", ""}, {"weather", weatherText, "7", ""},
        {"weekday", weekdayText, "1", "土"}, {"weekday", weekdayText, "3", "祝"},
        {"weekday", weekdayText, "8", "金"}, {"weekday", weekdayText, "0", ""}, {"weekday", weekdayText, "9", ""},
        {"grade", gradeText, "A", "G1"}, {"grade", gradeText, "D", "重賞"}, {"grade", gradeText, "E", "特別"},
        {"grade", gradeText, "H", "JG3"}, {"grade", gradeText, " ", ""}, {"grade", gradeText, "a", ""},
        {"grade", gradeText, "I", ""},
        {"weight", weightTypeText, "1", "ハンデ"}, {"weight", weightTypeText, "4", "定量"},
        {"weight", weightTypeText, "0", ""},
        {"sex", sexText, "1", "牡"}, {"sex", sexText, "3", "セ"}, {"sex", sexText, "0", ""},
        {"breed", breedText, "1", "サラブレッド"}, {"breed", breedText, "2", "サラブレッド系種"},
        {"breed", breedText, "8", "中半血種"}, {"breed", breedText, "9", ""},
        {"abnormal", abnormalResultText, "1", "取消"}, {"abnormal", abnormalResultText, "7", "降着"},
        {"abnormal", abnormalResultText, "0", ""}, {"abnormal", abnormalResultText, "8", ""},
        {"apprentice", apprenticeMarkText, "1", "☆"}, {"apprentice", apprenticeMarkText, "2", "△"},
        {"apprentice", apprenticeMarkText, "3", "▲"}, {"apprentice", apprenticeMarkText, "0", ""},
        {"affiliation", affiliationText, "1", "東"}, {"affiliation", affiliationText, "4", "外"},
        {"affiliation", affiliationText, "0", ""},
        {"centre", trainingCentreText, "0", "美浦"}, {"centre", trainingCentreText, "1", "栗東"},
        {"centre", trainingCentreText, "2", ""},
        {"record update", recordUpdateText, "0", ""}, {"record update", recordUpdateText, "1", "基準タイム"},
        {"record update", recordUpdateText, "2", "コースレコード"}, {"record update", recordUpdateText, "3", ""},
    });
}

TEST(CodeTables, TwoCharacterTables)
{
    expectAll({
        {"race kind", raceKindText, "11", "サラ系２歳"}, {"race kind", raceKindText, "14", "サラ系４歳上"},
        {"race kind", raceKindText, "18", "障害３歳上"}, {"race kind", raceKindText, "24", "アラ系４歳上"},
        {"race kind", raceKindText, "00", ""}, {"race kind", raceKindText, "15", ""},
        {"coat", coatColourText, "01", "栗毛"}, {"coat", coatColourText, "04", "黒鹿"},
        {"coat", coatColourText, "11", "白毛"}, {"coat", coatColourText, "1", ""}, {"coat", coatColourText, "12", ""},
        {"symbol", horseSymbolText, "00", ""}, {"symbol", horseSymbolText, "01", "(抽)"},
        {"symbol", horseSymbolText, "12", "(父)(市)(地)"}, {"symbol", horseSymbolText, "19", "(招)(父)(市)"},
        {"symbol", horseSymbolText, "27", "(父)[外]"}, {"symbol", horseSymbolText, "31", "(持)"},
        {"symbol", horseSymbolText, "41", "(父)(外)[地]"}, {"symbol", horseSymbolText, "13", ""},
        {"symbol", horseSymbolText, "28", ""},
    });
}

TEST(CodeTables, MarginsMatchTheWholeCodeBlanksIncluded)
{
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
    expectAll({
        {"pat apprentice", patApprenticeCode, "0", "0"}, {"pat apprentice", patApprenticeCode, "1", "4"},
        {"pat apprentice", patApprenticeCode, "2", "2"}, {"pat apprentice", patApprenticeCode, "3", "3"},
        {"pat apprentice", patApprenticeCode, "4", ""},
        {"pat abnormal", patAbnormalCode, "0", "1"}, {"pat abnormal", patAbnormalCode, "1", "3"},
        {"pat abnormal", patAbnormalCode, "2", "2"}, {"pat abnormal", patAbnormalCode, "3", "2"},
        {"pat abnormal", patAbnormalCode, "4", "1"}, {"pat abnormal", patAbnormalCode, "7", "1"},
        {"pat abnormal", patAbnormalCode, "8", ""}, {"pat abnormal", patAbnormalCode, " ", ""},
        {"data kind", dataKindText, "1", "出走馬名表(木曜)"}, {"data kind", dataKindText, "2", "出馬表(金･土曜)"},
        {"data kind", dataKindText, "6", "速報成績(全馬着順+コーナ通過順)"}, {"data kind", dataKindText, "7", "成績(月曜)"},
        {"data kind", dataKindText, "8", ""}, {"data kind", dataKindText, "9", "レース中止"},
        {"data kind", dataKindText, "B", "海外国際レース"},
        {"data kind", dataKindText, "0", "該当レコード削除(提供ミスなどの理由による)"},
        {"data kind", dataKindText, "C", ""},
    });
}

} // namespace
} // namespace hoofline
