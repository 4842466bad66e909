// Horse master (UM), race-day statistics (CK), offspring (SK), market sale (HS) and name
// origin (HY) records.
#include <algorithm>
#include <set>

#include "jvgen/master_builders.h"
#include "jvgen/master_rng.h"
#include "jvgen/race_records.h"

namespace hoofline::jvgen {

namespace {

// Null for any index out of range, including the -1 used for "none", so callers simply skip the
// fields.
template <class T>
const T* at(const std::vector<T>& v, int i)
{
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// What the horse master record says about a horse, whether it races in the season or is a
// breeding horse that raced before it.
struct UmSubject {
    // An empty deleted date marks an active horse. It drives the delete flag, the deletion date
    // and, where the layout has one, the in-stable flag.
    std::string kettoNo, name, kana, eng, birthDate, registered, deleted; // deleted empty: active
    int symbol = 0, sex = 1, breed = 1, coat = 3, sire = -1, dam = -1, tozai = 1;
    int trainer = -1, breeder = -1, owner = -1;
    std::string origin;

    // What a racing horse and a breeding horse alike tell: names, breed, coat, parents, origin.
    template <class AnyHorse>
    static UmSubject of(const AnyHorse& h)
    {
        // Copies only what both horse kinds carry; the caller fills in dates, symbol, tozai and
        // the people.
        UmSubject s;
        s.kettoNo = h.kettoNo;
        s.name = h.name;
        s.kana = h.nameKana;
        s.eng = h.nameEng;
        s.sex = h.sex;
        s.breed = h.breed;
        s.coat = h.coat;
        s.sire = h.sire;
        s.dam = h.dam;
        s.origin = h.origin;
        return s;
    }
};

// Builds a UM record of the edition's length. Ancestor slots 1 to 14 come from threeGenerations;
// an unknown ancestor gets editionBreedingNo of an empty text and a blank name. Trainer, breeder
// and owner fields stay blank when their index is out of range. The career figures go in last
// through putUmFigures.
std::string buildUm(const MasterContext& ctx, const UmSubject& s, const CareerTally& t, char kind,
                    const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    const UmLayout& L = ctx.layout.um;
    RecordBuilder r("UM", L.length);
    r.putRaw(3, std::string(1, kind));
    r.put(4, 8, makeDate);
    r.put(12, 10, s.kettoNo);
    r.put(22, 1, s.deleted.empty() ? "0" : "1");
    r.put(23, 8, dateOrZeros(s.registered));
    r.put(31, 8, dateOrZeros(s.deleted));
    r.put(39, 8, dateOrZeros(s.birthDate));
    putFitted(r, 47, 36, s.name);
    putFitted(r, 83, 36, s.kana);
    putFitted(r, 119, L.engLen, s.eng);
    // A zero position means the edition's layout has no in-stable field.
    if (L.inStable)
        r.put(L.inStable, 1, s.deleted.empty() ? "1" : "0");
    r.putNumber(199, 2, s.symbol);
    r.putNumber(201, 1, s.sex);
    r.putNumber(202, 1, s.breed);
    r.putNumber(203, 2, s.coat);
    auto line = threeGenerations(m, s.sire, s.dam);
    for (int k = 1; k <= 14; ++k) {
        const BreedingHorse* b = at(m.breedingHorses, line[static_cast<size_t>(k)]);
        // Slot k sits at ancestorNo0 + stride*k, so position k = 0 is never written. Slot 1 is the
        // sire, 2 the dam, and 3 to 6 the grandparents.
        r.put(L.ancestorNo0 + L.ancestorStride * k, ctx.layout.breedingNoLen,
              editionBreedingNo(b ? b->hansyokuNo : std::string(), ctx.edition));
        putFitted(r, L.ancestorName0 + L.ancestorStride * k, 36, b ? b->name : std::string());
    }
    r.putNumber(L.tozai, 1, s.tozai);
    if (const Trainer* tr = at(m.trainers, s.trainer)) {
        r.put(L.chokCode, 5, tr->code);
        putFitted(r, L.chok, 8, tr->shortName);
    }
    if (const Breeder* br = at(m.breeders, s.breeder)) {
        r.put(L.breederCode, ctx.layout.breederCodeLen, editionBreederCode(br->code, ctx.edition));
        putFitted(r, L.breeder, L.breederLen, br->name);
    }
    putFitted(r, L.sanchi, 20, s.origin);
    if (const Owner* o = at(m.owners, s.owner)) {
        r.put(L.banusiCode, 6, o->code);
        putFitted(r, L.banusi, 64, o->name);
    }
    putUmFigures(r, L, t);
    return r.bytes();
}

// The last racing year of a breeding horse: it retired before the season began.
int studLastYear(const MasterContext& ctx, const BreedingHorse& b)
{
    // For example, born 2010 with a season from 2024 gives min(2015, 2023) = 2015; with a season
    // from 2014 it gives 2013.
    return std::min(b.birthYear + 5, ctx.model.options.fromYear - 1);
}

// A retired career of a breeding horse, made up from its own stream so that it does not move
// when the season changes.
CareerTally studCareer(const MasterContext& ctx, const BreedingHorse& b)
{
    // Seeded by the breeding number, so a stud horse gets the same career whatever the season
    // contains.
    MasterRng rng(ctx.model.options.seed, "stud-career" + b.hansyokuNo);
    static const int tracks[] = {17, 17, 18, 11, 11, 12, 10, 24, 24, 23, 53, 54};
    static const int distances[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 3000};
    CareerTally t;
    int lastYear = studLastYear(ctx, b);
    // No runs when the last year is under two years after birth.
    int runs = lastYear >= b.birthYear + 2 ? rng.between(6, 28) : 0;
    for (int i = 0; i < runs; ++i) {
        RunFact f;
        // Eight runs per year from age two, never past the last year, all dated 1 June. For
        // example, i = 9 falls in birthYear + 3.
        f.date = std::to_string(std::min(b.birthYear + 2 + i / 8, lastYear)) + "0601";
        f.course = rng.between(1, 10);
        f.trackCode = rng.pick(tracks);
        // Jump tracks always run 3000.
        f.distance = surfaceOf(f.trackCode) == Surface::Jump ? 3000 : rng.pick(distances);
        f.going = rng.percent(70) ? 1 : rng.between(2, 4);
        f.placing = rng.percent(30) ? 1 : rng.between(2, 14);
        f.style = rng.between(1, 4);
        if (f.placing <= 5) {
            static const long long prize[] = {1000, 400, 250, 150, 100};
            // For example, placing 2 with a draw of 10 gives 400 × 10 = 4000. The top three add a
            // tenth of that (400) one time in five.
            long long base = prize[f.placing - 1] * rng.between(5, 60);
            f.prizeMain = base;
            f.prizeAdded = f.placing <= 3 && rng.percent(20) ? base / 10 : 0;
        }
        t.add(f);
    }
    return t;
}

// A date of the horse's papers as a creation date: never after today.
std::string statusDate(const MasterContext& ctx, std::string date)
{
    // A date that is not eight characters becomes the latest result date; either way the result is
    // capped at today by text comparison.
    return std::min(date.size() == 8 ? date : ctx.lastResultDate, ctx.model.today);
}

struct Market {
    const char* organiser;
    const char* name;
    int age; // age of the horses it sells
};

const Market markets[] = {
    {"日本競走馬協会", "セレクトセール（当歳）", 0},     {"日本競走馬協会", "セレクトセール（１歳）", 1},
    {"日高軽種馬農業協同組合", "セレクションセール", 1}, {"日高軽種馬農業協同組合", "サマーセール", 1},
    {"日高軽種馬農業協同組合", "オータムセール", 1},     {"九州軽種馬協会", "九州１歳市場", 1},
    {"日高軽種馬農業協同組合", "トレーニングセール", 2},
};

} // namespace

// Heap-style numbering: the parents of slot k sit at 2k+1 and 2k+2. So 1 and 2 are the parents, 3
// to 6 the grandparents and 7 to 14 the great-grandparents; k = 2 (dam) fills 5 and 6. Slots stay
// -1 where a parent index is out of range.
std::array<int, 15> threeGenerations(const SeasonModel& model, int sire, int dam)
{
    std::array<int, 15> line;
    line.fill(-1);
    line[1] = sire;
    line[2] = dam;
    for (int k = 1; k <= 6; ++k) {
        const BreedingHorse* b = at(model.breedingHorses, line[static_cast<size_t>(k)]);
        if (b) {
            line[static_cast<size_t>(2 * k + 1)] = b->sire;
            line[static_cast<size_t>(2 * k + 2)] = b->dam;
        }
    }
    return line;
}

std::string umRecord(const MasterContext& ctx, int horse, const CareerTally& career, char dataKind,
                     const std::string& makeDate)
{
    const Horse& h = ctx.model.horses[static_cast<size_t>(horse)];
    UmSubject s = UmSubject::of(h);
    s.birthDate = h.birthDate;
    s.registered = h.registeredDate;
    // A retirement after makeDate leaves the horse active in this record, so an earlier resend
    // shows it still racing.
    if (h.retired && h.retiredDate.size() == 8 && h.retiredDate <= makeDate)
        s.deleted = h.retiredDate;
    s.symbol = h.symbol;
    s.tozai = h.tozai;
    s.trainer = h.trainer;
    s.breeder = h.breeder;
    s.owner = h.owner;
    return buildUm(ctx, s, career, dataKind, makeDate);
}

std::string umRecordOfBreedingHorse(const MasterContext& ctx, int index)
{
    const SeasonModel& m = ctx.model;
    const BreedingHorse& b = m.breedingHorses[static_cast<size_t>(index)];
    // A stream of its own per breeding number keeps these connections fixed across seasons.
    MasterRng rng(m.options.seed, "stud-connections" + b.hansyokuNo);
    UmSubject s = UmSubject::of(b);
    char birth[16];
    // Month 2 to 5 and day 1 to 28, so the date always exists.
    std::snprintf(birth, sizeof birth, "%04d%02d%02d", b.birthYear, rng.between(2, 5), rng.between(1, 28));
    s.birthDate = birth;
    // Registered 15 April at age two and deleted 26 December of its last racing year.
    s.registered = std::to_string(b.birthYear + 2) + "0415";
    s.deleted = std::to_string(studLastYear(ctx, b)) + "1226";
    s.tozai = rng.between(1, 2);
    if (!m.trainers.empty())
        s.trainer = rng.between(0, static_cast<int>(m.trainers.size()) - 1);
    if (!m.breeders.empty())
        s.breeder = rng.between(0, static_cast<int>(m.breeders.size()) - 1);
    if (!m.owners.empty())
        s.owner = rng.between(0, static_cast<int>(m.owners.size()) - 1);
    std::string makeDate = m.firstDate.size() == 8 ? m.firstDate : ctx.lastResultDate;
    // Sent with kind '9', dated the season's first date, or the latest result date when that is
    // not eight characters.
    return buildUm(ctx, s, studCareer(ctx, b), '9', makeDate);
}

std::string umMakeDate(const MasterContext& ctx, int horse)
{
    const Horse& h = ctx.model.horses[static_cast<size_t>(horse)];
    const auto& starts = ctx.starts[static_cast<size_t>(horse)];
    // The last counted start's result date, or for a horse without starts its registration date
    // capped by statusDate.
    std::string date = starts.empty() ? statusDate(ctx, h.registeredDate)
                                      : resultDateOf(ctx.model.races[static_cast<size_t>(starts.back().race)]);
    // A later retirement moves the date forward, but only when it is on or before the latest
    // result date.
    if (h.retired && h.retiredDate.size() == 8 && h.retiredDate > date && h.retiredDate <= ctx.lastResultDate)
        date = h.retiredDate;
    return date;
}

bool isRegistered(const MasterContext& ctx, int horse)
{
    const Horse& h = ctx.model.horses[static_cast<size_t>(horse)];
    // A horse is known when it has no valid registration date, is registered by today, or already
    // has starts.
    return h.registeredDate.size() != 8 || h.registeredDate <= ctx.model.today ||
           !ctx.starts[static_cast<size_t>(horse)].empty();
}

bool inStatisticsWindow(const MasterContext& ctx, const Race& race)
{
    if (race.dataKind != '7')
        return false; // only central races that are run have race-day statistics
    // This week's races are always in, whatever their date.
    return race.date >= ctx.statisticsFrom || ctx.model.isWeekRace(race);
}

std::string ckRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, RunRef entry, const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    const CkLayout& L = ctx.layout.ck;
    const Race& race = m.races[static_cast<size_t>(entry.race)];
    const Runner& run = race.runners[static_cast<size_t>(entry.runner)];
    const Horse& h = m.horses[static_cast<size_t>(run.horse)];
    RecordBuilder r("CK", L.length);
    putRaceHead(r, race, '1', makeDate);
    r.put(28, 10, h.kettoNo);
    putFitted(r, 38, 36, h.name);

