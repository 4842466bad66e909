/*
 * A fixed table of the eight bet types, kept in the enum's order so that an enum value indexes it
 * directly. The lookups by enum and by command-line name both read this table.
 */
#include "views/odds_series/odds_bets.h"

#include <array>

namespace hoofline {
namespace {

constexpr std::array<OddsBetInfo, 8> kBets{{
    {OddsBet::Win, "win", "単勝", "ZO", "-", true, 28},
    {OddsBet::Place, "place", "複勝", "ZO", "-", true, 28},
    {OddsBet::Bracket, "bracket", "枠連", "ZO", "-", false, 36},
    {OddsBet::Quinella, "quinella", "馬連", "UO", "-", false, 153},
    {OddsBet::Wide, "wide", "ワイド", "WO", "-", false, 153},
    {OddsBet::Exacta, "exacta", "馬単", "SO", ">", false, 306},
    {OddsBet::Trio, "trio", "３連複", "YO", "-", false, 816},
    {OddsBet::Trifecta, "trifecta", "３連単", "QO", ">", false, 4896},
}};

} // namespace

std::span<const OddsBetInfo> oddsBets() { return kBets; }

// This indexing holds only while kBets stays in the order of the OddsBet enumerators.
const OddsBetInfo& oddsBetInfo(OddsBet bet) { return kBets[static_cast<std::size_t>(bet)]; }

std::optional<OddsBet> oddsBetNamed(std::string_view name)
{
    for (const OddsBetInfo& info : kBets)
        if (name == info.name)
            return info.bet;
    // An unknown name, including an empty one, gives no bet.
    return std::nullopt;
}

} // namespace hoofline
