/*
 * Maps a race distance in metres to the short, middle or long class; for example, 1800 gives "中".
 */
#include "views/race/race_distance.h"

namespace hoofline {

std::string distanceClass(long long metres)
{
    if (metres < 400)
        return {};
    if (metres <= 1600)
        return "短";
    if (metres <= 2200)
        return "中";
    return "長";
}

} // namespace hoofline
