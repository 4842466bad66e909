// Store names of every record id, computed from byte positions of the record layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acquire/record_id.h"
#include "acquire/store_naming.h"
#include "jvgen/record_builder.h"
#include "records/master_paths.h"
#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using K = StoreFileKind;
using P = FilingProfile;

// Drops the last two bytes of the built record, its line end, so that the naming functions see
// only the record body.
std::string_view body(const RecordBuilder& b) { return std::string_view(b.bytes()).substr(0, b.bytes().size() - 2); }

// Gives each store root its folder prefix, so that a computed path can be compared with one
// expected string; any root other than Race or Master becomes ODDS/.
std::string rootName(StoreRoot r)
{
    return r == StoreRoot::Race ? "RACE/" : r == StoreRoot::Master ? "MASTER/" : "ODDS/";
}

// An SE record: horse number 05 at 29, pedigree number at 31.
RecordBuilder runner(std::string_view kind = "7")
{
    // Kind is left to the caller so that other tests can reuse this runner with another data kind.
    RecordBuilder b = raceDayRecord("SE", kind, "20240115", 555);
    // Both fields appear in names: the horse number is the last two digits of SE20240113061105,
    // and the pedigree number picks the horse folder MASTER/UM/2021/2021104567 for a HorseCopy.
    b.put(29, 2, "05").put(31, 10, "2021104567");
    return b;
}

// One row of the naming table; what labels a failure, and expected holds the whole path, root
// prefix included.
struct NameCase {
    const char* what;
    K kind;
    P profile;
    RecordBuilder record;
    const char* expected; // root folder + relative path
};

