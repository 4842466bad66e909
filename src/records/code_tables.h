#pragma once
// Decoding of the data service's codes into the short Japanese texts the system shows.
// A code is the field's text exactly as stored, blanks included (" 12" and "12 " differ):
// nothing is trimmed or case-folded before a lookup. A code that is not in a table gives
// the empty text unless a table says otherwise. Every table is constant data.
#include <span>
#include <string>
#include <string_view>

namespace hoofline {

// One row of a code table: the stored code and its text.
struct CodeText {
    std::string_view code;
    std::string_view text;
};
// The text of a code in a table (the whole code must match, blanks and case included), or
// `otherwise` when the table does not list the code.
std::string codeTableText(std::span<const CodeText> table, std::string_view code, std::string_view otherwise = {});
// True when a one-character code is one of the characters of `codes` ("7", "789AB").
bool codeIsOneOf(std::string_view code, std::string_view codes);

// Race symbol code (3 characters, RA/TK): mixed/limit mark + sex limit + rider condition,
// e.g. "A01" -> "(混合)(指定)"; an unlisted character contributes nothing.
std::string raceSymbolText(std::string_view code);
// Race condition code (3 digits, RA/TK), long text: "005" -> "５００万円以下", 100 "１億円以下",
// 701 "新馬", 702 "未出走", 703 "未勝利", 999 "オープン", other non-zero values "不明";
// blank or zero -> "".
std::string raceConditionText(std::string_view code);
// Race condition code in the special-registration (TK) class form: "005" -> "500万",
// 100 "１億円", 701 "新馬", 702 "未出走", 703 "未勝利", 999 "ｵｰﾌﾟﾝ", anything else "".
std::string specialClassText(std::string_view code);

// Course code (2 characters) -> course name: central, local and foreign courses ("05" -> "東京").
std::string courseName(std::string_view code);

// Track code (2 digits) -> long text ("17" -> "芝 右回り").
std::string trackText(std::string_view code);
// Track code -> surface, one character: "芝", "ダ", "サ", "障".
std::string surfaceText(std::string_view code);
// Track code -> direction, one character: "直", "左", "右", or "　" (full-width blank) for jumps.
std::string directionText(std::string_view code);
// Track code -> inner/outer course part: "内", "外", "内外", "外内".
std::string innerOuterText(std::string_view code);

// Going code (1 digit): "1" -> "良", "2" "稍", "3" "重", "4" "不".
std::string goingText(std::string_view code);
// Weather code (1 digit): "1" -> "晴" ... "6" "小雪".
std::string weatherText(std::string_view code);
// Weekday code (1 digit): "1" -> "土", "2" "日", "3" "祝", "4" "月" ... "8" "金".
std::string weekdayText(std::string_view code);
// Grade code (1 character): "A" -> "G1" ... "H" "JG3".
std::string gradeText(std::string_view code);
// Race kind code (2 digits): "11" -> "サラ系２歳" ...
std::string raceKindText(std::string_view code);
// Weight type code (1 digit): "1" -> "ハンデ", "2" "別定", "3" "馬齢", "4" "定量".
std::string weightTypeText(std::string_view code);
// Sex code (1 digit): "1" -> "牡", "2" "牝", "3" "セ".
std::string sexText(std::string_view code);
// Breed code (1 digit): "1" -> "サラブレッド" ...
std::string breedText(std::string_view code);
// Coat colour code (2 digits): "01" -> "栗毛" ... "11" "白毛".
std::string coatColourText(std::string_view code);
// Horse symbol code (2 digits): "01" -> "(抽)" ...
std::string horseSymbolText(std::string_view code);

// Margin code (3 characters), long text: " 12" -> "1/2馬身", "Z  " -> "10馬身", "H  " -> "ハナ".
std::string marginText(std::string_view code);
// Margin code, short text: " 12" -> "1/2", "112" -> "1.1/2", "Z  " -> "10".
std::string marginShortText(std::string_view code);

// Abnormal result code of a runner (1 digit), two characters: "1" -> "取消" ... "7" "降着".
std::string abnormalResultText(std::string_view code);
// Apprentice code (1 digit) -> mark: "1" -> "☆", "2" "△", "3" "▲".
std::string apprenticeMarkText(std::string_view code);
// East/West affiliation code (1 digit), one character: "1" -> "東", "2" "西", "3" "地", "4" "外".
std::string affiliationText(std::string_view code);
// East/West affiliation code -> where the horse is trained: "1" -> "美浦", "2" "栗東", "3" "地方",
// "4" "外国".
std::string affiliationCentreText(std::string_view code);
// Training centre code of slope-training records: "0" -> "美浦", "1" "栗東".
std::string trainingCentreText(std::string_view code);

// Apprentice code -> PAT code: "0" -> "0", "1" "4", "2" "2", "3" "3".
std::string patApprenticeCode(std::string_view code);
// Abnormal result code -> PAT code: "0" -> "1", "1" "3", "2"/"3" "2", "4"..."7" "1".
std::string patAbnormalCode(std::string_view code);

// Data kind (byte 3 of RA and SE records): "1" -> "出走馬名表(木曜)" ... "0" deletion notice.
std::string dataKindText(std::string_view code);
// Record-update code (1 digit, RA/SE): "1" -> "基準タイム", "2" "コースレコード".
std::string recordUpdateText(std::string_view code);

} // namespace hoofline
