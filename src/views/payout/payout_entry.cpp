/*
 * Maps a bet-type index onto the matching vPay accessors, so both simulations read any type's paid
 * combination, numbers, payout and popularity through one PayoutEntry.
 */
#include "views/payout/payout_entry.h"

#include "base/text_ops.h"
#include "records/payout_reader.h"
#include "views/payout/payout_bets.h"

namespace hoofline {

// The numeric forms are parsed from the stored text with integerValue.
long long PayoutEntry::payoutYen() const { return integerValue(payout); }
int PayoutEntry::popularityRank() const { return static_cast<int>(integerValue(popularity)); }

// Single-number types give the combination text as their only number; an index outside 1-8 gives
// an empty entry, which tried() rejects.
PayoutEntry payoutEntry(const vPay& p, int bet, int e)
{
    switch (bet) {
    case kWin: return {p.Tan(e), {p.Tan(e), "", ""}, p.TanPay(e), p.TanNinki(e)};
    case kPlace: return {p.Fuk(e), {p.Fuk(e), "", ""}, p.FukPay(e), p.FukNinki(e)};
    case kBracket: return {p.Wak(e), {p.Wak1(e), p.Wak2(e), ""}, p.WakPay(e), p.WakNinki(e)};
    case kQuinella: return {p.Uma(e), {p.Uma1(e), p.Uma2(e), ""}, p.UmaPay(e), p.UmaNinki(e)};
    case kExacta: return {p.Tan2(e), {p.Tan2_Uma1(e), p.Tan2_Uma2(e), ""}, p.Tan2Pay(e), p.Tan2Ninki(e)};
    case kWide: return {p.Wide(e), {p.Wide1(e), p.Wide2(e), ""}, p.WidePay(e), p.WideNinki(e)};
    case kTrio: return {p.Fuk3(e), {p.Fuk3_Uma1(e), p.Fuk3_Uma2(e), p.Fuk3_Uma3(e)}, p.Fuk3Pay(e), p.Fuk3Ninki(e)};
    case kTrifecta: return {p.Tan3(e), {p.Tan3_Uma1(e), p.Tan3_Uma2(e), p.Tan3_Uma3(e)}, p.Tan3Pay(e), p.Tan3Ninki(e)};
    default: return {};
    }
}

} // namespace hoofline
