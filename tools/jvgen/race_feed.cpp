#include "jvgen/race_feed.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "jvgen/gen_dates.h"
#include "jvgen/market.h"
#include "jvgen/race_records.h"

namespace hoofline::jvgen {

std::string finalDateOf(const Race& race)
{
    if (race.resultDate.size() == 8)
        return race.resultDate;
    return addDays(race.date, weekdayOf(race.date) == 6 ? 2 : 1);
}

std::string raceKeyOf(const Race& race)
{
    std::string key = race.date + race.course;
    if (race.raceNo < 10)
        key += '0';
    key += std::to_string(race.raceNo);
    return key;
}

namespace {

// The two letters after the record id in a file name tell what the file holds.
constexpr const char* kAccumulated = "VM";
constexpr const char* kCorrection = "VC";
constexpr const char* kSchedule = "SC";
constexpr const char* kWeek = "SN";
constexpr const char* kRealTime = "RT";

std::string fileId(const std::string& id, const char* letters) { return id + letters; }
std::string stamp(const std::string& date, const std::string& hhmmss) { return date + hhmmss; }

bool central(const Race& r) { return r.dataKind == '7' || r.dataKind == '9'; }

// The market of a race as it stood before the final: the shares drift towards the final ones
// as the post time comes nearer (fraction 0 far ahead, 1 at the post).
RaceMarket snapshotMarket(const Race& r, double fraction, std::uint64_t seed)
{
    Race copy = r;
    Rng rng(seed);
    double sum = 0;
    for (Runner& ru : copy.runners) {
        double noise = rng.unit() * 2 - 1;
        ru.winProbability = ru.ijo == 1 ? 0 : ru.winProbability * std::exp(0.5 * (1 - fraction) * noise);
        sum += ru.winProbability;
    }
    for (Runner& ru : copy.runners)
        ru.winProbability = sum > 0 ? ru.winProbability / sum : 0;
    return computeMarket(copy);
}

std::uint64_t keySeed(const SeasonModel& s, const Race& r, int salt)
{
    std::uint64_t h = s.options.seed * 1000003ULL + static_cast<std::uint64_t>(salt);
    for (char c : raceKeyOf(r))
        h = h * 131 + static_cast<unsigned char>(c);
    return h;
}

// The market of a race on its day, `before` minutes ahead of the post. Each runner's share
// starts from a morning bias of its own and drifts to the final share as the post nears, with
// a little noise at each moment, so that the odds move smoothly through the day. In some races
// late money comes for one runner: until a moment of the afternoon its share is much smaller,
// and then its odds fall sharply. The post itself (before 0) is the final market.
RaceMarket raceDayMarket(const SeasonModel& s, const Race& r, int before)
{
    if (before <= 0)
        return computeMarket(r);
    Race copy = r;
    Rng plan(keySeed(s, r, 7));
    const bool lateMoney = plan.chance(0.4);
    const int moveAt = plan.range(20, 150); // minutes before the post
    const int runners = static_cast<int>(copy.runners.size());
    const int backed = runners > 0 ? plan.range(0, runners - 1) : -1;
    Rng jitter(keySeed(s, r, 1000 + before));
    const double fade = std::clamp(before / 360.0, 0.0, 1.0);
    double sum = 0;
    for (int i = 0; i < runners; ++i) {
        Runner& ru = copy.runners[static_cast<std::size_t>(i)];
        // Drawn for every runner, so that each runner keeps its bias whoever is scratched.
        const double bias = plan.unit() * 2 - 1;
        const double noise = jitter.unit() * 2 - 1;
        if (ru.ijo == 1) {
            ru.winProbability = 0;
            continue;
        }
        double factor = std::exp(0.7 * fade * bias + 0.04 * noise);
        if (lateMoney && i == backed && before > moveAt)
            factor *= 0.4;
        ru.winProbability *= factor;
        sum += ru.winProbability;
    }
    for (Runner& ru : copy.runners)
        ru.winProbability = sum > 0 ? ru.winProbability / sum : 0;
    return computeMarket(copy);
}

int minutesOfDay(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2)); }

