#include "jvgen/season_race_day.h"

#include <array>
#include <utility>

#include "jvgen/gen_dates.h"
#include "jvgen/season_calendar.h"
#include "jvgen/season_cards.h"
#include "jvgen/season_race_terms.h"
#include "jvgen/season_runners.h"
#include "jvgen/season_simulation.h"

namespace hoofline::jvgen {

namespace {

constexpr int kCoursesPerDay = 3;
constexpr int kRacesPerMeeting = 12;

// Three central courses race each weekend, by month.
const std::array<std::array<const char*, kCoursesPerDay>, 12> kCoursesByMonth{{
    {"06", "08", "07"},
    {"05", "08", "10"},
    {"06", "09", "07"},
    {"06", "09", "03"},
    {"05", "08", "04"},
    {"05", "09", "02"},
    {"03", "07", "02"},
    {"04", "10", "01"},
    {"06", "09", "01"},
    {"05", "08", "04"},
    {"05", "08", "03"},
    {"06", "09", "07"},
}};

int pickWeather(Rng& rng, int month)
{
    int x = rng.range(1, 100);
    if ((month == 1 || month == 2) && x > 97)
        return 5;
    if (x <= 60)
        return 1;
    if (x <= 82)
        return 2;
    if (x <= 94)
        return 3;
    return 4;
}

// Each course has its own weather; rain makes the going heavier.
DayConditions drawConditions(Rng& rng, int month)
{
    DayConditions day;
    day.weather = pickWeather(rng, month);
    day.going = day.weather >= 3 ? rng.range(2, 4) : (rng.chance(0.15) ? 2 : 1);
    return day;
}

// The first day of the season and the Saturday of this week show every kind of change notice:
// a delayed post, a course change, a jockey change.
void showChangeNotices(const SeasonModel& season, Race& r, const CardSlot& slot)
{
    int ci = slot.courseIndex, rn = slot.raceNo;
    if (ci == 1 && rn == 5 && r.postTimeBefore.empty())
        delayPost(r);
    if (ci == 2 && rn == 2 && !r.jump && r.trackBefore.empty() && r.track < "23")
        moveToDirt(r);
    if (ci == 0 && rn == 9 && r.runners.front().jockeyBefore < 0) {
        Runner& first = r.runners.front();
        changeJockey(season, first, (first.jockey + 1) % static_cast<int>(season.jockeys.size()));
    }
}

} // namespace

void MeetingNumbers::number(Meeting& m, int year, int month)
{
    Kai& ks = byCourseAndYear_[year * 100 + std::stoi(m.course)];
    if (ks.month != month) {
        ks.month = month;
        ++ks.kai;
        ks.nichi = 0;
    }
    m.kai = ks.kai;
    m.nichi = ++ks.nichi;
}

void runRaceDay(Rng& rng, SeasonModel& season, Stable& stable, MeetingNumbers& numbers, const std::string& date,
                size_t dayIndex)
{
    int month = std::stoi(date.substr(4, 2));
    int year = std::stoi(date.substr(0, 4));
    int dom = std::stoi(date.substr(6, 2));
    bool saturday = weekdayOf(date) == 6;
    int weekOfMonth = (dom - 1) / 7 + 1;
    bool changeDay = dayIndex == 0 || date == addDays(season.weekStart, 5);
    const auto& courses = kCoursesByMonth[static_cast<size_t>(month - 1)];
    std::set<int> busyToday;
    for (int ci = 0; ci < kCoursesPerDay; ++ci) {
        Meeting m;
        m.date = date;
        m.course = courses[static_cast<size_t>(ci)];
        m.weekday = weekdayCode(date);
        numbers.number(m, year, month);
        DayConditions day = drawConditions(rng, month);
        bool jumpDay = ci == 0 || (dayIndex % 3 == 1 && ci == 1);
        for (int rn = 1; rn <= kRacesPerMeeting; ++rn) {
            CardSlot slot{month, weekOfMonth, rn, ci, saturday, jumpDay};
            RaceSpec spec = cardSpec(slot);
            Race r = makeRace(rng, m, day, slot, spec);
            fillRunners(rng, season, stable, busyToday, r, spec);
            if (changeDay)
                showChangeNotices(season, r, slot);
            // One race of the first day is abandoned and another ends in a dead heat, whatever
            // the length of the season, so every feed shows both.
            ForcedEvents forced;
            forced.abandon = (dayIndex == 0 && ci == 2 && rn == 12) || (rn == 12 && ci == 1 && rng.chance(0.004));
            forced.deadHeat = dayIndex == 0 && ci == 0 && rn == 7;
            forced.scratch = changeDay && ci == 0 && rn == 3;
            simulateRace(rng, season, stable.form, r, forced);
            season.races.push_back(std::move(r));
        }
    }
}

} // namespace hoofline::jvgen
