/*
 * Keeps a running total per person after each counted start, alongside that start's date. Any date
 * range is then answered by subtracting two of those totals. buildLedgers fills all four ledgers
 * before the period helpers read them.
 */
#include "jvgen/master_ledger.h"

#include <algorithm>

namespace hoofline::jvgen {

namespace {

// Subtracts field by field, including the six placing counts of both surfaces. a's year is kept,
// and period overwrites it afterwards.
PeriodResult minus(PeriodResult a, const PeriodResult& b)
{
    a.prizeFlat -= b.prizeFlat;
    a.prizeJump -= b.prizeJump;
    a.addedFlat -= b.addedFlat;
    a.addedJump -= b.addedJump;
    for (size_t i = 0; i < 6; ++i) {
        a.flat.n[i] -= b.flat.n[i];
        a.jump.n[i] -= b.jump.n[i];
    }
    return a;
}

} // namespace

void ResultLedger::add(int person, const RunFact& run)
{
    // An index outside the ledger, such as -1, adds nothing.
    if (person < 0 || static_cast<size_t>(person) >= sums_.size())
        return;
    auto& sums = sums_[static_cast<size_t>(person)];
    // Each entry is the previous total plus this run, so sums[i] covers runs 0..i.
    PeriodResult next = sums.empty() ? PeriodResult{} : sums.back();
    if (surfaceOf(run.trackCode) == Surface::Jump) {
        next.prizeJump += run.prizeMain;
        next.addedJump += run.prizeAdded;
        next.jump.add(run.placing);
    } else {
        next.prizeFlat += run.prizeMain;
        next.addedFlat += run.prizeAdded;
        next.flat.add(run.placing);
    }
    sums.push_back(next);
    // period's lower_bound on these dates relies on them being in order.
    dates_[static_cast<size_t>(person)].push_back(run.date);
}

PeriodResult ResultLedger::period(int person, std::string_view from, std::string_view before, int year) const
{
    PeriodResult none;
    none.year = year;
    if (person < 0 || static_cast<size_t>(person) >= sums_.size())
        return none;
    const auto& dates = dates_[static_cast<size_t>(person)];
    const auto& sums = sums_[static_cast<size_t>(person)];
    // Gives the number of runs dated strictly before d; an empty d counts every run.
    auto index = [&](std::string_view d) {
        return d.empty() ? dates.size()
                         : static_cast<size_t>(std::lower_bound(dates.begin(), dates.end(), d) - dates.begin());
    };
    size_t lo = from.empty() ? 0 : index(from);
    size_t hi = index(before);
    // An empty or reversed range gives zero results labelled with the year.
    if (hi <= lo)
        return none;
    // Example: dates d1<d2<d3<d4, with from in (d1,d2] and before in (d3,d4]. Then lo=1 and hi=3,
    // giving sums[2] minus sums[0], which covers the second and third runs.
    PeriodResult p = lo == 0 ? sums[hi - 1] : minus(sums[hi - 1], sums[lo - 1]);
    p.year = year;
    return p;
}

PeopleLedgers buildLedgers(const MasterContext& ctx)
{
    const SeasonModel& m = ctx.model;
    PeopleLedgers l{ResultLedger(m.jockeys.size()), ResultLedger(m.trainers.size()), ResultLedger(m.owners.size()),
                    ResultLedger(m.breeders.size())};
    for (size_t ri = 0; ri < m.races.size(); ++ri) {
        const Race& race = m.races[ri];
        if (!inAccumulatedData(m, race))
            continue;
        for (size_t k = 0; k < race.runners.size(); ++k) {
            const Runner& r = race.runners[k];
            if (!countsAsStart(r))
                continue;
            // One fact is credited to the jockey, trainer, owner and breeder of the start.
            RunFact f = runFact(m, {static_cast<int>(ri), static_cast<int>(k)});
            l.jockeys.add(r.jockey, f);
            l.trainers.add(r.trainer, f);
            l.owners.add(r.owner, f);
            // The breeder is reached through the horse, and a runner whose horse index is out of
            // range credits no breeder.
            if (r.horse >= 0 && static_cast<size_t>(r.horse) < m.horses.size())
                l.breeders.add(m.horses[static_cast<size_t>(r.horse)].breeder, f);
        }
    }
    return l;
}

PeriodResult yearToDate(const ResultLedger& l, int person, std::string_view asOf)
{
    // The year is taken as asOf's first four characters, and std::stoi throws if they are not a
    // number.
    std::string year(asOf.substr(0, 4));
    return l.period(person, year + "0101", asOf, std::stoi(year));
}

PeriodResult careerToDate(const ResultLedger& l, int person, std::string_view asOf)
{
    return l.period(person, {}, asOf, 0);
}

void putYearAndCareer(RecordBuilder& r, int pos, int stride, PutPeriod put, const ResultLedger& l, int person,
                      std::string_view asOf)
{
    put(r, pos, yearToDate(l, person, asOf));
    // The career block follows the year block, stride bytes further on.
    put(r, pos + stride, careerToDate(l, person, asOf));
}

} // namespace hoofline::jvgen
