#pragma once
// The payouts of a race from its result and its market: refunds for scratched runners (all
// bets of an abandoned race), and for each bet type the winning combinations, paid at their
// odds (place and wide within their odds range), with their popularity.
#include "jvgen/market.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Fills race.payouts; `rng` picks where in their range place and wide payouts fall.
void settlePayouts(Race& race, const RaceMarket& market, Rng& rng);

} // namespace hoofline::jvgen
