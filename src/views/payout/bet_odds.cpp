#include "views/payout/bet_odds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
        const std::string flag = !wak_.File()    ? ""
                                 : bet == kWin   ? wak_.TanFlag()
                                 : bet == kPlace ? wak_.FukFlag()
                                                 : wak_.WakFlag();
        if (flag != kOnSale)
            return false;
        const int count = !withCandidates ? 0 : bet == kBracket ? 36 : race.runnerCount();
        for (int c = 1; c <= count; ++c)
            popularity_.push_back(popularityOf(bet == kWin     ? wak_.TanNinki(c)
                                               : bet == kPlace ? wak_.FukNinki(c)
                                                               : wak_.zNinki(c)));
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

// A popularity field that is not all digits: blanks are ignored as the general number rule
// ignores them, anything else is read by that rule.
int popularityText(const char* p, int width)
{
    int value = 0;
    for (int i = 0; i < width; ++i) {
        if (p[i] >= '0' && p[i] <= '9')
            value = value * 10 + (p[i] - '0');
        else if (p[i] != ' ')
            return static_cast<int>(integerValue(std::string_view(p, static_cast<size_t>(width))));
    }
    return value;
}

// The popularity fields of W bytes (3 or 4) at `first`, `first + step`, ...: fields of digits,
// the usual case, are tested in one go and read without a branch per byte.
template <int W>
void popularityFields(const char* first, size_t step, size_t count, int* out)
{
    for (size_t k = 0; k < count; ++k, first += step) {
        std::uint32_t x = 0x30303030u; // a byte beyond W reads as "0"
        std::memcpy(&x, first, W);
        if ((((x - 0x30303030u) | (x + 0x46464646u) | x) & 0x80808080u) != 0) {
            out[k] = popularityText(first, W);
            continue;
        }
        if constexpr (W == 4)
            out[k] = (first[0] - '0') * 1000 + (first[1] - '0') * 100 + (first[2] - '0') * 10 + (first[3] - '0');
        else
            out[k] = (first[0] - '0') * 100 + (first[1] - '0') * 10 + (first[2] - '0');
    }
}

} // namespace

// Every entry's popularity (what zNinki(k) gives, as a number) read straight from the record:
// a trifecta record has 4896 of them, and a year's run reads some thousand records.
void BetOdds::readPopularity(std::string_view record, const ComboLayout& layout)
{
    const size_t width = static_cast<size_t>(layout.ninkiWidth);
    const size_t first =
        static_cast<size_t>(layout.entryPos(1) + layout.horses * 2 + layout.oddsFields * layout.oddsWidth - 1);
    const size_t step = static_cast<size_t>(layout.entryLength());
    const size_t count = static_cast<size_t>(layout.entryCount);
    popularity_.assign(count, 0);
    // The entries wholly inside the record (a short record's others read blank: 0).
    size_t whole = record.size() >= first + width ? std::min(count, (record.size() - first - width) / step + 1) : 0;
    if (width == 4)
        popularityFields<4>(record.data() + first, step, whole, popularity_.data());
    else if (width == 3)
        popularityFields<3>(record.data() + first, step, whole, popularity_.data());
    else
        whole = 0;
    for (size_t k = whole; k < count; ++k) {
        const size_t at = first + k * step;
        if (at < record.size())
            popularity_[k] = static_cast<int>(integerValue(record.substr(at, width)));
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
