/*
 * Lists the race days of the generated season and gives each race day its weekday code.
 * planCalendar walks every day from 5 January and keeps the days isRaceDay accepts. It then cuts
 * the list at the Monday of the week holding today and adds that week's Saturday and Sunday. It
 * also writes the week bounds and the first and last race day into the SeasonModel for later
 * stages.
 */
#include "jvgen/season_calendar.h"

#include <algorithm>
#include <array>

#include "jvgen/gen_dates.h"

namespace hoofline::jvgen {

namespace {

// A weekend day or a Monday holiday, from 5 January to 28 December.
bool isRaceDay(const std::string& date)
{
    // weekdayOf counts 0 for Sunday up to 6 for Saturday, so 6 and 0 below are the weekend.
    int w = weekdayOf(date);
    // The date is yyyymmdd text, so characters 4..5 are the month and 6..7 the day.
    int m = std::stoi(date.substr(4, 2)), day = std::stoi(date.substr(6, 2));
    if (m == 12 && day > 28)
        return false;
    if (m == 1 && day < 5)
        return false;
    // A Monday on days 8..14 of January is the second Monday of that month, and one on days 15..21
    // of September is the third Monday of that month.
    bool holidayMonday = w == 1 && ((m == 1 && day >= 8 && day <= 14) || (m == 9 && day >= 15 && day <= 21));
    return w == 6 || w == 0 || holidayMonday;
}

} // namespace

std::vector<std::string> planCalendar(SeasonModel& season)
{
    const GenOptions& o = season.options;
    long today = dayNumber(season.today);
    int wd = weekdayOf(season.today); // 0 Sunday
    // (wd + 6) % 7 is the number of days since Monday: for a Wednesday (3) it steps back 2 days,
    // and for a Sunday (0) it steps back 6.
    long weekStart = today - ((wd + 6) % 7);
    season.weekStart = dateText(weekStart);
    season.weekEnd = dateText(weekStart + 6);

    long first = daysFromCivil(o.fromYear, 1, 5);
    // years below 1 still give one whole year.
    long end = daysFromCivil(o.fromYear + std::max(o.years, 1), 1, 1);
    std::vector<std::string> dates;
    // With days > 0 the loop stops on the number of race days found and ignores end; otherwise it
    // stops at 1 January after the last year.
    for (long n = first; o.days > 0 ? static_cast<int>(dates.size()) < o.days : n < end; ++n) {
        std::string t = dateText(n);
        if (isRaceDay(t))
            dates.push_back(t);
    }
    // Only race days before this week's Monday are kept, so a current-week Monday holiday is
    // dropped.
    std::vector<std::string> raceDays;
    for (const std::string& t : dates)
        if (dayNumber(t) < weekStart)
            raceDays.push_back(t);
    // The week's Saturday and Sunday are added whether or not the date range covered them.
    for (long n = weekStart + 5; n <= weekStart + 6; ++n)
        raceDays.push_back(dateText(n));
    if (!raceDays.empty()) {
        season.firstDate = raceDays.front();
        season.lastDate = raceDays.back();
    }
    return raceDays;
}

int weekdayCode(const std::string& date)
{
    int w = weekdayOf(date);
    // The array is indexed by weekday with Sunday at 0.
    static const std::array<int, 7> codes{2, 4, 5, 6, 7, 8, 1}; // Sunday .. Saturday
    if (w == 1)
        return 3; // racing on a Monday: a holiday
    return codes[static_cast<size_t>(w)];
}

} // namespace hoofline::jvgen
