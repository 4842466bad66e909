#include "jvgen/season_order.h"

#include <algorithm>

#include "jvgen/gen_dates.h"

namespace hoofline::jvgen {

namespace {

void sortRaces(SeasonModel& season)
{
    std::stable_sort(season.races.begin(), season.races.end(), [](const Race& a, const Race& b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.course != b.course)
            return a.course < b.course;
        return a.raceNo < b.raceNo;
    });
}

// Final results come out the Monday after a weekend, the day after any other race.
void setResultDates(SeasonModel& season)
{
    for (Race& r : season.races)
        r.resultDate = addDays(r.date, weekdayOf(r.date) == 6 ? 2 : 1);
}

// The central courses' meetings; races at local courses and abroad belong to none.
void indexMeetings(SeasonModel& season)
{
    for (size_t i = 0; i < season.races.size(); ++i) {
        const Race& r = season.races[i];
        if (r.dataKind == 'A' || r.dataKind == 'B')
            continue;
        if (season.meetings.empty() || season.meetings.back().date != r.date ||
            season.meetings.back().course != r.course) {
            Meeting m;
            m.date = r.date;
            m.course = r.course;
            m.kai = r.kai;
            m.nichi = r.nichi;
            m.weekday = r.weekday;
            season.meetings.push_back(m);
        }
        season.meetings.back().races.push_back(static_cast<int>(i));
    }
}

} // namespace

void orderSeason(SeasonModel& season)
{
    sortRaces(season);
    setResultDates(season);
    indexMeetings(season);
}

} // namespace hoofline::jvgen
