// Records of the people: breeders (BR), owners (BN), jockeys (KS) and trainers (CH), each with
// its results in the season up to the record's creation date.
#include <algorithm>

#include "jvgen/master_builders.h"
#include "jvgen/race_records.h"

namespace hoofline::jvgen {

namespace {

// The owner's name without its legal form: "（株）ミナトホールディングス" -> "ミナトホールディングス".
std::string withoutLegalForm(std::string name)
{
    static const char* forms[] = {"（株）", "（有）", "（同）", "株式会社", "有限会社", "合同会社"};
    for (const char* f : forms) {
        std::string form(f);
        for (size_t at; (at = name.find(form)) != std::string::npos;)
            name.erase(at, form.size());
    }
    const std::string wideBlank = "　";
    while (name.compare(0, wideBlank.size(), wideBlank) == 0)
        name.erase(0, wideBlank.size());
    while (name.size() >= wideBlank.size() &&
           name.compare(name.size() - wideBlank.size(), wideBlank.size(), wideBlank) == 0)
        name.erase(name.size() - wideBlank.size());
    return name;
}

// The reading of a name written in katakana alone is the name itself; other names (in
// kanji) have no reading in the season, and the field stays blank.
std::string katakanaReading(const std::string& name)
{
    for (size_t i = 0; i < name.size();) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c != 0xE3 || i + 2 >= name.size())
            return {};
        unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(name[i + 1]) & 0x3Fu) << 6) |
                      (static_cast<unsigned char>(name[i + 2]) & 0x3Fu);
        if (cp < 0x30A1 || cp > 0x30FC)
            return {};
        i += 3;
    }
    return name;
}

// Results up to and including the creation date.
std::string asOfEnd(const std::string& makeDate) { return addDays(makeDate, 1); }

void putThreeLongPeriods(RecordBuilder& r, int pos, const ResultLedger& l, int person, const std::string& makeDate)
{
    std::string end = asOfEnd(makeDate);
    int year = std::stoi(makeDate.substr(0, 4));
    std::string yearStart = makeDate.substr(0, 4) + "0101";
    putLongPeriod(r, pos, l.period(person, yearStart, end, year));
    putLongPeriod(r, pos + 1052, l.period(person, std::to_string(year - 1) + "0101", yearStart, year - 1));
    putLongPeriod(r, pos + 2104, l.period(person, {}, end, 0));
}

// The latest three graded races (G1-G3, listed stakes, graded jumps) won by a jockey or a
// trainer up to the creation date, 163 bytes each: race key 16, name 60, short names 20, 12
// and 6, grade 1, starters 2, the winner's pedigree number 10 and name 36.
void putGradedWins(RecordBuilder& r, int pos, const MasterContext& ctx, int Runner::*person, int who,
                   const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    int slot = 0;
    for (auto it = m.races.rbegin(); it != m.races.rend() && slot < 3; ++it) {
        const Race& race = *it;
        if (race.date > makeDate || !inAccumulatedData(m, race) ||
            std::string("ABCDFGH").find(race.grade) == std::string::npos)
            continue;
        for (const Runner& run : race.runners) {
            if (run.kakutei != 1 || run.*person != who || run.horse < 0 || !countsAsStart(run))
                continue;
            int at = pos + 163 * slot++;
            putRaceKey(r, at, race);
            putRaceNameAndShorts(r, at + 16, race);
            r.put(at + 114, 1, std::string(1, race.grade));
            r.putNumber(at + 115, 2, race.starters);
            const Horse& h = m.horses[static_cast<size_t>(run.horse)];
            r.put(at + 117, 10, h.kettoNo);
            putFitted(r, at + 127, 36, h.name);
            break;
        }
    }
}

// The opening of the jockey and trainer records: code, deletion flag, licence, deletion and
// birth dates and the name; the reading, short and roman names follow one another from kanaPos.
template <class Person>
void putPersonOpening(RecordBuilder& r, const Person& p, const std::string& makeDate, int kanaPos)
{
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, 5, p.code);
    r.put(17, 1, "0");
    r.put(18, 8, dateOrZeros(p.licenceDate));
    r.put(26, 8, std::string(8, '0'));
    r.put(34, 8, dateOrZeros(p.birthDate));
    putFitted(r, 42, 34, p.name);
    putFitted(r, kanaPos, 30, p.nameKana);
    putFitted(r, kanaPos + 30, 8, p.shortName);
    putFitted(r, kanaPos + 38, 80, p.nameEng);
}

