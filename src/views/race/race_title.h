#pragma once
// The title of a race above its newspaper (and the heading of its printout): date, lucky
// number, course, race number, names and conditions on the first line; post time, meeting,
// race kind, symbols, track and sub-title on the second; the time of the odds shown when
// there are flash odds.
#include <string>

namespace hoofline {

class JvDen;
class vWak;

// oddsRead: whether `odds` holds the race's flash odds.
std::string raceTitle(const JvDen& race, const vWak& odds, bool oddsRead);

} // namespace hoofline
