#include "records/special_registration_reader.h"

#include "records/code_tables.h"
#include "records/horse_reader.h"
#include "records/patterned_field.h"
#include "records/record_file.h"
#include "records/text_ops.h"
#include "records/weekday_name.h"

namespace hoofline {

namespace {
// The TK record's race part: the race-detail layout, shifted from the race kind on.
constexpr FieldLayout kYoubi = codedField(28, 1, weekdayText);
constexpr FieldLayout kRaceTokuNo{29, 4};
constexpr FieldLayout kHondai = trimmedField(33, 60);
constexpr FieldLayout kFukudai = trimmedField(93, 60);
constexpr FieldLayout kKakkoRaceName = trimmedField(153, 60);
constexpr FieldLayout kHondaiEng{213, 120};
constexpr FieldLayout kFukudaiEng{333, 120};
constexpr FieldLayout kKakkoEngRaceName{453, 120};
constexpr FieldLayout kRyakusyo10 = trimmedField(573, 20);
constexpr FieldLayout kRyakusyo6 = trimmedField(593, 12);
constexpr FieldLayout kRyakusyo3 = trimmedField(605, 6);
constexpr FieldLayout kKubun{611, 1};
constexpr FieldLayout kNkai{612, 3};
constexpr FieldLayout kGrade = codedField(615, 1, gradeText);
constexpr FieldLayout kSara = codedField(616, 2, raceKindText);
constexpr FieldLayout kKigo = codedField(618, 3, raceSymbolText);
constexpr FieldLayout kJuryo = codedField(621, 1, weightTypeText);
constexpr RepeatedField kJoken{622, 3, 3, 5};  // two-year-olds ... youngest age
constexpr int kClassJoken = 5;                  // the youngest-age condition names the class
constexpr FieldLayout kKyori{637, 4};
constexpr FieldLayout kTrackCD{641, 2};
constexpr FieldLayout kTrack = codedField(641, 2, trackText);
constexpr FieldLayout kTrackRyaku = codedField(641, 2, surfaceText);
constexpr FieldLayout kTrackRL = codedField(641, 2, directionText);
constexpr FieldLayout kTrackUchiSoto = codedField(641, 2, innerOuterText);
constexpr FieldLayout kCourse{643, 2};
constexpr FieldLayout kHandiDate{645, 8};
constexpr FieldLayout kTosu{653, 3};

// Registered horse entries: 300 blocks of 70 bytes from byte 656.
constexpr int kEntryFirst = 656;
constexpr int kEntryBytes = 70;
constexpr int kEntryCount = 300;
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
constexpr EntryField kUmaAffiliation{52, 1};
constexpr EntryField kUmaChokCode{53, 5};
constexpr EntryField kUmaChok{58, 8};
constexpr EntryField kUmaFutan{66, 3};
constexpr EntryField kUmaKoryu{69, 1};

FieldLayout entryField(int Index300, const EntryField& field)
{
    if (Index300 < 1 || Index300 > kEntryCount)
        return {0, 0};
    return {kEntryFirst + kEntryBytes * (Index300 - 1) + field.offset, field.len, FieldRead::Raw, field.decode};
}

std::string trainingCentreOf(std::string_view code)
{
    if (code == "1")
        return "美浦";
    if (code == "2")
        return "栗東";
    if (code == "3")
        return "地方";
    if (code == "4")
        return "外国";
    return {};
}

std::string exchangeMark(std::string_view code)
{
    if (code == "1")
        return "地";
    if (code == "2")
        return "外";
    return {};
}
} // namespace

// --- opening -------------------------------------------------------------------------------

void vTok::load(std::string bytes, long count)
{
    record_ = std::move(bytes);
    count_ = static_cast<int>(count);
    registered_ = static_cast<int>(integerValue(this->bytes(kTosu)));
    file_ = !record_.empty();
}

void vTok::Jv_Open(const std::string& Yomi)
{
    if (!recordFileExists(Yomi)) {
        file_ = false;
        return;
    }
    Jv_Open_Loop(Yomi);
}

void vTok::Jv_Open_Loop(const std::string& Yomi)
{
    LoadedRecord loaded = loadRecord(Yomi, kTkRecordLength, WhichRecord::Last);
    load(std::move(loaded.bytes), loaded.count);
}

// --- race fields ---------------------------------------------------------------------------

std::string vTok::Youbi() const { return get(kYoubi); }
std::string vTok::RaceTokuNo() const { return get(kRaceTokuNo); }
std::string vTok::Hondai() const { return get(kHondai); }
std::string vTok::Fukudai() const { return get(kFukudai); }
std::string vTok::KakkoRaceName() const { return get(kKakkoRaceName); }
std::string vTok::HondaiEng() const { return get(kHondaiEng); }
std::string vTok::FukudaiEng() const { return get(kFukudaiEng); }
std::string vTok::KakkoEngRaceName() const { return get(kKakkoEngRaceName); }
std::string vTok::Ryakusyo10() const { return get(kRyakusyo10); }
std::string vTok::Ryakusyo6() const { return get(kRyakusyo6); }
std::string vTok::Ryakusyo3() const { return get(kRyakusyo3); }
std::string vTok::Kubun() const { return get(kKubun); }
std::string vTok::Nkai() const { return FitNumber(bytes(kNkai), 3); }

std::string vTok::Kai() const
{
    // "000" marks a race without an edition number (an absent field counts the same).
    if (integerValue(bytes(kNkai)) == 0)
        return {};
    return "第" + Nkai() + "回";
}

std::string vTok::Grade() const { return get(kGrade); }
std::string vTok::Sara() const { return get(kSara); }
std::string vTok::Kigo() const { return get(kKigo); }
std::string vTok::Juryo() const { return get(kJuryo); }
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
    return trainingCentreOf(bytes(entryField(Index300, kUmaAffiliation)));
}

std::string vTok::UmaChokCode(int Index300) const { return get(entryField(Index300, kUmaChokCode)); }
std::string vTok::UmaChok(int Index300) const { return get(entryField(Index300, kUmaChok)); }

std::string vTok::UmaFutan(int Index300) const
{
    return patternedField(bytes(entryField(Index300, kUmaFutan)), "##.#");
}

std::string vTok::UmaKoryu(int Index300) const { return exchangeMark(bytes(entryField(Index300, kUmaKoryu))); }

// --- derived -------------------------------------------------------------------------------

std::string vTok::Class() const
{
    const std::string grade = Grade();
    if (!grade.empty() && grade != "特別")
        return grade;
    return specialClassText(bytes(kJoken.at(kClassJoken)));
}

std::string vTok::Week() const { return weekdayKanji(Year(), Month(), Day()); }
std::string vTok::LuckeyNumber() const { return std::to_string(digitRoot(Year() + Month() + Day())); }
std::string vTok::Wakjun(int No1) const { return std::to_string(bracketOfHorse(registered_, No1)); }
RgbColor vTok::WakColor(int No1) const { return bracketColor(No1); }
RgbColor vTok::WkRenColor(int WakBanColor) const { return bracketQuinellaColor(WakBanColor); }
RgbColor vTok::Wkcfont(int No1) const { return bracketTextColor(bracketOfHorse(registered_, No1)); }
RgbColor vTok::WkRenfont(int WakBanColor) const { return bracketTextColor(WakBanColor); }

} // namespace hoofline
