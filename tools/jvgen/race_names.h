#pragma once
// Names of special and graded races: the same meeting slot gives the same name every year, so
// a graded race keeps its name while its edition number grows.
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Sets the names (full, English, short forms) and the special race number of a race.
// `courseIndex` is the course's place (0..2) among the weekend's courses.
void nameRace(Race& race, bool graded, bool jump, int level, int month, int courseIndex);

} // namespace hoofline::jvgen
