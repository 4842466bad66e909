/*
 * Turns integers and doubles into the newspaper's text forms: thousands grouped with commas and an
 * empty text for zero, one decimal placed after that grouped whole part, and rounding to two
 * decimals with trailing zeros trimmed.
 */
#include "views/race/number_formats.h"

#include <cmath>
#include <cstdio>

namespace hoofline {

std::string thousandsText(long long value)
{
    if (value == 0)
        return {};
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that starts a group of three counted from the right; for
        // "1234567" that happens at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string thousandsOneDecimalText(double value)
{
    const long long tenths = std::llround(value * 10);
    const long long whole = tenths / 10;
    const long long decimal = std::llabs(tenths % 10);
    return thousandsText(whole) + "." + std::to_string(decimal);
}

double twoDecimals(double value) { return std::round(value * 100) / 100; }

std::string plainDecimalText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", twoDecimals(value));
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out;
}

} // namespace hoofline
