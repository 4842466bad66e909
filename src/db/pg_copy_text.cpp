/*
 * Turns a typed value into one field of a COPY text row: integers and reals by std::to_chars,
 * texts escaped by appendText, and a value the server would reject, or of no kind handled here, as
 * \N. isCalendarDate is the check a date column's text must pass before it is written as text.
 */
#include "db/pg_copy_text.h"

#include <charconv>
#include <cmath>

namespace hoofline::db {

namespace {

void appendText(std::string& out, std::string_view text)
{
    // Only these four characters need escaping in COPY text; every other byte, non-ASCII ones
    // included, passes through unchanged.
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\0': break;
        default: out += c;
        }
    }
}

// The number spelled by count characters starting at from, or -1 if one is not a digit; a -1 falls
// below 1 in isCalendarDate, so "2024-0a-01" is refused.
int digits(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

bool isCalendarDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // For example 1900-02-29 fails (divisible by 100, not by 400) while 2000-02-29 passes.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

void appendCopyValue(std::string& out, const Value& value, ColumnType type)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        char buffer[24];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *i);
        out.append(buffer, end);
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) {
            out += "\\N";
            return;
        }
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        out.append(buffer, end);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (type == ColumnType::Date && !isCalendarDate(*s))
            out += "\\N";
        else
            appendText(out, *s);
    } else {
        out += "\\N";
    }
}

} // namespace hoofline::db
