#pragma once
// What the newspapers know of one runner of a race: its entry and result, what its horse
// master and race-day statistics say, its past races, and the texts built from them.
#include <array>
#include <string>
#include <vector>

#include "records/brackets.h"
#include "views/race/interval_text.h"
#include "views/race/prize_index.h"

namespace hoofline {

// One past race of a runner, latest first.
struct PastRace {
    Interval interval;  // to the race after it (for the latest: the current race)
    std::string date;   // yyyy/mm/dd
    std::string xDate;  // yyyymmdd
    std::string course; // fitted left to 6 bytes
    std::string horseNumber;
    std::string popularity; // "" when missing
    std::string finish;     // confirmed placing as a number, "" for none
    std::string arrival;    // order of arrival (or the abnormal result)
    std::string odds;
    std::string blinker;
    std::string jockey;
    std::string jockeyCode;
    std::string apprentice;
    std::string weight;     // carried, "55.0"
    std::string bodyWeight; // with its change
    std::string weightChange;
    std::string time;
    std::string timeDiff;
    std::string last3f;
    std::string corners; // cornerText
    std::string runningStyle;
    std::string abnormalShort;
    std::string winnerName; // ChakuWinName(1)
    // From the race's own record, when it was found:
    std::string raceShortName;   // Ryakusyo4
    std::string conditionSymbol; // JokenKigo
    std::string weightType;      // Juryo2
    std::string courseCode;
    std::string surfaceDistance; // TrackRyaku + Kyori
    std::string innerOuter;      // TrackUchiSoto fitted to 4
    std::string runnerCount;     // Tosu
    std::string raceSymbol;      // Kigo2
    std::string going;           // turf and dirt going fitted to 4
    std::string pace;
    std::string lapText; // Pace_LapTime, or the mile time for a jump race
};

inline constexpr int kNewsAncestors = 14;

struct NewsRunner {
    bool read = false; // the runner's record was found
    RgbColor bracketColour;
    RgbColor bracketTextColour;
    std::string bracket;
    std::string horseNumber;
    std::string name;
    std::string kettoNo;
    std::string age;
    std::string sex;
    std::string coat;
    std::string horseMark;
    std::string blinker;
    std::string jockey;
    std::string jockeyCode;
    std::string apprentice;
    std::string weight;   // FutanW
    std::string weightKg; // Futan, "55.0"
    std::string trainer;
    std::string trainerCode;
    std::string affiliation; // Syozoku
    std::string eastWest;    // Tozai
    std::string ownerCode;
    std::string owner;
    std::string silks;
    std::string raceDate; // xDate of the runner's record
    std::string odds;
    std::string popularity;
    std::string bodyWeight;
    std::string weightChange;
    std::string time;
    std::string timeDiff;
    std::string margin;
    std::string runningStyle;
    std::string finish;
    std::string arrival;
    std::string abnormal;
    std::string abnormalShort;
    std::string abnormalLong;
    bool jockeyChanged = false;

    // Horse master and race-day statistics.
    bool masterRead = false;
    std::string birthDate; // yyyy/mm/dd
    std::string birthYear;
    std::string luckyNumber;
    std::string breeder;
    std::string origin;
    // Ancestors 1 ... 14 (index 0 unused); birth years only of 1 ... 6 and only for runners
    // with few past-race files.
    std::array<std::string, kNewsAncestors + 1> ancestorNames;
    std::array<std::string, kNewsAncestors + 1> ancestorBreedingNos;
    std::array<std::string, kNewsAncestors + 1> ancestorYears;
    std::string statisticsBlock;
    std::string goingBlock;
    std::string courseBlock;
    std::string runningStyleCounts;
    std::string runningStyleText;
    bool prizeKnown = false;
    PrizeFigures prize;
    double prizeIndex = 0;
    int prizeRank = 0;
    int coursePicture = 10; // course-record picture 1 ... 10

    std::vector<PastRace> pastRaces;
    int pastFilesListed = 0; // past-race files found in the horse's folder
};

} // namespace hoofline
