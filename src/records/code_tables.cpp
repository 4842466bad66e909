/*
 * Maps the fixed codes stored in race and horse records to display texts. Most lookups go through
 * codeTableText, which scans a CodeText table with findRow for an exact match and returns the
 * row's text or a fallback. Tracks and margins keep several texts per code in one row, and a
 * pointer-to-member selects the column. Race symbols are decoded one character at a time, and race
 * conditions by their numeric value rather than by table.
 */
#include "records/code_tables.h"

#include <span>

#include "base/text_ops.h"

namespace hoofline {
namespace {

// The one lookup of every table: the whole code must match, blanks and case included.
template <typename Row>
const Row* findRow(std::span<const Row> table, std::string_view code)
{
    // The tables are short, so a linear scan is used; duplicate codes would leave later rows
    // unreachable.
    for (const Row& row : table)
        if (row.code == code)
            return &row;
    return nullptr;
}

// --- Race symbol: three one-character parts -------------------------------------------------

constexpr CodeText kMixedLimitMark[] = {
    {"0", ""},
    {"A", "(混合)"},
    {"B", "(父)"},
    {"C", "(市)"},
    {"D", "(抽)"},
    {"E", "[抽]"},
    {"F", "(市)(抽)"},
    {"G", "(抽) 関西配付馬"},
    {"H", "(抽) 関東配付馬"},
    {"I", "[抽] 関西配付馬"},
    {"J", "[抽] 関東配付馬"},
    {"K", "(市)(抽) 関西配付馬"},
    {"L", "(市)(抽) 関東配付馬"},
    {"M", "九州産馬"},
    {"N", "(国際)"},
};
constexpr CodeText kSexLimit[] = {{"0", ""}, {"1", "牡"}, {"2", "牝"}, {"3", "牡・セ"}, {"4", "牡・牝"}};
constexpr CodeText kRiderCondition[] = {
    {"0", ""}, {"1", "(指定)"}, {"2", "見習騎手"}, {"3", "[指定]"}, {"4", "(特指)"}};

// --- Course codes ---------------------------------------------------------------------------

constexpr CodeText kCourses[] = {
    {"00", ""},
    // central
    {"01", "札幌"},
    {"02", "函館"},
    {"03", "福島"},
    {"04", "新潟"},
    {"05", "東京"},
    {"06", "中山"},
    {"07", "中京"},
    {"08", "京都"},
    {"09", "阪神"},
    {"10", "小倉"},
    // local
    {"30", "門別"},
    {"31", "北見"},
    {"32", "岩見沢"},
    {"33", "帯広"},
    {"34", "旭川"},
    {"35", "盛岡"},
    {"36", "水沢"},
    {"37", "上山"},
    {"38", "三条"},
    {"39", "足利"},
    {"40", "宇都宮"},
    {"41", "高崎"},
    {"42", "浦和"},
    {"43", "船橋"},
    {"44", "大井"},
    {"45", "川崎"},
    {"46", "金沢"},
    {"47", "笠松"},
    {"48", "名古屋"},
    {"49", "紀三寺"},
    {"50", "園田"},
    {"51", "姫路"},
    {"52", "益田"},
    {"53", "福山"},
    {"54", "高知"},
    {"55", "佐賀"},
    {"56", "荒尾"},
    {"57", "中津"},
    {"58", "※札幌"},
    {"59", "※函館"},
    {"60", "※新潟"},
    {"61", "※中京"},
    // foreign (country names cut to three characters)
    {"A0", "他外国"},
    {"A2", "日本"},
    {"A4", "アメリ"},
    {"A6", "イギリ"},
    {"A8", "フラン"},
    {"B0", "インド"},
    {"B2", "アイル"},
    {"B4", "ニュー"},
    {"B6", "オース"},
    {"B8", "カナダ"},
    {"C0", "イタリ"},
    {"C2", "ドイツ"},
    {"C4", ""},
    {"C5", "オマー"},
    {"C6", "イラク"},
    {"C7", "ア首長"},
    {"C8", "シリア"},
    {"D0", "スウェ"},
    {"D2", "ハンガ"},
    {"D4", "ポルト"},
    {"D6", "ロシア"},
    {"D8", "ウルグ"},
    {"E0", "ペルー"},
    {"E2", "アルゼ"},
    {"E4", "ブラジ"},
    {"E6", "ベルギ"},
    {"E8", "トルコ"},
    {"F0", "韓国"},
    {"F1", "中国"},
    {"F2", "チリ"},
    {"F4", ""},
    {"F6", ""},
    {"F8", "パナマ"},
    {"G0", "香港"},
    {"G2", "スペイ"},
    {"G4", ""},
    {"G6", ""},
    {"G8", ""},
    {"H0", "西独"},
    {"H2", "南アフ"},
    {"H4", "スイス"},
    {"H6", "モナコ"},
    {"H8", "フィリ"},
    {"I0", "プエル"},
    {"I2", "コロン"},
    {"I4", "チェス"},
    {"I6", "チェコ"},
    {"I8", "スロバ"},
    {"J0", "エクア"},
    {"J2", "ギリシ"},
    {"J4", "マレー"},
    {"J6", "メキシ"},
    {"J8", "モロッ"},
    {"K0", "パキス"},
    {"K2", "ポーラ"},
    {"K4", "パラグ"},
    {"K6", "サウジ"},
    {"K8", "キプロ"},
    {"L0", "タイ"},
    {"L2", "ウクラ"},
    {"L4", "ベネゼ"},
    {"L6", "ユーゴ"},
    {"L8", "デンマ"},
    {"M0", "シンガ"},
    {"M2", "マカオ"},
    {"M4", "墺太利"},
};

// --- Track codes: one row per code, all four readings -----------------------------------------

struct TrackRow {
    // Codes are two digits; each public track function returns one column of the matching row.
    std::string_view code;
    std::string_view text;       // long text
    // For jumps the surface is "障" whatever the underlying ground.
    std::string_view surface;    // 芝 ダ サ 障
    std::string_view direction;  // 直 左 右, full-width blank for jumps
    std::string_view innerOuter; // 内 外 内外 外内 or nothing
};

constexpr TrackRow kTracks[] = {
    {"10", "芝 直線", "芝", "直", ""},
    {"11", "芝 左回り", "芝", "左", ""},
    {"12", "芝 左外", "芝", "左", "外"},
    {"13", "芝 左内 -> 外", "芝", "左", "内外"},
    {"14", "芝 左外 -> 内", "芝", "左", "外内"},
    {"15", "芝 左内２周", "芝", "左", "内"},
    {"16", "芝 左外２周", "芝", "左", "外"},
    {"17", "芝 右回り", "芝", "右", ""},
    {"18", "芝 右外回り", "芝", "右", "外"},
    {"19", "芝 右内 -> 外", "芝", "右", "内外"},
    {"20", "芝 右外 -> 内", "芝", "右", "外内"},
    {"21", "芝 右内２周", "芝", "右", "内"},
    {"22", "芝 右外２周", "芝", "右", "外"},
    {"23", "ダート 左", "ダ", "左", ""},
    {"24", "ダート 右", "ダ", "右", ""},
    {"25", "ダート 左内", "ダ", "左", "内"},
    {"26", "ダート 右外", "ダ", "右", "外"},
    {"27", "サンド 左", "サ", "左", ""},
    {"28", "サンド 右", "サ", "右", ""},
    {"29", "ダート 直線", "ダ", "直", ""},
    {"51", "障害 芝 襷", "障", "　", ""},
    {"52", "障害 芝 -> ダート", "障", "　", ""},
    {"53", "障害 芝 左", "障", "　", ""},
    {"54", "障害 芝", "障", "　", ""},
    {"55", "障害 芝 外回り", "障", "　", "外"},
    {"56", "障害 芝 外 -> 内", "障", "　", "外内"},
    {"57", "障害 芝 内 -> 外", "障", "　", "内外"},
    {"58", "障害 芝 内２周", "障", "　", "内"},
    {"59", "障害 芝 外２周", "障", "　", "外"},
};

// An unknown code gives an empty string for every column, so a caller cannot tell it from a known
// row whose column is empty.
std::string trackColumn(std::string_view code, std::string_view TrackRow::*column)
{
    const TrackRow* row = findRow<TrackRow>(kTracks, code);
    return row ? std::string(row->*column) : std::string();
}

// --- Small tables ---------------------------------------------------------------------------

constexpr CodeText kGoing[] = {{"1", "良"}, {"2", "稍"}, {"3", "重"}, {"4", "不"}};
constexpr CodeText kWeather[] = {{"1", "晴"}, {"2", "曇"}, {"3", "雨"}, {"4", "小雨"}, {"5", "雪"}, {"6", "小雪"}};
constexpr CodeText kWeekday[] = {{"1", "土"}, {"2", "日"}, {"3", "祝"}, {"4", "月"},
                                 {"5", "火"}, {"6", "水"}, {"7", "木"}, {"8", "金"}};
constexpr CodeText kGrade[] = {{"A", "G1"},   {"B", "G2"},  {"C", "G3"},  {"D", "重賞"},
                               {"E", "特別"}, {"F", "JG1"}, {"G", "JG2"}, {"H", "JG3"}};
constexpr CodeText kRaceKind[] = {
    {"11", "サラ系２歳"}, {"12", "サラ系３歳"}, {"13", "サラ系３歳上"}, {"14", "サラ系４歳上"}, {"18", "障害３歳上"},
    {"19", "障害４歳上"}, {"21", "アラ系２歳"}, {"22", "アラ系３歳"},   {"23", "アラ系３歳上"}, {"24", "アラ系４歳上"},
};
constexpr CodeText kWeightType[] = {{"1", "ハンデ"}, {"2", "別定"}, {"3", "馬齢"}, {"4", "定量"}};
constexpr CodeText kSex[] = {{"1", "牡"}, {"2", "牝"}, {"3", "セ"}};
constexpr CodeText kBreed[] = {
    {"1", "サラブレッド"},   {"2", "サラブレッド系種"}, {"3", "準サラブレッド"}, {"4", "軽半血種"},
    {"5", "アングロアラブ"}, {"6", "アラブ系種"},       {"7", "アラブ"},         {"8", "中半血種"},
};
constexpr CodeText kCoatColour[] = {
    {"01", "栗毛"}, {"02", "栃栗"}, {"03", "鹿毛"}, {"04", "黒鹿"}, {"05", "青鹿"}, {"06", "青毛"},
    {"07", "芦毛"}, {"08", "栗粕"}, {"09", "鹿粕"}, {"10", "青粕"}, {"11", "白毛"},
};
// Lists the codes with a label; "00" maps to an empty text, and any code not listed gets the
// fallback.
constexpr CodeText kHorseSymbol[] = {
    {"00", ""},         {"01", "(抽)"},     {"02", "[抽]"},         {"03", "(父)"},         {"04", "(市)"},
    {"05", "(地)"},     {"06", "(外)"},     {"07", "(父)(抽)"},     {"08", "(父)(市)"},     {"09", "(父)(地)"},
    {"10", "(市)(地)"}, {"11", "(外)(地)"}, {"12", "(父)(市)(地)"}, {"15", "(招)"},         {"16", "(招)(外)"},
    {"17", "(招)(父)"}, {"18", "(招)(市)"}, {"19", "(招)(父)(市)"}, {"20", "(父)(外)"},     {"21", "[地]"},
    {"22", "(外)[地]"}, {"23", "(父)[地]"}, {"24", "(市)[地]"},     {"25", "(父)(市)[地]"}, {"26", "[外]"},
    {"27", "(父)[外]"}, {"31", "(持)"},     {"40", "(父)(外)(地)"}, {"41", "(父)(外)[地]"},
};

struct MarginRow {
    // Margin codes are three characters with the blanks included, so "1" alone does not match the
    // row "1  ".
    std::string_view code;
    std::string_view text; // long text
    std::string_view shortText;
};

// Fractions use the third character, as in "114" for 1 1/4 lengths; letters in the first position
// stand for non-numeric margins.
constexpr MarginRow kMargins[] = {
    {" 14", "1/4馬身", "1/4"},     {" 12", "1/2馬身", "1/2"},     {" 34", "3/4馬身", "3/4"},
    {"1  ", "1馬身", "1"},         {"114", "1 1/4馬身", "1.1/4"}, {"112", "1 1/2馬身", "1.1/2"},
    {"134", "1 3/4馬身", "1.3/4"}, {"2  ", "2馬身", "2"},         {"214", "2 1/4馬身", "2.1/4"},
    {"212", "2 1/2馬身", "2.1/2"}, {"3  ", "3馬身", "3"},         {"312", "3 1/2馬身", "3.1/2"},
    {"4  ", "4馬身", "4"},         {"5  ", "5馬身", "5"},         {"6  ", "6馬身", "6"},
    {"7  ", "7馬身", "7"},         {"8  ", "8馬身", "8"},         {"9  ", "9馬身", "9"},
    {"734", "7 3/4馬身", "7.3/4"}, {"Z  ", "10馬身", "10"},       {"A  ", "アタマ", "アタマ"},
    {"H  ", "ハナ", "ハナ"},       {"K  ", "クビ", "クビ"},       {"D  ", "同着", "同着"},
    {"T  ", "大差", "大差"},
};

// An unknown code gives an empty string in both columns.
std::string marginColumn(std::string_view code, std::string_view MarginRow::*column)
{
    const MarginRow* row = findRow<MarginRow>(kMargins, code);
    return row ? std::string(row->*column) : std::string();
}

constexpr CodeText kAbnormalResult[] = {{"1", "取消"}, {"2", "発除"}, {"3", "競除"}, {"4", "中止"},
                                        {"5", "失格"}, {"6", "再騎"}, {"7", "降着"}};
constexpr CodeText kApprenticeMark[] = {{"1", "☆"}, {"2", "△"}, {"3", "▲"}};
constexpr CodeText kAffiliation[] = {{"1", "東"}, {"2", "西"}, {"3", "地"}, {"4", "外"}};
constexpr CodeText kAffiliationCentre[] = {{"1", "美浦"}, {"2", "栗東"}, {"3", "地方"}, {"4", "外国"}};
constexpr CodeText kTrainingCentre[] = {{"0", "美浦"}, {"1", "栗東"}};
// Like kPatAbnormal, this table returns code digits rather than labels, for callers that need
// another numbering.
constexpr CodeText kPatApprentice[] = {{"0", "0"}, {"1", "4"}, {"2", "2"}, {"3", "3"}};
constexpr CodeText kPatAbnormal[] = {{"0", "1"}, {"1", "3"}, {"2", "2"}, {"3", "2"},
                                     {"4", "1"}, {"5", "1"}, {"6", "1"}, {"7", "1"}};
constexpr CodeText kDataKind[] = {
    {"1", "出走馬名表(木曜)"},
    {"2", "出馬表(金･土曜)"},
    {"3", "速報成績(3着まで確定)"},
    {"4", "速報成績(5着まで確定)"},
    {"5", "速報成績(全馬着順確定)"},
    {"6", "速報成績(全馬着順+コーナ通過順)"},
    {"7", "成績(月曜)"},
    {"8", ""},
    {"9", "レース中止"},
    {"A", "地方競馬"},
    {"B", "海外国際レース"},
    {"0", "該当レコード削除(提供ミスなどの理由による)"},
};
// Code "0" is listed with an empty text, so it is indistinguishable from a miss with an empty
// fallback.
constexpr CodeText kRecordUpdate[] = {{"0", ""}, {"1", "基準タイム"}, {"2", "コースレコード"}};

// --- Race condition code: the numeric value decides ------------------------------------------

constexpr long long kOneHundredMillion = 100, kNewcomer = 701, kUnraced = 702, kMaiden = 703, kOpen = 999;

struct ConditionTexts {
    // Each caller supplies its own wording, so the long and short condition texts share one
    // switch.
    std::string_view oneHundredMillion, newcomer, unraced, maiden, open, other;
};

// The named values of a condition code; 1 ... 99 are amounts in units of a million yen,
// handled by the callers.
std::string conditionName(long long value, const ConditionTexts& texts)
{
    // Any value that is not named gets `other`, including 0 and amounts.
    switch (value) {
    case kOneHundredMillion: return std::string(texts.oneHundredMillion);
    case kNewcomer: return std::string(texts.newcomer);
    case kUnraced: return std::string(texts.unraced);
    case kMaiden: return std::string(texts.maiden);
    case kOpen: return std::string(texts.open);
    default: return std::string(texts.other);
    }
}

// Values 1-99 count as amounts, in units of a million yen once multiplied by 100 ten-thousands.
bool isAmount(long long value) { return value >= 1 && value <= 99; }

} // namespace

std::string codeTableText(std::span<const CodeText> table, std::string_view code, std::string_view otherwise)
{
    // A miss, including an empty code, returns `otherwise`.
    const CodeText* row = findRow(table, code);
    return std::string(row ? row->text : otherwise);
}

bool codeIsOneOf(std::string_view code, std::string_view codes)
{
    // Only a one-character code can match, against any character of `codes`: "B" is in "AB", but
    // "AB" and "" are not.
    return code.size() == 1 && codes.find(code[0]) != std::string_view::npos;
}

std::string raceSymbolText(std::string_view code)
{
    // Each position is decoded alone, so an unlisted character adds nothing and the others
    // still count.
    const auto part = [&](size_t i, std::span<const CodeText> table) {
        // A code shorter than three characters adds nothing for the missing positions.
        return i < code.size() ? codeTableText(table, code.substr(i, 1)) : std::string();
    };
    // For example, "A10" gives "(混合)" + "牡" + "", that is "(混合)牡".
    return part(0, kMixedLimitMark) + part(1, kSexLimit) + part(2, kRiderCondition);
}

std::string raceConditionText(std::string_view code)
{
    const long long value = integerValue(code);
    // A zero value gives an empty text before the amount and name checks.
    if (value == 0)
        return {};
    // For example, code "005" gives 500, so "500万円以下" is passed through ToWide.
    if (isAmount(value))
        return ToWide(std::to_string(value * 100) + "万円以下");
    // The other values include 100, the newcomer, unraced, maiden and open codes, and anything
    // else, which gives "不明".
    return conditionName(value, {"１億円以下", "新馬", "未出走", "未勝利", "オープン", "不明"});
}

std::string specialClassText(std::string_view code)
{
    const long long value = integerValue(code);
    // Unlike raceConditionText, this returns the short form ("500万") and is not widened.
    if (isAmount(value))
        return std::to_string(value * 100) + "万";
    // Value 0 falls to `other`, which is empty here, so no separate zero check is needed.
    return conditionName(value, {"１億円", "新馬", "未出走", "未勝利", "ｵｰﾌﾟﾝ", ""});
}

// The course codes mix central, local and foreign courses in one table, and several listed codes
// map to an empty text.
std::string courseName(std::string_view code) { return codeTableText(kCourses, code); }

std::string trackText(std::string_view code) { return trackColumn(code, &TrackRow::text); }
std::string surfaceText(std::string_view code) { return trackColumn(code, &TrackRow::surface); }
// For jumps this returns a full-width blank rather than an empty string.
std::string directionText(std::string_view code) { return trackColumn(code, &TrackRow::direction); }
// An empty result means either no inner/outer part or an unknown code.
std::string innerOuterText(std::string_view code) { return trackColumn(code, &TrackRow::innerOuter); }

// Only codes "1"-"4" are listed; good going is "良".
std::string goingText(std::string_view code) { return codeTableText(kGoing, code); }
std::string weatherText(std::string_view code) { return codeTableText(kWeather, code); }
std::string weekdayText(std::string_view code) { return codeTableText(kWeekday, code); }
std::string gradeText(std::string_view code) { return codeTableText(kGrade, code); }
std::string raceKindText(std::string_view code) { return codeTableText(kRaceKind, code); }
std::string weightTypeText(std::string_view code) { return codeTableText(kWeightType, code); }
std::string sexText(std::string_view code) { return codeTableText(kSex, code); }
std::string breedText(std::string_view code) { return codeTableText(kBreed, code); }
std::string coatColourText(std::string_view code) { return codeTableText(kCoatColour, code); }
std::string horseSymbolText(std::string_view code) { return codeTableText(kHorseSymbol, code); }

std::string marginText(std::string_view code) { return marginColumn(code, &MarginRow::text); }
std::string marginShortText(std::string_view code) { return marginColumn(code, &MarginRow::shortText); }

std::string abnormalResultText(std::string_view code) { return codeTableText(kAbnormalResult, code); }
std::string apprenticeMarkText(std::string_view code) { return codeTableText(kApprenticeMark, code); }
std::string affiliationText(std::string_view code) { return codeTableText(kAffiliation, code); }
std::string affiliationCentreText(std::string_view code) { return codeTableText(kAffiliationCentre, code); }
std::string trainingCentreText(std::string_view code) { return codeTableText(kTrainingCentre, code); }
std::string patApprenticeCode(std::string_view code) { return codeTableText(kPatApprentice, code); }
std::string patAbnormalCode(std::string_view code) { return codeTableText(kPatAbnormal, code); }
// Code "8" is listed with an empty text.
std::string dataKindText(std::string_view code) { return codeTableText(kDataKind, code); }
std::string recordUpdateText(std::string_view code) { return codeTableText(kRecordUpdate, code); }

} // namespace hoofline
