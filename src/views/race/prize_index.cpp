/*
 * Computes each runner's prize index from its career statistics and ranks a race's runners by it.
 * prizeFigures chooses the money and its matching starts, prizeIndex divides them by age, and
 * prizeRanks and rankMark turn all the runners' indexes into ranks and marks.
 */
#include "views/race/prize_index.h"

#include "base/text_ops.h"
#include "records/career_texts.h"
#include "views/race/number_formats.h"

namespace hoofline {

PrizeFigures prizeFigures(const CareerStats& stats, bool jumpRace)
{
    PrizeFigures f;
    f.mainPrize = integerValue(jumpRace ? stats.RuikeiHonsyoSyogai() : stats.RuikeiHonsyoHeiti());
    f.earnedPrize = integerValue(jumpRace ? stats.RuikeiSyutokuSyogai() : stats.RuikeiSyutokuHeichi());
    const long long jumpStarts = integerValue(stats.Total_Jump());
    const long long flatStarts = integerValue(stats.Total_Heichi());
    const long long allStarts = integerValue(stats.Total_ALL());
    // When the two amounts are equal, the main prize and its own starts are used.
    if (f.earnedPrize > f.mainPrize) {
        f.prize = f.earnedPrize;
        // With the earned prize, the starts are all starts less those of the other kind; for
        // example, 20 starts with 5 of them jumps gives 15 for a flat race.
        f.starts = jumpRace ? allStarts - flatStarts : allStarts - jumpStarts;
    } else {
        f.prize = f.mainPrize;
        f.starts = jumpRace ? jumpStarts : flatStarts;
    }
    return f;
}

double prizeIndex(const PrizeFigures& figures, int age)
{
    if (figures.prize <= 0 || figures.starts <= 0 || age <= 0)
        return 0;
    // For example, 3000 won over 10 starts at age 3 gives an index of 100.00.
    return twoDecimals(static_cast<double>(figures.prize) / static_cast<double>(figures.starts) / age);
}

std::vector<int> prizeRanks(const std::vector<double>& indexes)
{
    std::vector<int> ranks(indexes.size(), 0);
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] <= 0)
            continue;
        int k = 1;
        for (size_t j = 0; j < indexes.size(); ++j)
            if (j != i && indexes[j] > indexes[i])
                ++k;
        ranks[i] = k;
    }
    return ranks;
}

std::string rankMark(int k)
{
    static const char* const kTop[] = {"◎", "○", "▲", "△", "５", "６", "７", "８", "９"};
    if (k >= 1 && k <= 9)
        return kTop[k - 1];
    if (k >= 10 && k <= 36)
        return std::to_string(k);
    return {};
}

} // namespace hoofline
