#pragma once
// Which data specs the stand-in serves, and with which open: accumulated specs for the normal
// update and the setups (options 1, 3, 4), this week's specs (option 2), real-time specs
// (JVRTOpen). An open may name several four-character specs in one argument.
#include <string>
#include <vector>

namespace hoofline {

enum class SpecKind { Accumulated, Week, RealTime };

// The specs of the argument in order, duplicates dropped, ASCII letters upper-cased.
// Empty when the argument is empty or its length is not a multiple of four.
std::vector<std::string> splitDataSpecs(const std::string& dataSpec);

bool isDataSpecOf(SpecKind kind, const std::string& spec);

// 0 when every spec of dataSpec can be opened with option (1..4) by JVOpen; otherwise the
// component's code: -111 (a spec no JVOpen serves), -115 (option), -116 (spec and option
// do not go together).
int checkOpenSpecs(const std::string& dataSpec, int option);

} // namespace hoofline
