// Birth years and the horses of a birth year, on a generated season filed into a store.
#include <gtest/gtest.h>

#include <set>

#include "season_fixture.h"
#include "views/race/horses_of_year.h"

namespace hoofline {
namespace {
namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::season;

// Only folders whose names are four digits from 1680 through 2999 count. 1679, 3000, 20a1 and 0202
// are left out, and so is the plain file UM/2020. The years come newest first, and a missing root
// gives an empty list.
TEST(LoadBirthYears, NumberFoldersFrom1680To2999LatestFirst)
{
    testing::TempFolder master("race-years");
    for (const char* f : {"UM/2019", "UM/2021", "UM/1680", "UM/1679", "UM/3000", "UM/20a1", "UM/0202"})
        fs::create_directories(master / f);
    master.write("UM/2020", "a file, not a folder");
    EXPECT_EQ(LoadBirthYears(master.root()), (std::vector<std::string>{"2021", "2019", "1680"}));
    EXPECT_TRUE(LoadBirthYears(master.root() + "missing/").empty());

    const std::vector<std::string> years = LoadBirthYears(season().roots.master());
    ASSERT_FALSE(years.empty());
    // The generated season's years must also come out in descending order.
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end(), std::greater<>()));
}

TEST(LoadHorsesOfYear, EachHorseOfTheYearOnceDespiteItsDatedCopies)
{
    const auto& s = season();
    ScriptedHost host;
    std::size_t copies = 0;
    for (const std::string& year : LoadBirthYears(s.roots.master())) {
        const fs::path yearFolder = s.roots.master() + "UM/" + year;
        // These are the horse folders of the year, each of which should yield one row.
        const std::vector<std::string> horses = testing::namesIn(yearFolder, true);
        // The store keeps dated copies of the masters beside them: they must not count again.
        for (const std::string& h : horses)
            for (const std::string& f : testing::namesIn(yearFolder / h, false))
                copies += f.starts_with("UM") && f.size() > 16;
        const HorseRows rows = LoadHorsesOfYear(s.roots.master(), year, {host});
        // rows.files counts only master files, so dated copies add nothing.
        EXPECT_EQ(rows.files, static_cast<int>(horses.size())) << year;
        ASSERT_EQ(rows.rows.size(), horses.size()) << year;
        std::set<std::string> seen;
        for (const ListRow& r : rows.rows) {
            ASSERT_EQ(r.size(), columnsOf(RaceList::PED2).size());
            // A repeated ketto would mean a dated copy was read as a second horse.
            EXPECT_TRUE(seen.insert(r[col::ped2Ketto]).second) << r[col::ped2Ketto];
            EXPECT_TRUE(r[col::ped2Ketto].starts_with(year));
            EXPECT_FALSE(r[col::ped2Bamei].empty());
            EXPECT_EQ(r[1].size(), 10u); // yyyy/mm/dd
        }
        EXPECT_EQ(std::set<std::string>(horses.begin(), horses.end()), seen) << year;
        EXPECT_EQ(host.status[1], "") << year;
    }
    // The season must hold dated copies, or the check against double counting proves nothing.
    EXPECT_GT(copies, 0u);
}

TEST(LoadHorsesOfYear, FoldersWithoutAReadableMasterAddNoRow)
{
    testing::TempFolder master("race-horses");
    const auto& s = season();
    const std::string year = LoadBirthYears(s.roots.master()).front();
    const std::string horse = testing::namesIn(s.roots.master() + "UM/" + year, true).front();
    const std::string um = testing::readBytes(s.roots.master() + "UM/" + year + "/" + horse + "/UM" + horse + ".txt");
    master.write("UM/" + year + "/" + horse + "/UM" + horse + ".txt", um);
    master.write("UM/" + year + "/" + horse + "/UM" + horse + "20240101.txt", um); // a dated copy
    master.write("UM/" + year + "/2099000001/UM2099000001.txt", "");               // empty file
    fs::create_directories(master / ("UM/" + year + "/2099000002"));               // no master
    master.write("UM/" + year + "/ABC/UMABC1234567.txt", um);                      // 16 characters
    ScriptedHost host;
    const HorseRows rows = LoadHorsesOfYear(master.root(), year, {host});
    // The counted files are the real master, UMABC1234567.txt (also 16 characters) and the empty
    // file. The dated copy and the folder without a master are not counted.
    EXPECT_EQ(rows.files, 3); // the two masters of 16-character names and the empty file
    // The empty file adds no row. Both rows carry the ketto read from inside the copied bytes,
    // including the one from the ABC folder.
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0][col::ped2Ketto], horse);
    EXPECT_EQ(rows.rows[1][col::ped2Ketto], horse);
    // The first status message announces the search for the year.
    EXPECT_EQ(host.statusLog.front().second, year + " 検索中。。。");
    // A year of "../x" gives no rows.
    EXPECT_TRUE(LoadHorsesOfYear(master.root(), "../x", {host}).rows.empty());
}

TEST(LoadHorsesOfYear, RepaintsEveryHundredFilesAndStopsWhenAsked)
{
    testing::TempFolder master("race-many");
    const auto& s = season();
    const std::string year = LoadBirthYears(s.roots.master()).front();
    const std::string horse = testing::namesIn(s.roots.master() + "UM/" + year, true).front();
    const std::string um = testing::readBytes(s.roots.master() + "UM/" + year + "/" + horse + "/UM" + horse + ".txt");
    for (int i = 0; i < 250; ++i) {
        const std::string k = year + std::to_string(100000 + i);
        master.write("UM/" + year + "/" + k + "/UM" + k + ".txt", um);
    }
    ScriptedHost host;
    const HorseRows rows = LoadHorsesOfYear(master.root(), year, {host});
    EXPECT_EQ(rows.rows.size(), 250u);
    // Across 250 files, events are processed at least four times, in both the listing and the
    // reading.
    EXPECT_GE(host.processEventsCalls, 4); // listing and reading, every hundred each

    bool stop = false;
    ScriptedHost stopping;
    // The stop flag turns true from the third processEvents call. The load must then return before
    // all 250 horses are read.
    stopping.onProcessEvents = [&] { stop = stopping.processEventsCalls >= 3; };
    EXPECT_LT(LoadHorsesOfYear(master.root(), year, {stopping, &stop}).rows.size(), 250u);
}

} // namespace
} // namespace hoofline
