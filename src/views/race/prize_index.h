#pragma once
// The prize index of a runner (money won per start per year of age) and the marks that rank
// the runners of a race by it: "◎", "○", "▲", "△", "５" ... "９", "10" ... "36".
#include <string>
#include <vector>

namespace hoofline {

class CareerStats;

// Money won in ten thousands of yen and the starts it was won in, for flat or jump races.
struct PrizeFigures {
    long long mainPrize = 0;   // cumulative main prize
    long long earnedPrize = 0; // cumulative earned prize
    long long prize = 0;       // P: the larger of the two
    long long starts = 0;      // S: the starts that go with P
};

// Flat races: P = the main prize, or the earned prize when larger; S = the flat starts, or
// all starts less the jump starts with the earned prize. Jump races likewise with the jump
// money and starts.
PrizeFigures prizeFigures(const CareerStats& stats, bool jumpRace);

// P / S / age kept to two decimals when all three are above 0; else 0.
double prizeIndex(const PrizeFigures& figures, int age);

// Rank of each index: 1 + the number of other runners with a larger index; 0 for an index of
// 0 (no rank). Ties share a rank, and the next lower runner skips accordingly.
std::vector<int> prizeRanks(const std::vector<double>& indexes);

// The mark of rank k (1 ...); "" outside 1 ... 36.
std::string rankMark(int k);

} // namespace hoofline
