/*
 * Simulates a race finish from the runners' strengths and one random stream. runFinish draws the
 * arrival order and picks at most one runner that stops. It then times the arrivals behind a
 * winner time set by distance, surface and going. Next it sets placings and margins over the
 * finishers and may apply one rare demotion. The Finish it returns points into race.runners, so it
 * depends on that vector staying unresized.
 */
#include "jvgen/season_finish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace hoofline::jvgen {

namespace {

// Runner indexes of the starters, in order of arrival.
std::vector<int> drawArrivalOrder(Rng& rng, const Race& r, const std::vector<double>& strength)
{
    // Each key is log(strength) plus a Gumbel draw, so strengths must be positive.
    std::vector<std::pair<double, int>> keys;
    for (int i = 0; i < r.registered; ++i) {
        const Runner& ru = r.runners[static_cast<size_t>(i)];
        // Scratched runners and those excluded at the start get no key, so they never arrive.
        if (ru.ijo == 1 || ru.ijo == 2)
            continue;
        // The clamp keeps the inner log away from log(0) when unit() returns 0.
        double g = -std::log(-std::log(std::max(rng.unit(), 1e-12)));
        keys.push_back({std::log(strength[static_cast<size_t>(i)]) + g, i});
    }
    // Sorted by key, highest first; an exact tie goes to the lower runner index, so the order is
    // the same on every run.
    std::sort(keys.begin(), keys.end(),
              [](auto& a, auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
    std::vector<int> order;
    for (auto& [key, i] : keys)
        order.push_back(i);
    return order;
}

int winnerTimeOf(Rng& rng, const Race& r)
{
    bool dirt = r.track >= "23" && r.track <= "29";
    // The added terms apply only to flat races, because the conditional binds looser than +.
    // Example: turf 1600 m at going 1 is 8 furlongs × 118.5 = 948 tenths, give or take 8.
    double perFurlong =
        r.jump ? 142.0 : (dirt ? 124.0 : 118.5) + (r.distance >= 2000 ? 2.0 : 0) + (r.distance <= 1200 ? -1.5 : 0);
    int going = dirt ? r.dirtGoing : r.turfGoing;
    // Heavier going slows turf by 0.8 tenths per step but speeds dirt by 0.4.
    perFurlong += dirt ? -(going - 1) * 0.4 : (going - 1) * 0.8;
    return static_cast<int>(std::lround(r.distance / 200.0 * perFurlong + rng.range(-8, 8)));
}

// Arrival numbers and times behind the winner; `stopped` (a runner index or -1) does not finish.
void timeArrivals(Rng& rng, Race& r, const std::vector<int>& order, int stopped, int winnerTime, bool forceDeadHeat)
{
    int time = winnerTime;
    int arrival = 0;
    for (int i : order) {
        Runner& ru = r.runners[static_cast<size_t>(i)];
        if (i == stopped) {
            ru.ijo = 4;
            continue;
        }
        ++arrival;
        if (arrival > 1) {
            // A forced dead heat puts the second arrival level with the winner; any later arrival
            // ties with a 0.4% chance.
            bool heat = (forceDeadHeat && arrival == 2) || rng.chance(0.004);
            // Gaps follow an exponential draw with mean 2.2 tenths on the flat and 8 over jumps,
            // rounded down.
            int gap =
                heat ? 0 : static_cast<int>(std::floor(-std::log(std::max(rng.unit(), 1e-9)) * (r.jump ? 8.0 : 2.2)));
            time += gap;
            ru.deadHeat = heat ? 1 : 0;
        }
        ru.nyusen = arrival;
        ru.timeTenths = time;
    }
    // finishers leaves out the stopped runner, while starters counts it.
    r.finishers = arrival;
}

std::string marginCode(int gap)
{
    static const std::array<const char*, 17> codes{"H  ", " 12", "1  ", "114", "112", "2  ", "212", "3  ", "312",
                                                   "4  ", "5  ", "5  ", "6  ", "7  ", "8  ", "9  ", "Z  "};
    // A gap in tenths indexes the table, so 0 (a dead heat or the same time) gives the first code.
    if (gap < 0)
        gap = 0;
    // Gaps of 17 tenths or more all share one code.
    if (gap >= 17)
        return "T  ";
    return codes[static_cast<size_t>(gap)];
}

// Placings and margins; horses in a dead heat share the placing of the first of them.
void placeRunners(const std::vector<Runner*>& byArrival)
{
    for (size_t k = 0; k < byArrival.size(); ++k) {
        Runner* ru = byArrival[k];
        ru->kakutei = ru->nyusen;
        // At this point deadHeat is still the 0/1 flag set by timeArrivals; the second loop
        // overwrites it.
        if (k > 0 && ru->deadHeat) {
            ru->kakutei = byArrival[k - 1]->kakutei;
            ru->margin = "D  ";
        } else if (k > 0) {
            ru->margin = marginCode(ru->timeTenths - byArrival[k - 1]->timeTenths);
        } else {
            ru->margin = "   ";
        }
    }
    // The second loop stores how many runners share each placing, so two horses tied for second
    // both get 2.
    for (size_t k = 0; k < byArrival.size(); ++k) {
        int count = 0;
        for (Runner* o : byArrival)
            count += o->kakutei == byArrival[k]->kakutei ? 1 : 0;
        byArrival[k]->deadHeat = count > 1 ? count : 0;
    }
}

// A rare demotion: the horse arriving second is placed behind the fourth.
void demoteRarely(Rng& rng, const std::vector<Runner*>& byArrival)
{
    // The chance is drawn only when at least 6 runners finished, and the swap is skipped when
    // arrivals 2 to 5 include a dead heat.
    if (byArrival.size() >= 6 && rng.chance(0.004) && !byArrival[1]->deadHeat && !byArrival[2]->deadHeat &&
        !byArrival[3]->deadHeat && !byArrival[4]->deadHeat) {
        byArrival[1]->ijo = 7;
        byArrival[1]->kakutei = 4;
        // Arrivals 3 and 4 move up one place; nyusen stays as it arrived.
        byArrival[2]->kakutei = 2;
        byArrival[3]->kakutei = 3;
    }
}

} // namespace

Finish runFinish(Rng& rng, Race& r, const std::vector<double>& strength, bool forceDeadHeat)
{
    std::vector<int> order = drawArrivalOrder(rng, r, strength);
    // starters is counted before a runner is stopped.
    r.starters = static_cast<int>(order.size());
    int stopped = -1;
    // The chance is drawn before the size test, so the stream advances the same way for small
    // fields. The runner second from last in arrival order is the one that stops.
    if (rng.chance(0.006) && order.size() > 6)
        stopped = order[order.size() - 2]; // stops during the race
    Finish f;
    f.winnerTime = winnerTimeOf(rng, r);
    timeArrivals(rng, r, order, stopped, f.winnerTime, forceDeadHeat);
    // Only runners given an arrival number are kept, which leaves out the stopped one.
    for (int i : order)
        if (r.runners[static_cast<size_t>(i)].nyusen > 0)
            f.byArrival.push_back(&r.runners[static_cast<size_t>(i)]);
    placeRunners(f.byArrival);
    demoteRarely(rng, f.byArrival);
    return f;
}

} // namespace hoofline::jvgen
