/*
 * Turns a date given as digit strings into the one-kanji weekday name, or an empty string when the
 * parts are not digits, are too long, or do not form a calendar date.
 */
#include "records/weekday_name.h"

#include <array>
#include <chrono>

#include "records/text_ops.h"

namespace hoofline {

namespace {
bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
} // namespace

std::string weekdayKanji(std::string_view year, std::string_view month, std::string_view day)
{
    // Rejecting non-digit and over-long parts keeps integerValue within four digits for the year
    // and two for the month and day.
    if (!allDigits(year) || !allDigits(month) || !allDigits(day) || year.size() > 4 || month.size() > 2 ||
        day.size() > 2)
        return {};
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{static_cast<int>(integerValue(year))},
                              std::chrono::month{static_cast<unsigned>(integerValue(month))},
                              std::chrono::day{static_cast<unsigned>(integerValue(day))}};
    // ok() rejects impossible dates such as month 13 or a day 31 in a 30-day month, before the
    // weekday is computed.
    if (!date.ok())
        return {};
    static constexpr std::array<const char*, 7> kNames{"日", "月", "火", "水", "木", "金", "土"};
    // c_encoding numbers Sunday as 0, which matches the order of kNames.
    return kNames[weekday{sys_days{date}}.c_encoding()];
}

} // namespace hoofline
