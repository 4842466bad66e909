// Races of a date and their runners, and the special registrations of a date, on a generated
// season filed into a store.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "season_fixture.h"
#include "views/race/meeting_dates.h"
#include "views/race/race_rows.h"
#include "views/race/special_registrations.h"

namespace hoofline {
namespace {
namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::season;

// The latest meeting: three courses of twelve races.
std::string latestRaceDate()
{
    // The scripted host records status lines and event-pump calls, which the tests below read
    // back.
    ScriptedHost host;
    return LoadMeetingDates(season().roots.race(), 2024, 0, {host})->raceDates.front();
}

// SE files per race key in a date folder, counted from the names.
std::map<std::string, int> runnerFilesByRace(const std::string& folder)
{
    // Runner file names are "SE", the 12-character race key, a two-digit horse number and ".txt":
    // 2 + 12 + 2 + 4 = 20 characters. Characters 2 to 13 give the race key.
    std::map<std::string, int> count;
    for (const std::string& name : testing::namesIn(folder, false))
        if (name.starts_with("SE") && name.size() == 20)
            ++count[name.substr(2, 12)];
    return count;
}

// The first pass loads races without runners and checks the progress reporting. The second pass
// loads runners too and matches them against the SE files of each race.
TEST(LoadRaces, OneRowPerRaceFileInKeyOrderWithItsRunnersWhenAsked)
{
    const auto& s = season();
    const std::string day = latestRaceDate();
    const std::string folder = s.roots.race() + "2024/" + day;
    ScriptedHost host;
    const RaceDay without = LoadRaces(s.roots, day, false, {host});
    // 36 is the three courses of twelve races from the latest meeting.
    ASSERT_EQ(without.files, 36);
    EXPECT_EQ(static_cast<int>(without.races.size()), without.files);
    EXPECT_TRUE(without.runners.empty());
    EXPECT_EQ(host.status[1], "出走馬データ　" + std::to_string(without.files) + " / " + std::to_string(without.files));
    // The host is pumped at least once per race file, so the window stays responsive during the
    // load.
    EXPECT_GE(host.processEventsCalls, without.files);

    const RaceDay day1 = LoadRaces(s.roots, day, true, {host});
    const std::map<std::string, int> seFiles = runnerFilesByRace(folder);
    int expectedRunners = 0;
    std::map<std::string, int> runnersByRace;
    for (const RunnerRow& r : day1.runners) {
        ASSERT_EQ(r.cells.size(), columnsOf(RaceList::RA3).size());
        // The sort column starts with characters 8 to 11 of the race key, so the date plus its
        // first four characters rebuilds the 12-character key.
        runnersByRace[day + r.cells[col::ra3Sort].substr(0, 4)]++;
    }
    for (const RaceRow& race : day1.races) {
        ASSERT_EQ(race.cells.size(), columnsOf(RaceList::RA2).size());
        EXPECT_TRUE(fs::exists(folder + "/RA" + race.key() + ".txt")) << race.key();
        EXPECT_EQ(race.date(), day);
        // Column 9 holds the race date with slashes, for example 20240113 becomes 2024/01/13.
        EXPECT_EQ(race.cells[9], day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2));
        // Every runner file of the race is read (the generated races have no gaps).
        const auto it = seFiles.find(race.key());
        ASSERT_NE(it, seFiles.end()) << race.key();
        EXPECT_EQ(runnersByRace[race.key()], it->second) << race.key();
        // Column 4 of a race row is its runner count, which must equal the number of SE files.
        EXPECT_EQ(std::stoi(race.cells[4]), it->second) << race.key();
        expectedRunners += it->second;
    }
    EXPECT_EQ(static_cast<int>(day1.runners.size()), expectedRunners);
    EXPECT_EQ(day1.summary,
              "開催 " + std::to_string(day1.files) + "レース　" + std::to_string(expectedRunners) + " 頭");
}

TEST(LoadRaces, RunnerRowsCarryTheRunnersOwnFields)
{
    const auto& s = season();
    const std::string day = latestRaceDate();
    ScriptedHost host;
    const RaceDay races = LoadRaces(s.roots, day, false, {host});
    ASSERT_FALSE(races.races.empty());
    const RaceRow& race = races.races.front();
    const std::vector<RunnerRow> runners = LoadRunners(s.roots, raceFilePath(s.roots.race(), race.key()), {host});
    ASSERT_FALSE(runners.empty());
    int number = 0;
    for (const RunnerRow& r : runners) {
        ++number;
        // Horse numbers are two digits: 7 becomes "07" and 12 stays "12".
        const std::string nn = (number < 10 ? "0" : "") + std::to_string(number);
        const std::string file = s.roots.race() + "2024/" + day + "/SE" + race.key() + nn + ".txt";
        const std::string bytes = testing::readBytes(file);
        // The registration number is bytes 30 to 39 of the runner file, so the file must be longer
        // than 40 bytes.
        ASSERT_GT(bytes.size(), 40u) << file;
        EXPECT_EQ(r.cells[6], nn);                               // horse number "00"
        EXPECT_EQ(r.cells[col::ra3Ketto], bytes.substr(30, 10)); // registration number
        EXPECT_EQ(r.cells[col::ra3Sort], race.key().substr(8, 4) + nn);
        EXPECT_EQ(r.cells[1], race.cells[1]);
        EXPECT_EQ(r.cells[38], race.cells[9]);
        EXPECT_FALSE(r.cells[8].empty()); // horse name
        // The pedigree row reshapes the runner row into the View1 columns and carries the name and
        // registration number over.
        const ListRow p = r.pedigreeCells();
        ASSERT_EQ(p.size(), columnsOf(RaceList::View1).size());
        EXPECT_EQ(p[2], r.cells[8]);
        EXPECT_EQ(p[col::view1Ketto], r.cells[col::ra3Ketto]);
    }
    EXPECT_EQ(race.newsCells().size(), columnsOf(RaceList::View2).size());
    EXPECT_EQ(race.newsCells()[col::view2Key], race.key());
    EXPECT_EQ(race.pedigreeNewsCells().size(), columnsOf(RaceList::View3).size());
}

TEST(LoadRaces, SilksMarkOnlyWhenTheOwnersBitmapIsStored)
{
    const auto& s = season();
    const std::string day = latestRaceDate();
    ScriptedHost host;
    RaceDay races = LoadRaces(s.roots, day, true, {host});
    ASSERT_FALSE(races.runners.empty());
    const std::string owner = races.runners.front().cells[col::ra3Banusi];
    ASSERT_FALSE(owner.empty());
    for (const RunnerRow& r : races.runners)
        EXPECT_EQ(r.cells[7], fs::exists(s.roots.master() + "BN/BN" + r.cells[col::ra3Banusi] + ".bmp") ? "○" : "");

    // Only the master root is replaced, so the race files still come from the season. The runner
    // rows are then read again against a master root holding one bitmap.
    testing::TempFolder master("race-bn");
    StoreRoots roots = s.roots;
    roots[StoreRoot::Master] = master.root();
    // Only the file's presence matters for the mark: a two-byte file is enough.
    master.write("BN/BN" + owner + ".bmp", "BM");
    races = LoadRaces(roots, day, true, {host});
    for (const RunnerRow& r : races.runners)
        EXPECT_EQ(r.cells[7], r.cells[col::ra3Banusi] == owner ? "○" : "") << r.cells[8];
}

TEST(LoadRaces, BadDatesAndKeysNameNoFile)
{
    ScriptedHost host;
    const auto& s = season();
    // An empty date, seven digits, a relative path and a date with a slash each yield zero files.
    for (const char* d : {"", "2024011", "../../x", "2024/013"})
        EXPECT_EQ(LoadRaces(s.roots, d, true, {host}).files, 0) << d;
    // The path is the root, the year, the 8-digit date, then "RA", the key and ".txt". It is built
    // only from a 12-character key without a slash.
    EXPECT_EQ(raceFilePath("/r/", "202401130611"), "/r/2024/20240113/RA202401130611.txt");
    EXPECT_EQ(raceFilePath("/r/", "2024011306/1"), "");
    EXPECT_EQ(raceFilePath("/r/", "20240113061"), "");
    EXPECT_TRUE(LoadRunners(s.roots, "", {host}).empty());
}

TEST(LoadRaces, StopsWhenTheWindowCloses)
{
    const auto& s = season();
    ScriptedHost host;
    bool stop = false;
    // The first event pump sets the stop flag, so loading ends after at most one race.
    host.onProcessEvents = [&] { stop = true; };
    const RaceDay day = LoadRaces(s.roots, latestRaceDate(), true, {host, &stop});
    EXPECT_LE(day.races.size(), 1u);
}

TEST(LoadSpecialRegistrations, OneRowPerRegisteredHorseNumberedOverTheWholeList)
{
    const auto& s = season();
    ScriptedHost host;
    const auto dates = LoadMeetingDates(s.roots.race(), 2024, 0, {host});
    ASSERT_TRUE(dates);
    ASSERT_FALSE(dates->registrationDates.empty());
    const std::string day = dates->registrationDates.front();
    const RegistrationRows regs = LoadSpecialRegistrations(s.roots, day, {host});
    ASSERT_GT(regs.files, 0);
    ASSERT_FALSE(regs.rows.empty());
    EXPECT_EQ(regs.summary, "特別 " + std::to_string(regs.files) + "R " + std::to_string(regs.rows.size()) + " 頭");
    int no = 0;
    std::set<std::string> keys;
    for (const ListRow& r : regs.rows) {
        ASSERT_EQ(r.size(), columnsOf(RaceList::TK2).size());
        char expected[16];
        // Numbers run 0001, 0002 and so on over the whole list and do not restart for each race.
        std::snprintf(expected, sizeof expected, "%04d", ++no);
        EXPECT_EQ(r[0], expected);
        EXPECT_EQ(r[col::tk2Ketto].size(), 10u);
        EXPECT_EQ(r[16], day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2));
        EXPECT_EQ(r[col::tk2Sort].size(), 2 + 2 + r[6].size());
        keys.insert(r[col::tk2Sort]);
        // The sale columns come from the horse's market record, when it has one.
        const bool sold = fs::exists(s.roots.master() + "UM/" + r[col::tk2Ketto].substr(0, 4) + "/" + r[col::tk2Ketto] +
                                     "/HS" + r[col::tk2Ketto] + ".txt");
        EXPECT_EQ(!r[10].empty(), sold) << r[col::tk2Ketto];
    }
    EXPECT_EQ(keys.size(), regs.rows.size());
    EXPECT_EQ(host.status[1], "登録馬データ　" + std::to_string(regs.files) + " / " + std::to_string(regs.files));
}

} // namespace
} // namespace hoofline
