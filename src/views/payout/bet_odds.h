#pragma once
// The odds of one race for one bet type, through the odds reader of that type: whether the
// type was on sale, the popularity of every candidate the popularity simulation tries, and
// the odds of a candidate or of a combination.
//
// Place rows take the place odds at their lowest (vWak.FukL): a place ticket pays at least
// that, so a doubling stake is only risked where even the worst payout at least doubles it.
#include <string>
#include <string_view>
#include <vector>

#include "base/store_roots.h"
#include "records/odds_readers.h"

namespace hoofline {

class vPay;

class BetOdds {
public:
    explicit BetOdds(const StoreRoots& roots);

    // Opens the odds record of the race (race store, else flash store) for the bet type and,
    // with withCandidates, reads its candidates' popularity; false when it is missing or its
    // sale flag is not "発売あり" (then nothing of this race is to be read).
    bool open(int betIndex, const vPay& race, bool withCandidates);

    // Candidates 1 ... count: horses 1 ... registered runners (win, place), the 36 bracket
    // entries, or every stored combination entry.
    int candidates() const { return static_cast<int>(popularity_.size()); }
    // Popularity of candidate c as a whole number (0 when none).
    int popularity(int c) const { return popularity_[static_cast<size_t>(c - 1)]; }
    // Odds text of candidate c: win odds, place odds at their lowest, or the entry's odds.
    std::string candidateOdds(int c) const;
    // Odds text of a combination: brackets a, b (bracket quinella) or horses a, b (, c).
    std::string comboOdds(int a, int b, int c) const;

private:
    void readPopularity(std::string_view record, const ComboLayout& layout);

    int bet_ = 0;
    std::vector<int> popularity_;
    vWak wak_;
    vUma uma_;
    vWide wide_;
    vTan tan_;
    vFuk fuk_;
    vTan3 tan3_;
};

// "発売あり": the sale flag text of a type that was sold.
inline constexpr const char* kOnSale = "発売あり";

} // namespace hoofline
