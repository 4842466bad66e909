#pragma once
// The supplement file "Hoofline補足.txt" of the program folder, shown in the summary box
// when the payout window opens.
#include <filesystem>
#include <string>

namespace hoofline {

inline constexpr const char* kSupplementFile = "Hoofline補足.txt";

// Its lines, each followed by CR LF; "" when the file is missing. A file that is not UTF-8 is
// read as Shift-JIS.
std::string supplementText(const std::filesystem::path& programFolder);

} // namespace hoofline
