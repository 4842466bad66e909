#pragma once
// A small record store for the race views' tests: race, per-horse, horse master, race-day
// statistics and breeding records built from their byte positions, filed where the store
// files them.
#include <array>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "jvgen/record_builder.h"
#include "support/temp_folder.h"

namespace hoofline::racetest {

using jvgen::RecordBuilder;

struct RaceSpec {
    std::string date = "20240512"; // yyyymmdd
    std::string course = "05";
    std::string race = "11";
    char kind = '7'; // data kind
    std::string name = "テストステークス";
    std::string shortName = "テストＳ";
    std::string track = "11"; // 芝 左回り
    std::string distance = "1600";
    std::string runners = "16";    // registered runners
    std::string symbol = "000";    // race symbol code ("020": fillies and mares)
    std::string weightType = "3";  // 馬齢 ("1" handicap)
    std::string condition = "999"; // youngest-age condition code (OP)
    std::string goingTurf = "1";
    std::string goingDirt = " ";
    std::string post = "1540";
    std::array<long, 5> prizes{{6000, 2400, 1500, 900, 600}}; // ten thousands of yen

    std::string key() const { return date + course + race; }
    std::string folder() const { return date.substr(0, 4) + "/" + date + "/"; }
};
std::string raRecord(const RaceSpec& s);

struct RunnerSpec {
    RaceSpec race;
    char kind = '7';
    int bracket = 1;
    int number = 1;
    std::string kettoNo = "2020100001";
    std::string name = "テストホース";
    std::string mark = "00"; // horse symbol code
    std::string sex = "1";   // 1 牡, 2 牝, 3 セ
    std::string coat = "03";
    int age = 4;
    std::string eastWest = "1";
    std::string trainer = "調教師";
    std::string ownerCode = "000001";
    std::string owner = "テスト馬主";
    std::string silks = "赤，白山形一本輪，白袖";
    int weightTenths = 550;
    bool blinker = false;
    std::string jockeyCode = "01001";
    std::string jockey = "騎手甲";
    std::string jockeyBefore;
    int bodyWeight = 480;
    int change = 4;
    std::string abnormal = "0";
    int arrival = 1;
    int finish = 1;
    int timeTenths = 945; // 1:34.5 as "1345"
    std::array<int, 4> corners{{3, 3, 2, 1}};
    int oddsTenths = 34;
    int popularity = 2;
    int last3f = 345;
    std::string winner = "ライバルホース";
    char runningStyle = '2';
};
std::string seRecord(const RunnerSpec& s);

struct HorseSpec {
    std::string kettoNo = "2020100001";
    std::string birthDate = "20200315";
    std::string name = "テストホース";
    std::string sex = "1";
    std::string coat = "03";
    std::string breeder = "テスト牧場";
    std::string origin = "浦河町";
    std::string owner = "テスト馬主";
    // Ancestors 1 ... 14: breeding number and name (index 0 unused).
    std::array<std::string, 15> breedingNos{};
    std::array<std::string, 15> names{};
    std::array<long, 6> money{};   // hundreds-of-yen fields as the record holds them (first 7 of 9 digits)
    std::array<int, 6> allRaces{}; // placing counts of all races
    std::array<int, 6> turfLeft{}; // track kind 3 (turf left-handed)
    std::array<int, 4> runningStyles{};
};
std::string umRecord(const HorseSpec& s);

// A race-day statistics record of the horse in the race: money, all races and turf left, as
// the master's.
std::string ckRecord(const HorseSpec& s, const RaceSpec& race);

struct BreedingSpec {
    std::string no{}; // eight digits
    std::string name{};
    std::string year{};
    std::string sire{}; // breeding numbers of its parents ("" none)
    std::string dam{};
    std::string kettoNo{};
    std::string coat = "03";
};
std::string hnRecord(const BreedingSpec& s);

// The store: roots race/, master/, flash/ in a temporary folder.
class RaceStore {
public:
    RaceStore();
    const StoreRoots& roots() const { return roots_; }

    void addRace(const RaceSpec& s);
    void addRunner(const RunnerSpec& s);  // race store copy
    void addPastRun(const RunnerSpec& s); // the per-horse copy in the master store
    void addHorse(const HorseSpec& s);
    void addStatistics(const HorseSpec& s, const RaceSpec& race);
    void addBreeding(const BreedingSpec& s);
    void addSilks(const std::string& ownerCode);
    std::string writeMaster(const std::string& relative, const std::string& bytes);

private:
    testing::TempFolder folder_;
    StoreRoots roots_;
};

} // namespace hoofline::racetest
