#pragma once
// The horses stage of the season generator: the racing horses at the start of the season, and
// the horses added later when a field runs short. Beside the model the generator keeps each
// horse's form, which steers where it runs and is never written to the feed.
#include <vector>

#include "jvgen/season_breeding.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct HorseState {
    int level = 0; // class level 0 maiden .. 4 open
    long lastRaceDay = -100000;
    int lastWeight = 0;
    int baseWeight = 470;
    bool started = false;
    bool dirt = false;
    bool jumper = false;
    int starts = 0;
};

// The generator's records of the horses beside the model.
struct Stable {
    StudBook stud;
    std::vector<HorseState> form; // by index of SeasonModel::horses
};

// Adds a horse (with a dam of its own or a sibling's) and returns its index.
int makeHorse(Rng& rng, SeasonModel& season, Stable& stable, int birthYear, int sex, int level, bool jumper,
              bool started);

// The horses in training when the season starts: enough for `raceDayCount` days of racing.
void makeInitialHorses(Rng& rng, SeasonModel& season, Stable& stable, int raceDayCount);

} // namespace hoofline::jvgen
