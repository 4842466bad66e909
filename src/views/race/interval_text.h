#pragma once
// The rest between two races of a horse, as the newspaper writes it above each past race:
// "連闘", weeks, months (with "半" for a further half month), "１年休明", years and months.
#include <string>
#include <string_view>

namespace hoofline {

enum class IntervalKind { None, Consecutive, Weeks, Months, Years };

struct Interval {
    IntervalKind kind = IntervalKind::None;
    std::string text; // as IntervalText gives it (half-width digits)
    int months = 0;   // whole months for Months and Years (12 for "１年休明")
};

// The interval between two dates ("yyyy/mm/dd" or "yyyymmdd"), by the days d between them:
// none for d <= 0; "連闘" 1-12; "1週" 13-19; "2週" 20-26; "3週" 27-33; "4週" 34-38;
// "1ヶ月" 39-51; from 52 days by the weeks a = d / 7 - 1 and the months m = a / 4.35 (whole
// parts): twelve months read "１年休明"; up to 52 weeks m + "ヶ月", with "半" when a exceeds
// m x 4.35 (whole part) by more than 2; beyond, years and months ("1年", "2年3ヶ月").
// A date that does not read gives None.
Interval intervalBetween(std::string_view earlier, std::string_view later);
std::string IntervalText(std::string_view earlier, std::string_view later);

// The interval as shown in its column: weeks and month counts up to 9 in full-width digits,
// larger month counts in half-width digits, the year part in full-width digits.
std::string intervalDisplayText(const Interval& interval);

// A text for the narrow interval column (300 twips, two half-width characters wide): one
// character a line, a run of half-width characters ("10") kept on one line, so that the whole
// text shows ("８\nヶ\n月\n半").
std::string stackedForNarrowColumn(std::string_view text);

} // namespace hoofline
