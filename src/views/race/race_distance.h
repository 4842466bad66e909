#pragma once
// The distance class of a race: "短" 400-1600 m, "中" 1601-2200 m, "長" above; none below
// 400 m (the window's legend: "短：～１６００ｍ", "中：～２２００ｍ", "長：２２００ｍ超～").
#include <string>

namespace hoofline {

std::string distanceClass(long long metres);

} // namespace hoofline
