/*
 * Builds the fixed-length records the race views read (RA, SE, UM, CK, HN) by writing each spec
 * field at its byte position with RecordBuilder, and files them through RaceStore in a temporary
 * folder. RA and SE share one key layout through putKey, so a runner's record carries its race's
 * key. UM and CK share the money and placing-count blocks written by putMoney and putCounts.
 * RaceStore names every file from the spec's key, so the readers can find it under the roots set
 * in its constructor.
 */
#include "support/race_store_fixture.h"

#include <fstream>

namespace hoofline::racetest {

namespace {

// The key is the kind, a fixed date at 4, the race date, the course, fixed bytes "02" and "06" at
// 22 and 24, and the race number at 26.
void putKey(RecordBuilder& r, const RaceSpec& race, char kind)
{
    r.put(3, 1, std::string(1, kind))
        .put(4, 8, "20240601")
        .put(12, 8, race.date)
        .put(20, 2, race.course)
        .put(22, 2, "02")
        .put(24, 2, "06")
        .put(26, 2, race.race);
}

// Each block is six three-digit counts, 18 bytes in all, which is why callers step block starts by
// 18.
void putCounts(RecordBuilder& r, int pos, const std::array<int, 6>& counts)
{
    for (int i = 0; i < 6; ++i)
        r.putNumber(pos + 3 * i, 3, counts[static_cast<size_t>(i)]);
}

// Each value is multiplied by 100, so it fills the first seven of nine digits: 1234 is written as
// 123400.
void putMoney(RecordBuilder& r, int pos, const std::array<long, 6>& money)
{
    for (int i = 0; i < 6; ++i)
        r.putNumber(pos + 9 * i, 9, money[static_cast<size_t>(i)] * 100);
}

// Zero counts for the blocks the tests leave empty.
std::array<int, 6> none() { return {0, 0, 0, 0, 0, 0}; }

} // namespace

std::string raRecord(const RaceSpec& s)
{
    RecordBuilder r("RA", 1272);
    putKey(r, s, s.kind);
    r.put(33, 60, s.name)
        .put(593, 12, s.shortName)
        .put(605, 6, "テスト")
        .put(617, 2, "13")
        .put(619, 3, s.symbol)
        .put(622, 1, s.weightType)
        .put(635, 3, s.condition)
        .put(698, 4, s.distance)
        .put(706, 2, s.track)
        .put(874, 4, s.post)
        .put(882, 2, s.runners)
        .put(884, 2, s.runners)
        .put(889, 1, s.goingTurf)
        .put(890, 1, s.goingDirt);
    // Prizes are given in ten thousands of yen and written times 100 into 8-digit fields: 6000
    // becomes 600000.
    for (int i = 0; i < 5; ++i)
        r.putNumber(714 + 8 * i, 8, s.prizes[static_cast<size_t>(i)] * 100);
    // Writes 120 into five 3-digit fields at 891, 894, ... 903, just after the dirt going at 890.
    for (int i = 1; i <= 5; ++i)
        r.putNumber(888 + 3 * i, 3, 120);
    return r.bytes();
}

std::string seRecord(const RunnerSpec& s)
{
    RecordBuilder r("SE", 555);
    putKey(r, s.race, s.kind);
    // The time is written as four digits, minutes then seconds then tenths: 945 gives 945/600 = 1,
    // 345/100 = 3, 45/10 = 4 and 5, so "1345". The weight change has its sign written apart from
    // its magnitude.
    r.putNumber(28, 1, s.bracket)
        .putNumber(29, 2, s.number)
        .put(31, 10, s.kettoNo)
        .put(41, 36, s.name)
        .put(77, 2, s.mark)
        .put(79, 1, s.sex)
        .put(81, 2, s.coat)
        .putNumber(83, 2, s.age)
        .put(85, 1, s.eastWest)
        .put(86, 5, "01234")
        .put(91, 8, s.trainer)
        .put(99, 6, s.ownerCode)
        .put(105, 64, s.owner)
        .put(169, 60, s.silks)
        .putNumber(289, 3, s.weightTenths)
        .put(295, 1, s.blinker ? "1" : "0")
        .put(297, 5, s.jockeyCode)
        .put(307, 8, s.jockey)
        .put(315, 8, s.jockeyBefore)
        .put(323, 1, "0")
        .putNumber(325, 3, s.bodyWeight)
        .put(328, 1, s.change < 0 ? "-" : "+")
        .putNumber(329, 3, s.change < 0 ? -s.change : s.change)
        .put(332, 1, s.abnormal)
        .putNumber(333, 2, s.arrival)
        .putNumber(335, 2, s.finish)
        .put(339, 4,
             std::to_string(s.timeTenths / 600) + std::to_string(s.timeTenths % 600 / 100) +
                 std::to_string(s.timeTenths % 100 / 10) + std::to_string(s.timeTenths % 10))
        .putNumber(360, 4, s.oddsTenths)
        .putNumber(364, 2, s.popularity)
        .putNumber(391, 3, s.last3f)
        .put(404, 36, s.winner)
        .put(532, 4, "+005")
        .put(553, 1, std::string(1, s.runningStyle));
    for (int i = 0; i < 4; ++i)
        r.putNumber(352 + 2 * i, 2, s.corners[static_cast<size_t>(i)]);
    return r.bytes();
}

std::string umRecord(const HorseSpec& s)
{
    RecordBuilder r("UM", 1577);
    r.put(3, 1, "1")
        .put(4, 8, "20240601")
        .put(12, 10, s.kettoNo)
        .put(22, 1, "0")
        .put(39, 8, s.birthDate)
        .put(47, 36, s.name)
        .put(199, 2, "00")
        .put(201, 1, s.sex)
        .put(203, 2, s.coat)
        .put(821, 1, "1")
        .put(855, 6, "000001")
        .put(861, 70, s.breeder)
        .put(931, 20, s.origin)
        .put(951, 6, "000001")
        .put(957, 64, s.owner);
    // Ancestor k takes 44 bytes: its number at 161 + 44k and its name at 169 + 44k, so k = 1
    // starts at 205. An empty number is written as eight zeros.
    for (int k = 1; k <= 14; ++k) {
        r.put(161 + 44 * k, 8,
              s.breedingNos[static_cast<size_t>(k)].empty() ? "00000000" : s.breedingNos[static_cast<size_t>(k)]);
        r.put(169 + 44 * k, 36, s.names[static_cast<size_t>(k)]);
    }
    putMoney(r, 1021, s.money);
    // The same counts fill two consecutive blocks, at 1075 and 1093.
    putCounts(r, 1075, s.allRaces);
    putCounts(r, 1093, s.allRaces);
    // Of the seven blocks from 1111, only the third (k = 2) holds turfLeft.
    for (int k = 0; k < 7; ++k)
        putCounts(r, 1111 + 18 * k, k == 2 ? s.turfLeft : none());
    // These 12 zero blocks and the next 6 run from 1237 to 1560, so the running styles begin right
    // after them at 1561.
    for (int k = 0; k < 12; ++k)
        putCounts(r, 1237 + 18 * k, none());
    for (int k = 0; k < 6; ++k)
        putCounts(r, 1453 + 18 * k, none());
    for (int i = 0; i < 4; ++i)
        r.putNumber(1561 + 3 * i, 3, s.runningStyles[static_cast<size_t>(i)]);
    return r.bytes();
}

std::string ckRecord(const HorseSpec& s, const RaceSpec& race)
{
    RecordBuilder r("CK", 7368);
    // Bytes 20 to 27 hold the same course, "0206" and race number that putKey writes, so this
    // record carries the race's key.
    r.put(3, 1, "1")
        .put(4, 8, "20240601")
        .put(12, 8, race.date)
        .put(20, 2, race.course)
        .put(22, 4, "0206")
        .put(26, 2, race.race)
        .put(28, 10, s.kettoNo)
        .put(38, 36, s.name);
    putMoney(r, 74, s.money);
    putCounts(r, 128, s.allRaces);
    putCounts(r, 146, s.allRaces);
    for (int k = 0; k < 7; ++k)
        putCounts(r, 164 + 18 * k, k == 2 ? s.turfLeft : none());
    for (int i = 0; i < 4; ++i)
        r.putNumber(1370 + 3 * i, 3, s.runningStyles[static_cast<size_t>(i)]);
    return r.bytes();
}

std::string hnRecord(const BreedingSpec& s)
{
    RecordBuilder r("HN", 245);
    // Empty parent numbers and an empty kettoNo are written as zeros.
    r.put(3, 1, "1")
        .put(4, 8, "20240601")
        .put(12, 8, s.no)
        .put(28, 10, s.kettoNo.empty() ? "0000000000" : s.kettoNo)
        .put(39, 36, s.name)
        .put(195, 4, s.year)
        .put(199, 1, "1")
        .put(201, 2, s.coat)
        .put(208, 20, "米")
        .put(228, 8, s.sire.empty() ? "00000000" : s.sire)
        .put(236, 8, s.dam.empty() ? "00000000" : s.dam);
    return r.bytes();
}

// Each root names the same folder prefix that the add methods write under, so readers opened on
// roots() find the files. Nothing here writes under flash/.
RaceStore::RaceStore() : folder_("race-views")
{
    roots_[StoreRoot::Race] = folder_.root() + "race/";
    roots_[StoreRoot::Master] = folder_.root() + "master/";
    roots_[StoreRoot::Flash] = folder_.root() + "flash/";
}

void RaceStore::addRace(const RaceSpec& s)
{
    folder_.write("race/" + s.folder() + "RA" + s.key() + ".txt", raRecord(s));
}

namespace {
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
} // namespace

void RaceStore::addRunner(const RunnerSpec& s)
{
    // The file name is the race key plus the two-digit horse number: horse 3 gives
    // "SE20240512051103.txt".
    folder_.write("race/" + s.race.folder() + "SE" + s.race.key() + two(s.number) + ".txt", seRecord(s));
}

void RaceStore::addPastRun(const RunnerSpec& s)
{
    // Files the per-horse copy under the first four digits of kettoNo, then kettoNo itself: for
    // 2020100001 this is UM/2020/2020100001/.
    writeMaster("UM/" + s.kettoNo.substr(0, 4) + "/" + s.kettoNo + "/SE" + s.kettoNo + s.race.key() + two(s.number) +
                    ".txt",
                seRecord(s));
}

void RaceStore::addHorse(const HorseSpec& s)
{
    writeMaster("UM/" + s.kettoNo.substr(0, 4) + "/" + s.kettoNo + "/UM" + s.kettoNo + ".txt", umRecord(s));
}

void RaceStore::addStatistics(const HorseSpec& s, const RaceSpec& race)
{
    writeMaster("UM/" + s.kettoNo.substr(0, 4) + "/" + s.kettoNo + "/CK" + s.kettoNo + race.key() + ".txt",
                ckRecord(s, race));
}

void RaceStore::addBreeding(const BreedingSpec& s)
{
    // Breeding records are grouped by the first four digits of their eight-digit number.
    writeMaster("HN/" + s.no.substr(0, 4) + "/HN" + s.no + ".txt", hnRecord(s));
}

// The silks file holds only the two bytes "BM".
void RaceStore::addSilks(const std::string& ownerCode) { writeMaster("BN/BN" + ownerCode + ".bmp", "BM"); }

std::string RaceStore::writeMaster(const std::string& relative, const std::string& bytes)
{
    return folder_.write("master/" + relative, bytes);
}

} // namespace hoofline::racetest
