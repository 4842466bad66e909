#pragma once
// Career figures of a horse (or a person) summed from its runs: placing counts by the block
// tables of the horse master and race-day statistics records, running styles and money.
#include <array>
#include <string>

namespace hoofline::jvgen {

// One run as the master records count it.
struct RunFact {
    std::string date;         // yyyymmdd of the race
    int course = 0;           // course code as a number; 1..10 are the central courses
    int trackCode = 0;        // JV-Data track code (10..29 flat, 51..59 jump)
    int distance = 0;         // metres
    int going = 0;            // 1 good .. 4 bad, the going of the race's surface
    int placing = 0;          // confirmed placing; 0 when the horse did not finish
    int style = 0;            // 1 front runner, 2 stalker, 3 closer, 4 deep closer; 0 unknown
    long long prizeMain = 0;  // hundreds of yen
    long long prizeAdded = 0; // hundreds of yen
};

enum class Surface { Turf, Dirt, Jump, Other };
Surface surfaceOf(int trackCode);
// 0 straight, 1 right-handed, 2 left-handed; -1 for jumps and unknown codes.
int directionOf(int trackCode);
// Band 0..8 of the race-day statistics distance tables (up to 1200 m, 1201-1400, ... over 2800).
int fineDistanceBand(int metres);
// Band 0..2 of the horse master distance table (up to 1600 m, up to 2200 m, longer).
int coarseDistanceBand(int metres);

// Six counts: first to fifth place and unplaced.
struct PlacingCounts {
    std::array<int, 6> n{};
    void add(int placing);
    int starts() const;
    PlacingCounts& operator+=(const PlacingCounts& o);
};

struct CareerTally {
    PlacingCounts all, central;
    std::array<PlacingCounts, 7> byTrack;    // turf straight/right/left, dirt straight/right/left, jump
    std::array<PlacingCounts, 12> byGoing;   // turf good..bad, dirt good..bad, jump good..bad
    std::array<PlacingCounts, 6> byDistance; // turf short/middle/long, dirt short/middle/long
    std::array<PlacingCounts, 9> turfBand, dirtBand;
    std::array<PlacingCounts, 10> turfCourse, dirtCourse, jumpCourse;
    std::array<int, 4> styles{};
    int races = 0;
    // Hundreds of yen. "Earned" money is what the class system counts: the whole main prize
    // of a win and half the main prize of a second place.
    long long prizeFlat = 0, prizeJump = 0, addedFlat = 0, addedJump = 0, earnedFlat = 0, earnedJump = 0;

    void add(const RunFact& run);
};

} // namespace hoofline::jvgen