// When a race's odds are taken on its day, as minutes before the post: on the hour from 09:00
// until an hour before the post, then 60, 30 and 10 minutes before, and the post (0).
std::vector<int> raceDaySnapshots(const std::string& post)
{
    const int postAt = minutesOfDay(post);
    std::vector<int> before;
    for (int at = 9 * 60; at < postAt - 60 - 15; at += 60)
        before.push_back(postAt - at);
    for (int b : {60, 30, 10, 0})
        if (postAt - b >= 0)
            before.push_back(b);
    return before;
}

class RaceFeedWriter {
public:
    RaceFeedWriter(const SeasonModel& s, FeedWriter& w, const ProgressFn& progress) : s_(s), w_(w), progress_(progress)
    {
    }

    void run()
    {
        accumulated();
        schedule();
        week();
        realTime();
    }

private:
    void add(const FeedTarget& t, const std::string& id, const char* letters, const std::string& dataDate,
             const std::string& timestamp, const std::string& record)
    {
        w_.add(t, fileId(id, letters), dataDate, timestamp, record);
    }

    // A state of a race: its race record and the records of all its runners.
    void addRaceWithRunners(const FeedTarget& t, const char* letters, const std::string& dataDate,
                            const std::string& timestamp, const Race& r, char kind, const std::string& makeDate,
                            Stage stage)
    {
        add(t, "RA", letters, dataDate, timestamp, raRecord(s_, r, kind, makeDate, stage));
        for (const Runner& ru : r.runners)
            add(t, "SE", letters, dataDate, timestamp, seRecord(s_, r, ru, kind, makeDate, stage));
    }

    // ---- accumulated -----------------------------------------------------------------
    void accumulated()
    {
        FeedTarget race = FeedTarget::accumulated("RACE");
        std::string lastDate;
        size_t done = 0;
        for (const Race& r : s_.races) {
            ++done;
            if (!s_.isAccumulated(r))
                continue;
            if (progress_ && r.date != lastDate)
                progress_("RACE " + r.date + " (" + std::to_string(done) + "/" + std::to_string(s_.races.size()) + ")");
            lastDate = r.date;
            std::string fin = finalDateOf(r);
            std::string ts = stamp(fin, "093000");
            addRaceWithRunners(race, kAccumulated, r.date, ts, r, r.dataKind, fin, Stage::Results);
            if (!central(r))
                continue;
            char oddsKind = r.abandoned ? '9' : '4';
            add(race, "HR", kAccumulated, r.date, ts, hrRecord(r, r.abandoned ? '9' : '2', fin));
            RaceMarket m = computeMarket(r);
            std::string ann = announceOf(r, r.postTime);
            std::string oddsTs = stamp(r.date, "180000");
            for (int k = 1; k <= 6; ++k)
                add(race, "O" + std::to_string(k), kAccumulated, r.date, oddsTs,
                    oddsRecord(k, r, m, oddsKind, r.date, ann));
            add(race, "H1", kAccumulated, r.date, oddsTs, h1Record(r, m, oddsKind, r.date));
            add(race, "H6", kAccumulated, r.date, oddsTs, h6Record(r, m, oddsKind, r.date));
            // every tenth race is re-sent the next day with a later creation date
            if (done % 10 == 0) {
                std::string later = addDays(fin, 1);
                std::string cts = stamp(later, "100000");
                addRaceWithRunners(race, kCorrection, r.date, cts, r, r.dataKind, later, Stage::Results);
            }
        }
        specialRegistrations(FeedTarget::accumulated("RACE"), [&](const Race& r) { return s_.isAccumulated(r); });
        withdrawnRace();
    }

