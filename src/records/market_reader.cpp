/*
 * Reads HS market-sale records: Jv_Open loads the last record through MasterRecord, which also
 * records the edition, and each field accessor looks its layout up in the table for that edition.
 * In the second edition each parent number is two bytes wider, so every later field sits four
 * bytes further on. GetMoney hands the ten-digit yen price to salePriceText for its
 * ten-thousand-yen form.
 */
#include "records/market_reader.h"

#include <array>

#include "base/text_ops.h"

namespace hoofline {

namespace {
struct HsLayout {
    FieldLayout HansyokuFNum, HansyokuMNum, BirthYear, Code, Syusai, Sijyo, SijyoKaisi, SijyoSyuryo, GetUmaAge, price;
};
constexpr std::array<HsLayout, 2> kLayouts{{
    {{22, 8}, {30, 8}, {38, 4}, {42, 6}, {48, 40}, {88, 80}, {168, 8}, {176, 8}, {184, 1}, {185, 10}},
    {{22, 10}, {32, 10}, {42, 4}, {46, 6}, {52, 40}, {92, 80}, {172, 8}, {180, 8}, {188, 1}, {189, 10}},
}};
// Any edition but 2 takes the first layout, including the default 1 before anything is loaded.
const HsLayout& layoutOf(int edition) { return kLayouts[edition == 2 ? 1 : 0]; }

constexpr FieldLayout kKettoNo{12, 10};

// A whole number with thousands separators: 1500 -> "1,500".
std::string withThousands(long long value)
{
    std::string digits = std::to_string(value);
    // Commas go in from the right: "1234567" gets one before index 4, then one before index 1,
    // giving "1,234,567".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}
} // namespace

std::string salePriceText(std::string_view price)
{
    if (price.size() != 10 || price.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    if (price == "0000000000")
        return "0";
    if (price.substr(6) == "0000")
        return withThousands(integerValue(price.substr(0, 6))) + "万";
    // Tenths of ten thousand yen, a half rounded up; the whole part is left out when it is 0
    // (".5万") and the decimal when it is 0.
    const long long tenths = (integerValue(price) + 500) / 1000;
    std::string text = tenths >= 10 ? withThousands(tenths / 10) : std::string();
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return (text.empty() ? "0" : text) + "万";
}

void vMarket::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kHsLengths); }

std::string vMarket::DataKubun() const { return get(master_head::kDataKubun); }
std::string vMarket::KettoNo() const { return get(kKettoNo); }
std::string vMarket::HansyokuFNum() const { return get(layoutOf(edition_).HansyokuFNum); }
std::string vMarket::HansyokuMNum() const { return get(layoutOf(edition_).HansyokuMNum); }
std::string vMarket::BirthYear() const { return get(layoutOf(edition_).BirthYear); }
std::string vMarket::Code() const { return get(layoutOf(edition_).Code); }
std::string vMarket::Syusai() const { return get(layoutOf(edition_).Syusai); }
std::string vMarket::Sijyo() const { return get(layoutOf(edition_).Sijyo); }
std::string vMarket::SijyoKaisi() const { return get(layoutOf(edition_).SijyoKaisi); }
std::string vMarket::SijyoSyuryo() const { return get(layoutOf(edition_).SijyoSyuryo); }
std::string vMarket::GetUmaAge() const { return get(layoutOf(edition_).GetUmaAge); }
std::string vMarket::GetMoney() const { return salePriceText(bytes(layoutOf(edition_).price)); }

} // namespace hoofline