    // Figures as of the race: its own result is not in them.
    CareerTally t = tallyBefore(ctx, run.horse, race.date);
    putCkFigures(r, t);

    if (const Jockey* j = at(m.jockeys, run.jockey)) {
        r.put(L.jockeyCode, 5, j->code);
        putFitted(r, L.jockeyName, 34, j->name);
        // Jockey stats use the layout's length; trainer stats below use 1052; owner and breeder
        // stats use 60 with the short block.
        putYearAndCareer(r, L.jockeyStats, L.jockeyStatsLen, putLongPeriod, ledgers.jockeys, run.jockey, race.date);
    }
    if (const Trainer* tr = at(m.trainers, run.trainer)) {
        r.put(L.trainerCode, 5, tr->code);
        putFitted(r, L.trainerName, 34, tr->name);
        putYearAndCareer(r, L.trainerStats, 1052, putLongPeriod, ledgers.trainers, run.trainer, race.date);
    }
    if (const Owner* o = at(m.owners, run.owner)) {
        r.put(L.ownerCode, 6, o->code);
        putFitted(r, L.ownerNames, 64, o->name);
        putFitted(r, L.ownerNames + 64, 64, o->name);
        putYearAndCareer(r, L.ownerStats, 60, putShortPeriod, ledgers.owners, run.owner, race.date);
    }
    if (const Breeder* b = at(m.breeders, h.breeder)) {
        r.put(L.breederCode, ctx.layout.breederCodeLen, editionBreederCode(b->code, ctx.edition));
        // The first name field falls back to the personal name when there is no company; the
        // second always holds the personal name.
        putFitted(r, L.breederNames, L.breederNameLen, b->company.empty() ? b->name : b->company);
        putFitted(r, L.breederNames + L.breederNameLen, L.breederNameLen, b->name);
        putYearAndCareer(r, L.breederStats, 60, putShortPeriod, ledgers.breeders, h.breeder, race.date);
    }
    return r.bytes();
}

// The offspring record has one layout in both editions (208 bytes, ten-digit breeding
// numbers and an eight-character breeder field; a first-edition breeder code is left-aligned).
std::string skRecord(const MasterContext& ctx, int horse, const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    const Horse& h = m.horses[static_cast<size_t>(horse)];
    RecordBuilder r("SK", 208);
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, 10, h.kettoNo);
    r.put(22, 8, dateOrZeros(h.birthDate));
    r.putNumber(30, 1, h.sex);
    r.putNumber(31, 1, h.breed);
    r.putNumber(32, 2, h.coat);
    // Symbols 6, 16 and 20 set the flag, and the year field then holds the birth year plus one;
    // all others write "0000".
    bool foreignBorn = h.symbol == 6 || h.symbol == 16 || h.symbol == 20;
    r.put(34, 1, foreignBorn ? "1" : "0");
    r.put(35, 4,
          foreignBorn && h.birthDate.size() == 8 ? std::to_string(std::stoi(h.birthDate.substr(0, 4)) + 1) : "0000");
    if (const Breeder* b = at(m.breeders, h.breeder))
        r.put(39, 8, editionBreederCode(b->code, ctx.edition));
    putFitted(r, 47, 20, h.origin);
    auto line = threeGenerations(m, h.sire, h.dam);
    for (int k = 1; k <= 14; ++k) {
        const BreedingHorse* b = at(m.breedingHorses, line[static_cast<size_t>(k)]);
        // Always the edition-2 form, matching the ten-byte slots at 67, 77 and so on.
        r.put(67 + 10 * (k - 1), 10, editionBreedingNo(b ? b->hansyokuNo : std::string(), 2));
    }
    return r.bytes();
}

