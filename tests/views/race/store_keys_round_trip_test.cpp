// What the store files is found again: records of every kind a reader looks up by key, with
// codes holding blanks, letters of either case and digits, go through the naming table, and
// the reader's path for the record's key is the very file. Keys the store never names are
// refused on both sides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "acquire/store_naming.h"
#include "jvgen/record_builder.h"
#include "records/master_paths.h"
#include "records/store_keys.h"
#include "support/store_test_fixture.h"
#include "views/race/race_rows.h"
#include "views/race/race_store_paths.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using K = StoreFileKind;
using P = FilingProfile;

// The three store roots the expected paths are built under; rootOf maps the StoreRoot a naming
// result reports onto one of them, so both sides of each comparison share the same prefix.
const std::string kRace = "/store/RACE/", kMaster = "/store/MASTER/", kFlash = "/store/ODDS/";

// Any root other than Race or Master falls to the odds root, so a further StoreRoot value would be
// compared under kFlash.
std::string rootOf(StoreRoot r) { return r == StoreRoot::Race ? kRace : r == StoreRoot::Master ? kMaster : kFlash; }

// Positions are 1-based, as in the record layout: fieldOf(b, 12, 8) takes the eight bytes at
// indexes 11 to 18 of the built record.
std::string fieldOf(const RecordBuilder& b, int pos, int len) { return b.bytes().substr(pos - 1, len); }
// Date, course and race of a race-day record: the key its readers are asked for.
std::string raceKeyOf(const RecordBuilder& b) { return fieldOf(b, 12, 8) + fieldOf(b, 20, 2) + fieldOf(b, 26, 2); }

// A race-day file as the race views open it: the key's date folder, the file's id and the key.
std::string raceDayFile(const std::string& root, const std::string& id, const std::string& key,
                        const std::string& suffix = "")
{
    // raceFolderOfKey gives an empty folder for a key it does not take as a race key; the expected
    // path is then empty and cannot equal any filed path, so the case fails rather than comparing
    // a half-built name.
    const std::string folder = raceFolderOfKey(key);
    return folder.empty() ? std::string() : root + folder + id + key + suffix + ".txt";
}

// One record, how the naming table is asked to file it (kind and filing profile), and how a reader
// computes its path.
struct RoundTrip {
    const char* what;
    K kind;
    P profile;
    RecordBuilder record;
    // Given the record itself, so the reader side cuts its key from the same bytes the naming
    // table reads.
    std::function<std::string(const RecordBuilder&)> readerPath;
};

