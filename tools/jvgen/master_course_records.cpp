// Course records (RC) and slope-training records (HC).
#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "jvgen/master_builders.h"
#include "jvgen/master_rng.h"

namespace hoofline::jvgen {

namespace {

// The horse, trainer and jockey named in a course record; empty codes are written as zeros by
// rcRecord.
struct Holder {
    std::string kettoNo, name, trainerCode, trainerName, jockeyCode, jockeyName;
    int symbol = 0, sex = 1, futan = 0;
};

struct CourseRecord {
    std::string date;           // day the time was set
    const Race* race = nullptr; // the race of the season that set it, null for an older record
    // Record time in tenths of a second, compared directly against winners' times.
    int timeTenths = 0;
    Holder holder;
};

// m ss f of a time in tenths of a second.
int timeField(int tenths) { return tenths / 600 * 1000 + tenths % 600; }

// Writes the 501-byte course record. A record set in a season race takes that race's meeting
// numbers, name, grade, kind, weather and going. An older record gets zeros there and fixed digits
// in bytes 107 to 109 instead.
std::string rcRecord(const std::string& course, int distance, const std::string& track, const CourseRecord& rec,
                     const std::string& makeDate)
{
    RecordBuilder r("RC", 501);
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, 1, "1"); // a course record (not a race record)
    r.put(13, 8, rec.date);
    r.put(21, 2, course);
    if (const Race* race = rec.race) {
        r.putNumber(23, 2, race->kai);
        r.putNumber(25, 2, race->nichi);
        r.putNumber(27, 2, race->raceNo);
        r.putNumber(29, 4, race->specialNo);
        putFitted(r, 33, 60, race->name);
        r.put(93, 1, std::string(1, race->grade));
        r.put(94, 2, race->raceKind.size() == 2 ? race->raceKind : "00");
        r.putNumber(107, 1, race->weather);
        r.putNumber(108, 1, race->turfGoing);
        r.putNumber(109, 1, race->dirtGoing);
    } else {
        r.put(23, 6, "000000");
        r.put(29, 4, "0000");
        r.put(94, 2, "00");
        r.put(107, 3, "110");
    }
    r.putNumber(96, 4, distance);
    r.put(100, 2, track);
    r.put(102, 1, "2");
    // timeField turns tenths into m ss f digits. For example, 1234 tenths gives 1234/600 = 2 and
    // 1234%600 = 34, so 2034, i.e. 2:03.4.
    r.putNumber(103, 4, timeField(rec.timeTenths));
    const Holder& h = rec.holder;
    r.put(110, 10, h.kettoNo.empty() ? std::string(10, '0') : h.kettoNo);
    putFitted(r, 120, 36, h.name);
    r.putNumber(156, 2, h.symbol);
    r.putNumber(158, 1, h.sex);
    r.put(159, 5, h.trainerCode.empty() ? "00000" : h.trainerCode);
    putFitted(r, 164, 34, h.trainerName);
    r.putNumber(198, 3, h.futan);
    r.put(201, 5, h.jockeyCode.empty() ? "00000" : h.jockeyCode);
    putFitted(r, 206, 34, h.jockeyName);
    return r.bytes();
}

// Returns the first runner placed 1 with a positive time, or null. writeRecords keeps only races
// where this is non-null, so its later uses of winnerOf(...)-> always find a runner.
const Runner* winnerOf(const Race& race)
{
    for (const Runner& r : race.runners)
        if (r.kakutei == 1 && r.timeTenths > 0)
            return &r;
    return nullptr;
}

// A text compare: "01" to "10" pass. The size check keeps out "010", which also sorts between
// them.
bool centralCourse(const std::string& code) { return code >= "01" && code <= "10" && code.size() == 2; }

void writeRecords(const MasterContext& ctx, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    using Key = std::tuple<std::string, int, std::string>; // course, distance, track
    // std::map iterates keys sorted by course, distance and track. Within a key, races keep model
    // order, and that order decides which win breaks the record first.
    std::map<Key, std::vector<const Race*>> byKey;
    for (const Race& race : m.races)
        if (centralCourse(race.course) && race.dataKind == '7' && !race.abandoned && winnerOf(race))
            byKey[{race.course, race.distance, race.track}].push_back(&race);

    // Breeding horses with a ten-character kettoNo are the ones that raced, and so may hold the
    // old standing record.
    std::vector<int> formerRacers;
    for (size_t i = 0; i < m.breedingHorses.size(); ++i)
        if (m.breedingHorses[i].kettoNo.size() == 10)
            formerRacers.push_back(static_cast<int>(i));
    // The standing records are dated the earlier of the season's first date and the latest result
    // date.
    std::string first = m.firstDate.size() == 8 ? std::min(m.firstDate, ctx.lastResultDate) : ctx.lastResultDate;

    for (const auto& [key, races] : byKey) {
        const auto& [course, distance, track] = key;
        // Seeded per course, distance and track, so one key's draws do not move when other keys
        // come or go.
        MasterRng rng(m.options.seed, "course-record" + course + std::to_string(distance) + track);
        // 1 << 30 is a sentinel. Races with recordUpdate 2 are left out of the fastest ordinary
        // time, and if every race has it, the first race's winner time plus 1 to 8 tenths is used.
        int fastestOrdinary = 1 << 30;
        for (const Race* race : races)
            if (race->recordUpdate != 2)
                fastestOrdinary = std::min(fastestOrdinary, winnerOf(*race)->timeTenths);
        if (fastestOrdinary == 1 << 30)
            fastestOrdinary = winnerOf(*races.front())->timeTenths + rng.between(1, 8);

        // The record standing when the season began, set years before by a horse now at stud.
        CourseRecord current;
        // The standing record is 1 to 10 tenths faster than the fastest ordinary winner, so no
        // ordinary race can break it. For example, 950 minus a draw of 4 gives 946; only races
        // with recordUpdate 2 may go below it.
        current.timeTenths = fastestOrdinary - rng.between(1, 10);
        // A year 1 to 10 before the season's first year, with the month and day of the first race
        // of the key.
        current.date = std::to_string(m.options.fromYear - rng.between(1, 10)) + races.front()->date.substr(4);
        if (!formerRacers.empty()) {
            const BreedingHorse& b = m.breedingHorses[static_cast<size_t>(rng.pick(formerRacers))];
            current.holder.kettoNo = b.kettoNo;
            current.holder.name = b.name;
            current.holder.sex = b.sex == 2 ? 2 : 1;
            // A draw of 52 to 58 times ten, written in the three-digit futan field.
            current.holder.futan = rng.between(52, 58) * 10;
        }
        sink.accumulated("DIFN", first, rcRecord(course, distance, track, current, first));

        // Broken during the season: sent again with the new holder.
        for (const Race* race : races) {
            const Runner* w = winnerOf(*race);
            // Only a strictly faster time breaks the record; an equal time leaves it. Each break
            // becomes the new bar for the races after it.
            if (w->timeTenths >= current.timeTenths)
                continue;
            // The holder is reset, so a missing horse, trainer or jockey is written as zero codes
            // rather than inherited from the previous holder.
            current = CourseRecord{race->date, race, w->timeTenths, {}};
            if (w->horse >= 0 && static_cast<size_t>(w->horse) < m.horses.size()) {
                const Horse& h = m.horses[static_cast<size_t>(w->horse)];
                current.holder.kettoNo = h.kettoNo;
                current.holder.name = h.name;
                current.holder.symbol = h.symbol;
                current.holder.sex = h.sex;
            }
            if (w->trainer >= 0 && static_cast<size_t>(w->trainer) < m.trainers.size()) {
                current.holder.trainerCode = m.trainers[static_cast<size_t>(w->trainer)].code;
                current.holder.trainerName = m.trainers[static_cast<size_t>(w->trainer)].name;
            }
            if (w->jockey >= 0 && static_cast<size_t>(w->jockey) < m.jockeys.size()) {
                current.holder.jockeyCode = m.jockeys[static_cast<size_t>(w->jockey)].code;
                current.holder.jockeyName = m.jockeys[static_cast<size_t>(w->jockey)].name;
            }
            current.holder.futan = w->futan;
            // Each broken record is created on the race's result date.
            std::string made = resultDateOf(*race);
            sink.accumulated("DIFN", made, rcRecord(course, distance, track, current, made));
        }
    }
}

// Draws four split times, each at least the one before. They are written as running totals from
// the finish backwards. For example, 120, 125, 130 and 140 give total 515, last 140, then 375 and
// 130, then 245 and 125, then 120.
std::string hcRecord(const std::string& centre, const std::string& date, int hhmm, const std::string& kettoNo,
                     MasterRng& rng)
{
    int l1 = rng.between(115, 135);
    int l2 = l1 + rng.between(0, 10);
    int l3 = l2 + rng.between(0, 15);
    int l4 = l3 + rng.between(0, 20);
    RecordBuilder r("HC", 60);
    r.put(3, 1, "1");
    r.put(4, 8, date);
    r.put(12, 1, centre);
    r.put(13, 8, date);
    r.putNumber(21, 4, hhmm);
    r.put(25, 10, kettoNo);
    r.putNumber(35, 4, l1 + l2 + l3 + l4);
    r.putNumber(39, 3, l4);
    r.putNumber(42, 4, l1 + l2 + l3);
    r.putNumber(46, 3, l3);
    r.putNumber(49, 4, l1 + l2);
    r.putNumber(53, 3, l2);
    r.putNumber(56, 3, l1);
    return r.bytes();
}

// Two gallops up the slope before each race: one the week before and one mid-week.
void writeTraining(const MasterContext& ctx, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    // One stream serves every race in order, so adding or removing a race shifts the draws of all
    // later runners.
    MasterRng rng(m.options.seed, "slope-training");
    for (const Race& race : m.races) {
        if (!inStatisticsWindow(ctx, race))
            continue;
        for (const Runner& run : race.runners) {
            // Only code 1 is skipped here; other non-starters still get gallops, as long as horse
            // and trainer indices are valid.
            if (run.horse < 0 || static_cast<size_t>(run.horse) >= m.horses.size() || run.trainer < 0 ||
                static_cast<size_t>(run.trainer) >= m.trainers.size() || run.ijo == 1)
                continue;
            int tozai = m.trainers[static_cast<size_t>(run.trainer)].tozai;
            // Trainers with tozai other than 1 or 2 get no gallops; 1 maps to centre "0" and 2 to
            // "1".
            if (tozai != 1 && tozai != 2)
                continue;
            std::string centre = tozai == 1 ? "0" : "1";
            for (int before : {10, 3}) {
                std::string day = addDays(race.date, -before);
                // Hour 6 to 9 and minute 0 to 55 in steps of five, so 600 to 955.
                int hhmm = rng.between(6, 9) * 100 + rng.between(0, 11) * 5;
                // The record is built, and its splits drawn, before the date test, so a skipped
                // future gallop still consumes its draws and keeps the stream aligned.
                std::string record = hcRecord(centre, day, hhmm, m.horses[static_cast<size_t>(run.horse)].kettoNo, rng);
                // A gallop dated after today is not sent; for this week's races the mid-week
                // gallop may lie in the future.
                if (day <= m.today)
                    sink.accumulated("SLOP", day, record);
            }
        }
    }
}

} // namespace

void writeCourseRecords(const MasterContext& ctx, MasterSink& sink)
{
    // Course records are sent before slope training; the sink keeps sending order within each
    // file.
    writeRecords(ctx, sink);
    writeTraining(ctx, sink);
}

} // namespace hoofline::jvgen
