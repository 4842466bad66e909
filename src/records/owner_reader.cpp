#include "records/owner_reader.h"

#include "records/record_file.h"
#include "records/weekday_name.h"

namespace hoofline {

namespace {
constexpr FieldLayout kId{1, 2};
constexpr FieldLayout kDataKubun{3, 1};
constexpr FieldLayout kYear{4, 4};
constexpr FieldLayout kMonth{8, 2};
constexpr FieldLayout kDay{10, 2};
constexpr FieldLayout kBanusiCode{12, 6};
constexpr FieldLayout kBanusiName_Company{18, 64};
constexpr FieldLayout kBanusiName{82, 64};
constexpr FieldLayout kBanusiNameKana{146, 50};
constexpr FieldLayout kBanusiNameEng{196, 100};
constexpr FieldLayout kFukusyoku{296, 60};

// Two statistics sets of 60 bytes from byte 356: year 4, prize money 10, added money 10, six
// placing counts of six digits.
constexpr int kSetFirst = 356;
constexpr int kSetBytes = 60;
constexpr int kPrizeOffset = 4;
constexpr int kAddedOffset = 14;
constexpr int kMoneyDigitsShown = 8;
constexpr int kCountsOffset = 24;
constexpr int kCountBytes = 6;
constexpr int kCounts = 6;

// A field of statistics set k, or a field of no bytes for a set out of range.
FieldLayout setField(int k, int offset, int len)
{
    if (k < 1 || k > 2)
        return {0, 0};
    return {kSetFirst + kSetBytes * (k - 1) + offset, len};
}
} // namespace

bool vBanusi::load(const std::string& path)
{
    LoadedRecord loaded = loadRecord(path, kBnRecordLength, WhichRecord::Last);
    if (loaded.found)
        count_ = static_cast<int>(loaded.count);
    keep(loaded.found, std::move(loaded.bytes));
    return loaded.found;
}

void vBanusi::Jv_Open(const std::string& path) { load(path); }

void vBanusi::Jv_Open_Loop(const std::string& path)
{
    if (!load(path)) {
        record_.clear();
        count_ = 0;
    }
}

std::string vBanusi::id() const { return get(kId); }
std::string vBanusi::DataKubun() const { return get(kDataKubun); }
std::string vBanusi::Year() const { return get(kYear); }
std::string vBanusi::Month() const { return get(kMonth); }
std::string vBanusi::Day() const { return get(kDay); }
std::string vBanusi::MakeDate() const { return JvDate(); }
std::string vBanusi::xDate() const { return Year() + Month() + Day(); }
std::string vBanusi::JvDate() const { return Year() + "/" + Month() + "/" + Day(); }

std::string vBanusi::Week() const
{
    const std::string name = weekdayKanji(Year(), Month(), Day());
    return name.empty() ? JvDate() : JvDate() + "(" + name + ")";
}

std::string vBanusi::BanusiCode() const { return get(kBanusiCode); }
std::string vBanusi::BanusiName_Company() const { return get(kBanusiName_Company); }
std::string vBanusi::BanusiName() const { return get(kBanusiName); }
std::string vBanusi::BanusiNameKana() const { return get(kBanusiNameKana); }
std::string vBanusi::BanusiNameEng() const { return get(kBanusiNameEng); }
std::string vBanusi::Fukusyoku() const { return get(kFukusyoku); }

std::string vBanusi::SetYear(int k) const { return get(setField(k, 0, 4)); }
std::string vBanusi::HonSyokinTotal(int k) const { return get(setField(k, kPrizeOffset, kMoneyDigitsShown)); }
std::string vBanusi::Fukasyokin(int k) const { return get(setField(k, kAddedOffset, kMoneyDigitsShown)); }

std::string vBanusi::Chakukaisu(int k, int i) const
{
    if (i < 1 || i > kCounts)
        return {};
    return get(setField(k, kCountsOffset + kCountBytes * (i - 1), kCountBytes));
}

} // namespace hoofline
