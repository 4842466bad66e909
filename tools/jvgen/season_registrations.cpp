/*
 * Builds the special registration list of each central graded race once the season is in order.
 * The list holds the race's own runners with their carried weights first, then a few extra
 * nominated horses. Each registration stores its race as an index into season.races.
 */
#include "jvgen/season_registrations.h"

#include <algorithm>
#include <utility>

#include "jvgen/gen_dates.h"
#include "jvgen/season_draws.h"

namespace hoofline::jvgen {

namespace {

bool isCentralGraded(const Race& r)
{
    // Outside races ('A', 'B') and special races ('E') are left out.
    return (r.dataKind == '7' || r.dataKind == '9') && r.grade != ' ' && r.grade != 'E';
}

// A few more nominations than starters, from horses of the same kind (flat or jump).
void addNominations(Rng& rng, const SeasonModel& season, const std::vector<HorseState>& form, const Race& r,
                    SpecialRegistration& sr)
{
    int extra = rng.range(2, 8);
    // At most 200 random probes, so a race can end up with fewer than the 2 to 8 extras wanted.
    for (int k = 0; k < 200 && extra > 0; ++k) {
        int h = pickIndex(rng, season.horses.size());
        if (std::find(sr.horses.begin(), sr.horses.end(), h) != sr.horses.end())
            continue;
        if (form[static_cast<size_t>(h)].jumper != r.jump)
            continue;
        sr.horses.push_back(h);
        // Sex 2 carries 56 kg and the others 58 kg, both in tenths of a kg.
        sr.futan.push_back(season.horses[static_cast<size_t>(h)].sex == 2 ? 560 : 580);
        --extra;
    }
}

} // namespace

void makeSpecialRegistrations(Rng& rng, SeasonModel& season, const std::vector<HorseState>& form)
{
    for (size_t i = 0; i < season.races.size(); ++i) {
        const Race& r = season.races[i];
        if (!isCentralGraded(r))
            continue;
        SpecialRegistration sr;
        sr.race = static_cast<int>(i);
        // A Sunday race goes back seven days and a Saturday race six, so both land on the Sunday
        // before.
        int back = weekdayOf(r.date) == 0 ? 7 : (weekdayOf(r.date) + 7) % 7; // the Sunday before
        sr.makeDate = addDays(r.date, -back);
        for (const Runner& ru : r.runners) {
            sr.horses.push_back(ru.horse);
            sr.futan.push_back(ru.futan);
        }
        addNominations(rng, season, form, r, sr);
        season.specials.push_back(std::move(sr));
    }
}

} // namespace hoofline::jvgen