template <class T>
const T& item(const std::vector<T>& v, int i)
{
    return v[static_cast<size_t>(i)];
}

} // namespace

std::string brRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int breeder, const std::string& makeDate)
{
    const BrLayout& L = ctx.layout.br;
    const Breeder& b = item(ctx.model.breeders, breeder);
    RecordBuilder r("BR", L.length);
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, ctx.layout.breederCodeLen, editionBreederCode(b.code, ctx.edition));
    putFitted(r, L.company, L.nameLen, b.company.empty() ? b.name : b.company);
    putFitted(r, L.name, L.nameLen, b.name);
    putFitted(r, L.kana, L.nameLen, b.nameKana);
    putFitted(r, L.eng, 168, b.nameEng);
    putFitted(r, L.address, 20, b.address);
    putYearAndCareer(r, L.periods, 60, putShortPeriod, ledgers.breeders, breeder, asOfEnd(makeDate));
    return r.bytes();
}

std::string bnRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int owner, const std::string& makeDate)
{
    const Owner& o = item(ctx.model.owners, owner);
    RecordBuilder r("BN", 477);
    r.put(3, 1, "1");
    r.put(4, 8, makeDate);
    r.put(12, 6, o.code);
    putFitted(r, 18, 64, o.name);
    putFitted(r, 82, 64, withoutLegalForm(o.name));
    putFitted(r, 146, 50, katakanaReading(withoutLegalForm(o.name)));
    putFitted(r, 196, 100, o.nameEng);
    putFitted(r, 296, 60, o.silks);
    PeriodResult year = yearToDate(ledgers.owners, owner, asOfEnd(makeDate));
    year.year = std::stoi(makeDate.substr(0, 4));
    putShortPeriod(r, 356, year);
    putShortPeriod(r, 416, careerToDate(ledgers.owners, owner, asOfEnd(makeDate)));
    return r.bytes();
}

std::string ksRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int jockey, const std::string& makeDate)
{
    const SeasonModel& m = ctx.model;
    const Jockey& j = item(m.jockeys, jockey);
    RecordBuilder r("KS", 4173);
    putPersonOpening(r, j, makeDate, 110);
    r.put(228, 1, "1");
    r.put(229, 1, "1");
    r.putNumber(230, 1, j.apprentice);
    r.putNumber(231, 1, j.tozai);
    if (j.trainer >= 0 && static_cast<size_t>(j.trainer) < m.trainers.size()) {
        r.put(252, 5, item(m.trainers, j.trainer).code);
        putFitted(r, 257, 8, item(m.trainers, j.trainer).shortName);
    } else {
        r.put(252, 5, "00000");
    }
    putGradedWins(r, 527, ctx, &Runner::jockey, jockey, makeDate);
    putThreeLongPeriods(r, 1016, ledgers.jockeys, jockey, makeDate);
    return r.bytes();
}

std::string chRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int trainer, const std::string& makeDate)
{
    const Trainer& t = item(ctx.model.trainers, trainer);
    RecordBuilder r("CH", 3862);
    putPersonOpening(r, t, makeDate, 76);
    r.put(194, 1, "1");
    r.putNumber(195, 1, t.tozai);
    putGradedWins(r, 216, ctx, &Runner::trainer, trainer, makeDate);
    putThreeLongPeriods(r, 705, ledgers.trainers, trainer, makeDate);
    return r.bytes();
}

void writePeopleRecords(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    std::string last = ctx.lastResultDate;
    // Everyone is sent once in the middle of the season and again, with later figures, at its end.
    std::string middle = m.races.empty() ? last : std::min(resultDateOf(m.races[m.races.size() / 2]), last);
    auto both = [&](auto build, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (middle < last)
                sink.accumulated("DIFN", middle, build(ctx, ledgers, static_cast<int>(i), middle));
            sink.accumulated("DIFN", last, build(ctx, ledgers, static_cast<int>(i), last));
        }
    };
    both(brRecord, m.breeders.size());
    both(bnRecord, m.owners.size());
    both(ksRecord, m.jockeys.size());
    both(chRecord, m.trainers.size());
}

} // namespace hoofline::jvgen