    // A race sent by mistake and withdrawn two days later (data kind 0).
    void withdrawnRace()
    {
        for (const Race& r : s_.races) {
            if (!s_.isAccumulated(r) || r.dataKind != '7' || r.raceNo != 12)
                continue;
            Race wrong = r;
            wrong.raceNo = 13;
            FeedTarget race = FeedTarget::accumulated("RACE");
            std::string fin = finalDateOf(r);
            std::string ts = stamp(fin, "093000");
            addRaceWithRunners(race, kAccumulated, r.date, ts, wrong, '7', fin, Stage::Results);
            std::string later = addDays(fin, 2);
            std::string wts = stamp(later, "110000");
            addRaceWithRunners(race, kCorrection, r.date, wts, wrong, '0', later, Stage::Results);
            return;
        }
    }

    template <typename Pred>
    void specialRegistrations(const FeedTarget& target, Pred wanted)
    {
        for (const SpecialRegistration& sr : s_.specials) {
            const Race& r = s_.races[static_cast<size_t>(sr.race)];
            if (!wanted(r) || sr.makeDate > s_.today)
                continue;
            add(target, "TK", kAccumulated, r.date, stamp(sr.makeDate, "160000"),
                tkRecord(s_, sr, '1', sr.makeDate, false));
            std::string monday = addDays(sr.makeDate, 1);
            if (r.weightType == 1 && monday <= s_.today)
                add(target, "TK", kAccumulated, r.date, stamp(monday, "160000"), tkRecord(s_, sr, '2', monday, true));
        }
    }

    void schedule()
    {
        FeedTarget ys = FeedTarget::accumulated("YSCH");
        for (const Meeting& m : s_.meetings) {
            std::string year = m.date.substr(0, 4);
            std::string made = std::to_string(std::stoi(year) - 1) + "1215";
            add(ys, "YS", kSchedule, year + "9999", stamp(made, "100000"), ysRecord(s_, m, '1', made));
        }
    }

    // ---- this week ------------------------------------------------------------------
    void week()
    {
        FeedTarget race = FeedTarget::week("RACE");
        std::string thursday = addDays(s_.weekStart, 3);
        for (const Race& r : s_.races) {
            if (!s_.isWeekRace(r))
                continue;
            if (progress_ && r.raceNo == 1)
                progress_("week " + r.date + " " + r.course);
            if (thursday <= s_.today)
                addRaceWithRunners(race, kWeek, r.date, stamp(thursday, "170000"), r, '1', thursday, Stage::Card);
            std::string dayBefore = addDays(r.date, -1);
            if (dayBefore <= s_.today) {
                std::string ts = stamp(dayBefore, "110000");
                addRaceWithRunners(race, kWeek, r.date, ts, r, '2', dayBefore, Stage::Card);
                if (!s_.isRun(r)) {
                    RaceMarket m = snapshotMarket(r, 0.3, keySeed(s_, r, 1));
                    std::string ots = stamp(dayBefore, "173000");
                    for (int k = 1; k <= 6; ++k)
                        add(race, "O" + std::to_string(k), kWeek, r.date, ots,
                            oddsRecord(k, r, m, '2', dayBefore, dayBefore.substr(4, 4) + "1730"));
                }
            }
            if (!s_.isRun(r))
                continue;
            // the day of the race: quick results, payouts, final odds and votes
            std::string ts = stamp(r.date, "170000");
            char kind = r.abandoned ? '9' : '6';
            addRaceWithRunners(race, kWeek, r.date, ts, r, kind, r.date, Stage::Results);
            add(race, "HR", kWeek, r.date, ts, hrRecord(r, r.abandoned ? '9' : '1', r.date));
            RaceMarket m = computeMarket(r);
            char oddsKind = r.abandoned ? '9' : '4';
            for (int k = 1; k <= 6; ++k)
                add(race, "O" + std::to_string(k), kWeek, r.date, ts,
                    oddsRecord(k, r, m, oddsKind, r.date, announceOf(r, r.postTime)));
            add(race, "H1", kWeek, r.date, ts, h1Record(r, m, oddsKind, r.date));
            add(race, "H6", kWeek, r.date, ts, h6Record(r, m, oddsKind, r.date));
        }
        specialRegistrations(FeedTarget::week("TOKU"), [&](const Race& r) { return s_.isWeekRace(r); });
    }

