/*
 * Reads HY name-origin records: Jv_Open loads the last record through MasterRecord, and each
 * accessor returns one fixed field after the shared head, ending with the 64-byte origin text at
 * byte 58.
 */
#include "records/name_origin_reader.h"

namespace hoofline {

namespace {
constexpr FieldLayout kKettoNo{12, 10};
constexpr FieldLayout kBamei{22, 36};
constexpr FieldLayout kYurai{58, 64};
} // namespace

void vOrigin::Jv_Open(const std::string& Yomi) { openLastRecord(Yomi, kHyLengths); }

std::string vOrigin::DataKubun() const { return get(master_head::kDataKubun); }
std::string vOrigin::KettoNo() const { return get(kKettoNo); }
std::string vOrigin::Bamei() const { return get(kBamei); }
std::string vOrigin::Yurai() const { return get(kYurai); }

} // namespace hoofline
