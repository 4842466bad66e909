/*
 * Writes the season's master records through one MasterSink. writeMasterRecords builds a context
 * and people ledgers once, then runs the horse, breeding, people, course and week-supplement
 * writers in that order. writeWeekSupplements covers this week's races in two passes. First, under
 * "RCVN", it writes a CK record for each runner with a valid horse index, plus UM, KS and CH
 * records for each horse, jockey and trainer the first time it appears. Second, under "TCVN", it
 * writes UM, CH, BR and BN records for the horses of special registrations tied to week races.
 * Each pass keeps its own sets, so an entity appears at most once per record kind within a pass.
 */
#include "jvgen/master_records.h"

#include <set>

#include "jvgen/master_builders.h"

namespace hoofline::jvgen {

void writeWeekSupplements(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    std::string last = ctx.lastResultDate;
    std::set<int> horses, jockeys, trainers;
    for (size_t ri = 0; ri < m.races.size(); ++ri) {
        const Race& race = m.races[ri];
        if (!m.isWeekRace(race))
            continue;
        // Dates are yyyymmdd strings, so std::max on the strings picks the later day. The result
        // is two days before the race, unless the last result date is later.
        std::string makeDate = std::max(addDays(race.date, -2), last);
        for (size_t k = 0; k < race.runners.size(); ++k) {
            const Runner& run = race.runners[k];
            // A runner whose horse index is out of range gets no records at all, including none
            // for its jockey or trainer.
            if (run.horse < 0 || static_cast<size_t>(run.horse) >= m.horses.size())
                continue;
            sink.week("RCVN", race.date, ckRecord(ctx, ledgers, {static_cast<int>(ri), static_cast<int>(k)}, makeDate));
            // insert(...).second is true only on first insertion. A horse that runs twice this
            // week gets its UM record once, dated by the first of its races in race order.
            if (horses.insert(run.horse).second) {
                std::string umDate = umMakeDate(ctx, run.horse);
                sink.week("RCVN", race.date, umRecord(ctx, run.horse, tallyBefore(ctx, run.horse), '4', umDate));
            }
            // The range check comes before the insert, so an invalid index never enters the set
            // and cannot block a later valid one.
            if (run.jockey >= 0 && static_cast<size_t>(run.jockey) < m.jockeys.size() &&
                jockeys.insert(run.jockey).second)
                sink.week("RCVN", race.date, ksRecord(ctx, ledgers, run.jockey, last));
            if (run.trainer >= 0 && static_cast<size_t>(run.trainer) < m.trainers.size() &&
                trainers.insert(run.trainer).second)
                sink.week("RCVN", race.date, chRecord(ctx, ledgers, run.trainer, last));
        }
    }

    // These sets are separate from the runner pass, so a horse already written under "RCVN" is
    // written again under "TCVN".
    std::set<int> tHorses, tTrainers, tBreeders, tOwners;
    for (const SpecialRegistration& sp : m.specials) {
        // Skips registrations whose race index is out of range or whose race is not in this week.
        if (sp.race < 0 || static_cast<size_t>(sp.race) >= m.races.size() ||
            !m.isWeekRace(m.races[static_cast<size_t>(sp.race)]))
            continue;
        // Uses the registration's own make date only when it has the full eight characters;
        // otherwise it falls back to the week start.
        std::string day = sp.makeDate.size() == 8 ? sp.makeDate : m.weekStart;
        for (int horse : sp.horses) {
            if (horse < 0 || static_cast<size_t>(horse) >= m.horses.size() || !tHorses.insert(horse).second)
                continue;
            const Horse& h = m.horses[static_cast<size_t>(horse)];
            sink.week("TCVN", day, umRecord(ctx, horse, tallyBefore(ctx, horse), '4', umMakeDate(ctx, horse)));
            if (h.trainer >= 0 && static_cast<size_t>(h.trainer) < m.trainers.size() &&
                tTrainers.insert(h.trainer).second)
                sink.week("TCVN", day, chRecord(ctx, ledgers, h.trainer, last));
            if (h.breeder >= 0 && static_cast<size_t>(h.breeder) < m.breeders.size() &&
                tBreeders.insert(h.breeder).second)
                sink.week("TCVN", day, brRecord(ctx, ledgers, h.breeder, last));
            if (h.owner >= 0 && static_cast<size_t>(h.owner) < m.owners.size() && tOwners.insert(h.owner).second)
                sink.week("TCVN", day, bnRecord(ctx, ledgers, h.owner, last));
        }
    }
}

void writeMasterRecords(const SeasonModel& model, const GenOptions& options, FeedWriter& writer)
{
    MasterContext ctx = makeMasterContext(model, options.edition);
    PeopleLedgers ledgers = buildLedgers(ctx);
    // The sink's default date is the model's first date when it is a full yyyymmdd string, else
    // today.
    MasterSink sink(writer, model.firstDate.size() == 8 ? model.firstDate : model.today);
    writeHorseRecords(ctx, ledgers, sink);
    writeBreedingRecords(ctx, sink);
    writePeopleRecords(ctx, ledgers, sink);
    writeCourseRecords(ctx, sink);
    writeWeekSupplements(ctx, ledgers, sink);
}

} // namespace hoofline::jvgen