// Each row is named once and checked whole. For example, rd("RA") names RA202401130611: id RA, key
// date 20240113, course 06, race 11, filed under the year and date folders. O1 to O6, H1 and H6
// take their single-file ids (ZO and so on), WF keeps only the date, WE grouping drops the race,
// and the series kinds change the extension.
TEST(StoreNaming, NamesEveryRecordIdFromItsKeyBytes)
{
    // Race-day records of kind "2"; 20240115 never appears in a name, because every expected path
    // carries the key date 20240113, course 06 and race 11.
    const auto rd = [](const char* id) { return raceDayRecord(id, "2", "20240115"); };
    // Master records keyed by pedigree number 2021104567, whose first four digits 2021 become the
    // year folder.
    const auto horse = [](const char* id) { return masterRecord(id, "1", "20240115", "2021104567"); };
    // HN and BR cases differ only in record length: 245 against 251, and 537 against 545, select
    // the narrower or the wider key. That is why HN19981234 is filed under 1998 and HN0019981234
    // under 0019.
    const std::vector<NameCase> cases = {
        {"RA", K::Single, P::Accumulated, rd("RA"), "RACE/2024/20240113/RA202401130611.txt"},
        {"TK", K::Single, P::Accumulated, rd("TK"), "RACE/2024/20240113/TK202401130611.txt"},
        {"HR", K::Single, P::RealTimeRace, rd("HR"), "RACE/2024/20240113/HR202401130611.txt"},
        {"O1", K::Single, P::Accumulated, rd("O1"), "RACE/2024/20240113/ZO202401130611.txt"},
        {"O2", K::Single, P::Accumulated, rd("O2"), "RACE/2024/20240113/UO202401130611.txt"},
        {"O3", K::Single, P::Accumulated, rd("O3"), "RACE/2024/20240113/WO202401130611.txt"},
        {"O4", K::Single, P::Accumulated, rd("O4"), "RACE/2024/20240113/SO202401130611.txt"},
        {"O5", K::Single, P::Accumulated, rd("O5"), "RACE/2024/20240113/YO202401130611.txt"},
        {"O6", K::Single, P::RealTimeRace, rd("O6"), "RACE/2024/20240113/QO202401130611.txt"},
        {"H1", K::Single, P::Accumulated, rd("H1"), "RACE/2024/20240113/HY202401130611.txt"},
        {"H6", K::Single, P::Accumulated, rd("H6"), "RACE/2024/20240113/HQ202401130611.txt"},
        {"SE", K::Single, P::Accumulated, runner(), "RACE/2024/20240113/SE20240113061105.txt"},
        {"SE per horse", K::HorseCopy, P::RealTimeRace, runner(),
         "MASTER/UM/2021/2021104567/SE202110456720240113061105.txt"},
        {"WF", K::Single, P::Accumulated, rd("WF"), "RACE/2024/20240113/WF20240113.txt"},
        {"AV real-time", K::Single, P::RealTimeRace, rd("AV"), "RACE/2024/20240113/AV202401130611.txt"},
        {"DM real-time", K::Single, P::RealTimeRace, rd("DM"), "RACE/2024/20240113/DM202401130611.txt"},
        {"WE real-time", K::Single, P::RealTimeRace, rd("WE"), "RACE/2024/20240113/WE202401130611.txt"},
        {"RA flash", K::Single, P::Flash, rd("RA"), "ODDS/2024/20240113/RA202401130611.txt"},
        {"H1 flash", K::Single, P::Flash, rd("H1"), "ODDS/2024/20240113/HY202401130611.txt"},
        {"O4 flash", K::Single, P::Flash, rd("O4"), "ODDS/2024/20240113/SO202401130611.txt"},
        {"WH flash", K::Single, P::Flash, rd("WH"), "ODDS/2024/20240113/WH202401130611.txt"},
        {"TM flash", K::Single, P::Flash, rd("TM"), "ODDS/2024/20240113/TM202401130611.txt"},
        {"SE flash", K::Single, P::Flash, runner(), "ODDS/2024/20240113/SE20240113061105.txt"},
        {"AV flash", K::Single, P::Flash, rd("AV").put(36, 2, "03"), "ODDS/2024/20240113/AV20240113061103.txt"},
        {"JC flash", K::Single, P::Flash, rd("JC").put(36, 2, "14"), "ODDS/2024/20240113/JC20240113061114.txt"},
        {"WE group", K::WeatherGroup, P::Flash, rd("WE"), "ODDS/2024/20240113/WE2024011306.txt"},
        {"O3 series", K::OddsSeries, P::Flash, rd("O3"), "ODDS/2024/20240113/WO202401130611.odz"},
        {"O2 time series", K::TimeSeries, P::Flash, rd("O2"), "ODDS/2024/20240113/UO202401130611.jra"},
        {"UM", K::Single, P::Accumulated, horse("UM"), "MASTER/UM/2021/2021104567/UM2021104567.txt"},
        {"UM real-time", K::Single, P::RealTimeRace, horse("UM"), "MASTER/UM/2021/2021104567/UM2021104567.txt"},
        {"UM dated", K::DatedCopy, P::Accumulated, horse("UM"), "MASTER/UM/2021/2021104567/UM202110456720240115.txt"},
        {"HS", K::Single, P::Accumulated, horse("HS"), "MASTER/UM/2021/2021104567/HS2021104567.txt"},
        {"HY", K::Single, P::Accumulated, horse("HY"), "MASTER/UM/2021/2021104567/HY2021104567.txt"},
        {"HC", K::Single, P::Accumulated,
         masterRecord("HC", "1", "20240115", "0").put(13, 12, "202401150630").put(25, 10, "2021104567"),
         "MASTER/UM/2021/2021104567/HC2021104567202401150630.txt"},
        {"CK", K::Single, P::Accumulated, rd("CK").put(28, 10, "2021104567"),
         "MASTER/UM/2021/2021104567/CK2021104567202401130611.txt"},
        {"KS", K::Single, P::Accumulated, masterRecord("KS", "1", "20240115", "01234"), "MASTER/KS/KS01234.txt"},
        {"CH owner", K::Single, P::Owner, masterRecord("CH", "1", "20240115", "05678"), "MASTER/CH/CH05678.txt"},
        {"BR", K::Single, P::Accumulated, masterRecord("BR", "1", "20240115", "123456", 537), "MASTER/BR/BR123456.txt"},
        {"BR current edition", K::Single, P::Accumulated, masterRecord("BR", "1", "20240115", "00123456", 545),
         "MASTER/BR/BR00123456.txt"},
        {"BN", K::Single, P::Owner, masterRecord("BN", "1", "20240115", "654321", 477), "MASTER/BN/BN654321.txt"},
        {"BN silks", K::SilksBitmap, P::Accumulated, masterRecord("BN", "1", "20240115", "654321", 477),
         "MASTER/BN/BN654321.bmp"},
        {"HN", K::Single, P::Accumulated, masterRecord("HN", "1", "20240115", "19981234", 245),
         "MASTER/HN/1998/HN19981234.txt"},
        {"HN current edition", K::Single, P::Accumulated, masterRecord("HN", "1", "20240115", "0019981234", 251),
         "MASTER/HN/0019/HN0019981234.txt"},
        {"SK", K::Single, P::Accumulated, horse("SK"), "MASTER/SK/2021/SK2021104567.txt"},
        {"RC", K::Single, P::RealTimeRace,
         masterRecord("RC", "1", "20240115", "1")
             .put(13, 8, "20231224")
             .put(21, 2, "05")
             .put(96, 4, "2500")
             .put(100, 2, "17"),
         "MASTER/RC/05/2500/RC05250017.txt"},
        {"RC dated", K::DatedCopy, P::Accumulated,
         masterRecord("RC", "1", "20240115", "1")
             .put(13, 8, "20231224")
             .put(21, 2, "05")
             .put(96, 4, "2500")
             .put(100, 2, "17"),
         "MASTER/RC/05/2500/RC0525001720231224.txt"},
        {"YS", K::Single, P::Accumulated, rd("YS").put(20, 6, "060101"), "MASTER/YS/2024/YS20240113060101.txt"},
    };
    // ASSERT stops at the first refused record, because its path would be meaningless to compare.
    for (const NameCase& c : cases) {
        StorePath path;
        // The result's status is checked apart from the path it fills, so a refusal shows up as a
        // status and not as a wrong name.
        const NamingResult r = nameStoreFile(c.kind, body(c.record), c.profile, path);
        ASSERT_EQ(r.status, NamingStatus::Ok) << c.what;
        EXPECT_EQ(rootName(path.root) + path.folder + path.name, c.expected) << c.what;
    }
}

