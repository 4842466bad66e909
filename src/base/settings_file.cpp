/*
 * Converts between settings-file text and values. limitIniText cuts a UTF-8 text at its first NUL
 * and after kIniTextLimit characters. IniNumber turns any text into a 16-bit integer without
 * failing. The ReadIni helpers open a fresh IniFile on each call.
 */
#include "base/settings_file.h"

#include <limits>

#include "base/ini_file.h"

namespace hoofline {

std::string limitIniText(std::string_view utf8)
{
    utf8 = utf8.substr(0, utf8.find('\0'));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Count lead bytes; continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++characters > kIniTextLimit)
            return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

std::int16_t IniNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // Magnitude, held just past the 16-bit range once it is out of range.
    constexpr long kBeyond = 32769;
    long magnitude = 0;
    while (isDigit(i)) {
        // Clamping at 32769 keeps the long from overflowing on long digit strings while still
        // landing above 32767, or below -32768 after the sign.
        magnitude = std::min(kBeyond, magnitude * 10 + (text[i++] - '0'));
    }
    // Nearest integer, halves away from zero: only the first decimal decides.
    if (i < text.size() && text[i] == '.' && isDigit(i + 1) && text[i + 1] >= '5')
        magnitude = std::min(kBeyond, magnitude + 1);

    long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (value < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(value);
}

std::string ReadIni(std::string_view section, std::string_view key, const std::filesystem::path& file)
{
    return limitIniText(IniFile(file).value(section, key).value_or(std::string()));
}

std::int16_t ReadIniNumber(std::string_view section, std::string_view key, const std::filesystem::path& file)
{
    return IniNumber(ReadIni(section, key, file));
}

bool WriteIni(std::string_view section, std::string_view key, std::string_view value, const std::filesystem::path& file)
{
    return IniFile(file).write(section, key, value);
}

bool DeleteIniKey(std::string_view section, std::string_view key, const std::filesystem::path& file)
{
    return IniFile(file).remove(section, key);
}

} // namespace hoofline