std::string hsRecord(const MasterContext& ctx, int horse, const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    const HsLayout& L = ctx.layout.hs;
    const Horse& h = m.horses[static_cast<size_t>(horse)];
    int birthYear = h.birthDate.size() == 8 ? std::stoi(h.birthDate.substr(0, 4)) : 0;
    int saleYear = std::stoi(h.saleDate.substr(0, 4));
    // Age at sale is clamped to 0 to 9, and markets are matched on min(age, 2), so horses sold at
    // two or older all go to the age-2 market; with no match, index 0 is used.
    int age = std::clamp(saleYear - birthYear, 0, 9);
    std::vector<int> fitting;
    for (int i = 0; i < static_cast<int>(std::size(markets)); ++i)
        if (markets[i].age == std::min(age, 2))
            fitting.push_back(i);
    MasterRng rng(m.options.seed, "market" + h.kettoNo);
    // Seeded by kettoNo, so a horse's market does not depend on other horses.
    int mi = fitting.empty() ? 0 : rng.pick(fitting);
    const Market& market = markets[mi];

    RecordBuilder r("HS", L.length);
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, 10, h.kettoNo);
    const BreedingHorse* sire = at(m.breedingHorses, h.sire);
    const BreedingHorse* dam = at(m.breedingHorses, h.dam);
    r.put(L.numF, ctx.layout.breedingNoLen, editionBreedingNo(sire ? sire->hansyokuNo : std::string(), ctx.edition));
    r.put(L.numM, ctx.layout.breedingNoLen, editionBreedingNo(dam ? dam->hansyokuNo : std::string(), ctx.edition));
    r.putNumber(L.birthYear, 4, birthYear);
    // Sale year times 100 plus the market's position from 1: a 2023 sale at index 3 gives 202304.
    r.putNumber(L.code, 6, saleYear * 100 + mi + 1);
    putFitted(r, L.syusai, 40, market.organiser);
    putFitted(r, L.sijyo, 80, std::to_string(saleYear) + market.name);
    r.put(L.kaisi, 8, h.saleDate);
    // Every sale is given a two-day span.
    r.put(L.syuryo, 8, addDays(h.saleDate, 1));
    r.putNumber(L.age, 1, age);
    putCapped(r, L.price, 10, h.salePrice);
    return r.bytes();
}

