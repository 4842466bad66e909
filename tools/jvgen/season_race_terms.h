#pragma once
// A race's terms from its card: distance and track, conditions, names, prize money and post
// time, and the changes announced on the day (a later post, a move to the dirt course).
#include "jvgen/season_cards.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// The weather and going of a meeting's day, shared by its races.
struct DayConditions {
    int weather = 1;
    int going = 1;
};

Race makeRace(Rng& rng, const Meeting& meeting, const DayConditions& day, const CardSlot& slot, const RaceSpec& spec);

// The post put back by ten minutes.
void delayPost(Race& race);
// A turf race moved to the dirt course on the day.
void moveToDirt(Race& race);

} // namespace hoofline::jvgen
