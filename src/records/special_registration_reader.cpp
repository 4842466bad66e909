/*
 * Loads the last record of a stored special-registration (TK) file and decodes its fields by byte
 * position. Race fields are FieldLayout constants: get() returns their text, decoded through a
 * code table when one is given, and bytes() returns the raw bytes for helpers that decode them in
 * their own way. Horse entries are found by entryField, which turns a 1-based horse index and an
 * offset within the entry into a layout. Opening sets count_ and registered_, and the bracket
 * methods Wakjun and Wkcfont depend on registered_.
 */
#include "records/special_registration_reader.h"

#include "base/text_ops.h"
#include "base/weekday_name.h"
#include "records/code_tables.h"
#include "records/patterned_field.h"
#include "records/race_layout.h"

namespace hoofline {

namespace {
// The TK record's race part: the race-detail layout (race_layout.h) up to the grade, with the
// short names trimmed, and shifted by one byte from the race kind on.
constexpr FieldLayout kRaceTokuNo{29, 4};
constexpr FieldLayout kRyakusyo6 = trimmedField(593, 12);
constexpr FieldLayout kRyakusyo3 = trimmedField(605, 6);
// These three fields hold codes, and get() returns the text their table gives for the stored code
// rather than the code itself.
constexpr FieldLayout kSara = codedField(616, 2, raceKindText);
constexpr FieldLayout kKigo = codedField(618, 3, raceSymbolText);
constexpr FieldLayout kJuryo = codedField(621, 1, weightTypeText);
// With five 3-byte conditions starting at 622, the next field begins at 622 + 5 × 3 = 637, which
// is where kKyori starts.
constexpr RepeatedField kJoken{622, 3, 3, 5}; // two-year-olds ... youngest age
constexpr int kClassJoken = 5;                // the youngest-age condition names the class
constexpr FieldLayout kKyori{637, 4};
// These five layouts read the same two bytes at 641. TrackCD returns the raw code, and the other
// four pass it through different tables to give the track, surface, direction and inner/outer
// text.
constexpr FieldLayout kTrackCD{641, 2};
constexpr FieldLayout kTrack = codedField(641, 2, trackText);
constexpr FieldLayout kTrackRyaku = codedField(641, 2, surfaceText);
constexpr FieldLayout kTrackRL = codedField(641, 2, directionText);
constexpr FieldLayout kTrackUchiSoto = codedField(641, 2, innerOuterText);
constexpr FieldLayout kCourse{643, 2};
constexpr FieldLayout kHandiDate{645, 8};
// The three bytes 653 to 655 end just where the horse entries begin, at 656.
constexpr FieldLayout kTosu{653, 3};

// Registered horse entries: 300 blocks of 70 bytes from byte 656.
constexpr int kEntryFirst = 656;
constexpr int kEntryBytes = 70;
// Together the 300 entries of 70 bytes span 21000 bytes from byte 656.
constexpr int kEntryCount = 300;
// offset counts from the start of one entry, not from the start of the record. A null decode
// leaves the bytes as raw text.
struct EntryField {
    int offset;
    int len;
    CodeDecoding decode = nullptr;
};
constexpr EntryField kUmaNo{0, 3};
constexpr EntryField kUmaKetto{3, 10};
constexpr EntryField kUmaBamei{13, 36};
constexpr EntryField kUmaKigo{49, 2, horseSymbolText};
constexpr EntryField kUmaSex{51, 1, sexText};
constexpr EntryField kUmaTozai{52, 1, affiliationText};
// This is the same byte 52 as kUmaTozai but with no table, so UmaSyozoku can pass the raw byte to
// affiliationCentreText.
constexpr EntryField kUmaAffiliation{52, 1};
constexpr EntryField kUmaChokCode{53, 5};
constexpr EntryField kUmaChok{58, 8};
constexpr EntryField kUmaFutan{66, 3};
constexpr EntryField kUmaKoryu{69, 1};

// Example: UmaBamei of horse 3 is at 656 + 70 × 2 + 13 = 809, 36 bytes long. An index outside 1 to
// 300 gives the zero-length layout {0, 0}, which reads blank.
FieldLayout entryField(int Index300, const EntryField& field)
{
    if (Index300 < 1 || Index300 > kEntryCount)
        return {0, 0};
    return {kEntryFirst + kEntryBytes * (Index300 - 1) + field.offset, field.len, FieldRead::Raw, field.decode};
}

std::string exchangeMark(std::string_view code)
{
    // Any code other than "1" or "2" is left to codeTableText.
    static constexpr CodeText kTexts[] = {{"1", "地"}, {"2", "外"}};
    return codeTableText(kTexts, code);
}
} // namespace

// --- opening -------------------------------------------------------------------------------

void vTok::Jv_Open(const std::string& Yomi)
{
    // A file that openFound does not find leaves the loaded record and the counts untouched.
    // Jv_Open_Loop skips this check.
    if (openFound(Yomi))
        Jv_Open_Loop(Yomi);
}

void vTok::Jv_Open_Loop(const std::string& Yomi)
{
    // keepLastRecord keeps only the last whole or partial record and returns how many records the
    // file held.
    count_ = static_cast<int>(keepLastRecord(Yomi, kTkRecordLength));
    // The registered count is parsed once here from the loaded Tosu bytes. Wakjun and Wkcfont then
    // use it for every horse without reading the bytes again.
    registered_ = static_cast<int>(integerValue(bytes(kTosu)));
}

// --- race fields ---------------------------------------------------------------------------

std::string vTok::RaceTokuNo() const { return get(kRaceTokuNo); }
std::string vTok::Ryakusyo6() const { return get(kRyakusyo6); }
std::string vTok::Ryakusyo3() const { return get(kRyakusyo3); }

std::string vTok::Sara() const { return get(kSara); }
std::string vTok::Kigo() const { return get(kKigo); }
std::string vTok::Juryo() const { return get(kJuryo); }
// The condition is read as raw bytes and decoded by raceConditionText, not by a table attached to
// the layout. Index5 selects the entry through kJoken.at.
std::string vTok::Joken(int Index5) const { return raceConditionText(bytes(kJoken.at(Index5))); }
std::string vTok::Kyori() const { return get(kKyori); }
std::string vTok::TrackCD() const { return get(kTrackCD); }
std::string vTok::Track() const { return get(kTrack); }
std::string vTok::TrackRyaku() const { return get(kTrackRyaku); }
std::string vTok::TrackRL() const { return get(kTrackRL); }
std::string vTok::TrackUchiSoto() const { return get(kTrackUchiSoto); }
std::string vTok::Course() const { return get(kCourse); }
std::string vTok::HandiDate() const { return get(kHandiDate); }
std::string vTok::Tosu() const { return get(kTosu); }

// --- registered horses ---------------------------------------------------------------------

std::string vTok::UmaNo(int Index300) const { return get(entryField(Index300, kUmaNo)); }
std::string vTok::UmaKetto(int Index300) const { return get(entryField(Index300, kUmaKetto)); }
std::string vTok::UmaBamei(int Index300) const { return get(entryField(Index300, kUmaBamei)); }
std::string vTok::UmaKigo(int Index300) const { return get(entryField(Index300, kUmaKigo)); }
std::string vTok::UmaSex(int Index300) const { return get(entryField(Index300, kUmaSex)); }
std::string vTok::UmaTozai(int Index300) const { return get(entryField(Index300, kUmaTozai)); }

std::string vTok::UmaSyozoku(int Index300) const
{
    return affiliationCentreText(bytes(entryField(Index300, kUmaAffiliation)));
}

std::string vTok::UmaChokCode(int Index300) const { return get(entryField(Index300, kUmaChokCode)); }
std::string vTok::UmaChok(int Index300) const { return get(entryField(Index300, kUmaChok)); }

std::string vTok::UmaFutan(int Index300) const
{
    // Under the pattern "##.#" the last stored digit becomes the decimal place.
    return patternedField(bytes(entryField(Index300, kUmaFutan)), "##.#");
}

std::string vTok::UmaKoryu(int Index300) const { return exchangeMark(bytes(entryField(Index300, kUmaKoryu))); }

// --- derived -------------------------------------------------------------------------------

std::string vTok::Class() const
{
    const std::string grade = Grade();
    // A grade such as "G1" is returned as it is. An empty grade, or "特別", falls through to the
    // class text decoded from the fifth condition.
    if (!grade.empty() && grade != "特別")
        return grade;
    return specialClassText(bytes(kJoken.at(kClassJoken)));
}

// weekdayKanji returns an empty string when the date parts are not digits or do not form a valid
// date.
std::string vTok::Week() const { return weekdayKanji(Year(), Month(), Day()); }
// digitRoot reduces the three date parts to a single digit, so a digit sum of 21 becomes 3.
std::string vTok::LuckeyNumber() const { return std::to_string(digitRoot(Year() + Month() + Day())); }
// The bracket depends on the registered count as well as the horse number, so the same horse
// number can fall in different brackets in files with different counts.
std::string vTok::Wakjun(int No1) const { return std::to_string(bracketOfHorse(registered_, No1)); }
// WakColor takes the horse number straight to bracketColor, while Wkcfont first turns the number
// into a bracket with bracketOfHorse.
RgbColor vTok::WakColor(int No1) const { return bracketColor(No1); }
// These two methods take a bracket number, not a horse number.
RgbColor vTok::WkRenColor(int WakBanColor) const { return bracketQuinellaColor(WakBanColor); }
RgbColor vTok::Wkcfont(int No1) const { return bracketTextColor(bracketOfHorse(registered_, No1)); }
RgbColor vTok::WkRenfont(int WakBanColor) const { return bracketTextColor(WakBanColor); }

} // namespace hoofline
