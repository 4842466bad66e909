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
#include "jvgen/season_race_day.h"
#include "jvgen/season_race_terms.h"
#include "jvgen/season_runners.h"

namespace hoofline::jvgen {

namespace {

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
            runRaceDay(rng_, s_, stable_, meetingNumbers_, dates_[d], d);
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
    MeetingNumbers meetingNumbers_;
};

} // namespace

SeasonModel generateSeason(const GenOptions& options)
{
    return Generator(options).run();
}

} // namespace hoofline::jvgen
