#pragma once
// The synthetic season in memory: people, breeding stock, horses, meetings, races with their
// runners and payouts. generateSeason() builds it from a seed; the record writers (race side
// and master side) only format what is here, so every record of a feed tells the same story.
//
// Indexes into the vectors are plain ints; -1 means "none". Texts are UTF-8 and already fit
// their record fields (names of horses at most 9 full-width characters, short names of people
// at most 4 full-width characters, and so on). The struct only grows: fields are added, never
// renamed or removed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jvgen/splitmix64.h"

namespace hoofline::jvgen {

struct GenOptions {
    std::uint64_t seed = 1;
    int fromYear = 2024;
    int years = 1;     // whole years of racing from 1 January of fromYear
    int days = 0;      // > 0: only this many race days (of any course) from fromYear; wins over years
    std::string today; // yyyymmdd: the week folders and real-time folders are built around it;
                       // empty: the generator uses the system date
    int edition = 1;   // 1: first-edition layouts; 2: current edition of UM, HN, HS, BR, CK
};

// A person of the racing world. Codes are the fixed-width codes of the records.
struct Jockey {
    std::string code;      // 5 digits
    std::string name;      // full name, e.g. "佐藤　健一"
    std::string nameKana;  // half-width or full-width katakana reading
    std::string shortName; // at most 4 full-width characters (8 bytes)
    std::string nameEng;
    int tozai = 1;           // 1 Miho (east), 2 Ritto (west)
    int apprentice = 0;      // 0 none, 1 ☆, 2 △, 3 ▲ (weight allowance)
    std::string birthDate;   // yyyymmdd
    std::string licenceDate; // yyyymmdd, first licence
    int trainer = -1;        // stable the jockey belongs to
};

struct Trainer {
    std::string code; // 5 digits
    std::string name;
    std::string nameKana;
    std::string shortName; // at most 4 full-width characters
    std::string nameEng;
    int tozai = 1;
    std::string birthDate;
    std::string licenceDate;
};

struct Owner {
    std::string code; // 6 digits
    std::string name; // at most 32 full-width characters
    std::string nameEng;
    std::string silks; // racing colours, e.g. "赤，白山形一本輪，白袖赤一本輪" (at most 30 characters)
};

struct Breeder {
    std::string code; // 6 digits in edition 1; edition 2 writes "00" + code (8 characters)
    std::string name;
    std::string company; // name with the company form ("（有）…牧場")
    std::string nameKana;
    std::string nameEng;
    std::string address; // prefecture + town, at most 10 full-width characters
};

// A stallion or broodmare (breeding registration). Parents point into the same vector; the
// oldest generation has none.
struct BreedingHorse {
    std::string hansyokuNo; // 8 digits in edition 1; edition 2 writes "00" + hansyokuNo
    std::string kettoNo;    // 10 digits for a horse raced in Japan, else blank
    std::string name;       // Japanese (katakana) name
    std::string nameKana;
    std::string nameEng;
    int birthYear = 0;
    int sex = 1;   // 1 stallion, 2 mare
    int coat = 3;  // coat colour code 1..11
    int breed = 1; // breed code (1 thoroughbred)
    int sire = -1;
    int dam = -1;
    bool imported = false; // brought to Japan for breeding
    int importYear = 0;
    std::string origin; // country or area of birth ("米", "英", "日高" ...)
};

// A horse that races in the season (or raced before it: its history is made up as races too).
struct Horse {
    std::string kettoNo; // 10 digits: birth year + 6 digits
    std::string name;    // katakana, at most 9 characters
    std::string nameKana;
    std::string nameEng;
    std::string birthDate; // yyyymmdd
    int sex = 1;           // 1 colt/horse, 2 filly/mare, 3 gelding
    int breed = 1;
    int coat = 3;
    int symbol = 0; // horse symbol code (0 none, 6 "(外)", 5 "(地)" ...)
    int sire = -1;  // BreedingHorse index
    int dam = -1;   // BreedingHorse index
    int owner = -1;
    int breeder = -1;
    int trainer = -1;
    int tozai = 1;
    std::string origin;         // place of birth ("浦河町", "新ひだか町", or a country)
    std::string registeredDate; // yyyymmdd, registration with JRA
    bool retired = false;
    std::string retiredDate;
    std::string nameMeaning; // origin of the name (for the name-origin record)
    long salePrice = 0;      // market price in yen, 0 when not sold at a market
    std::string saleDate;    // yyyymmdd of the sale, empty when not sold
    int ability = 0;         // hidden strength used by the race simulation
};

// One runner of one race.
struct Runner {
    int horse = -1;
    int umaban = 0;  // horse number 1..18
    int wakuban = 0; // bracket 1..8 by the bracket rule
    int age = 0;
    int jockey = -1;
    int jockeyBefore = -1; // jockey before a change, -1 when unchanged
    int trainer = -1;
    int owner = -1;
    int futan = 0;       // carried weight, tenths of kg
    int futanBefore = 0; // 0 when unchanged
    int apprentice = 0;
    bool blinker = false;
    int weight = 0;     // body weight in kg; 0 = not weighed (scratched), 999 = could not be weighed
    int weightDiff = 0; // signed change against the last race
    bool debut = false; // first race of the horse (no change is shown)
    int ijo =
        0; // abnormal result: 1 scratched, 2 excluded at the start, 3 excluded, 4 stopped, 5 disqualified, 7 demoted
    int nyusen = 0;               // order of arrival, 0 when none
    int kakutei = 0;              // confirmed placing, 0 when none
    int deadHeat = 0;             // number of horses sharing this placing (0 when alone)
    int timeTenths = 0;           // race time in tenths of a second, 0 when none
    std::string margin;           // 3-character margin code to the horse ahead ("   " for the winner)
    std::array<int, 4> corners{}; // passing order at corners 1..4, 0 when none
    int oddsTenths = 0;           // final win odds × 10, 0 for a scratched runner
    int popularity = 0;           // win popularity 1.., 0 for a scratched runner
    double winProbability = 0;    // market share of the win pool; every combination odds derives from it
    long prize = 0;               // prize money in hundreds of yen
    long addedPrize = 0;
    int last3f = 0; // tenths of a second
    int last4f = 0;
    int timeDiff = 0;     // tenths behind the winner (negative for the winner: ahead of the second)
    int runningStyle = 0; // 1 front, 2 stalker, 3 closer, 4 deep closer
    int miningTime = 0;   // data-mining forecast, m ss ff as a number (e.g. 13456 = 1:34.56)
    int miningRank = 0;
};

struct PayoutEntry {
    std::array<int, 3> numbers{}; // horse (or bracket) numbers of the combination, unused 0
    long payout = 0;              // yen per 100-yen ticket
    int popularity = 0;
};

// Bet types in the order of the payout record's flag groups.
enum BetType { Win = 0, Place, BracketQuinella, Quinella, Wide, Reserved, Exacta, Trio, Trifecta, BetTypeCount };

struct Payouts {
    std::array<bool, BetTypeCount> notEstablished{};
    std::array<bool, BetTypeCount> special{};
    std::array<bool, BetTypeCount> refund{};
    std::array<bool, 28> refundHorse{}; // by horse number - 1
    std::array<bool, 8> refundBracket{};
    std::array<bool, 8> refundSameBracket{};
    std::array<std::vector<PayoutEntry>, BetTypeCount> entries; // in payout order
};

struct Race {
    // key
    std::string date;   // yyyymmdd
    std::string course; // 2-character course code ("01".."10", local "30".., foreign "A4"..)
    int kai = 1;
    int nichi = 1;
    int raceNo = 1;
    int weekday = 1;     // weekday code: 1 Saturday, 2 Sunday, 3 holiday, 4 Monday ...
    char dataKind = '7'; // '7' final results, '9' abandoned, 'A' local course, 'B' abroad
    // names and conditions
    int specialNo = 0; // special race number, 0 for ordinary races
    std::string name;  // empty for ordinary races
    std::string subtitle;
    std::string bracketName;
    std::string nameEng;
    std::string short10, short6, short3;
    int edition = 0;                       // the Nth running, 0 when not numbered
    char grade = ' ';                      // ' ', 'A'..'H' (F, G, H: jump graded races), 'E' special
    std::string raceKind;                  // "11".."14", "18", "19"
    std::string symbol;                    // 3-character race symbol code
    int weightType = 3;                    // 1 handicap, 2 allowance, 3 age, 4 set
    std::array<std::string, 5> conditions; // 3-digit condition codes (2yo, 3yo, 4yo, 5yo+, youngest)
    std::string conditionName;
    int distance = 1600;
    std::string track;           // 2-digit track code
    std::string courseDivision;  // "A ", "B " ... or blank
    std::array<long, 7> prize{}; // hundreds of yen, places 1..7
    std::array<long, 5> added{};
    std::string postTime;       // hhmm
    std::string postTimeBefore; // hhmm when the post time was changed, else empty
    int registered = 0;         // registered runners (horse numbers given)
    int starters = 0;
    int finishers = 0;
    int weather = 1;   // weather code
    int turfGoing = 1; // going codes (0 when the surface is not used)
    int dirtGoing = 0;
    std::vector<int> laps;                                // tenths of a second per furlong (200 m), flat races
    int mileTime = 0;                                     // jump races: mile time m ss f as a number, else 0
    int first3f = 0, first4f = 0, last3f = 0, last4f = 0; // tenths
    struct Corner {
        int number = 0;
        int laps = 0;
        std::string order;
    };
    std::array<Corner, 4> cornerOrders; // passing order texts ("(*1,3)-5,2")
    int recordUpdate = 0;
    bool abandoned = false; // race abandoned: no results, bets refunded
    bool jump = false;
    // day-of changes (change notices and "before" fields)
    std::string trackBefore; // track code before a course change, else empty
    int distanceBefore = 0;
    std::vector<Runner> runners; // in horse-number order
    Payouts payouts;
    std::string resultDate; // creation date of the final record (yyyymmdd), usually the Monday after
};

// One day of racing at one course.
struct Meeting {
    std::string date; // yyyymmdd
    std::string course;
    int kai = 1;
    int nichi = 1;
    int weekday = 1;
    std::vector<int> races; // indexes into SeasonModel::races, race 1 first
};

// A special registration: the horses nominated for a graded race, published a week before it.
struct SpecialRegistration {
    int race = -1;           // the race it nominates for
    std::string makeDate;    // yyyymmdd, the Sunday (or so) before the race
    std::vector<int> horses; // nominated horses (a superset of the race's runners)
    std::vector<int> futan;  // carried weight per nominated horse, tenths of kg
};

struct SeasonModel {
    GenOptions options;
    std::string today;               // yyyymmdd (options.today or the system date)
    std::string firstDate, lastDate; // first and last race day of the accumulated season
    std::string weekStart, weekEnd;  // the race week that contains today (Monday..Sunday)
    std::vector<Jockey> jockeys;
    std::vector<Trainer> trainers;
    std::vector<Owner> owners;
    std::vector<Breeder> breeders;
    std::vector<BreedingHorse> breedingHorses;
    std::vector<Horse> horses;
    std::vector<Race> races;       // in date, course, race-number order
    std::vector<Meeting> meetings; // in date, course order
    std::vector<SpecialRegistration> specials;
    // Races of the accumulated season (before the current week) and of the current week.
    bool isWeekRace(const Race& race) const { return race.date >= weekStart && race.date <= weekEnd; }
    // Accumulated data holds the races before this week; the master records count these.
    bool isAccumulated(const Race& race) const { return race.date < weekStart; }
    // Results are known for races run up to and including today.
    bool isRun(const Race& race) const { return race.date <= today; }
};

SeasonModel generateSeason(const GenOptions& options);

// Deterministic 64-bit generator (splitmix64): the same seed gives the same season on every
// platform and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return splitmix64(state_); }
    // Uniform in [lo, hi] (inclusive).
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace hoofline::jvgen
