#include "jvgen/season_simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "jvgen/gen_dates.h"
#include "jvgen/market.h"
#include "jvgen/payouts.h"
#include "jvgen/season_finish.h"
#include "jvgen/season_laps.h"

namespace hoofline::jvgen {

namespace {

double normal(Rng& rng)
{
    double u1 = std::max(rng.unit(), 1e-12), u2 = rng.unit();
    return std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

// Scratched before the race (ijo 1), and rarely one excluded at the start (ijo 2).
void scratchRunners(Rng& rng, Race& r, bool forceScratch)
{
    int n = r.registered;
    if (forceScratch || rng.chance(0.08)) {
        r.runners[static_cast<size_t>(rng.range(0, n - 1))].ijo = 1;
    }
    if (rng.chance(0.01)) {
        Runner& x = r.runners[static_cast<size_t>(rng.range(0, n - 1))];
        if (x.ijo == 0)
            x.ijo = 2;
    }
}

struct Betting {
    std::vector<double> strength; // true strength by runner: it decides the finish
    RaceMarket market;
};

// The public sees each strength through noise; its shares of the win pool make the market,
// which gives each runner its win odds and popularity.
Betting openBetting(Rng& rng, const SeasonModel& season, Race& r)
{
    int n = r.registered;
    Betting b;
    b.strength.resize(static_cast<size_t>(n));
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        Runner& ru = r.runners[static_cast<size_t>(i)];
        const Horse& h = season.horses[static_cast<size_t>(ru.horse)];
        b.strength[static_cast<size_t>(i)] = std::exp(h.ability / 9.0 + (ru.apprentice ? -0.1 : 0.1));
        double seen = ru.ijo == 1 ? 0 : b.strength[static_cast<size_t>(i)] * std::exp(0.35 * normal(rng));
        ru.winProbability = seen;
        sum += seen;
    }
    for (Runner& ru : r.runners)
        ru.winProbability = sum > 0 ? ru.winProbability / sum : 0;
    b.market = computeMarket(r);
    for (Runner& ru : r.runners) {
        const MarketEntry& e = b.market.win[static_cast<size_t>(ru.umaban - 1)];
        ru.oddsTenths = e.odds > 0 ? static_cast<int>(e.odds) : 0;
        ru.popularity = e.popularity;
    }
    return b;
}

// Running styles, and body weights (scratched horses are not weighed).
void weighIn(Rng& rng, const std::vector<HorseState>& form, Race& r)
{
    for (Runner& ru : r.runners) {
        const HorseState& st = form[static_cast<size_t>(ru.horse)];
        ru.runningStyle = rng.range(1, 4);
        if (ru.ijo == 1)
            continue;
        int w = std::clamp(st.lastWeight + rng.range(-8, 8), st.baseWeight - 20, st.baseWeight + 30);
        ru.weight = w;
        ru.weightDiff = ru.debut ? 0 : w - st.lastWeight;
    }
}

void abandonRace(Rng& rng, Race& r, const RaceMarket& market)
{
    r.abandoned = true;
    r.dataKind = '9';
    for (const Runner& ru : r.runners)
        r.starters += ru.ijo == 1 || ru.ijo == 2 ? 0 : 1;
    settlePayouts(r, market, rng);
}

// Time behind the winner (the winner's is negative: his lead on the second), last furlongs,
// laps or mile time, and the corners.
void timeSections(Rng& rng, Race& r, const Finish& f)
{
    const std::vector<Runner*>& byArrival = f.byArrival;
    int winnerTime = f.winnerTime;
    int second = byArrival.size() > 1 ? byArrival[1]->timeTenths : winnerTime;
    if (!r.jump)
        makeLaps(rng, r, winnerTime);
    else
        r.mileTime = mileTimeOf(winnerTime * 1600 / r.distance);
    for (Runner* ru : byArrival) {
        ru->timeDiff = ru == byArrival[0] ? -(second - winnerTime) : ru->timeTenths - winnerTime;
        int l3 = r.jump ? 130 + rng.range(0, 60)
                        : r.last3f + std::min(40, (ru->timeTenths - winnerTime) / 2) + rng.range(-5, 8);
        ru->last3f = std::max(300, l3);
        ru->last4f = ru->last3f + (r.jump ? 140 : 118 + rng.range(0, 10));
    }
    makeCorners(rng, r, byArrival);
}

// Places 1..5 earn the race's prize and added money; a dead heat shares the places it covers.
void payPrizes(Race& r, const std::vector<Runner*>& byArrival)
{
    for (Runner* ru : byArrival) {
        int place = ru->kakutei;
        if (place < 1 || place > 5)
            continue;
        if (ru->deadHeat > 1) {
            long sumPrize = 0, sumAdded = 0;
            for (int k = 0; k < ru->deadHeat && place - 1 + k < 7; ++k) {
                sumPrize += r.prize[static_cast<size_t>(place - 1 + k)];
                sumAdded += place - 1 + k < 5 ? r.added[static_cast<size_t>(place - 1 + k)] : 0;
            }
            ru->prize = sumPrize / ru->deadHeat;
            ru->addedPrize = sumAdded / ru->deadHeat;
        } else {
            ru->prize = r.prize[static_cast<size_t>(place - 1)];
            ru->addedPrize = r.added[static_cast<size_t>(place - 1)];
        }
    }
}

// The data-mining forecast: each runner's time with an error, ranked.
void forecastMining(Rng& rng, Race& r, int winnerTime)
{
    std::vector<std::pair<int, Runner*>> forecast;
    for (Runner& ru : r.runners) {
        if (ru.ijo == 1)
            continue;
        int t = (ru.timeTenths ? ru.timeTenths : winnerTime + 20) * 10 + rng.range(-40, 40);
        ru.miningTime = (t / 6000) * 10000 + (t % 6000);
        forecast.push_back({t, &ru});
    }
    std::stable_sort(forecast.begin(), forecast.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < forecast.size(); ++k)
        forecast[k].second->miningRank = static_cast<int>(k) + 1;
}

// The runners have run: a winner goes up a class.
void advanceForm(std::vector<HorseState>& form, const Race& r)
{
    long day = dayNumber(r.date);
    for (const Runner& ru : r.runners) {
        HorseState& st = form[static_cast<size_t>(ru.horse)];
        if (ru.ijo == 1)
            continue;
        st.started = true;
        st.lastRaceDay = day;
        st.lastWeight = ru.weight;
        ++st.starts;
        if (ru.kakutei == 1 && st.level < 4)
            ++st.level;
    }
}

} // namespace

void simulateRace(Rng& rng, const SeasonModel& season, std::vector<HorseState>& form, Race& r,
                  const ForcedEvents& forced)
{
    scratchRunners(rng, r, forced.scratch);
    Betting betting = openBetting(rng, season, r);
    weighIn(rng, form, r);
    if (forced.abandon) {
        abandonRace(rng, r, betting.market);
        return;
    }
    Finish finish = runFinish(rng, r, betting.strength, forced.deadHeat);
    timeSections(rng, r, finish);
    payPrizes(r, finish.byArrival);
    forecastMining(rng, r, finish.winnerTime);
    settlePayouts(r, betting.market, rng);
    advanceForm(form, r);
}

} // namespace hoofline::jvgen
