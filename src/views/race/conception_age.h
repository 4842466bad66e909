#pragma once
// How old a parent was when its foal was conceived, from the two birth years, and the
// conception-age value the pedigree tables print beside it: the age n = child's year - parent's
// year - 1 runs through eight steps of a quarter, so parents conceived at the same point of
// the cycle read alike.
#include <optional>
#include <string>
#include <string_view>

namespace hoofline {

// n = child's year - parent's year - 1; nothing when either text is not a year (four digits,
// not "0000").
std::optional<int> conceptionAge(std::string_view childYear, std::string_view parentYear);

// (n mod 8) x 0.25 with two decimals ("0.00" ... "1.75") for n from 0 to 47; four blanks
// for any other n or a missing year.
std::string ConceptionAgeValue(std::string_view childYear, std::string_view parentYear);

// The parent's age in the pedigree's year lines: FitRight(n, 2) + "才" for n from 0 to 48,
// otherwise four blanks.
std::string conceptionAgeText(std::string_view childYear, std::string_view parentYear);

} // namespace hoofline
