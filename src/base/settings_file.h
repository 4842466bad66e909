#pragma once
// The settings-file routines every window uses. `file` is the settings file path, except for
// the download engine, which keeps its log in the same syntax.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace hoofline {

// Longest text a read returns, in characters.
inline constexpr std::size_t kIniTextLimit = 254;

// The value as text, "" when the key or the file is missing. The text ends at its first NUL
// and is cut to its first 254 characters.
std::string ReadIni(std::string_view section, std::string_view key, const std::filesystem::path& file);
// The leading decimal number of the value rounded to the nearest integer (halves away from
// zero); empty or non-numeric text reads 0; numbers beyond 16 bits saturate at -32768/32767.
std::int16_t ReadIniNumber(std::string_view section, std::string_view key, const std::filesystem::path& file);
// Writes key=value, creating the section and the file when missing. False on I/O failure.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value,
              const std::filesystem::path& file);
// Removes the key from the section (nothing happens when it is missing).
bool DeleteIniKey(std::string_view section, std::string_view key, const std::filesystem::path& file);

// The conversions behind ReadIni and ReadIniNumber, for code that reads a loaded document.
std::string limitIniText(std::string_view utf8);
std::int16_t IniNumber(std::string_view text);

} // namespace hoofline
