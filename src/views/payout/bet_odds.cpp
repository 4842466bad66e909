#include "views/payout/bet_odds.h"

#include "base/text_ops.h"
#include "records/payout_reader.h"
#include "views/payout/payout_bets.h"

namespace hoofline {

BetOdds::BetOdds(const StoreRoots& roots)
    : wak_(roots), uma_(roots), wide_(roots), tan_(roots), fuk_(roots), tan3_(roots)
{
}

bool BetOdds::open(int bet, const vPay& race, bool withCandidates)
{
    bet_ = bet;
    popularity_.clear();
    const std::string stem = race.Year() + "/" + race.xDate() + "/" + betType(bet).oddsPrefix + race.DateBabaRace();
    auto popularityOf = [](const std::string& text) { return static_cast<int>(integerValue(text)); };
    switch (bet) {
    case kWin:
    case kPlace:
    case kBracket: {
        wak_.Jv_Open(stem);
        const std::string flag = !wak_.File() ? "" : bet == kWin ? wak_.TanFlag() : bet == kPlace ? wak_.FukFlag() : wak_.WakFlag();
        if (flag != kOnSale)
            return false;
        const int count = !withCandidates ? 0 : bet == kBracket ? 36 : race.runnerCount();
        for (int c = 1; c <= count; ++c)
            popularity_.push_back(popularityOf(bet == kWin ? wak_.TanNinki(c) : bet == kPlace ? wak_.FukNinki(c) : wak_.zNinki(c)));
        return true;
    }
    default: break;
    }
    ComboOdds* combo = nullptr;
    int entries = 0;
    switch (bet) {
    case kQuinella: combo = &uma_, entries = kQuinellaLayout.entryCount; break;
    case kExacta: combo = &tan_, entries = kExactaLayout.entryCount; break;
    case kWide: combo = &wide_, entries = kQuinellaPlaceLayout.entryCount; break;
    case kTrio: combo = &fuk_, entries = kTrioLayout.entryCount; break;
    case kTrifecta: combo = &tan3_, entries = kTrifectaLayout.entryCount; break;
    default: return false;
    }
    combo->Jv_Open(stem);
    if (!combo->File() || combo->UmaFlag() != kOnSale)
        return false;
    for (int k = 1; withCandidates && k <= entries; ++k)
        popularity_.push_back(popularityOf(combo->zNinki(k)));
    return true;
}

std::string BetOdds::candidateOdds(int c) const
{
    switch (bet_) {
    case kWin: return wak_.Tan(c);
    case kPlace: return wak_.FukL(c);
    case kBracket: return wak_.zOdds(c);
    case kQuinella: return uma_.zOdds(c);
    case kExacta: return tan_.zOdds(c);
    case kWide: return wide_.zOdds(c);
    case kTrio: return fuk_.zOdds(c);
    case kTrifecta: return tan3_.zOdds(c);
    default: return {};
    }
}

std::string BetOdds::comboOdds(int a, int b, int c) const
{
    switch (bet_) {
    case kBracket: return wak_.Odds(a, b);
    case kQuinella: return uma_.Odds(a, b);
    case kExacta: return tan_.Odds(a, b);
    case kWide: return wide_.Odds(a, b);
    case kTrio: return fuk_.Odds(a, b, c);
    case kTrifecta: return tan3_.Odds(a, b, c);
    default: return {};
    }
}

} // namespace hoofline
