/*
 * Creates the season's trainers, jockeys, owners and breeders with fixed counts and evenly spaced
 * codes, drawing names, dates and details from the generator. Trainers must come first, because
 * each jockey gets an index into the trainer list.
 */
#include "jvgen/season_people.h"

#include "jvgen/gen_dates.h"
#include "jvgen/names.h"
#include "jvgen/season_draws.h"
#include "jvgen/zero_pad.h"

namespace hoofline::jvgen {

namespace {

constexpr int kTrainers = 110, kJockeys = 90, kOwners = 260, kBreeders = 160;
constexpr int kFirstApprentice = 78; // the last jockeys are apprentices

// The i-th trainer or jockey: code (codes step by codeStep), names, and east and west stables
// in turn.
template <class Person>
Person licensedPerson(Rng& rng, int i, int codeStep)
{
    Person p;
    PersonName n = personName(rng);
    // Codes stay five digits. The last trainer gets 1000 + 109 × 7 = 1763, written 01763, and the
    // last jockey gets 1000 + 89 × 11 = 1979.
    p.code = zeroPad(1000 + i * codeStep, 5);
    p.name = n.name;
    p.nameKana = n.kana;
    p.shortName = n.shortName;
    p.nameEng = n.roman;
    // Even i gives side 1 and odd i gives side 2.
    p.tozai = i % 2 + 1;
    return p;
}

void makeTrainers(Rng& rng, SeasonModel& season)
{
    for (int i = 0; i < kTrainers; ++i) {
        auto t = licensedPerson<Trainer>(rng, i, 7);
        // Days are drawn from 1 to 28 so that every month yields a valid date.
        t.birthDate = dateText(daysFromCivil(1950 + rng.range(0, 35), rng.range(1, 12), rng.range(1, 28)));
        t.licenceDate = dateText(daysFromCivil(1985 + rng.range(0, 35), 3, 1));
        season.trainers.push_back(t);
    }
}

void makeJockeys(Rng& rng, SeasonModel& season)
{
    for (int i = 0; i < kJockeys; ++i) {
        auto j = licensedPerson<Jockey>(rng, i, 11);
        // Apprentices get a rank of 1 to 3 from i mod 3: i = 78 gives 1 and i = 80 gives 3.
        // carriedWeight uses the rank as its allowance index.
        j.apprentice = i >= kFirstApprentice ? (i % 3) + 1 : 0;
        int born = j.apprentice ? 2000 + rng.range(0, 4) : 1975 + rng.range(0, 25);
        j.birthDate = dateText(daysFromCivil(born, rng.range(1, 12), rng.range(1, 28)));
        // Licensed on 1 March, at 18 to 20 years old.
        j.licenceDate = dateText(daysFromCivil(born + 18 + rng.range(0, 2), 3, 1));
        j.trainer = pickIndex(rng, season.trainers.size());
        season.jockeys.push_back(j);
    }
}

void makeOwners(Rng& rng, SeasonModel& season)
{
    for (int i = 0; i < kOwners; ++i) {
        Owner o;
        // Owner codes run from 100000 to 103367 and breeder codes from 300000 to 302703, all six
        // digits.
        o.code = zeroPad(100000 + i * 13, 6);
        o.name = ownerName(rng, o.nameEng);
        o.silks = silks(rng);
        season.owners.push_back(o);
    }
}

void makeBreeders(Rng& rng, SeasonModel& season)
{
    for (int i = 0; i < kBreeders; ++i) {
        Breeder b;
        b.code = zeroPad(300000 + i * 17, 6);
        b.name = breederName(rng, b.company, b.nameKana, b.nameEng);
        b.address = breederAddress(rng);
        season.breeders.push_back(b);
    }
}

} // namespace

void makePeople(Rng& rng, SeasonModel& season)
{
    makeTrainers(rng, season);
    makeJockeys(rng, season);
    makeOwners(rng, season);
    makeBreeders(rng, season);
}

} // namespace hoofline::jvgen
