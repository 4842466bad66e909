#pragma once
// The lucky-number mark: a runner's lucky number (the digit root of its birth date) against
// the race's (the digit root of the race date). The race's number picks one of the groups
// {1, 4, 7}, {2, 5, 8}, {3, 6, 9}; a runner's number inside it is written "(n)", outside "-n-".
#include <string>
#include <string_view>

namespace hoofline {

// An empty own number gives four blanks; a race number outside 1 ... 9 gives "".
std::string LuckyMark(std::string_view ownNumber, std::string_view raceNumber);

} // namespace hoofline
