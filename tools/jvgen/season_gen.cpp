// generateSeason: the calendar, the people and horses, and the races with their results,
// odds and payouts. Everything is drawn from one Rng seeded by the options, in a fixed order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "jvgen/gen_dates.h"
#include "jvgen/market.h"
#include "jvgen/names.h"
#include "jvgen/payouts.h"
#include "jvgen/race_names.h"
#include "jvgen/season_calendar.h"
#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"
#include "jvgen/season_people.h"
#include "jvgen/season_race_terms.h"
#include "jvgen/season_runners.h"

namespace hoofline::jvgen {

namespace {

// Three central courses race each weekend, by month.
const std::array<std::array<const char*, 3>, 12> kCoursesByMonth{{
    {"06", "08", "07"}, {"05", "08", "10"}, {"06", "09", "07"}, {"06", "09", "03"},
    {"05", "08", "04"}, {"05", "09", "02"}, {"03", "07", "02"}, {"04", "10", "01"},
    {"06", "09", "01"}, {"05", "08", "04"}, {"05", "08", "03"}, {"06", "09", "07"},
}};

class Generator {
public:
    explicit Generator(const GenOptions& options) : rng_(options.seed * 0x9E3779B97F4A7C15ULL + 0x5EA50Full)
    {
        s_.options = options;
        s_.today = options.today.empty() ? systemToday() : options.today;
        if (!isValidDate(s_.today))
            throw std::invalid_argument("today is not a valid yyyymmdd date: " + s_.today);
        if (options.edition != 1 && options.edition != 2)
            throw std::invalid_argument("edition must be 1 or 2");
    }

    SeasonModel run()
    {
        dates_ = planCalendar(s_);
        makePeople(rng_, s_);
        makeBreedingStock(rng_, s_, stable_.stud);
        makeInitialHorses(rng_, s_, stable_, static_cast<int>(dates_.size()));
        for (size_t d = 0; d < dates_.size(); ++d)
            raceDay(dates_[d], d);
        addOutsideRaces();
        std::stable_sort(s_.races.begin(), s_.races.end(), [](const Race& a, const Race& b) {
            if (a.date != b.date)
                return a.date < b.date;
            if (a.course != b.course)
                return a.course < b.course;
            return a.raceNo < b.raceNo;
        });
        // Final results come out the Monday after a weekend, the day after any other race.
        for (Race& r : s_.races)
            r.resultDate = addDays(r.date, weekdayOf(r.date) == 6 ? 2 : 1);
        indexMeetings();
        makeSpecialRegistrations();
        return std::move(s_);
    }

private:
    // ---- races --------------------------------------------------------------------------
    void raceDay(const std::string& date, size_t dayIndex)
    {
        int month = std::stoi(date.substr(4, 2));
        int year = std::stoi(date.substr(0, 4));
        int dom = std::stoi(date.substr(6, 2));
        bool saturday = weekdayOf(date) == 6;
        int weekOfMonth = (dom - 1) / 7 + 1;
        const auto& courses = kCoursesByMonth[static_cast<size_t>(month - 1)];
        busyToday_.clear();
        // Weather of the day is shared by the courses, each with its own shower.
        for (int ci = 0; ci < 3; ++ci) {
            std::string course = courses[static_cast<size_t>(ci)];
            Meeting m;
            m.date = date;
            m.course = course;
            m.weekday = weekdayCode(date);
            auto& ks = kaiState_[year * 100 + std::stoi(course)];
            if (ks.month != month) {
                ks.month = month;
                ++ks.kai;
                ks.nichi = 0;
            }
            m.kai = ks.kai;
            m.nichi = ++ks.nichi;
            int weather = pickWeather(month);
            int going = weather >= 3 ? rng_.range(2, 4) : (rng_.chance(0.15) ? 2 : 1);
            bool jumpDay = ci == 0 || (dayIndex % 3 == 1 && ci == 1);
            for (int rn = 1; rn <= 12; ++rn) {
                CardSlot slot{month, weekOfMonth, rn, ci, saturday, jumpDay};
                RaceSpec spec = cardSpec(slot);
                Race r = makeRace(rng_, m, DayConditions{weather, going}, slot, spec);
                fillRunners(rng_, s_, stable_, busyToday_, r, spec);
                // The first day of the season and the Saturday of this week show every kind of
                // change notice: a delayed post, a course change, a jockey change.
                bool changeDay = dayIndex == 0 || date == addDays(s_.weekStart, 5);
                if (changeDay && ci == 1 && rn == 5 && r.postTimeBefore.empty())
                    delayPost(r);
                if (changeDay && ci == 2 && rn == 2 && !r.jump && r.trackBefore.empty() && r.track < "23")
                    moveToDirt(r);
                if (changeDay && ci == 0 && rn == 9 && r.runners.front().jockeyBefore < 0) {
                    Runner& first = r.runners.front();
                    changeJockey(s_, first, (first.jockey + 1) % static_cast<int>(s_.jockeys.size()));
                }
                // One race of the first day is abandoned and another ends in a dead heat,
                // whatever the length of the season, so every feed shows both.
                bool abandon = (dayIndex == 0 && ci == 2 && rn == 12) || (rn == 12 && ci == 1 && rng_.chance(0.004));
                bool forceDeadHeat = dayIndex == 0 && ci == 0 && rn == 7;
                bool forceScratch = changeDay && ci == 0 && rn == 3;
                simulate(r, abandon, forceDeadHeat, forceScratch);
                s_.races.push_back(std::move(r));
            }
        }
    }

