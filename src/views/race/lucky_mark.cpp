/*
 * Builds the bracketed or dashed lucky mark by comparing a runner's number with the race's number.
 */
#include "views/race/lucky_mark.h"

#include "base/text_ops.h"

namespace hoofline {

std::string LuckyMark(std::string_view ownNumber, std::string_view raceNumber)
{
    const std::string_view own = trimBlanks(ownNumber);
    if (own.empty())
        return std::string(4, ' ');
    const long long race = integerValue(raceNumber);
    if (race < 1 || race > 9)
        return {};
    const long long n = integerValue(own);
    // Race 4 gives (4-1)%3 = 0, so own 7 gives "(7)" and own 5 gives "-5-". An own number outside
    // 1 ... 9 or not a number is always dashed.
    const bool inGroup = n >= 1 && n <= 9 && (n - 1) % 3 == (race - 1) % 3;
    return inGroup ? "(" + std::string(own) + ")" : "-" + std::string(own) + "-";
}

} // namespace hoofline
