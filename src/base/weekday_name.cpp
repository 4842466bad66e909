/*
 * Turns the year, month and day digit texts of a record into a weekday kanji. The texts are
 * checked as plain digits and then read as numbers, std::chrono checks that they make a calendar
 * date, and the weekday index picks one of seven names.
 */
#include "base/weekday_name.h"

#include <array>
#include <chrono>

#include "base/text_ops.h"

namespace hoofline {

namespace {
bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
} // namespace

int weekdayIndex(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // A date that does not exist, such as month 13 or 2023-02-29, fails ok() and gives -1.
    if (!date.ok())
        return -1;
    // c_encoding counts from Sunday as 0, which is the order of the name table.
    return static_cast<int>(weekday{sys_days{date}}.c_encoding());
}

std::string weekdayKanjiOf(int index)
{
    static constexpr std::array<const char*, 7> kNames{"日", "月", "火", "水", "木", "金", "土"};
    return index < 0 || index > 6 ? std::string() : kNames[static_cast<size_t>(index)];
}

std::string weekdayKanji(std::string_view year, std::string_view month, std::string_view day)
{
    // The length limits keep the numbers small enough for the int and unsigned they are read into.
    if (!allDigits(year) || !allDigits(month) || !allDigits(day) || year.size() > 4 || month.size() > 2 ||
        day.size() > 2)
        return {};
    return weekdayKanjiOf(weekdayIndex(static_cast<int>(integerValue(year)), static_cast<unsigned>(integerValue(month)),
                                       static_cast<unsigned>(integerValue(day))));
}

std::string withWeekday(const std::string& date, std::string_view year, std::string_view month, std::string_view day)
{
    const std::string name = weekdayKanji(year, month, day);
    return name.empty() ? date : date + "(" + name + ")";
}

} // namespace hoofline
