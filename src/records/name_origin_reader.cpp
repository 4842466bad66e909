#include "records/name_origin_reader.h"

namespace hoofline {

namespace {
constexpr FieldLayout kHead{1, 2};
constexpr FieldLayout kDataKubun{3, 1};
constexpr FieldLayout kMakeYear{4, 4};
constexpr FieldLayout kMakeMonth{8, 2};
constexpr FieldLayout kMakeDay{10, 2};
constexpr FieldLayout kKettoNo{12, 10};
constexpr FieldLayout kBamei{22, 36};
constexpr FieldLayout kYurai{58, 64};
} // namespace

void vOrigin::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kHyLengths); }

std::string vOrigin::head() const { return get(kHead); }
std::string vOrigin::DataKubun() const { return get(kDataKubun); }
std::string vOrigin::MakeYear() const { return get(kMakeYear); }
std::string vOrigin::MakeMonth() const { return get(kMakeMonth); }
std::string vOrigin::MakeDay() const { return get(kMakeDay); }
std::string vOrigin::KettoNo() const { return get(kKettoNo); }
std::string vOrigin::Bamei() const { return get(kBamei); }
std::string vOrigin::Yurai() const { return get(kYurai); }

} // namespace hoofline
