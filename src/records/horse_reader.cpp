/*
 * Reads horse master (UM) records whose byte layout comes in two editions. Fields at the same
 * bytes in both editions are constant layouts; fields that move sit in a two-entry UmLayout table,
 * chosen on each read by edition_, so one accessor serves both editions. Loading, by Jv_Open or
 * loadRecord, sets edition_ and then gives that edition's CareerLayout to the base with setLayout,
 * which the placing counts read from; the two must change together. Career texts combine blocks of
 * the distance table: turf bands 1-3 and dirt bands 4-6.
 */
#include "records/horse_reader.h"

#include <array>

#include "base/text_ops.h"
#include "records/code_tables.h"

namespace hoofline {

namespace {
// The fields whose position differs between the two editions of the UM record.
struct UmLayout {
    FieldLayout BameiEng;
    // The two repeated fields interleave. In the first edition an 8-byte breeding number at 205 is
    // followed by its 36-byte name at 213, 44 bytes per ancestor, for 14 ancestors. In the second
    // edition 10-byte numbers push the name to 215 and each pair to 46 bytes.
    RepeatedField KettoHansyokuNo;
    RepeatedField KettoBamei;
    FieldLayout Tozai;
    FieldLayout ChokCode;
    FieldLayout Chok;
    FieldLayout Syotai;
    FieldLayout BreederCode;
    FieldLayout Breeder;
    FieldLayout Sanchi;
    FieldLayout BanusiCode;
    FieldLayout Banusi;
    CareerLayout career;
};

// The offsets fit 18-byte blocks laid end to end, with the second number as each table's block
// count. All at 1075 and Central at 1093 take one block each. TrackKind runs 1111 + 7×18 = 1237,
// where Going starts. Going runs 1237 + 12×18 = 1453, where Distance starts, and Distance runs
// 1453 + 6×18 = 1561, where the running style starts.
CareerLayout umCareer(int money, FieldLayout raceCount, int all, int central, int trackKind, int going, int distance,
                      int runningStyle)
{
    CareerLayout c;
    c.money = money;
    c.raceCount = raceCount;
    c.tables[static_cast<size_t>(CountTable::All)] = {all, 1};
    c.tables[static_cast<size_t>(CountTable::Central)] = {central, 1};
    c.tables[static_cast<size_t>(CountTable::TrackKind)] = {trackKind, 7};
    c.tables[static_cast<size_t>(CountTable::Going)] = {going, 12};
    c.tables[static_cast<size_t>(CountTable::Distance)] = {distance, 6};
    c.runningStyle = runningStyle;
    return c;
}

// Built once, on first use. Index 0 is the first edition and index 1 the later one. After the
// ancestors the offsets move by 28 bytes (14 × 2). They move by 30 once the breeder code has grown
// 2 bytes, and by 32 from Sanchi on, since the breeder name also grows 2. The career block moves
// by 32 too (1021 -> 1053).
const std::array<UmLayout, 2>& umLayouts()
{
    static const std::array<UmLayout, 2> layouts{{
        {trimmedField(119, 80),
         {205, 44, 8, 14},
         {213, 44, 36, 14},
         codedField(821, 1, affiliationText),
         {822, 5},
         trimmedField(827, 8),
         trimmedField(835, 20),
         {855, 6},
         {861, 70},
         {931, 20},
         {951, 6},
         {957, 64},
         umCareer(1021, {1573, 3}, 1075, 1093, 1111, 1237, 1453, 1561)},
        {trimmedField(119, 60),
         {205, 46, 10, 14},
         {215, 46, 36, 14},
         codedField(849, 1, affiliationText),
         {850, 5},
         trimmedField(855, 8),
         trimmedField(863, 20),
         {883, 8},
         {891, 72},
         {963, 20},
         {983, 6},
         {989, 64},
         umCareer(1053, {1605, 3}, 1107, 1125, 1143, 1269, 1485, 1593)},
    }};
    return layouts;
}

// Any edition other than 2 reads the first layout, so an unset or unexpected edition never indexes
// past the array.
const UmLayout& layoutOf(int edition) { return umLayouts()[edition == 2 ? 1 : 0]; }

std::string umDataKind(std::string_view code)
{
    // An unlisted data-kind code gives the empty text, which is codeTableText's default.
    static constexpr CodeText kTexts[] = {{"1", "新規馬名登録"}, {"2", "馬名変更"}, {"3", "再登録"},
                                          {"4", "その他更新"},   {"9", "抹消"},     {"0", "該当レコード削除"}};
    return codeTableText(kTexts, code);
}

std::string deletionKind(std::string_view code)
{
    static constexpr CodeText kTexts[] = {{"0", "現役"}, {"1", "抹消"}};
    return codeTableText(kTexts, code);
}

// Fields at the same bytes in both editions.
constexpr FieldLayout kDataKubun = codedField(3, 1, umDataKind);
constexpr FieldLayout kKettoNo{12, 10};
constexpr FieldLayout kDelKubun = codedField(22, 1, deletionKind);
constexpr FieldLayout kRegDateYear{23, 4};
constexpr FieldLayout kRegDateMonth{27, 2};
constexpr FieldLayout kRegDateDay{29, 2};
constexpr FieldLayout kDelDateYear{31, 4};
constexpr FieldLayout kDelDateMonth{35, 2};
constexpr FieldLayout kDelDateDay{37, 2};
constexpr FieldLayout kBirthDateYear{39, 4};
constexpr FieldLayout kBirthDateMonth{43, 2};
constexpr FieldLayout kBirthDateDay{45, 2};
// The names lie end to end: 47+36 puts the kana name at 83, and 83+36 puts the English name's
// start at 119 in both editions. Trimming drops half-width blanks only.
constexpr FieldLayout kBamei = trimmedField(47, 36);
constexpr FieldLayout kBameiKana = trimmedField(83, 36);
// A coded field reads as its table's text rather than the stored digits, e.g. sex "1" -> "牡".
constexpr FieldLayout kUmaKigo = codedField(199, 2, horseSymbolText);
constexpr FieldLayout kSex = codedField(201, 1, sexText);
constexpr FieldLayout kHinsyu = codedField(202, 1, breedText);
constexpr FieldLayout kKeiro = codedField(203, 2, coatColourText);

// Distance class "短", "中", "長" -> 1, 2, 3 (the turf band; dirt is three later); 0 for others.
int bandOfClass(const std::string& distanceClass)
{
    // The match is exact: "短距離" or a padded " 短" gives 0, and callers then return kNoRecordText.
    static constexpr std::array<const char*, 3> kClasses{"短", "中", "長"};
    for (size_t i = 0; i < kClasses.size(); ++i)
        if (distanceClass == kClasses[i])
            return static_cast<int>(i) + 1;
    return 0;
}

// Band 2 ("中") gives Distance blocks 2 and 5, the middle turf and dirt bands, combined into one
// record.
BlockSet turfAndDirtBand(int band) { return {{CountTable::Distance, band}, {CountTable::Distance, band + 3}}; }

} // namespace

// Until a record loads, career reads use the first edition's layout.
JvUma::JvUma() : MasterHead(layoutOf(1).career) {}

void JvUma::Jv_Open(const std::string& Yomi)
{
    // Only a successful open switches the layout. After a failed open, the earlier record and its
    // layout stay paired.
    if (openLastRecord(Yomi, kUmLengths))
        setLayout(layoutOf(edition_).career);
}

void JvUma::loadRecord(std::string_view record)
{
    // The length is counted as if the CR LF were present, so a later-edition record gives 1609
    // with or without its line end. Any other length, short or odd, is read as the first edition.
    const bool withLineEnd = record.ends_with("\r\n");
    const auto length = static_cast<int>(record.size()) + (withLineEnd ? 0 : 2);
    edition_ = length == kUmLengths.current ? 2 : 1;
    // The bytes are copied into a std::string, so the caller's buffer need not outlive the reader.
    keep(true, std::string(record));
    setLayout(layoutOf(edition_).career);
}

std::string JvUma::DataKubun() const { return get(kDataKubun); }
std::string JvUma::KettoNo() const { return get(kKettoNo); }
std::string JvUma::DelKubun() const { return get(kDelKubun); }
std::string JvUma::RegDateYear() const { return get(kRegDateYear); }
std::string JvUma::RegDateMonth() const { return get(kRegDateMonth); }
std::string JvUma::RegDateDay() const { return get(kRegDateDay); }
std::string JvUma::DelDateYear() const { return get(kDelDateYear); }
std::string JvUma::DelDateMonth() const { return get(kDelDateMonth); }
std::string JvUma::DelDateDay() const { return get(kDelDateDay); }
std::string JvUma::BirthDateYear() const { return get(kBirthDateYear); }
std::string JvUma::BirthDateMonth() const { return get(kBirthDateMonth); }
std::string JvUma::BirthDateDay() const { return get(kBirthDateDay); }
std::string JvUma::Bamei() const { return get(kBamei); }
std::string JvUma::BameiKana() const { return get(kBameiKana); }
// Edition-dependent fields look up the layout on each call, so they follow whichever record was
// loaded last.
std::string JvUma::BameiEng() const { return get(layoutOf(edition_).BameiEng); }
std::string JvUma::UmaKigo() const { return get(kUmaKigo); }
std::string JvUma::Sex() const { return get(kSex); }
std::string JvUma::Hinsyu() const { return get(kHinsyu); }
std::string JvUma::Keiro() const { return get(kKeiro); }
std::string JvUma::KettoHansyokuNo(int Index14) const { return get(layoutOf(edition_).KettoHansyokuNo.at(Index14)); }
std::string JvUma::KettoBamei(int Index14) const { return get(layoutOf(edition_).KettoBamei.at(Index14)); }
std::string JvUma::Tozai() const { return get(layoutOf(edition_).Tozai); }
std::string JvUma::ChokCode() const { return get(layoutOf(edition_).ChokCode); }
std::string JvUma::Chok() const { return get(layoutOf(edition_).Chok); }
std::string JvUma::Syotai() const { return get(layoutOf(edition_).Syotai); }
std::string JvUma::BreederCode() const { return get(layoutOf(edition_).BreederCode); }
std::string JvUma::Breeder() const { return get(layoutOf(edition_).Breeder); }
std::string JvUma::Sanchi() const { return get(layoutOf(edition_).Sanchi); }
std::string JvUma::BanusiCode() const { return get(layoutOf(edition_).BanusiCode); }
std::string JvUma::Banusi() const { return get(layoutOf(edition_).Banusi); }

// Joins the three field texts with slashes, e.g. "2019", "04", "05" -> "2019/04/05", without
// checking the date.
std::string JvUma::BirthDay() const { return BirthDateYear() + "/" + BirthDateMonth() + "/" + BirthDateDay(); }

std::string JvUma::LuckeyNumber() const
{
    // The eight date digits are joined and reduced: 2019/04/05 gives 2+0+1+9+0+4+0+5 = 21, then
    // 2+1 = 3.
    return std::to_string(digitRoot(BirthDateYear() + BirthDateMonth() + BirthDateDay()));
}

// --- career texts --------------------------------------------------------------------------

std::string JvUma::ChakuKyori(int Kyori6, int Chaku6) const { return count(CountTable::Distance, Kyori6, Chaku6); }
// Each of these combines the turf block and the dirt block of one band into a single record text.
std::string JvUma::Sei_T1600() const { return recordText(turfAndDirtBand(1)); }
std::string JvUma::Sei_T2200() const { return recordText(turfAndDirtBand(2)); }
std::string JvUma::Sei_T2201() const { return recordText(turfAndDirtBand(3)); }

std::string JvUma::Sei_Kyori(const std::string& Yomi) const
{
    const int band = bandOfClass(Yomi);
    // An unrecognised class gives kNoRecordText, not a zero record.
    return band ? recordText(turfAndDirtBand(band)) : kNoRecordText;
}

std::string JvUma::Sei_Kyori_Siba(const std::string& Yomi) const
{
    const int band = bandOfClass(Yomi);
    return band ? recordText({{CountTable::Distance, band}}) : kNoRecordText;
}

std::string JvUma::Sei_Kyori_Dirt(const std::string& Yomi) const
{
    const int band = bandOfClass(Yomi);
    // Dirt bands sit three blocks after the turf bands, so "長" reads Distance block 6.
    return band ? recordText({{CountTable::Distance, band + 3}}) : kNoRecordText;
}

// Only "障" selects the jump lines. Every other surface text, even an empty one, takes the
// turf/dirt lines.
std::string JvUma::Seiseki_Chaku(const std::string& surface, const std::string& direction,
                                 const std::string& distanceClass) const
{
    // The master record has no course blocks: the course lines stay empty.
    if (surface == "障")
        return summaryBlock({{"平", kNoRecordText},
                             {"障", kNoRecordText},
                             {"　", kNoRecordText},
                             {"　", kNoRecordText},
                             {"　", kNoRecordText},
                             {"　", kNoRecordText}});
    return summaryBlock({{"芝", kNoRecordText},
                         {"ダ", kNoRecordText},
                         {"芝", Sei_Kyori_Siba(distanceClass)},
                         {"ダ", Sei_Kyori_Dirt(distanceClass)},
                         {direction, Sei_Chok_RL_TURF("芝", direction)},
                         {direction == "直" ? "線" : "回", Sei_Chok_RL_TURF("ダ", direction)}});
}

} // namespace hoofline