// Codes mix blanks, lower and upper case letters and digits, because those are the keys most
// likely to be named differently on the two sides.
TEST(StoreKeys, EveryRecordFiledUnderAKeyIsFoundByItsReadersPath)
{
    // Every other argument is fixed, so race cases differ only by record id and the two-byte
    // course code.
    const auto race = [](const char* id, const char* course) {
        return raceDayRecord(id, "2", "20240115", 1272, "20240113", course, "11");
    };
    // A runner also carries "05" at position 29, which the SE reader appends after the race key,
    // and the ten-digit code at 31 that the per-horse copy is filed under.
    const auto runner = [](const char* course) {
        return raceDayRecord("SE", "2", "20240115", 555, "20240113", course, "11")
            .put(29, 2, "05")
            .put(31, 10, "2021104567");
    };
    // RA cases use raceFilePath rather than raceDayFile, so that helper's folder and file name are
    // checked against the naming table as well.
    const auto raFile = [](const RecordBuilder& b) { return raceFilePath(kRace, raceKeyOf(b)); };
    // Reader ids and suffixes are given per case, not taken from the record id: the H1 record is
    // read back from a file named with "HY", and both SE cases append "05".
    const std::vector<RoundTrip> cases = {
        {"RA", K::Single, P::Accumulated, race("RA", "06"), raFile},
        {"RA of a course abroad", K::Single, P::Accumulated, race("RA", "A4"), raFile},
        {"RA of a course in small letters and a blank", K::Single, P::Accumulated, race("RA", "b "), raFile},
        {"HR", K::Single, P::Accumulated, race("HR", "c5"),
         [](const RecordBuilder& b) { return raceDayFile(kRace, "HR", raceKeyOf(b)); }},
        {"H1", K::Single, P::Accumulated, race("H1", " 9"),
         [](const RecordBuilder& b) { return raceDayFile(kRace, "HY", raceKeyOf(b)); }},
        {"SE", K::Single, P::Accumulated, runner("d "),
         [](const RecordBuilder& b) { return raceDayFile(kRace, "SE", raceKeyOf(b), "05"); }},
        {"RA flash", K::Single, P::Flash, race("RA", "e6"),
         [](const RecordBuilder& b) { return raceDayFile(kFlash, "RA", raceKeyOf(b)); }},
        {"SE per horse", K::HorseCopy, P::Accumulated, runner("f "),
         [](const RecordBuilder& b) {
             // The per-horse copy lies in the horse's folder under the master root, named SE, the
             // horse code, the race key and the runner's "05".
             return horseFolderPath(kMaster, "2021104567") + "SE2021104567" + raceKeyOf(b) + "05.txt";
         }},
        {"UM", K::Single, P::Accumulated, masterRecord("UM", "1", "20240115", "2021104567", 1609),
         [](const RecordBuilder&) { return horseMasterPath(kMaster, "2021104567"); }},
        {"HS", K::Single, P::Accumulated, masterRecord("HS", "1", "20240115", "2021104567", 200),
         [](const RecordBuilder&) { return marketSalePath(kMaster, "2021104567"); }},
        {"HY", K::Single, P::Accumulated, masterRecord("HY", "1", "20240115", "2021104567", 123),
         [](const RecordBuilder&) { return nameOriginPath(kMaster, "2021104567"); }},
        {"CK of a course with a blank", K::Single, P::Accumulated,
         raceDayRecord("CK", "1", "20240115", 6870, "20240113", "g ", "11").put(28, 10, "2021104567"),
         [](const RecordBuilder& b) {
             // The CK reader takes date, course and race as three fields, cut here from the
             // positions raceKeyOf uses, plus the code put at 28.
             return raceDayStatsPath(kMaster, "2021104567", fieldOf(b, 12, 8), fieldOf(b, 20, 2), fieldOf(b, 26, 2));
         }},
        {"HN", K::Single, P::Accumulated, masterRecord("HN", "1", "20240115", "19981234", 245),
         [](const RecordBuilder&) { return breedingHorsePath(kMaster, "19981234"); }},
        {"HN current edition", K::Single, P::Accumulated, masterRecord("HN", "1", "20240115", "0019981234", 251),
         [](const RecordBuilder&) { return breedingHorsePath(kMaster, "0019981234"); }},
        {"BR with blanks", K::Single, P::Accumulated, masterRecord("BR", "1", "20240115", "12 45 ", 537),
         [](const RecordBuilder&) { return breederPath(kMaster, "12 45 "); }},
        {"BR current edition with blanks", K::Single, P::Accumulated,
         masterRecord("BR", "1", "20240115", "  1234aB", 545),
         [](const RecordBuilder&) { return breederPath(kMaster, "  1234aB"); }},
        {"BN silks with a blank", K::SilksBitmap, P::Owner, masterRecord("BN", "1", "20240115", "65432 ", 477),
         [](const RecordBuilder&) { return silksBitmapPath(kMaster, "65432 "); }},
        {"BN silks", K::SilksBitmap, P::Accumulated, masterRecord("BN", "1", "20240115", "a1B2c3", 477),
         [](const RecordBuilder&) { return silksBitmapPath(kMaster, "a1B2c3"); }},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.what);
        // nameStoreFile is handed the record without its final two bytes; an ASSERT failure
        // returns from the whole test, leaving later cases unchecked.
        const std::string bytes = c.record.bytes();
        StorePath path;
        ASSERT_EQ(nameStoreFile(c.kind, std::string_view(bytes).substr(0, bytes.size() - 2), c.profile, path).status,
                  NamingStatus::Ok);
        // Joined with no separator added, the same way raceDayFile joins its parts.
        const std::string filed = rootOf(path.root) + path.folder + path.name;
        EXPECT_EQ(c.readerPath(c.record), filed);
    }
}

// For each key a path helper must return empty exactly when the matching predicate refuses the
// key, and the naming table must agree for owner codes.
TEST(StoreKeys, KeysTheStoreNeverNamesAreRefusedByTheNamingTableAndTheReaders)
{
    struct Case {
        const char* key;
        // Expected answers of isOwnerCodeKey, isBreederCodeKey and isRaceKey.
        bool ownerCode, breederCode, raceKey;
    };
    // Only "12 45a" passes as an owner or breeder code and only "20240113a 11" as a race key;
    // slashes, backslashes, dots and Shift-JIS bytes are refused, and "20240132 611" shows the
    // date part is checked as a calendar day.
    const Case cases[] = {
        {"12 45a", true, true, false},
        {"../../", false, false, false},
        {"12/456", false, false, false},
        {"12\\456", false, false, false},
        {"\x82\x50"
         "2345",
         false, false, false}, // a Shift-JIS character
        {"20240113a 11", false, false, true},
        {"20240113..11", false, false, false},
        {"2024011306/1", false, false, false},
        {"20240132 611", false, false, false}, // no 32nd: no race day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(isOwnerCodeKey(c.key), c.ownerCode);
        // The silks path helper must agree with the owner predicate.
        EXPECT_EQ(!silksBitmapPath(kMaster, c.key).empty(), c.ownerCode);
        EXPECT_EQ(isBreederCodeKey(c.key), c.breederCode);
        EXPECT_EQ(!breederPath(kMaster, c.key).empty(), c.breederCode);
        EXPECT_EQ(isRaceKey(c.key), c.raceKey);
        // The naming table refuses an owner record with such a code.
        if (std::string_view(c.key).size() == 6) {
            StorePath path;
            const std::string bn = masterRecord("BN", "1", "20240115", c.key, 477).bytes();
            // An accepted code is named Ok; every other six-byte key gives BadKey.
            EXPECT_EQ(
                nameStoreFile(K::SilksBitmap, std::string_view(bn).substr(0, bn.size() - 2), P::Owner, path).status,
                c.ownerCode ? NamingStatus::Ok : NamingStatus::BadKey);
        }
    }
}

} // namespace
} // namespace hoofline::testing