    int pickWeather(int month)
    {
        int x = rng_.range(1, 100);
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

    // ---- the race itself ---------------------------------------------------------------
    void simulate(Race& r, bool abandon, bool forceDeadHeat, bool forceScratch)
    {
        long day = dayNumber(r.date);
        int n = r.registered;
        // scratches before the race
        if (forceScratch || rng_.chance(0.08)) {
            r.runners[static_cast<size_t>(rng_.range(0, n - 1))].ijo = 1;
        }
        if (rng_.chance(0.01)) {
            Runner& x = r.runners[static_cast<size_t>(rng_.range(0, n - 1))];
            if (x.ijo == 0)
                x.ijo = 2;
        }
        // market
        std::vector<double> strength(static_cast<size_t>(n));
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            Runner& ru = r.runners[static_cast<size_t>(i)];
            const Horse& h = s_.horses[static_cast<size_t>(ru.horse)];
            strength[static_cast<size_t>(i)] = std::exp(h.ability / 9.0 + (ru.apprentice ? -0.1 : 0.1));
            double seen = ru.ijo == 1 ? 0 : strength[static_cast<size_t>(i)] * std::exp(0.35 * normal());
            ru.winProbability = seen;
            sum += seen;
        }
        for (Runner& ru : r.runners)
            ru.winProbability = sum > 0 ? ru.winProbability / sum : 0;
        RaceMarket market = computeMarket(r);
        for (Runner& ru : r.runners) {
            const MarketEntry& e = market.win[static_cast<size_t>(ru.umaban - 1)];
            ru.oddsTenths = e.odds > 0 ? static_cast<int>(e.odds) : 0;
            ru.popularity = e.popularity;
        }
        // body weights (scratched horses are not weighed)
        for (Runner& ru : r.runners) {
            HorseState& st = state_[static_cast<size_t>(ru.horse)];
            ru.runningStyle = rng_.range(1, 4);
            if (ru.ijo == 1)
                continue;
            int w = std::clamp(st.lastWeight + rng_.range(-8, 8), st.baseWeight - 20, st.baseWeight + 30);
            ru.weight = w;
            ru.weightDiff = ru.debut ? 0 : w - st.lastWeight;
        }
        if (abandon) {
            r.abandoned = true;
            r.dataKind = '9';
            for (const Runner& ru : r.runners)
                r.starters += ru.ijo == 1 || ru.ijo == 2 ? 0 : 1;
            settlePayouts(r, market, rng_);
            return;
        }
        // finishing order: Plackett-Luce on the true strengths via Gumbel keys
        std::vector<std::pair<double, int>> keys;
        int excludedLate = -1;
        for (int i = 0; i < n; ++i) {
            const Runner& ru = r.runners[static_cast<size_t>(i)];
            if (ru.ijo == 1 || ru.ijo == 2)
                continue;
            double g = -std::log(-std::log(std::max(rng_.unit(), 1e-12)));
            keys.push_back({std::log(strength[static_cast<size_t>(i)]) + g, i});
        }
        std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
        r.starters = static_cast<int>(keys.size());
        if (rng_.chance(0.006) && keys.size() > 6)
            excludedLate = keys[keys.size() - 2].second; // stops during the race
        // times
        bool dirt = r.track >= "23" && r.track <= "29";
        double perFurlong = r.jump ? 142.0 : (dirt ? 124.0 : 118.5) + (r.distance >= 2000 ? 2.0 : 0) + (r.distance <= 1200 ? -1.5 : 0);
        int going = dirt ? r.dirtGoing : r.turfGoing;
        perFurlong += dirt ? -(going - 1) * 0.4 : (going - 1) * 0.8;
        int winnerTime = static_cast<int>(std::lround(r.distance / 200.0 * perFurlong + rng_.range(-8, 8)));
        int time = winnerTime;
        int arrival = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            Runner& ru = r.runners[static_cast<size_t>(keys[k].second)];
            if (keys[k].second == excludedLate) {
                ru.ijo = 4;
                continue;
            }
            ++arrival;
            if (arrival > 1) {
                bool heat = (forceDeadHeat && arrival == 2) || rng_.chance(0.004);
                int gap = heat ? 0 : static_cast<int>(std::floor(-std::log(std::max(rng_.unit(), 1e-9)) * (r.jump ? 8.0 : 2.2)));
                time += gap;
                ru.deadHeat = heat ? 1 : 0;
            }
            ru.nyusen = arrival;
            ru.timeTenths = time;
        }
        r.finishers = arrival;
        // dead heats: the horses share the placing of the first of them
        std::vector<Runner*> byArrival;
        for (auto& [key, i] : keys)
            if (r.runners[static_cast<size_t>(i)].nyusen > 0)
                byArrival.push_back(&r.runners[static_cast<size_t>(i)]);
        for (size_t k = 0; k < byArrival.size(); ++k) {
            Runner* ru = byArrival[k];
            ru->kakutei = ru->nyusen;
            if (k > 0 && ru->deadHeat) {
                ru->kakutei = byArrival[k - 1]->kakutei;
                ru->margin = "D  ";
            } else if (k > 0) {
                ru->margin = marginCode(ru->timeTenths - byArrival[k - 1]->timeTenths);
            } else {
                ru->margin = "   ";
            }
        }
        for (size_t k = 0; k < byArrival.size(); ++k) {
            int count = 0;
            for (Runner* o : byArrival)
                count += o->kakutei == byArrival[k]->kakutei ? 1 : 0;
            byArrival[k]->deadHeat = count > 1 ? count : 0;
        }
        // a rare demotion: the horse arriving second is placed behind the fourth
        if (byArrival.size() >= 6 && rng_.chance(0.004) && !byArrival[1]->deadHeat && !byArrival[2]->deadHeat &&
            !byArrival[3]->deadHeat && !byArrival[4]->deadHeat) {
            byArrival[1]->ijo = 7;
            byArrival[1]->kakutei = 4;
            byArrival[2]->kakutei = 2;
            byArrival[3]->kakutei = 3;
        }
        // time difference, last furlongs, corners, prize money
        int second = byArrival.size() > 1 ? byArrival[1]->timeTenths : winnerTime;
        int lapLast3 = 0;
        if (!r.jump)
            makeLaps(r, winnerTime, lapLast3);
        else
            r.mileTime = mileTimeOf(winnerTime * 1600 / r.distance);
        for (Runner* ru : byArrival) {
            ru->timeDiff = ru == byArrival[0] ? -(second - winnerTime) : ru->timeTenths - winnerTime;
            int l3 = r.jump ? 130 + rng_.range(0, 60) : lapLast3 + std::min(40, (ru->timeTenths - winnerTime) / 2) + rng_.range(-5, 8);
            ru->last3f = std::max(300, l3);
            ru->last4f = ru->last3f + (r.jump ? 140 : 118 + rng_.range(0, 10));
        }
        makeCorners(r, byArrival);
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
        // data-mining forecast
        std::vector<std::pair<int, Runner*>> forecast;
        for (Runner& ru : r.runners) {
            if (ru.ijo == 1)
                continue;
            int t = (ru.timeTenths ? ru.timeTenths : winnerTime + 20) * 10 + rng_.range(-40, 40);
            ru.miningTime = (t / 6000) * 10000 + (t % 6000);
            forecast.push_back({t, &ru});
        }
        std::stable_sort(forecast.begin(), forecast.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (size_t k = 0; k < forecast.size(); ++k)
            forecast[k].second->miningRank = static_cast<int>(k) + 1;
        settlePayouts(r, market, rng_);
        // the horses move on
        for (Runner& ru : r.runners) {
            HorseState& st = state_[static_cast<size_t>(ru.horse)];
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

    double normal()
    {
        double u1 = std::max(rng_.unit(), 1e-12), u2 = rng_.unit();
        return std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

    static std::string marginCode(int gap)
    {
        static const std::array<const char*, 17> codes{"H  ", " 12", "1  ", "114", "112", "2  ", "212", "3  ", "312",
                                                       "4  ", "5  ", "5  ", "6  ", "7  ", "8  ", "9  ", "Z  "};
        if (gap < 0)
            gap = 0;
        if (gap >= 17)
            return "T  ";
        return codes[static_cast<size_t>(gap)];
    }

    static int mileTimeOf(int tenths) // m ss f as a number
    {
        return (tenths / 600) * 1000 + (tenths % 600);
    }

    void makeLaps(Race& r, int winnerTime, int& last3)
    {
        int laps = r.distance / 200;
        std::vector<int> v(static_cast<size_t>(laps));
        int avg = winnerTime / laps;
        int sum = 0;
        for (int i = 0; i < laps; ++i) {
            int x = avg + rng_.range(-4, 4);
            if (i == 0)
                x = avg - 5 + rng_.range(-2, 2);
            if (i == 1)
                x = avg - 10 + rng_.range(-3, 3);
            v[static_cast<size_t>(i)] = x;
            sum += x;
        }
        v.back() += winnerTime - sum;
        if (v.back() < 100) { // keep every furlong plausible: spread the correction
            int need = 100 - v.back();
            v.back() = 100;
            for (int i = 0; need > 0; i = (i + 1) % (laps - 1)) {
                --v[static_cast<size_t>(i)];
                --need;
            }
        }
        r.laps = v;
        auto sumOf = [&](int from, int count) {
            int s = 0;
            for (int i = from; i < from + count; ++i)
                s += v[static_cast<size_t>(i)];
            return s;
        };
        r.first3f = sumOf(0, 3);
        r.first4f = laps >= 4 ? sumOf(0, 4) : 0;
        r.last3f = sumOf(laps - 3, 3);
        r.last4f = laps >= 4 ? sumOf(laps - 4, 4) : 0;
        last3 = r.last3f;
    }

    void makeCorners(Race& r, const std::vector<Runner*>& byArrival)
    {
        int corners = r.jump ? 4 : r.distance <= 1200 ? 2 : 4;
        int first = 5 - corners;
        std::vector<Runner*> order(byArrival.begin(), byArrival.end());
        for (int c = 0; c < corners; ++c) {
            int number = first + c;
            // Early corners follow the running style, later ones the finishing order.
            double w = (c + 1.0) / (corners + 1.0);
            std::vector<std::pair<double, Runner*>> pos;
            for (size_t k = 0; k < order.size(); ++k) {
                Runner* ru = order[k];
                double style = (ru->runningStyle - 1) * 4.0 + rng_.range(0, 3);
                pos.push_back({w * static_cast<double>(k) + (1 - w) * style, ru});
            }
            std::stable_sort(pos.begin(), pos.end(), [](auto& a, auto& b) { return a.first < b.first; });
            std::string text;
            for (size_t k = 0; k < pos.size(); ++k) {
                pos[k].second->corners[static_cast<size_t>(number - 1)] = static_cast<int>(k) + 1;
                if (k > 0)
                    text += rng_.chance(0.25) ? "-" : ",";
                text += std::to_string(pos[k].second->umaban);
            }
            Race::Corner& rc = r.cornerOrders[static_cast<size_t>(c)];
            rc.number = number;
            rc.laps = r.jump && c >= 2 ? 2 : 1;
            rc.order = text;
        }
    }

    // ---- races outside the central courses ------------------------------------------------
    void addOutsideRaces()
    {
        if (dates_.empty())
            return;
        long weekStart = dayNumber(s_.weekStart);
        // A dirt graded race at a local course every eight weeks, and one abroad each autumn;
        // a short season gets one of each near its start.
        std::vector<std::pair<std::string, bool>> plan; // date, abroad
        long first = dayNumber(dates_.front());
        for (long d = first + 3; d < weekStart && d <= dayNumber(dates_.back()); d += 56)
            plan.push_back({dateText(d), false});
        bool anyAbroad = false;
        for (const std::string& d : dates_)
            if (dayNumber(d) < weekStart && d.substr(4, 4) >= "1001" && d.substr(4, 4) <= "1007" && weekdayOf(d) == 0) {
                plan.push_back({d, true});
                anyAbroad = true;
                break;
            }
        if (!anyAbroad && first < weekStart)
            plan.push_back({dates_.front(), true});
        if (plan.size() == 1 && !plan[0].second)
            plan.push_back({dates_.front(), true});
        if (plan.empty() || std::none_of(plan.begin(), plan.end(), [](auto& p) { return !p.second; })) {
            if (first - 4 < weekStart)
                plan.push_back({dateText(first - 4), false});
        }
        for (auto& [date, abroad] : plan) {
            if (dayNumber(date) >= weekStart)
                continue;
            Race r;
            r.date = date;
            r.course = abroad ? "A8" : std::array<const char*, 4>{"44", "43", "45", "50"}[static_cast<size_t>(rng_.range(0, 3))];
            r.kai = abroad ? 0 : rng_.range(1, 15);
            r.nichi = abroad ? 0 : rng_.range(1, 5);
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
            r.conditions = {"000", abroad ? "999" : "000", "999", "999", "999"};
            r.conditionName = "オープン";
            r.distance = abroad ? 2400 : 2000;
            r.track = abroad ? "17" : "24";
            r.postTime = abroad ? "2305" : "2010";
            r.weather = 1;
            r.turfGoing = abroad ? 2 : 0;
            r.dirtGoing = abroad ? 0 : 1;
            r.prize = {abroad ? 4000000L : 600000L, 0, 0, 0, 0, 0, 0};
            RaceSpec spec;
            spec.ageKind = abroad ? 33 : 44;
            spec.level = 4;
            spec.dirt = !abroad;
            spec.fieldSize = abroad ? 4 : 6;
            spec.grade = r.grade;
            busyToday_.clear();
            fillRunners(rng_, s_, stable_, busyToday_, r, spec);
            // Only the Japanese runners are in the data; the field was larger.
            int field = abroad ? 16 : 14;
            int n = static_cast<int>(r.runners.size());
            r.registered = field;
            std::vector<int> numbers;
            for (int k = 1; k <= field; ++k)
                numbers.push_back(k);
            for (size_t i = numbers.size(); i > 1; --i)
                std::swap(numbers[i - 1], numbers[static_cast<size_t>(rng_.range(0, static_cast<int>(i) - 1))]);
            numbers.resize(static_cast<size_t>(n));
            std::sort(numbers.begin(), numbers.end());
            std::vector<int> places;
            for (int k = 1; k <= field; ++k)
                places.push_back(k);
            for (size_t i = places.size(); i > 1; --i)
                std::swap(places[i - 1], places[static_cast<size_t>(rng_.range(0, static_cast<int>(i) - 1))]);
            places.resize(static_cast<size_t>(n));
            std::sort(places.begin(), places.end());
            int winnerTime = abroad ? 1470 + rng_.range(0, 40) : 1240 + rng_.range(0, 30);
            for (int k = 0; k < n; ++k) {
                Runner& ru = r.runners[static_cast<size_t>(k)];
                ru.umaban = numbers[static_cast<size_t>(k)];
                ru.wakuban = bracketOfHorse(ru.umaban, field);
            }
            // places go to the runners in a random order; times follow the places
            std::vector<int> who(static_cast<size_t>(n));
            std::iota(who.begin(), who.end(), 0);
            for (size_t i = who.size(); i > 1; --i)
                std::swap(who[i - 1], who[static_cast<size_t>(rng_.range(0, static_cast<int>(i) - 1))]);
            for (int k = 0; k < n; ++k) {
                Runner& ru = r.runners[static_cast<size_t>(who[static_cast<size_t>(k)])];
                ru.nyusen = ru.kakutei = places[static_cast<size_t>(k)];
                ru.timeTenths = winnerTime + (ru.kakutei - 1) * 3;
                ru.margin = ru.kakutei == 1 ? "   " : "1  ";
                ru.timeDiff = ru.kakutei == 1 ? -3 : ru.timeTenths - winnerTime;
                ru.weight = abroad ? 0 : state_[static_cast<size_t>(ru.horse)].lastWeight;
                ru.prize = ru.kakutei == 1 ? r.prize[0] : 0;
                ru.last3f = 350 + rng_.range(0, 30);
                state_[static_cast<size_t>(ru.horse)].lastRaceDay = dayNumber(date);
                state_[static_cast<size_t>(ru.horse)].started = true;
            }
            r.starters = field;
            r.finishers = field;
            s_.races.push_back(std::move(r));
        }
    }

    void indexMeetings()
    {
        for (size_t i = 0; i < s_.races.size(); ++i) {
            const Race& r = s_.races[i];
            if (r.dataKind == 'A' || r.dataKind == 'B')
                continue;
            if (s_.meetings.empty() || s_.meetings.back().date != r.date || s_.meetings.back().course != r.course) {
                Meeting m;
                m.date = r.date;
                m.course = r.course;
                m.kai = r.kai;
                m.nichi = r.nichi;
                m.weekday = r.weekday;
                s_.meetings.push_back(m);
            }
            s_.meetings.back().races.push_back(static_cast<int>(i));
        }
    }

    void makeSpecialRegistrations()
    {
        for (size_t i = 0; i < s_.races.size(); ++i) {
            const Race& r = s_.races[i];
            if (r.dataKind != '7' && r.dataKind != '9')
                continue;
            if (r.grade == ' ' || r.grade == 'E')
                continue;
            SpecialRegistration sr;
            sr.race = static_cast<int>(i);
            int back = weekdayOf(r.date) == 0 ? 7 : (weekdayOf(r.date) + 7) % 7; // the Sunday before
            sr.makeDate = addDays(r.date, -back);
            for (const Runner& ru : r.runners) {
                sr.horses.push_back(ru.horse);
                sr.futan.push_back(ru.futan);
            }
            // a few more nominations than starters, from horses of the same kind
            int extra = rng_.range(2, 8);
            for (int k = 0; k < 200 && extra > 0; ++k) {
                int h = rng_.range(0, static_cast<int>(s_.horses.size()) - 1);
                if (std::find(sr.horses.begin(), sr.horses.end(), h) != sr.horses.end())
                    continue;
                if (state_[static_cast<size_t>(h)].jumper != r.jump)
                    continue;
                sr.horses.push_back(h);
                sr.futan.push_back(s_.horses[static_cast<size_t>(h)].sex == 2 ? 560 : 580);
                --extra;
            }
            s_.specials.push_back(std::move(sr));
        }
    }

    SeasonModel s_;
    Rng rng_;
    std::vector<std::string> dates_;
    Stable stable_;
    std::vector<HorseState>& state_ = stable_.form;
    std::set<int> busyToday_;
    struct KaiState {
        int month = 0;
        int kai = 0;
        int nichi = 0;
    };
    std::map<int, KaiState> kaiState_;
};

} // namespace

SeasonModel generateSeason(const GenOptions& options)
{
    return Generator(options).run();
}

} // namespace hoofline::jvgen