// For each kind and profile pair, none of the listed ids may be filed. The same id can be filed
// under another pair.
TEST(StoreNaming, EachProfileFilesOnlyItsIds)
{
    struct Row {
        K kind;
        P profile;
        // Two-character ids separated by single spaces; the loop below depends on exactly that
        // layout.
        const char* ids; // none of these is filed
    };
    const Row rows[] = {
        {K::Single, P::Accumulated, "WE WH AV JC TC CC DM TM XX"},
        {K::Single, P::RealTimeRace, "WH WF HN SK HC HS HY YS"},
        {K::Single, P::Flash, "UM KS BN WF YS HN CK"},
        {K::Single, P::Owner, "RA SE UM HN RC O1"},
        {K::HorseCopy, P::Flash, "SE"},
        {K::DatedCopy, P::RealTimeRace, "UM RC"},
        {K::WeatherGroup, P::Accumulated, "WE"},
        {K::TimeSeries, P::Flash, "O3 O4 O5 O6 RA"},
    };
    // Each step reads two characters and drops three, the id and its space. min lets the last id,
    // which has no trailing space, empty the view: for "WE WH" the loop checks WE, then WH, then
    // stops.
    for (const Row& row : rows)
        for (std::string_view ids = row.ids; !ids.empty(); ids.remove_prefix(std::min<std::size_t>(3, ids.size())))
            EXPECT_FALSE(isFiledBy(row.kind, ids.substr(0, 2), row.profile)) << ids.substr(0, 2);
    // The ones right beside them are.
    EXPECT_TRUE(isFiledBy(K::Single, "WE", P::RealTimeRace));
    // WH is refused for RealTimeRace, but Flash files it.
    EXPECT_TRUE(isFiledBy(K::Single, "WH", P::Flash));
    // BN is refused for Flash but filed under Owner.
    EXPECT_TRUE(isFiledBy(K::Single, "BN", P::Owner));
    // HN is refused for RealTimeRace and Owner and is absent from Flash, yet Accumulated files it.
    EXPECT_TRUE(isFiledBy(K::Single, "HN", P::Accumulated));
}

// Every record is named as Single under Accumulated. pos reports the first byte of the faulty key
// field, not the faulty byte itself: a slash written at 16 still gives 12, the start of the
// eight-byte date field.
TEST(StoreNaming, KeyBytesThatCouldLeaveTheRootAreRefused)
{
    struct Case {
        const char* what;
        RecordBuilder record;
        NamingStatus status;
        // Byte position as the rejection reports it; the race-number field starts at 26.
        int pos;
    };
    // Blank, dotted, slashed, backslashed or Shift-JIS key bytes give BadKey. A record that ends
    // before a key field gives TooShort, with pos at that field's start. The 23-byte builder loses
    // two more bytes to body and so stops before the race number at 26.
    const std::vector<Case> cases = {
        {"dots in the year", raceDayRecord("RA", "2", "20240115").putRaw(12, "../."), NamingStatus::BadKey, 12},
        {"slash in the date", raceDayRecord("RA", "2", "20240115").putRaw(16, "/0/1"), NamingStatus::BadKey, 12},
        {"dots in the course", raceDayRecord("RA", "2", "20240115", 120, "20240113", ".."), NamingStatus::BadKey, 20},
        {"backslash in the race", raceDayRecord("RA", "2", "20240115", 120, "20240113", "06", "\\\\"),
         NamingStatus::BadKey, 26},
        {"slash in the horse number", runner().putRaw(29, "/."), NamingStatus::BadKey, 29},
        {"path in a jockey code", masterRecord("KS", "1", "20240115", "../.."), NamingStatus::BadKey, 12},
        {"path in a pedigree number", masterRecord("UM", "1", "20240115", "2021/../.."), NamingStatus::BadKey, 12},
        {"Shift-JIS in an owner code", masterRecord("BN", "1", "20240115", "東京  "), NamingStatus::BadKey, 12},
        {"invalid Shift-JIS in a course", raceDayRecord("RA", "2", "20240115").putRaw(20, "\x81\xFF"),
         NamingStatus::BadKey, 20},
        {"blank year", raceDayRecord("RA", "2", "20240115", 120, "    0113"), NamingStatus::BadKey, 12},
        {"record ends in the key",
         RecordBuilder("RA", 23).put(3, 1, "2").put(4, 8, "20240115").put(12, 8, "20240113").put(20, 2, "06"),
         NamingStatus::TooShort, 26},
        {"wide breeding number cut", masterRecord("HN", "1", "20240115", "0019981234", 251).putRaw(20, "./"),
         NamingStatus::BadKey, 12},
    };
    for (const Case& c : cases) {
        StorePath path;
        // Only status and pos are checked here; path is not inspected after a refusal.
        const NamingResult r = nameStoreFile(K::Single, body(c.record), P::Accumulated, path);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.pos, c.pos) << c.what;
    }
}

