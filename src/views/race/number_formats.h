#pragma once
// The number formats of the newspapers: thousands separated by commas, money in units of ten
// thousand yen, and plain decimals. A zero integer part is left out as the newspaper always
// wrote it ("#,###" of 0 is empty).
#include <string>

namespace hoofline {

// "#,###": 1234567 -> "1,234,567"; 0 -> "".
std::string thousandsText(long long value);
// "#,###.0": one decimal after the grouped whole part (0.5 -> ".5", 1234.56 -> "1,234.6").
std::string thousandsOneDecimalText(double value);
// A value kept to two decimals ("#.#0" read back): 2.345 -> 2.35.
double twoDecimals(double value);
// The shortest decimal form: 2.50 -> "2.5", 3.00 -> "3".
std::string plainDecimalText(double value);

} // namespace hoofline
