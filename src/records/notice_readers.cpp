/*
 * Places every change-notice field in its record and decodes it from the record currently loaded.
 * NoticeLayout constants give each type's record length and the positions of its race number,
 * announcement moment and key horse number, and FieldLayout constants give each member's start
 * byte and width, with codedField pairing a position with a code table. vTenko opens its own file
 * and reads every record to build Label, while the other four types open through SingleNotice. All
 * accessors read the loaded record through get, bytes, codeTableText or patternedField.
 */
#include "records/notice_readers.h"

#include "records/code_tables.h"
#include "records/patterned_field.h"

namespace hoofline {

namespace {
// Announcement moment MMDDhhmm: at 26-33 in WE (no race number), at 28-35 after the race.
constexpr NoticeLayout kWeLayout{42, {0, 0}, {26, 8}, {30, 4}, "##:##", {0, 0}};
// Each type's fields end two bytes before its record length, which counts CR LF: CC's last field
// is byte 48, and 48 + 2 = 50. The whole MMDDhhmm is shown digit for digit through the eight-place
// pattern.
constexpr NoticeLayout kCcLayout{50, {26, 2}, {28, 8}, {28, 8}, "########", {0, 0}};
// JC shows the announcement as month/day and time: a stored "05261530" reads "05/26 15:30".
constexpr NoticeLayout kJcLayout{161, {26, 2}, {28, 8}, {28, 8}, "##/## ##:##", {0, 0}};
// Only AV keys the horse number, bytes 36-37 like kUmaNo, so two runners scratched at the same
// moment get different KEYs.
constexpr NoticeLayout kAvLayout{78, {26, 2}, {28, 8}, {28, 8}, "##/## ##:##", {36, 2}};
constexpr NoticeLayout kTcLayout{45, {26, 2}, {28, 8}, {28, 8}, "##/## ##:##", {0, 0}};

// WE
constexpr FieldLayout kHenkoID{34, 1};
// WE's codes take one byte each: the change kind at 34, the after values at 35-37 and the before
// values at 38-40. Turf and dirt share the going table.
constexpr FieldLayout kTenko = codedField(35, 1, weatherText);
constexpr FieldLayout kSiba = codedField(36, 1, goingText);
constexpr FieldLayout kDirt = codedField(37, 1, goingText);
constexpr FieldLayout kTenkoBefore = codedField(38, 1, weatherText);
constexpr FieldLayout kSibaBefore = codedField(39, 1, goingText);
constexpr FieldLayout kDirtBefore = codedField(40, 1, goingText);

// CC
constexpr FieldLayout kKyori{36, 4};
// Track and TrackRyaku decode the same two bytes, 40-41, through two different tables; the before
// pair does the same at 46-47.
constexpr FieldLayout kTrack = codedField(40, 2, trackText);
constexpr FieldLayout kTrackRyaku = codedField(40, 2, surfaceText);
constexpr FieldLayout kKyoriBefore{42, 4};
constexpr FieldLayout kTrackBefore = codedField(46, 2, trackText);
constexpr FieldLayout kTrackRyakuBefore = codedField(46, 2, surfaceText);
constexpr FieldLayout kCourseChangeReason{48, 1};

// JC and AV: the runner
constexpr FieldLayout kUmaNo{36, 2};
constexpr FieldLayout kBamei = trimmedField(38, 36);

// JC: after the change, then before it
constexpr FieldLayout kFutan{74, 3};
// JC's after block runs 74-116 and its before block 117-159, with the same widths (3, 5, 34, 1).
// The last byte, 159, plus CR LF gives the length 161. MinaraiCD and Minarai read one byte, raw
// and decoded.
constexpr FieldLayout kKisiCode{77, 5};
constexpr FieldLayout kKisi = trimmedField(82, 34);
constexpr FieldLayout kMinaraiCD{116, 1};
constexpr FieldLayout kMinarai = codedField(116, 1, apprenticeMarkText);
constexpr FieldLayout kFutanBefore{117, 3};
constexpr FieldLayout kKisiCodeBefore{120, 5};
constexpr FieldLayout kKisiBefore = trimmedField(125, 34);
constexpr FieldLayout kMinaraiCDBefore{159, 1};
constexpr FieldLayout kMinaraiBefore = codedField(159, 1, apprenticeMarkText);

// AV
constexpr FieldLayout kJiyuKubun{74, 3};
// The data kind is byte 3 of the common header, and both Ijyo and IjyoRyaku decode it.
constexpr FieldLayout kDataKubun{3, 1};

// TC
constexpr FieldLayout kHassoTime{36, 4};
constexpr FieldLayout kHassoTimeBefore{40, 4};

// The notices' own small code tables.
constexpr CodeText kHenko[] = {{"1", "天候馬場変更"}, {"2", "天候状態変更"}, {"3", "馬場状態変更"}};
constexpr CodeText kCourseChangeReasons[] = {{"1", "強風"}, {"2", "台風"}, {"3", "雪"}, {"4", "その他"}};
constexpr CodeText kIjyo[] = {{"1", "出走取消"}, {"2", "競走除外"}};
constexpr CodeText kIjyoRyaku[] = {{"1", "取"}, {"2", "除"}};
constexpr CodeText kIjoReasons[] = {{"001", "疾病"}, {"002", "事故"}, {"003", "その他"}};

// Weight carried "575" -> "57.5".
constexpr const char* kWeightPattern = "##.#";
// TC's four-digit post time fills this pattern: "1535" reads "15:35".
constexpr const char* kClockPattern = "##:##";
} // namespace

// --- vTenko --------------------------------------------------------------------------------

vTenko::vTenko() : NoticeRecord(kWeLayout) {}

// Everything is closed and blanked first, so a failed open keeps no record, label or count from an
// earlier file. file_ then holds whether this open succeeded, even when the file is empty.
bool vTenko::openFile(const std::string& path)
{
    Jv_Close();
    record_.clear();
    label_.clear();
    setCount(0);
    file_ = records_.open(path, kWeLayout.recordLength, memory_);
    records_.ignoreCutLastRecord(); // the weather file is appended announcement by announcement
    setCount(records_.count());
    return file_;
}

void vTenko::Jv_Open(const std::string& path)
{
    // A failed open returns with Label empty, because openFile has already cleared it.
    if (!openFile(path))
        return;
    // A later announcement may leave a value unannounced ("0"): the latest announced one counts.
    std::string weather, turf, dirt;
    // Records are read in file order, so the last one stays loaded and a later non-empty value
    // overwrites an earlier one. With weather "A" in record 1 and empty in record 2, weather stays
    // "A".
    for (int i = 1; i <= Count(); ++i) {
        Jv_Read(i);
        for (auto [field, kept] : {std::pair{kTenko, &weather}, {kSiba, &turf}, {kDirt, &dirt}}) {
            const std::string text = get(field);
            if (!text.empty())
                *kept = text;
        }
    }
    // Empty parts stay empty: a file that announces no weather gives a label that starts with "
    // 芝：".
    label_ = weather + " 芝：" + turf + " ダ：" + dirt;
}

void vTenko::Jv_Open_Loop(const std::string& path) { openFile(path); }

void vTenko::Jv_Read(int i)
{
    // With no file open, the record loaded before stays as it was.
    if (records_.isOpen())
        record_ = records_.read(i);
}

void vTenko::Jv_Close() { records_.close(); }

std::string vTenko::HenkoID() const { return get(kHenkoID); }
std::string vTenko::Henko() const { return codeTableText(kHenko, bytes(kHenkoID)); }
std::string vTenko::Tenko() const { return get(kTenko); }
std::string vTenko::Siba() const { return get(kSiba); }
std::string vTenko::Dirt() const { return get(kDirt); }
std::string vTenko::TenkoBefore() const { return get(kTenkoBefore); }
std::string vTenko::SibaBefore() const { return get(kSibaBefore); }
std::string vTenko::DirtBefore() const { return get(kDirtBefore); }

// --- vTrack --------------------------------------------------------------------------------

vTrack::vTrack() : SingleNotice(kCcLayout) {}
std::string vTrack::Kyori() const { return get(kKyori); }
std::string vTrack::Track() const { return get(kTrack); }
std::string vTrack::TrackRyaku() const { return get(kTrackRyaku); }
std::string vTrack::KyoriBefore() const { return get(kKyoriBefore); }
std::string vTrack::TrackBefore() const { return get(kTrackBefore); }
std::string vTrack::TrackRyakuBefore() const { return get(kTrackRyakuBefore); }
std::string vTrack::Jiyu() const { return codeTableText(kCourseChangeReasons, bytes(kCourseChangeReason)); }

// --- vJokey --------------------------------------------------------------------------------

vJokey::vJokey() : SingleNotice(kJcLayout) {}
std::string vJokey::UmaNo() const { return get(kUmaNo); }
std::string vJokey::Bamei() const { return get(kBamei); }
std::string vJokey::Futan() const { return patternedField(bytes(kFutan), kWeightPattern); }
std::string vJokey::KisiCode() const { return get(kKisiCode); }
std::string vJokey::Kisi() const { return get(kKisi); }
std::string vJokey::MinaraiCD() const { return get(kMinaraiCD); }
std::string vJokey::Minarai() const { return get(kMinarai); }
std::string vJokey::FutanBefore() const { return patternedField(bytes(kFutanBefore), kWeightPattern); }
std::string vJokey::KisiCodeBefore() const { return get(kKisiCodeBefore); }
std::string vJokey::KisiBefore() const { return get(kKisiBefore); }
std::string vJokey::MinaraiCDBefore() const { return get(kMinaraiCDBefore); }
std::string vJokey::MinaraiBefore() const { return get(kMinaraiBefore); }

// --- vIjo ----------------------------------------------------------------------------------

vIjo::vIjo() : SingleNotice(kAvLayout) {}
std::string vIjo::UmaNo() const { return get(kUmaNo); }
std::string vIjo::Bamei() const { return get(kBamei); }
std::string vIjo::JiyuKubun() const { return codeTableText(kIjoReasons, bytes(kJiyuKubun)); }
std::string vIjo::Ijyo() const { return codeTableText(kIjyo, bytes(kDataKubun)); }
std::string vIjo::IjyoRyaku() const { return codeTableText(kIjyoRyaku, bytes(kDataKubun)); }

// --- vHasso --------------------------------------------------------------------------------

vHasso::vHasso() : SingleNotice(kTcLayout) {}
std::string vHasso::HassoTime() const { return patternedField(bytes(kHassoTime), kClockPattern); }
std::string vHasso::HassoTimeBefore() const { return patternedField(bytes(kHassoTimeBefore), kClockPattern); }

} // namespace hoofline
