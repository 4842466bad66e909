/*
 * Converts between yyyymmdd texts and day numbers counted from 1970-01-01, using 400-year eras of
 * 146097 days and years that begin in March. Date shifting, weekdays, today's date and validation
 * are all built on these two conversions.
 */
#include "jvgen/gen_dates.h"

#include <cstdio>
#include <ctime>

namespace hoofline::jvgen {

long daysFromCivil(int y, int m, int d)
{
    // January and February count as months of the previous year, so a leap day falls at the end of
    // the shifted year; 2024-01-15 is taken as the eleventh month of 2023.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Day of the shifted year from March 1: March 1 gives (0 + 2) / 5 + 0 = 0.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01, so that date maps to 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

long dayNumber(const std::string& s)
{
    int y = std::stoi(s.substr(0, 4)), m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
    return daysFromCivil(y, m, d);
}

std::string dateText(long n)
{
    int y, m, d;
    civilFromDays(n, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
    return buf;
}

std::string addDays(const std::string& s, int days) { return dateText(dayNumber(s) + days); }

int weekdayOf(const std::string& s)
{
    long n = dayNumber(s);
    // The + 7 keeps dates before 1970 non-negative; for example 1970-01-04 is day 3, and (3 + 7 +
    // 4) % 7 = 0, a Sunday.
    return static_cast<int>(((n % 7) + 7 + 4) % 7); // 1970-01-01 was a Thursday
}

std::string systemToday()
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

bool isValidDate(const std::string& s)
{
    if (s.size() != 8)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    int y = std::stoi(s.substr(0, 4)), m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
    if (y < 1900 || m < 1 || m > 12 || d < 1)
        return false;
    // The round trip rejects days past the month end: 20230229 becomes the day number of
    // 2023-03-01, whose text "20230301" differs from the input.
    return dateText(daysFromCivil(y, m, d)) == s;
}

} // namespace hoofline::jvgen
