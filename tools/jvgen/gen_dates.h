#pragma once
// Calendar arithmetic on yyyymmdd texts for the generator (proleptic Gregorian calendar).
#include <string>

namespace hoofline::jvgen {

// Days since 1970-01-01 of a civil date.
long daysFromCivil(int y, int m, int d);
void civilFromDays(long days, int& y, int& m, int& d);

long dayNumber(const std::string& yyyymmdd);
std::string dateText(long dayNumber);
std::string addDays(const std::string& yyyymmdd, int days);
// 0 Sunday ... 6 Saturday.
int weekdayOf(const std::string& yyyymmdd);
// The system's local date as yyyymmdd.
std::string systemToday();
bool isValidDate(const std::string& yyyymmdd);

} // namespace hoofline::jvgen
