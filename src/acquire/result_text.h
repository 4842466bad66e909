#pragma once
// Texts for the data service's result codes, shown in status panels and messages.
#include <string>

namespace hoofline {

// The code, one blank and its message; a code without a message gives the code alone.
std::string ResultText(int code);

} // namespace hoofline
