#include "records/breeder_reader.h"

#include "records/weekday_name.h"

#include <array>
#include <chrono>

#include "records/text_ops.h"

namespace hoofline {

namespace {
struct BrLayout {
    FieldLayout BreederCode, BreederName_Company, BreederName, BreederNameKana, BreederNameEng, Address;
    int periods;  // byte position of the first of the two 60-byte result periods
};
constexpr std::array<BrLayout, 2> kLayouts{{
    {{12, 6}, {18, 70}, {88, 70}, {158, 70}, {228, 168}, {396, 20}, 416},
    {{12, 8}, {20, 72}, {92, 72}, {164, 72}, {236, 168}, {404, 20}, 424},
}};
const BrLayout& layoutOf(int edition) { return kLayouts[edition == 2 ? 1 : 0]; }

constexpr FieldLayout kId{1, 2};
constexpr FieldLayout kDataKubun{3, 1};
constexpr FieldLayout kYear{4, 4};
constexpr FieldLayout kMonth{8, 2};
constexpr FieldLayout kDay{10, 2};

// Within a result period: year 4, prize money 10, added money 10, six counts of six digits.
constexpr int kPeriodBytes = 60;
constexpr int kPrizeOffset = 4;
constexpr int kAddedOffset = 14;
constexpr int kMoneyDigitsRead = 8;
constexpr int kCountsOffset = 24;
constexpr int kCountBytes = 6;
} // namespace

void JvBreeder::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kBrLengths); }

void JvBreeder::Jv_Open_Loop(const std::string& Yomi)
{
    if (!openLastRecord(Yomi, kBrLengths))
        record_.clear();
}

std::string JvBreeder::id() const { return get(kId); }
std::string JvBreeder::DataKubun() const { return get(kDataKubun); }
std::string JvBreeder::Year() const { return get(kYear); }
std::string JvBreeder::Month() const { return get(kMonth); }
std::string JvBreeder::Day() const { return get(kDay); }
std::string JvBreeder::MakeDate() const { return Year() + "/" + Month() + "/" + Day(); }
std::string JvBreeder::JvDate() const { return MakeDate(); }
std::string JvBreeder::xDate() const { return Year() + Month() + Day(); }

std::string JvBreeder::Week() const
{
    const std::string name = weekdayKanji(Year(), Month(), Day());
    return name.empty() ? name : "(" + name + ")";
}

std::string JvBreeder::BreederCode() const { return get(layoutOf(edition_).BreederCode); }
std::string JvBreeder::BreederName_Company() const { return get(layoutOf(edition_).BreederName_Company); }
std::string JvBreeder::BreederName() const { return get(layoutOf(edition_).BreederName); }
std::string JvBreeder::BreederNameKana() const { return get(layoutOf(edition_).BreederNameKana); }
std::string JvBreeder::BreederNameEng() const { return get(layoutOf(edition_).BreederNameEng); }
std::string JvBreeder::Address() const { return get(layoutOf(edition_).Address); }

namespace {
// Byte position of a field within result period Index2, or 0 for a period out of range.
int periodField(int periods, int Index2, int offset)
{
    return Index2 == 1 || Index2 == 2 ? periods + kPeriodBytes * (Index2 - 1) + offset : 0;
}
} // namespace

std::string JvBreeder::SetYear(int Index2) const
{
    return get({periodField(layoutOf(edition_).periods, Index2, 0), 4});
}

std::string JvBreeder::HonSyokinTotal(int Index2) const
{
    return get({periodField(layoutOf(edition_).periods, Index2, kPrizeOffset), kMoneyDigitsRead});
}

std::string JvBreeder::Fukasyokin(int Index2) const
{
    return get({periodField(layoutOf(edition_).periods, Index2, kAddedOffset), kMoneyDigitsRead});
}

std::string JvBreeder::Chakukaisu(int Index2, int Index6) const
{
    if (Index6 < 1 || Index6 > 6)
        return {};
    const int offset = kCountsOffset + kCountBytes * (Index6 - 1);
    return get({periodField(layoutOf(edition_).periods, Index2, offset), kCountBytes});
}

} // namespace hoofline
