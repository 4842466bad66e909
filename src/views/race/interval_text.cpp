/*
 * Turns two race dates into the rest between them, renders it for its column, and stacks a text
 * one character per line for a narrow column. intervalBetween parses both dates with dayOf and
 * counts the days with std::chrono. It picks a fixed text for short gaps and derives weeks and
 * months beyond 51 days. intervalDisplayText then re-renders the digits according to the
 * interval's kind.
 */
#include "views/race/interval_text.h"

#include <chrono>
#include <optional>

#include "base/text_ops.h"

namespace hoofline {

namespace {

using namespace std::chrono;

// Slashes are skipped wherever they stand and any other non-digit fails. Exactly eight digits must
// remain, and ymd.ok() rejects days that do not exist, such as 2023/02/30.
std::optional<sys_days> dayOf(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '/')
            return std::nullopt;
    }
    if (digits.size() != 8)
        return std::nullopt;
    const year_month_day ymd{year{static_cast<int>(integerValue(digits.substr(0, 4)))},
                             month{static_cast<unsigned>(integerValue(digits.substr(4, 2)))},
                             day{static_cast<unsigned>(integerValue(digits.substr(6, 2)))}};
    if (!ymd.ok())
        return std::nullopt;
    return sys_days{ymd};
}

Interval make(IntervalKind kind, std::string text, int months = 0) { return {kind, std::move(text), months}; }

// Whole months of weeks, and whether a further half month shows.
constexpr double kWeeksPerMonth = 4.35;

} // namespace

Interval intervalBetween(std::string_view earlier, std::string_view later)
{
    const auto from = dayOf(earlier);
    const auto to = dayOf(later);
    if (!from || !to)
        return {};
    // The count of calendar days, for example 14 from 2024/01/06 to 2024/01/20.
    const long long d = (*to - *from).count();
    if (d <= 0)
        return {};
    if (d <= 12)
        return make(IntervalKind::Consecutive, "連闘");
    if (d <= 19)
        return make(IntervalKind::Weeks, "1週");
    if (d <= 26)
        return make(IntervalKind::Weeks, "2週");
    if (d <= 33)
        return make(IntervalKind::Weeks, "3週");
    if (d <= 38)
        return make(IntervalKind::Weeks, "4週");
    if (d <= 51)
        return make(IntervalKind::Months, "1ヶ月", 1);
    // For d = 100: a = 14 - 1 = 13 and m = 13 / 4.35 = 2.98, whole part 2. The remainder is 13 - 8
    // (the whole part of 8.7) = 5, which is more than 2, so the text is "2ヶ月半". For d = 52: a = 6,
    // m = 1 and 6 - 4 = 2, so plain "1ヶ月".
    const long long a = d / 7 - 1;
    const int m = static_cast<int>(a / kWeeksPerMonth);
    // Twelve months read as a year's rest wherever they fall: with whole parts, a run of up to
    // 52 weeks never reaches twelve months, so the text would otherwise never show.
    if (m == 12)
        return make(IntervalKind::Years, "１年休明", 12);
    if (a <= 52) {
        std::string text = std::to_string(m) + "ヶ月";
        if (a - static_cast<long long>(m * kWeeksPerMonth) > 2)
            text += "半";
        return make(IntervalKind::Months, text, m);
    }
    // For d = 800: a = 113 and m = 25, giving "2年1ヶ月"; m = 24 gives just "2年".
    std::string text;
    if (m / 12 >= 1)
        text += std::to_string(m / 12) + "年";
    if (m % 12 >= 1)
        text += std::to_string(m % 12) + "ヶ月";
    return make(IntervalKind::Years, text, m);
}

std::string IntervalText(std::string_view earlier, std::string_view later)
{
    return intervalBetween(earlier, later).text;
}

std::string intervalDisplayText(const Interval& interval)
{
    // For example, Months 10 and 11 keep half-width digits, and Years with months 27 shows
    // "２年３ヶ月".
    switch (interval.kind) {
    case IntervalKind::None:
    case IntervalKind::Consecutive: return interval.text;
    case IntervalKind::Weeks: return ToWide(interval.text);
    case IntervalKind::Months: return interval.months <= 9 ? ToWide(interval.text) : interval.text;
    case IntervalKind::Years: {
        if (interval.text == "１年休明")
            return interval.text;
        const int years = interval.months / 12;
        const int months = interval.months % 12;
        std::string text;
        if (years >= 1)
            text += ToWide(std::to_string(years)) + "年";
        if (months >= 1)
            text += (months <= 9 ? ToWide(std::to_string(months)) : std::to_string(months)) + "ヶ月";
        return text;
    }
    }
    // Reached only for a kind outside the enum's listed values.
    return interval.text;
}

std::string stackedForNarrowColumn(std::string_view text)
{
    std::string out;
    bool halfWidthRun = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The byte length of one UTF-8 character is read from its lead byte: below 0x80 one byte,
        // 0xF0 and above four, 0xE0 and above three, otherwise two.
        const std::size_t width = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Half-width katakana (U+FF61..U+FF9F, EF BD A1 .. EF BE 9F) are half-width too.
        const bool halfWidth =
            lead < 0x80 ||
            (lead == 0xEF && i + 2 < text.size() &&
             ((static_cast<unsigned char>(text[i + 1]) == 0xBD && static_cast<unsigned char>(text[i + 2]) >= 0xA1) ||
              static_cast<unsigned char>(text[i + 1]) == 0xBE));
        // A line break goes before every character except a half-width one that follows another
        // half-width one, so "10ヶ月" becomes "10\nヶ\n月".
        if (!out.empty() && !(halfWidth && halfWidthRun))
            out += '\n';
        out.append(text.substr(i, width));
        halfWidthRun = halfWidth;
        i += width;
    }
    return out;
}

} // namespace hoofline
