#pragma once
#include <string>

namespace hoofline::jvgen {

// A number as text, zero-padded on the left to `width` digits (a wider number is kept whole).
inline std::string zeroPad(long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

} // namespace hoofline::jvgen
