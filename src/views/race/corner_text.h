#pragma once
// The passing orders of a past race as the newspaper prints them: circled numbers joined by
// "-", led by the running style when the first corners were not passed.
#include <array>
#include <string>
#include <string_view>

namespace hoofline {

// "①" ... "⑳" for 1 to 20, "21" ... "36" as digits, a full-width blank for 0 (and anything
// else outside 1 ... 36).
std::string circledNumber(int n);

// corners: the four passing orders as the per-horse reader gives them ("" when not passed).
// Corner 1 passed: corners 1 to 4; else corner 2 passed: the running style, a blank and
// corners 2 to 4; else the running style, four blanks and corners 3 and 4; no corner at all:
// eleven blanks.
std::string cornerText(const std::array<std::string, 4>& corners, std::string_view runningStyle);

} // namespace hoofline