// NormalizeRecordId and singleFileRecordId agree except for H1 and H6, which keep their ids when
// normalised but are stored as HY and HQ. An unknown id such as O7, or an empty one, passes
// through both unchanged.
TEST(StoreNaming, RecordIdsInFileNames)
{
    const char* rows[][3] = {
        // id, NormalizeRecordId, single-file id
        {"O1", "ZO", "ZO"}, {"O2", "UO", "UO"}, {"O3", "WO", "WO"}, {"O4", "SO", "SO"},
        {"O5", "YO", "YO"}, {"O6", "QO", "QO"}, {"H1", "H1", "HY"}, {"H6", "H6", "HQ"},
        {"HY", "HY", "HY"}, {"RA", "RA", "RA"}, {"", "", ""},       {"O7", "O7", "O7"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NormalizeRecordId(row[0]), row[1]) << row[0];
        EXPECT_EQ(singleFileRecordId(row[0]), row[2]) << row[0];
    }
}

// The master path helpers, given an empty root prefix, must yield the same folder and name that
// the store computes, so readers of stored files find what the store wrote.
TEST(MasterPaths, AgreeWithWhereTheStoreFilesTheRecords)
{
    const auto stored = [](const RecordBuilder& b) {
        StorePath out;
        // Strips the line end as body does, but copies the body into a string.
        const std::string record = b.bytes().substr(0, b.bytes().size() - 2);
        EXPECT_EQ(nameStoreFile(StoreFileKind::Single, record, FilingProfile::Accumulated, out).status,
                  NamingStatus::Ok);
        // Every record here belongs under the master root; a different root would make the
        // compared paths meaningless.
        EXPECT_EQ(out.root, StoreRoot::Master);
        return out.folder + out.name;
    };
    // RecordBuilder(id, length) with the key written at 12, the position the store reads for these
    // ids.
    EXPECT_EQ(stored(RecordBuilder("UM", 1609).put(12, 10, "2019105219")), horseMasterPath("", "2019105219"));
    EXPECT_EQ(stored(RecordBuilder("HS", 200).put(12, 10, "2019105219")), marketSalePath("", "2019105219"));
    EXPECT_EQ(stored(RecordBuilder("HY", 123).put(12, 10, "2019105219")), nameOriginPath("", "2019105219"));
    // The 16 bytes at 12 hold date 20231126, course 05 and race 12 at the end. The four bytes
    // between course and race play no part in the name, since the helper receives only date,
    // course and race.
    EXPECT_EQ(stored(RecordBuilder("CK", 6870).put(12, 16, "2023112605041112").put(28, 10, "2019105219")),
              raceDayStatsPath("", "2019105219", "20231126", "05", "12"));
    // The eight-digit and ten-digit breeding numbers go through one helper; only record length,
    // 245 or 251, tells the store which width to read.
    EXPECT_EQ(stored(RecordBuilder("HN", 245).put(12, 8, "00012345")), breedingHorsePath("", "00012345"));
    EXPECT_EQ(stored(RecordBuilder("HN", 251).put(12, 10, "1100012345")), breedingHorsePath("", "1100012345"));
    // Breeder keys likewise: six digits at length 537, eight at length 545.
    EXPECT_EQ(stored(RecordBuilder("BR", 537).put(12, 6, "123456")), breederPath("", "123456"));
    EXPECT_EQ(stored(RecordBuilder("BR", 545).put(12, 8, "00123456")), breederPath("", "00123456"));
}

} // namespace
} // namespace hoofline::testing
