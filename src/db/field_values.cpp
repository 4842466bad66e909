#include "db/field_values.h"

#include <algorithm>
#include <string>

#include "base/sjis.h"

namespace hoofline::db {
namespace {

constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";

std::string_view clipped(std::string_view record, int pos, int len)
{
    if (pos < 1 || len < 1 || static_cast<std::size_t>(pos) > record.size())
        return {};
    return record.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

std::string_view trimmedHalfWidth(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

Value textValue(std::string_view bytes)
{
    // Most fields are ASCII (codes, numbers, English names): those need no conversion.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string text = ascii ? std::string(bytes) : sjisToUtf8(bytes);
    for (;;) {
        if (!text.empty() && text.back() == ' ')
            text.pop_back();
        else if (text.size() >= kFullWidthBlank.size() && text.ends_with(kFullWidthBlank))
            text.resize(text.size() - kFullWidthBlank.size());
        else
            break;
    }
    if (text.empty())
        return std::monostate{};
    return text;
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Digits (after blanks are trimmed and an optional sign) as a whole number; false otherwise.
bool wholeNumber(std::string_view bytes, std::int64_t& out)
{
    std::string_view text = trimmedHalfWidth(bytes);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
        text = trimmedHalfWidth(text);
    }
    if (!allDigits(text) || text.size() > 18)
        return false;
    std::int64_t n = 0;
    for (char c : text)
        n = n * 10 + (c - '0');
    out = negative ? -n : n;
    return true;
}

Value scaled(std::string_view bytes, double divisor)
{
    std::int64_t n = 0;
    if (!wholeNumber(bytes, n))
        return std::monostate{};
    return static_cast<double>(n) / divisor;
}

// Minutes, two digits of seconds, then `fraction` digits of the second.
Value minutesAndSeconds(std::string_view bytes, int fraction)
{
    if (!allDigits(bytes) || bytes.size() < static_cast<std::size_t>(fraction + 3))
        return std::monostate{};
    const std::size_t minutesLen = bytes.size() - 2 - static_cast<std::size_t>(fraction);
    std::int64_t minutes = 0, seconds = 0, part = 0;
    for (char c : bytes.substr(0, minutesLen))
        minutes = minutes * 10 + (c - '0');
    for (char c : bytes.substr(minutesLen, 2))
        seconds = seconds * 10 + (c - '0');
    double scale = 1;
    for (char c : bytes.substr(minutesLen + 2)) {
        part = part * 10 + (c - '0');
        scale *= 10;
    }
    if (seconds >= 60)
        return std::monostate{};
    return static_cast<double>(minutes * 60 + seconds) + static_cast<double>(part) / scale;
}

Value dateValue(std::string_view bytes)
{
    if (bytes.size() != 8 || !allDigits(bytes))
        return std::monostate{};
    const int month = (bytes[4] - '0') * 10 + (bytes[5] - '0');
    const int day = (bytes[6] - '0') * 10 + (bytes[7] - '0');
    if (bytes.substr(0, 4) == "0000" || month < 1 || month > 12 || day < 1 || day > 31)
        return std::monostate{};
    std::string iso(bytes.substr(0, 4));
    iso += '-';
    iso += bytes.substr(4, 2);
    iso += '-';
    iso += bytes.substr(6, 2);
    return iso;
}

} // namespace

ColumnType columnTypeOf(Conversion conversion)
{
    switch (conversion) {
    case Conversion::Text:
    case Conversion::Code: return ColumnType::Text;
    case Conversion::Integer: return ColumnType::Integer;
    case Conversion::Date: return ColumnType::Date;
    default: return ColumnType::Real;
    }
}

Value fieldValue(std::string_view record, int pos, int len, Conversion conversion)
{
    const std::string_view bytes = clipped(record, pos, len);
    switch (conversion) {
    case Conversion::Text:
    case Conversion::Code: return textValue(bytes);
    case Conversion::Integer: {
        std::int64_t n = 0;
        if (!wholeNumber(bytes, n))
            return std::monostate{};
        return n;
    }
    case Conversion::Tenths: return scaled(bytes, 10);
    case Conversion::Hundredths: return scaled(bytes, 100);
    case Conversion::SignedTenths: return scaled(bytes, 10);
    case Conversion::MinSecTenths: return minutesAndSeconds(bytes, 1);
    case Conversion::MinSecHundredths: return minutesAndSeconds(bytes, 2);
    case Conversion::Date: return dateValue(bytes);
    }
    return std::monostate{};
}

int firstNonSjisByte(std::string_view record)
{
    for (std::size_t i = 0; i < record.size(); ++i) {
        const auto b = static_cast<unsigned char>(record[i]);
        if (b < 0x20 || b == 0x7F || b == 0x80 || b == 0xA0 || b >= 0xFD)
            return static_cast<int>(i + 1);
        if (sjisCharWidth(b) == 2) {
            if (i + 1 >= record.size())
                return static_cast<int>(i + 1);
            const auto t = static_cast<unsigned char>(record[i + 1]);
            if (t < 0x40 || t == 0x7F || t > 0xFC)
                return static_cast<int>(i + 1);
            ++i;
        }
    }
    return 0;
}

} // namespace hoofline::db
