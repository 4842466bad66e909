/*
 * Reads an owner's BN record. loadRecord takes the last 477-byte record of the file, keep() hands
 * the bytes and the found flag to MasterRecord, and each getter slices one field out of the kept
 * bytes by its layout. Count is the record count loadRecord reported for the last file that was
 * found. The statistics getters resolve set k through kSets to that set's year, prize money, added
 * money and placing counts.
 */
#include "records/owner_reader.h"

#include "base/weekday_name.h"
#include "records/record_file.h"

namespace hoofline {

namespace {
// Offset and length pairs run back to back: 12 + 6 = 18, 18 + 64 = 82, and so on up to 296 + 60 =
// 356, where the statistics sets begin.
constexpr FieldLayout kBanusiCode{12, 6};
constexpr FieldLayout kBanusiName_Company{18, 64};
constexpr FieldLayout kBanusiName{82, 64};
constexpr FieldLayout kBanusiNameKana{146, 50};
constexpr FieldLayout kBanusiNameEng{196, 100};
constexpr FieldLayout kFukusyoku{296, 60};

// Statistics set 1 the current year, 2 the career.
constexpr ResultPeriods kSets{356};
} // namespace

bool vBanusi::load(const std::string& path)
{
    LoadedRecord loaded = loadRecord(path, kBnRecordLength, WhichRecord::Last, memory_);
    // count_ changes only when a file was found, so a missing file leaves the earlier count
    // alongside the earlier record.
    if (loaded.found)
        count_ = static_cast<int>(loaded.count);
    keep(loaded.found, std::move(loaded.bytes));
    return loaded.found;
}

void vBanusi::Jv_Open(const std::string& path) { load(path); }

void vBanusi::Jv_Open_Loop(const std::string& path)
{
    // Unlike Jv_Open, a file that vanished between listing and opening clears the kept bytes and
    // Count, so nothing of the previous file is read as belonging to this one.
    if (!load(path)) {
        record_.clear();
        count_ = 0;
    }
}

std::string vBanusi::id() const { return get(master_head::kId); }
std::string vBanusi::DataKubun() const { return get(master_head::kDataKubun); }
std::string vBanusi::Year() const { return get(master_head::kYear); }
std::string vBanusi::Month() const { return get(master_head::kMonth); }
std::string vBanusi::Day() const { return get(master_head::kDay); }
// MakeDate is the same as JvDate: the creation date as yyyy/mm/dd.
std::string vBanusi::MakeDate() const { return JvDate(); }
std::string vBanusi::xDate() const { return Year() + Month() + Day(); }
std::string vBanusi::JvDate() const { return Year() + "/" + Month() + "/" + Day(); }

std::string vBanusi::Week() const { return withWeekday(JvDate(), Year(), Month(), Day()); }

std::string vBanusi::BanusiCode() const { return get(kBanusiCode); }
std::string vBanusi::BanusiName_Company() const { return get(kBanusiName_Company); }
std::string vBanusi::BanusiName() const { return get(kBanusiName); }
std::string vBanusi::BanusiNameKana() const { return get(kBanusiNameKana); }
std::string vBanusi::BanusiNameEng() const { return get(kBanusiNameEng); }
std::string vBanusi::Fukusyoku() const { return get(kFukusyoku); }

std::string vBanusi::SetYear(int k) const { return get(kSets.year(k)); }
std::string vBanusi::HonSyokinTotal(int k) const { return get(kSets.prize(k)); }
std::string vBanusi::Fukasyokin(int k) const { return get(kSets.added(k)); }
std::string vBanusi::Chakukaisu(int k, int i) const { return get(kSets.count(k, i)); }

} // namespace hoofline
