/*
 * Reads fields of one breeding-horse record by byte position. Each getter picks the layout that
 * matches the loaded record's edition and passes the field to the base class's get, which returns
 * its text. Coded fields carry a decoder that turns the stored code into its label. Jv_Open must
 * run first so that a record and its edition are loaded. The data-kind field sits at the same
 * place in both editions, so it skips the layout choice.
 */
#include "records/breeding_reader.h"

#include <array>

#include "records/code_tables.h"

namespace hoofline {

namespace {
std::string hnDataKind(std::string_view code)
{
    // Only codes 1, 2 and 0 have labels; any other code gets codeTableText's fallback text.
    static constexpr CodeText kTexts[] = {{"1", "新規"}, {"2", "更新"}, {"0", "該当レコード削除"}};
    return codeTableText(kTexts, code);
}

std::string importKind(std::string_view code)
{
    static constexpr CodeText kTexts[] = {
        {"0", "内国産"}, {"1", "持込"}, {"2", "輸入内国産扱い"}, {"3", "輸入"}, {"9", "その他"}};
    return codeTableText(kTexts, code);
}

// Holds one position and width per getter, in record order; the two kLayouts entries differ only
// in these numbers.
struct HnLayout {
    FieldLayout HansyokuNo, KettoNo, Bamei, BameiKana, BameiEng, BirthYear, Sex, Hinsyu, Keiro, HansyokuMochiKomi,
        ImportYear, Sanchi, HansyokuNumF, HansyokuNumM;
};
// The first entry is the earlier edition and the second the later one, whose own, sire and dam
// breeding numbers take ten bytes instead of eight. Every later field therefore moves: Bamei
// starts at 39 in the first and 41 in the second, and HansyokuNumM moves from 236 to 240 after
// both parent numbers grow.
constexpr std::array<HnLayout, 2> kLayouts{{
    {{12, 8},
     {28, 10},
     trimmedField(39, 36),
     trimmedField(75, 40),
     trimmedField(115, 80),
     {195, 4},
     codedField(199, 1, sexText),
     codedField(200, 1, breedText),
     codedField(201, 2, coatColourText),
     codedField(203, 1, importKind),
     {204, 4},
     trimmedField(208, 20),
     {228, 8},
     {236, 8}},
    {{12, 10},
     {30, 10},
     trimmedField(41, 36),
     trimmedField(77, 40),
     trimmedField(117, 80),
     {197, 4},
     codedField(201, 1, sexText),
     codedField(202, 1, breedText),
     codedField(203, 2, coatColourText),
     codedField(205, 1, importKind),
     {206, 4},
     trimmedField(210, 20),
     {230, 10},
     {240, 10}},
}};

// Edition 2 selects the later layout; any other value falls back to the earlier one.
const HnLayout& layoutOf(int edition) { return kLayouts[edition == 2 ? 1 : 0]; }

// The field is at byte 3 and one byte wide in both editions, so DataKubun reads it without
// layoutOf.
constexpr FieldLayout kDataKubun = codedField(3, 1, hnDataKind);
} // namespace

// The two lengths let openLastRecord tell the editions apart; the getters below read whatever
// record this call leaves loaded.
void JvHan::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kHnLengths); }

std::string JvHan::DataKubun() const { return get(kDataKubun); }
std::string JvHan::HansyokuNo() const { return get(layoutOf(edition_).HansyokuNo); }
std::string JvHan::KettoNo() const { return get(layoutOf(edition_).KettoNo); }
std::string JvHan::Bamei() const { return get(layoutOf(edition_).Bamei); }
std::string JvHan::BameiKana() const { return get(layoutOf(edition_).BameiKana); }
std::string JvHan::BameiEng() const { return get(layoutOf(edition_).BameiEng); }
std::string JvHan::BirthYear() const { return get(layoutOf(edition_).BirthYear); }
std::string JvHan::Sex() const { return get(layoutOf(edition_).Sex); }
std::string JvHan::Hinsyu() const { return get(layoutOf(edition_).Hinsyu); }
std::string JvHan::Keiro() const { return get(layoutOf(edition_).Keiro); }
std::string JvHan::HansyokuMochiKomi() const { return get(layoutOf(edition_).HansyokuMochiKomi); }
std::string JvHan::ImportYear() const { return get(layoutOf(edition_).ImportYear); }
std::string JvHan::Sanchi() const { return get(layoutOf(edition_).Sanchi); }
std::string JvHan::HansyokuNumF() const { return get(layoutOf(edition_).HansyokuNumF); }
std::string JvHan::HansyokuNumM() const { return get(layoutOf(edition_).HansyokuNumM); }

} // namespace hoofline