    // ---- real time -------------------------------------------------------------------
    void realTime()
    {
        std::map<std::string, std::vector<const Race*>> byDate;
        for (const Race& r : s_.races)
            if (s_.isWeekRace(r) && addDays(r.date, -1) <= s_.today)
                byDate[r.date].push_back(&r);
        for (auto& [date, races] : byDate) {
            if (progress_)
                progress_("real-time " + date);
            bool run = date <= s_.today;
            dateSpecs(date, races, run);
            for (const Race* r : races)
                raceSpecs(*r, run);
        }
    }

    void dateSpecs(const std::string& date, const std::vector<const Race*>& races, bool run)
    {
        std::string dayBefore = addDays(date, -1);
        std::string made = run ? date : dayBefore;
        // 0B12: race details, runners and payouts of the day
        FeedTarget b12 = FeedTarget::realTime("0B12", date);
        FeedTarget b13 = FeedTarget::realTime("0B13", date);
        FeedTarget b17 = FeedTarget::realTime("0B17", date);
        FeedTarget b51 = FeedTarget::realTime("0B51", date);
        for (const Race* r : races) {
            std::string ts = stamp(made, run ? "170000" : "110000");
            Stage stage = run ? Stage::Results : Stage::Card;
            char kind = run ? (r->abandoned ? '9' : '6') : '2';
            addRaceWithRunners(b12, kRealTime, date, ts, *r, kind, made, stage);
            if (run)
                add(b12, "HR", kRealTime, date, ts, hrRecord(*r, r->abandoned ? '9' : '1', date));
            add(b51, "RA", kRealTime, date, stamp(dayBefore, "110000"), raRecord(s_, *r, '2', dayBefore, Stage::Card));
            // data mining: the forecast of the day before, and of the morning
            add(b13, "DM", kRealTime, date, stamp(dayBefore, "170000"), dmRecord(*r, '1', dayBefore, "1700"));
            add(b17, "TM", kRealTime, date, stamp(dayBefore, "170000"), tmRecord(*r, '1', dayBefore, "1700"));
            if (run) {
                add(b13, "DM", kRealTime, date, stamp(date, "090000"), dmRecord(*r, '2', date, "0900"));
                add(b17, "TM", kRealTime, date, stamp(date, "090000"), tmRecord(*r, '2', date, "0900"));
            }
        }
        if (!run)
            return;
        // 0B11: horse weights, announced about an hour before each post
        FeedTarget b11 = FeedTarget::realTime("0B11", date);
        for (const Race* r : races)
            if (!r->abandoned) {
                std::string at = shiftTime(r->postTime, -60);
                add(b11, "WH", kRealTime, date, stamp(date, at + "00"), whRecord(s_, *r, date, announceOf(*r, at)));
            }
        // 0B14: weather and going per course, scratches, jockey, post-time and course changes
        FeedTarget b14 = FeedTarget::realTime("0B14", date);
        std::string lastCourse;
        for (const Race* r : races) {
            if (r->course != lastCourse) {
                lastCourse = r->course;
                Going now{r->weather, r->turfGoing, r->dirtGoing};
                add(b14, "WE", kRealTime, date, stamp(date, "080000"),
                    weRecord(*r, '1', date, announceOf(*r, "0800"), 1, now, Going{}));
                if (r->weather >= 3) {
                    Going later = now;
                    later.turf = std::min(4, now.turf + 1);
                    add(b14, "WE", kRealTime, date, stamp(date, "080000"),
                        weRecord(*r, '1', date, announceOf(*r, "1230"), 3, later, now));
                }
            }
            std::string morning = announceOf(*r, "0830");
            for (const Runner& ru : r->runners) {
                if (ru.ijo == 1 || ru.ijo == 2)
                    add(b14, "AV", kRealTime, date, stamp(date, "080000"), avRecord(s_, *r, ru, date, morning));
                if (ru.jockeyBefore >= 0)
                    add(b14, "JC", kRealTime, date, stamp(date, "080000"), jcRecord(s_, *r, ru, date, morning));
            }
            if (!r->postTimeBefore.empty())
                add(b14, "TC", kRealTime, date, stamp(date, "080000"), tcRecord(*r, date, morning));
            if (!r->trackBefore.empty())
                add(b14, "CC", kRealTime, date, stamp(date, "080000"), ccRecord(*r, date, morning));
        }
    }

