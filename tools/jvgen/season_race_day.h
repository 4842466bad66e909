#pragma once
// One day of racing: the month's three central courses, each with its meeting numbers, its
// weather and going, and its twelve races, each made, filled and run in turn.
#include <map>
#include <set>
#include <string>

#include "jvgen/season_horses.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// The meeting numbers of the courses: a course's kai counts the months it races in within a
// year, its nichi the days of that kai.
class MeetingNumbers {
public:
    void number(Meeting& meeting, int year, int month);

private:
    struct Kai {
        int month = 0;
        int kai = 0;
        int nichi = 0;
    };
    std::map<int, Kai> byCourseAndYear_;
};

// `dayIndex` counts the race days of the season from 0.
void runRaceDay(Rng& rng, SeasonModel& season, Stable& stable, MeetingNumbers& numbers, const std::string& date,
                size_t dayIndex);

} // namespace hoofline::jvgen
