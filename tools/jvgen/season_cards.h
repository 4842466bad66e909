#pragma once
// The cards stage of the season generator: what each race of a meeting is (ages, class,
// surface, grade, field size) by its place on the card, the month and the course.
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct RaceSpec {
    int ageKind = 3; // 2: 2yo, 3: 3yo, 33: 3yo and up, 44: 4yo and up
    int level = 0;   // required class level (0 maiden .. 4 open)
    bool debut = false;
    bool dirt = false;
    bool jump = false;
    bool fillies = false;
    bool handicap = false;
    char grade = ' ';
    bool special = false;
    int fieldSize = 16; // 16: a field of 10 to 18 (jump races 8 to 14); else that many
};

// A race's place: which race of which meeting on which day.
struct CardSlot {
    int month = 1;
    int weekOfMonth = 1; // 1 for days 1..7 of the month, 2 for 8..14 ...
    int raceNo = 1;      // 1..12
    int courseIndex = 0; // the course's place (0..2) among the day's three courses
    bool saturday = false;
    bool jumpDay = false; // the meeting holds jump races
};

RaceSpec cardSpec(const CardSlot& slot);

} // namespace hoofline::jvgen