    void raceSpecs(const Race& r, bool run)
    {
        std::string key = raceKeyOf(r);
        std::string dayBefore = addDays(r.date, -1);
        struct Snapshot {
            std::string made, hhmm;
            char kind;
            double fraction; // the day before: how near the final market is
            int before = -1; // on the day: minutes before the post
        };
        // The day before: two snapshots (the second the final of the day-before sale); on the
        // day, the odds through the day to the confirmed ones.
        std::vector<Snapshot> shots{{dayBefore, "1700", '1', 0.1}, {dayBefore, "1730", '2', 0.3}};
        if (run && !r.abandoned)
            for (int before : raceDaySnapshots(r.postTime))
                shots.push_back({r.date, shiftTime(r.postTime, -before), before == 0 ? '4' : '1', 1.0, before});
        int salt = 10;
        // One file per record id holds a race's snapshots in time order.
        std::string ts = stamp(shots.back().made, shots.back().hhmm + "00");
        for (const Snapshot& sh : shots) {
            RaceMarket m = sh.before >= 0 ? raceDayMarket(s_, r, sh.before)
                                          : snapshotMarket(r, sh.fraction, keySeed(s_, r, salt++));
            std::string ann = sh.made.substr(4, 4) + sh.hhmm;
            for (int k = 1; k <= 6; ++k) {
                std::string rec = oddsRecord(k, r, m, sh.kind, sh.made, ann);
                std::string id = "O" + std::to_string(k);
                add(FeedTarget::realTime("0B30", key), id, kRealTime, r.date, ts, rec);
                static const char* single[] = {"", "0B31", "0B32", "0B33", "0B34", "0B35", "0B36"};
                add(FeedTarget::realTime(single[k], key), id, kRealTime, r.date, ts, rec);
            }
            if (sh.kind != '1') {
                add(FeedTarget::realTime("0B20", key), "H1", kRealTime, r.date, ts, h1Record(r, m, sh.kind, sh.made));
                add(FeedTarget::realTime("0B20", key), "H6", kRealTime, r.date, ts, h6Record(r, m, sh.kind, sh.made));
            }
        }
        // time series of win and quinella odds, every ten minutes for the last three hours
        // (of the same market as the snapshots above)
        if (!run || r.abandoned)
            return;
        ts = stamp(r.date, r.postTime + "00");
        for (int before = 180; before >= 0; before -= 10) {
            if (minutesOfDay(r.postTime) - before < 9 * 60)
                continue;
            std::string hhmm = shiftTime(r.postTime, -before);
            RaceMarket m = raceDayMarket(s_, r, before);
            std::string ann = announceOf(r, hhmm);
            add(FeedTarget::realTime("0B41", key), "O1", kRealTime, r.date, ts, oddsRecord(1, r, m, '1', r.date, ann));
            add(FeedTarget::realTime("0B42", key), "O2", kRealTime, r.date, ts, oddsRecord(2, r, m, '1', r.date, ann));
        }
    }

    const SeasonModel& s_;
    FeedWriter& w_;
    const ProgressFn& progress_;
};

} // namespace

void writeRaceRecords(const SeasonModel& model, FeedWriter& writer, const ProgressFn& progress)
{
    RaceFeedWriter(model, writer, progress).run();
}

} // namespace hoofline::jvgen
