/*
 * Adds the races run away from the central courses to a season, each dated before the current
 * week. addOutsideRaces takes the dates from planOutsideRaces, builds each race's terms with
 * outsideRace and a small RaceSpec from outsideSpec, and lets fillRunners pick the season's horses
 * for it. placeField then scatters those few runners through a larger field, giving them horse
 * numbers, places, times and prize. The runs update the shared horse form, so the minimum rest
 * between runs applies to these horses as well. The races are appended unsorted; orderSeason later
 * sorts them and leaves them out of the meetings because of their data kinds.
 */
#include "jvgen/season_outside_races.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <utility>

#include "jvgen/gen_dates.h"
#include "jvgen/market.h"
#include "jvgen/names.h"
#include "jvgen/season_calendar.h"
#include "jvgen/season_cards.h"
#include "jvgen/season_draws.h"
#include "jvgen/season_runners.h"

namespace hoofline::jvgen {

namespace {

// One planned date; abroad chooses between the abroad terms and the local ones.
struct OutsideDate {
    std::string date;
    bool abroad = false;
};

// Every eight weeks a local race, the first Sunday of October abroad; a short season gets one
// of each near its start. Only dates before this week count.
std::vector<OutsideDate> planOutsideRaces(const SeasonModel& season, const std::vector<std::string>& raceDays)
{
    // Day numbers make the eight-week step plain arithmetic: with the first race day at day 100
    // and the week starting at day 130, the only local race falls on day 103, since day 159 is
    // past the week start.
    long weekStart = dayNumber(season.weekStart);
    std::vector<OutsideDate> plan;
    long first = dayNumber(raceDays.front());
    for (long d = first + 3; d < weekStart && d <= dayNumber(raceDays.back()); d += 56)
        plan.push_back({dateText(d), false});
    bool anyAbroad = false;
    // Only the first Sunday of October among the race days before this week counts; the month-day
    // text compares as a string, so 1001 to 1007 are the first seven days of October.
    for (const std::string& d : raceDays)
        if (dayNumber(d) < weekStart && d.substr(4, 4) >= "1001" && d.substr(4, 4) <= "1007" && weekdayOf(d) == 0) {
            plan.push_back({d, true});
            anyAbroad = true;
            break;
        }
    // Without an October Sunday, the abroad race goes on the season's first race day, as long as
    // that day is before this week.
    if (!anyAbroad && first < weekStart)
        plan.push_back({raceDays.front(), true});
    // A lone local race gets an abroad one beside it on the first race day.
    if (plan.size() == 1 && !plan[0].abroad)
        plan.push_back({raceDays.front(), true});
    // Without any local race, one is put four days before the first race day, which can date it
    // before the season's racing.
    if (plan.empty() || std::none_of(plan.begin(), plan.end(), [](auto& p) { return !p.abroad; })) {
        if (first - 4 < weekStart)
            plan.push_back({dateText(first - 4), false});
    }
    // Drops every date at or after the week start, such as an abroad race set on a first race day
    // that is not before this week.
    std::erase_if(plan, [&](const OutsideDate& p) { return dayNumber(p.date) >= weekStart; });
    return plan;
}

// The fixed terms of the two kinds of outside race. The data kinds 'A' and 'B' keep them out of
// the meetings, and only a local race gets a random course out of four and its own kai and nichi.
Race outsideRace(Rng& rng, const std::string& date, bool abroad)
{
    Race r;
    r.date = date;
    r.course = abroad ? "A8" : std::array<const char*, 4>{"44", "43", "45", "50"}[static_cast<size_t>(rng.range(0, 3))];
    r.kai = abroad ? 0 : rng.range(1, 15);
    r.nichi = abroad ? 0 : rng.range(1, 5);
    r.raceNo = abroad ? 4 : 11;
    r.weekday = weekdayCode(date);
    r.dataKind = abroad ? 'B' : 'A';
    r.grade = abroad ? 'A' : 'C';
    r.name = abroad ? "凱旋国際大賞" : "ダート交流記念";
    r.nameEng = abroad ? "Prix International" : "Dirt Exchange Cup";
    r.short10 = r.name;
    r.short6 = firstChars(r.name, 6);
    r.short3 = firstChars(r.name, 3);
    r.raceKind = abroad ? "13" : "14";
    r.symbol = "N00"; // international, open to all
    r.weightType = 4;
    // In the slot order setConditions uses, the second slot is the three-year-olds' one. The
    // abroad race is therefore open from three up and the local one from four up, matching the age
    // kinds in outsideSpec.
    r.conditions = {"000", abroad ? "999" : "000", "999", "999", "999"};
    r.conditionName = "オープン";
    r.distance = abroad ? 2400 : 2000;
    r.track = abroad ? "17" : "24";
    r.postTime = abroad ? "2305" : "2010";
    r.weather = 1;
    r.turfGoing = abroad ? 2 : 0;
    r.dirtGoing = abroad ? 0 : 1;
    // Only the winner's prize is set, in the same hundreds of yen as the central races.
    r.prize = {abroad ? 4000000L : 600000L, 0, 0, 0, 0, 0, 0};
    return r;
}

RaceSpec outsideSpec(const Race& r, bool abroad)
{
    RaceSpec spec;
    spec.ageKind = abroad ? 33 : 44;
    spec.level = 4;
    spec.dirt = !abroad;
    // Four or six of the season's horses. fieldSizeWanted widens only a size of 16 or a jump race,
    // and chooseField makes new horses when the season cannot supply these.
    spec.fieldSize = abroad ? 4 : 6;
    spec.grade = r.grade;
    return spec;
}

// `count` different numbers of 1..field, ascending.
std::vector<int> drawNumbers(Rng& rng, int field, int count)
{
    // Shuffles all of 1..field and keeps the first count, so count must not exceed field. For
    // example, field 14 and count 6 give six distinct numbers such as 2, 5, 7, 9, 12 and 14.
    std::vector<int> numbers;
    for (int k = 1; k <= field; ++k)
        numbers.push_back(k);
    shuffleInPlace(rng, numbers);
    numbers.resize(static_cast<size_t>(count));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Horse numbers and places in the larger field; the places go to the runners in a random
// order and the times follow the places.
void placeField(Rng& rng, std::vector<HorseState>& form, Race& r, bool abroad)
{
    int field = abroad ? 16 : 14;
    int n = static_cast<int>(r.runners.size());
    r.registered = field;
    // Numbers and places are drawn separately, so the winner of the larger field may not be among
    // these runners at all; then no runner gets the first prize.
    std::vector<int> numbers = drawNumbers(rng, field, n);
    std::vector<int> places = drawNumbers(rng, field, n);
    // In tenths of a second: 147.0 to 151.0 abroad and 124.0 to 127.0 locally. Each place behind
    // adds three tenths, so tenth place behind a winning time of 1250 runs 1277.
    int winnerTime = abroad ? 1470 + rng.range(0, 40) : 1240 + rng.range(0, 30);
    for (int k = 0; k < n; ++k) {
        Runner& ru = r.runners[static_cast<size_t>(k)];
        ru.umaban = numbers[static_cast<size_t>(k)];
        ru.wakuban = bracketOfHorse(ru.umaban, field);
    }
    // A random runner takes each drawn place, so the place order does not follow the horse number
    // order.
    std::vector<int> who(static_cast<size_t>(n));
    std::iota(who.begin(), who.end(), 0);
    shuffleInPlace(rng, who);
    for (int k = 0; k < n; ++k) {
        Runner& ru = r.runners[static_cast<size_t>(who[static_cast<size_t>(k)])];
        ru.nyusen = ru.kakutei = places[static_cast<size_t>(k)];
        ru.timeTenths = winnerTime + (ru.kakutei - 1) * 3;
        ru.margin = ru.kakutei == 1 ? "   " : "1  ";
        ru.timeDiff = ru.kakutei == 1 ? -3 : ru.timeTenths - winnerTime;
        // Only a local run reads the horse's last body weight; abroad the weight is 0.
        ru.weight = abroad ? 0 : form[static_cast<size_t>(ru.horse)].lastWeight;
        ru.prize = ru.kakutei == 1 ? r.prize[0] : 0;
        ru.last3f = 350 + rng.range(0, 30);
        // Marking the run keeps the horse out of races within the minimum rest, and out of debut
        // races from now on.
        form[static_cast<size_t>(ru.horse)].lastRaceDay = dayNumber(r.date);
        form[static_cast<size_t>(ru.horse)].started = true;
    }
    // Starters and finishers count the whole field, not only the runners in the data.
    r.starters = field;
    r.finishers = field;
}

} // namespace

void addOutsideRaces(Rng& rng, SeasonModel& season, Stable& stable, const std::vector<std::string>& raceDays)
{
    // planOutsideRaces reads the first and last race days, so an empty list leaves nothing to plan
    // from.
    if (raceDays.empty())
        return;
    for (const OutsideDate& planned : planOutsideRaces(season, raceDays)) {
        Race r = outsideRace(rng, planned.date, planned.abroad);
        RaceSpec spec = outsideSpec(r, planned.abroad);
        // A fresh busy set for each race: an outside race does not share the day's set with the
        // central races.
        std::set<int> busyToday;
        fillRunners(rng, season, stable, busyToday, r, spec);
        placeField(rng, stable.form, r, planned.abroad);
        season.races.push_back(std::move(r));
    }
}

} // namespace hoofline::jvgen
