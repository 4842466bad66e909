// Breeding-horse records (HN) and the master records of breeding horses that raced in Japan.
#include <set>

#include "jvgen/master_builders.h"
#include "jvgen/master_rng.h"

namespace hoofline::jvgen {

namespace {

// Lays out one HN record from a breeding horse's fields, with its own number and the parents'
// numbers given by the caller, so the same horse data can also be sent under other numbers; kind
// is the data kind byte and makeDate the creation date.
std::string hnFromFields(const MasterContext& ctx, const BreedingHorse& b, const std::string& number,
                         const std::string& sireNo, const std::string& damNo, char kind, const std::string& makeDate)
{
    const HnLayout& L = ctx.layout.hn;
    int width = ctx.layout.breedingNoLen;
    RecordBuilder r("HN", L.length);
    r.putRaw(3, std::string(1, kind));
    r.put(4, 8, makeDate);
    r.put(L.hansyokuNo, width, number);
    r.put(L.reserved, 8, std::string(8, '0'));
    // A blood registration number that is not exactly 10 characters is written as ten zeros.
    r.put(L.kettoNo, 10, b.kettoNo.size() == 10 ? b.kettoNo : std::string(10, '0'));
    r.put(L.kettoNo + 10, 1, "0");
    putFitted(r, L.bamei, 36, b.name);
    putFitted(r, L.kana, 40, b.nameKana);
    putFitted(r, L.eng, 80, b.nameEng);
    r.putNumber(L.birthYear, 4, b.birthYear);
    r.putNumber(L.sex, 1, b.sex);
    r.putNumber(L.hinsyu, 1, b.breed);
    r.putNumber(L.keiro, 2, b.coat);
    // An imported horse writes "3" and its import year; any other horse writes "0" and year 0.
    r.put(L.mochiKomi, 1, b.imported ? "3" : "0");
    r.putNumber(L.importYear, 4, b.imported ? b.importYear : 0);
    putFitted(r, L.sanchi, 20, b.origin);
    r.put(L.numF, width, sireNo);
    r.put(L.numM, width, damNo);
    return r.bytes();
}

std::string parentNo(const MasterContext& ctx, int index)
{
    const auto& stock = ctx.model.breedingHorses;
    // An index outside the stock, such as -1 where a line ends, passes an empty number to
    // editionBreedingNo.
    bool known = index >= 0 && static_cast<size_t>(index) < stock.size();
    return editionBreedingNo(known ? stock[static_cast<size_t>(index)].hansyokuNo : std::string(), ctx.edition);
}

} // namespace

std::string hnRecord(const MasterContext& ctx, int index, char kind, const std::string& makeDate)
{
    const BreedingHorse& b = ctx.model.breedingHorses[static_cast<size_t>(index)];
    return hnFromFields(ctx, b, editionBreedingNo(b.hansyokuNo, ctx.edition), parentNo(ctx, b.sire),
                        parentNo(ctx, b.dam), kind, makeDate);
}

void writeBreedingRecords(const MasterContext& ctx, MasterSink& sink)
{
    const SeasonModel& m = ctx.model;
    // The first filing date is the season's first date when it has 8 characters and is not after
    // the last result date; otherwise it is the last result date.
    std::string first = m.firstDate.size() == 8 ? std::min(m.firstDate, ctx.lastResultDate) : ctx.lastResultDate;
    MasterRng rng(m.options.seed, "breeding-records");
    std::set<std::string> racing, used;
    for (const Horse& h : m.horses)
        racing.insert(h.kettoNo);

    for (size_t i = 0; i < m.breedingHorses.size(); ++i) {
        const BreedingHorse& b = m.breedingHorses[i];
        used.insert(b.hansyokuNo);
        // The update draw comes before the withheld check, so withheld horses still take this draw
        // but skip the one for the update date.
        bool update = rng.percent(10);
        if (ctx.withheldBreeding[i])
            continue;
        int index = static_cast<int>(i);
        sink.accumulated("BLDN", first, hnRecord(ctx, index, '1', first));
        // Updates of the breeding register come later in the season.
        std::string later = addDays(first, 7 * rng.between(1, 20));
        if (update && later < ctx.lastResultDate)
            sink.accumulated("BLDN", later, hnRecord(ctx, index, '2', later));
        // A breeding horse with a real blood number that is not among the season's horses also
        // gets a UM master record in DIFN.
        if (b.kettoNo.size() == 10 && b.kettoNo != std::string(10, '0') && !racing.count(b.kettoNo))
            sink.accumulated("DIFN", first, umRecordOfBreedingHorse(ctx, index));
    }

    // Records sent by mistake under numbers nobody carries, withdrawn soon after.
    if (m.breedingHorses.empty())
        return;
    // The withdrawals are dated one week after the first filing, or at the last result date when
    // that is earlier.
    std::string withdrawal = std::min(addDays(first, 7), ctx.lastResultDate);
    // Serials count up from 99000001, skipping numbers a breeding horse already carries, until
    // three are sent; each copies a random horse's fields with zero parents, filed with kind '1'
    // and then deleted with kind '0'.
    for (int n = 0, serial = 99000001; n < 3; ++serial) {
        std::string number = std::to_string(serial);
        if (used.count(number))
            continue;
        const BreedingHorse& like =
            m.breedingHorses[static_cast<size_t>(rng.between(0, static_cast<int>(m.breedingHorses.size()) - 1))];
        std::string no = editionBreedingNo(number, ctx.edition);
        std::string zeros = editionBreedingNo({}, ctx.edition);
        sink.accumulated("BLDN", first, hnFromFields(ctx, like, no, zeros, zeros, '1', first));
        sink.accumulated("BLDN", withdrawal, hnFromFields(ctx, like, no, zeros, zeros, '0', withdrawal));
        ++n;
    }
}

} // namespace hoofline::jvgen
