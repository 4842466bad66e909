#pragma once
// Record ids as they appear in store file names.
#include <string>
#include <string_view>

namespace hoofline {

// The id used in file names: the odds ids O1..O6 become ZO, UO, WO, SO, YO, QO; every other
// id (the empty one included) is returned unchanged.
std::string NormalizeRecordId(std::string_view id);

// The id that begins the file name of a single race-day or flash record: NormalizeRecordId,
// and in addition the vote-count ids H1 and H6 become HY and HQ (so that they never meet the
// horse-name-origin master HY).
std::string_view singleFileRecordId(std::string_view id);

// True for an id made of two ASCII capital letters or digits, the only form the data service
// uses.
bool isPlausibleRecordId(std::string_view id);

} // namespace hoofline
