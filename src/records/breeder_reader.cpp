/*
 * Reads a breeder record through MasterRecord. Each field accessor looks up the field in the
 * layout chosen by edition_, so one getter serves both editions; date accessors combine the shared
 * header fields.
 */
#include "records/breeder_reader.h"

#include <array>

#include "base/weekday_name.h"

namespace hoofline {

namespace {
struct BrLayout {
    FieldLayout BreederCode, BreederName_Company, BreederName, BreederNameKana, BreederNameEng, Address;
    ResultPeriods periods;
};
// Each field starts where the last ends, e.g. in the later edition 12 + 8 = 20 and 20 + 72 = 92;
// the period block starts after Address (404 + 20 = 424).
constexpr std::array<BrLayout, 2> kLayouts{{
    {{12, 6}, {18, 70}, {88, 70}, {158, 70}, {228, 168}, {396, 20}, {416}},
    {{12, 8}, {20, 72}, {92, 72}, {164, 72}, {236, 168}, {404, 20}, {424}},
}};
// Edition 2 takes the later layout; any other value, including an unloaded record's, takes the
// first.
const BrLayout& layoutOf(int edition) { return kLayouts[edition == 2 ? 1 : 0]; }

} // namespace

void JvBreeder::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kBrLengths); }

void JvBreeder::Jv_Open_Loop(const std::string& Yomi)
{
    // Unlike Jv_Open, a failed open clears the record, so nothing of an earlier file is shown for
    // this one.
    if (!openLastRecord(Yomi, kBrLengths))
        record_.clear();
}

std::string JvBreeder::id() const { return get(master_head::kId); }
std::string JvBreeder::DataKubun() const { return get(master_head::kDataKubun); }
std::string JvBreeder::Year() const { return get(master_head::kYear); }
std::string JvBreeder::Month() const { return get(master_head::kMonth); }
std::string JvBreeder::Day() const { return get(master_head::kDay); }
// E.g. "2024", "01", "06" give "2024/01/06"; xDate gives "20240106".
std::string JvBreeder::MakeDate() const { return Year() + "/" + Month() + "/" + Day(); }
std::string JvBreeder::JvDate() const { return MakeDate(); }
std::string JvBreeder::xDate() const { return Year() + Month() + Day(); }

// An empty prefix, so only the weekday part is returned.
std::string JvBreeder::Week() const { return withWeekday(std::string(), Year(), Month(), Day()); }

std::string JvBreeder::BreederCode() const { return get(layoutOf(edition_).BreederCode); }
std::string JvBreeder::BreederName_Company() const { return get(layoutOf(edition_).BreederName_Company); }
std::string JvBreeder::BreederName() const { return get(layoutOf(edition_).BreederName); }
std::string JvBreeder::BreederNameKana() const { return get(layoutOf(edition_).BreederNameKana); }
std::string JvBreeder::BreederNameEng() const { return get(layoutOf(edition_).BreederNameEng); }
std::string JvBreeder::Address() const { return get(layoutOf(edition_).Address); }

std::string JvBreeder::SetYear(int Index2) const { return get(layoutOf(edition_).periods.year(Index2)); }
std::string JvBreeder::HonSyokinTotal(int Index2) const { return get(layoutOf(edition_).periods.prize(Index2)); }
std::string JvBreeder::Fukasyokin(int Index2) const { return get(layoutOf(edition_).periods.added(Index2)); }

std::string JvBreeder::Chakukaisu(int Index2, int Index6) const
{
    return get(layoutOf(edition_).periods.count(Index2, Index6));
}

} // namespace hoofline