std::string hyRecord(const MasterContext& ctx, int horse, char dataKind, const std::string& makeDate,
                     const std::string& meaning)
{
    const Horse& h = ctx.model.horses[static_cast<size_t>(horse)];
    RecordBuilder r("HY", 123);
    r.putRaw(3, std::string(1, dataKind));
    r.put(4, 8, makeDate);
    r.put(12, 10, h.kettoNo);
    putFitted(r, 22, 36, h.name);
    putFitted(r, 58, 64, meaning);
    return r.bytes();
}

void writeHorseRecords(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    // One stream for all horses in index order: the resend draw is taken for every registered
    // horse, the start count only when resending, and the withdrawal draw only for horses with a
    // name meaning.
    MasterRng rng(m.options.seed, "horse-records");
    for (size_t i = 0; i < m.horses.size(); ++i) {
        int horse = static_cast<int>(i);
        const Horse& h = m.horses[i];
        const auto& starts = ctx.starts[i];
        if (!isRegistered(ctx, horse))
            continue; // the data knows a horse from its registration on
        std::string makeDate = umMakeDate(ctx, horse);

        // Some horses come twice: an update sent after an earlier start, then the latest.
        bool resend = rng.percent(15);
        if (resend && starts.size() >= 2) {
            // n from 1 to size-1: the earlier record tallies the first n starts, i.e. everything
            // before start n's race day. It is dated start n-1's result date; with four starts and
            // n = 2 it covers two starts.
            size_t n = static_cast<size_t>(rng.between(1, static_cast<int>(starts.size()) - 1));
            std::string earlier = resultDateOf(m.races[static_cast<size_t>(starts[n - 1].race)]);
            const std::string& nextRaceDate = m.races[static_cast<size_t>(starts[n].race)].date;
            // Sent only when strictly earlier than the final record's date, so the final record
            // stays the latest for the horse's key.
            if (earlier < makeDate)
                sink.accumulated("DIFN", earlier,
                                 umRecord(ctx, horse, tallyBefore(ctx, horse, nextRaceDate), '4', earlier));
        }
        bool gone = h.retired && h.retiredDate.size() == 8 && h.retiredDate <= makeDate;
        // '9' when retired by makeDate, '1' for a horse without starts, otherwise '4'.
        char kind = gone ? '9' : starts.empty() ? '1' : '4';
        sink.accumulated("DIFN", makeDate, umRecord(ctx, horse, tallyBefore(ctx, horse), kind, makeDate));

        std::string registered = statusDate(ctx, h.registeredDate);
        // Offspring records are created on the registration date, capped at today.
        sink.accumulated("BLDN", registered, skRecord(ctx, horse, registered));
        if (h.salePrice > 0 && h.saleDate.size() == 8)
            sink.accumulated("HOSN", statusDate(ctx, addDays(h.saleDate, 14)),
                             hsRecord(ctx, horse, statusDate(ctx, addDays(h.saleDate, 14))));
        if (!h.nameMeaning.empty()) {
            // A few name origins are sent by mistake and withdrawn a week later.
            bool withdrawn = rng.percent(3);
            sink.accumulated("HOYU", registered, hyRecord(ctx, horse, '1', registered, h.nameMeaning));
            if (withdrawn) {
                std::string later = statusDate(ctx, addDays(registered, 7));
                // The same record with data kind '0' a week later, capped at today, which deletes
                // the name origin again.
                sink.accumulated("HOYU", later, hyRecord(ctx, horse, '0', later, h.nameMeaning));
            }
        }
    }

    for (size_t ri = 0; ri < m.races.size(); ++ri) {
        const Race& race = m.races[ri];
        // Only past race days inside the window; this week's races get no CK record here.
        if (m.isWeekRace(race) || !inStatisticsWindow(ctx, race))
            continue;
        // Each CK record is created two days before its race.
        std::string makeDate = addDays(race.date, -2);
        for (size_t k = 0; k < race.runners.size(); ++k)
            if (at(m.horses, race.runners[k].horse))
                sink.accumulated("SNPN", makeDate,
                                 ckRecord(ctx, ledgers, {static_cast<int>(ri), static_cast<int>(k)}, makeDate));
    }
}

} // namespace hoofline::jvgen
