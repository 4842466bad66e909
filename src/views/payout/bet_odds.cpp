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
    const ComboLayout* layout = nullptr;
    switch (bet) {
    case kQuinella: combo = &uma_, layout = &kQuinellaLayout; break;
    case kExacta: combo = &tan_, layout = &kExactaLayout; break;
    case kWide: combo = &wide_, layout = &kQuinellaPlaceLayout; break;
    case kTrio: combo = &fuk_, layout = &kTrioLayout; break;
    case kTrifecta: combo = &tan3_, layout = &kTrifectaLayout; break;
    default: return false;
    }
    combo->Jv_Open(stem);
    if (!combo->File() || combo->UmaFlag() != kOnSale)
        return false;
    if (withCandidates)
        readPopularity(combo->recordBytes(), *layout);
    return true;
}

namespace {

// The number of a popularity field of W bytes: digits, blanks ignored (anything else is read
// the general way).
template <int W>
int popularityField(const char* p)
{
    int value = 0;
    bool plain = true;
    for (int i = 0; i < W; ++i) {
        const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned('0');
        if (digit <= 9)
            value = value * 10 + static_cast<int>(digit);
        else if (p[i] != ' ')
            plain = false;
    }
    return plain ? value : static_cast<int>(integerValue(std::string_view(p, W)));
}

} // namespace

// Every entry's popularity (what zNinki(k) gives, as a number) read straight from the record:
// a trifecta record has 4896 of them, and a year's run reads some thousand records.
void BetOdds::readPopularity(std::string_view record, const ComboLayout& layout)
{
    const int width = layout.ninkiWidth;
    const size_t first = static_cast<size_t>(layout.entryPos(1) + layout.horses * 2 + layout.oddsFields * layout.oddsWidth - 1);
    const size_t step = static_cast<size_t>(layout.entryLength());
    popularity_.resize(static_cast<size_t>(layout.entryCount));
    for (size_t k = 0; k < popularity_.size(); ++k) {
        const size_t at = first + k * step;
        if (at + static_cast<size_t>(width) > record.size())  // a short record: the rest reads blank
            popularity_[k] = at < record.size() ? static_cast<int>(integerValue(record.substr(at))) : 0;
        else if (width == 4)
            popularity_[k] = popularityField<4>(record.data() + at);
        else if (width == 3)
            popularity_[k] = popularityField<3>(record.data() + at);
        else
            popularity_[k] = static_cast<int>(integerValue(record.substr(at, static_cast<size_t>(width))));
    }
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
