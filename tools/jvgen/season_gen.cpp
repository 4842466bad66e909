// generateSeason: the season built by its stages, in a fixed order, all drawing from one
// random stream seeded by the options: the same options give the same season.
#include <stdexcept>
#include <string>
#include <vector>

#include "jvgen/gen_dates.h"
#include "jvgen/season_breeding.h"
#include "jvgen/season_calendar.h"
#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"
#include "jvgen/season_order.h"
#include "jvgen/season_outside_races.h"
#include "jvgen/season_people.h"
#include "jvgen/season_race_day.h"
#include "jvgen/season_registrations.h"

namespace hoofline::jvgen {

namespace {

SeasonModel emptySeason(const GenOptions& options)
{
    SeasonModel season;
    season.options = options;
    // An empty today falls back to the system date, and either value must pass isValidDate.
    season.today = options.today.empty() ? systemToday() : options.today;
    if (!isValidDate(season.today))
        throw std::invalid_argument("today is not a valid yyyymmdd date: " + season.today);
    // Both checks throw before any random draw, so bad options create no partial season.
    if (options.edition != 1 && options.edition != 2)
        throw std::invalid_argument("edition must be 1 or 2");
    return season;
}

} // namespace

SeasonModel generateSeason(const GenOptions& options)
{
    SeasonModel season = emptySeason(options);
    // Every stage below takes its draws from this one stream in call order. Reordering or adding a
    // stage changes every later draw, so the same seed no longer gives the same season.
    Rng rng(options.seed * 0x9E3779B97F4A7C15ULL + 0x5EA50Full);
    // The calendar comes first because the number of race days sizes the initial horse pool.
    std::vector<std::string> raceDays = planCalendar(season);
    makePeople(rng, season);
    Stable stable;
    makeBreedingStock(rng, season, stable.stud);
    makeInitialHorses(rng, season, stable, static_cast<int>(raceDays.size()));
    MeetingNumbers meetingNumbers;
    // Race days run in date order with their index, and each day can add horses to stable.
    for (size_t d = 0; d < raceDays.size(); ++d)
        runRaceDay(rng, season, stable, meetingNumbers, raceDays[d], d);
    // Outside races are added after every race day, and only then is the season ordered.
    addOutsideRaces(rng, season, stable, raceDays);
    orderSeason(season);
    // Special registrations read stable.form, so they come last, after ordering.
    makeSpecialRegistrations(rng, season, stable.form);
    return season;
}

} // namespace hoofline::jvgen
