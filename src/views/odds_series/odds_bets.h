#pragma once
// The eight bet types whose odds a race's series holds, with the name the command line takes,
// the caption the window shows and the odds file their records are filed in.
#include <optional>
#include <span>
#include <string_view>

namespace hoofline {

enum class OddsBet { Win, Place, Bracket, Quinella, Wide, Exacta, Trio, Trifecta };

struct OddsBetInfo {
    OddsBet bet;
    const char* name;    // "win", "place", "bracket", "quinella", "wide", "exacta", "trio", "trifecta"
    const char* caption; // "単勝" ... "３連単"
    const char* fileId;  // the odds file's id in the store: "ZO" (win, place, bracket) ... "QO"
    const char* joiner;  // between the numbers of a combination: "-" unordered, ">" ordered
    bool perHorse;       // one line per runner (win, place) rather than the most popular combinations
    int entries;         // entries of the record: runners, bracket pairs or combinations
};

// In the order above.
std::span<const OddsBetInfo> oddsBets();
const OddsBetInfo& oddsBetInfo(OddsBet bet);
std::optional<OddsBet> oddsBetNamed(std::string_view name);

} // namespace hoofline
