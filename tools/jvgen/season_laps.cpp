/*
 * Derives a race's sectional data from its winning time and finish order. makeLaps splits the
 * winner's time into furlong laps that sum to it exactly, then sums the first and last three and
 * four. mileTimeOf packs tenths of a second into a minutes-seconds-tenths number. makeCorners
 * gives each finisher a position at each corner and builds the passing-order text.
 */
#include "jvgen/season_laps.h"

#include <algorithm>
#include <string>
#include <utility>

namespace hoofline::jvgen {

namespace {

constexpr int kFurlong = 200;     // metres
constexpr int kShortestLap = 100; // tenths of a second

int sumOfLaps(const std::vector<int>& laps, int from, int count)
{
    int s = 0;
    for (int i = from; i < from + count; ++i)
        s += laps[static_cast<size_t>(i)];
    return s;
}

} // namespace

void makeLaps(Rng& rng, Race& r, int winnerTime)
{
    // Any distance left over after whole furlongs is dropped, and the last-three sums need at
    // least 3 laps.
    int laps = r.distance / kFurlong;
    std::vector<int> v(static_cast<size_t>(laps));
    int avg = winnerTime / laps;
    int sum = 0;
    for (int i = 0; i < laps; ++i) {
        // The first two laps run about 5 and 10 tenths under the average, and the others within 4
        // of it.
        int x = avg + rng.range(-4, 4);
        if (i == 0)
            x = avg - 5 + rng.range(-2, 2);
        if (i == 1)
            x = avg - 10 + rng.range(-3, 3);
        v[static_cast<size_t>(i)] = x;
        sum += x;
    }
    // The last lap absorbs the rounding, so the laps add up exactly to winnerTime.
    v.back() += winnerTime - sum;
    if (v.back() < kShortestLap) { // keep every furlong plausible: spread the correction
        int need = kShortestLap - v.back();
        v.back() = kShortestLap;
        // The shortfall is taken one tenth at a time, round-robin over every lap but the last.
        for (int i = 0; need > 0; i = (i + 1) % (laps - 1)) {
            --v[static_cast<size_t>(i)];
            --need;
        }
    }
    r.laps = v;
    r.first3f = sumOfLaps(v, 0, 3);
    // Four-furlong sums stay 0 for races under 800 m.
    r.first4f = laps >= 4 ? sumOfLaps(v, 0, 4) : 0;
    r.last3f = sumOfLaps(v, laps - 3, 3);
    r.last4f = laps >= 4 ? sumOfLaps(v, laps - 4, 4) : 0;
}

// 945 tenths: 945 / 600 = 1 minute, remainder 345, giving 1345.
int mileTimeOf(int tenths) { return (tenths / 600) * 1000 + (tenths % 600); }

void makeCorners(Rng& rng, Race& r, const std::vector<Runner*>& byArrival)
{
    // Short flat races have 2 corners, numbered 3 and 4; others have 4, numbered 1 to 4.
    int corners = r.jump ? 4 : r.distance <= 1200 ? 2 : 4;
    int first = 5 - corners;
    std::vector<Runner*> order(byArrival.begin(), byArrival.end());
    for (int c = 0; c < corners; ++c) {
        int number = first + c;
        // The weight of the finish order rises by corner: with 4 corners it goes 0.2, 0.4, 0.6,
        // 0.8.
        double w = (c + 1.0) / (corners + 1.0);
        std::vector<std::pair<double, Runner*>> pos;
        for (size_t k = 0; k < order.size(); ++k) {
            Runner* ru = order[k];
            // Running styles 1..4 map to 0, 4, 8, 12 plus 0..3 noise; the arrival index k holds
            // the other share.
            double style = (ru->runningStyle - 1) * 4.0 + rng.range(0, 3);
            pos.push_back({w * static_cast<double>(k) + (1 - w) * style, ru});
        }
        // On equal positions the stable sort keeps arrival order.
        std::stable_sort(pos.begin(), pos.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string text;
        for (size_t k = 0; k < pos.size(); ++k) {
            pos[k].second->corners[static_cast<size_t>(number - 1)] = static_cast<int>(k) + 1;
            if (k > 0)
                text += rng.chance(0.25) ? "-" : ",";
            text += std::to_string(pos[k].second->umaban);
        }
        Race::Corner& rc = r.cornerOrders[static_cast<size_t>(c)];
        rc.number = number;
        // Over jumps, corners 3 and 4 are passed on the second lap.
        rc.laps = r.jump && c >= 2 ? 2 : 1;
        rc.order = text;
    }
}

} // namespace hoofline::jvgen
