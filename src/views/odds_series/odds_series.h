#pragma once
// How the odds of one race and bet type moved toward the post: every snapshot the store keeps
// (the flash store's time series and odds series and the race store's odds file, read through
// the odds readers), in time order, with each runner's or combination's odds and popularity.
// Win and place give one line per runner; the combination bets the `top` most popular
// combinations at the last snapshot. A fall of 30 % or more from one quote to the next is
// marked (急落).
#include <optional>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/odds_series/odds_bets.h"

namespace hoofline {

// A quote that is at most this share of the one before it fell sharply: a fall of 30 % or more.
inline constexpr double kSharpFallShare = 0.70;
inline constexpr int kDefaultMinutesBefore = 10;
inline constexpr int kDefaultTop = 10;

struct OddsLine {
    std::string combination;  // "3" (win, place), "1-2", "3>7", "1-2-3", "3>7>1"
    std::vector<int> numbers; // the horse (bracket) numbers of the combination
    int bracket = 0;          // win and place: the runner's bracket (its colour); 0 otherwise
    // Per snapshot: the odds (none where the field is blank or zero, or the runner is cancelled),
    // the popularity (0: none) and whether this quote fell sharply from the line's quote before.
    std::vector<std::optional<double>> odds;
    std::vector<int> popularity;
    std::vector<bool> sharpFall;
    std::vector<bool> cancelled; // the field reads "ﾄﾘｹｼ"
};

struct OddsSeries {
    OddsBet bet = OddsBet::Win;
    std::string key;                  // yyyymmdd + course + race
    std::string post;                 // yyyymmddhhmm of the post time; "" when no race record tells it
    std::string title;                // "2024/05/26 東京11R 日本ダービー" from the race record; "" without one
    std::vector<std::string> moments; // yyyymmddhhmm of the snapshots, ascending
    std::vector<OddsLine> lines;

    bool empty() const { return moments.empty(); }
    // The post time, or without one the last snapshot's moment.
    std::string postOrLast() const;
};

// Every snapshot of the race's series files of the bet type, read through the odds readers
// (records of data kind "0", deleted, are left out; of two snapshots announced in the same
// minute the first found in the order the readers look stands). Empty when the store holds
// none, or the key is no race key.
OddsSeries loadOddsSeries(const StoreRoots& roots, const std::string& key, OddsBet bet, int top = kDefaultTop);

// One line's movement: its odds at the moment `minutesBefore` minutes before the post (the
// last quote at or before that moment; none when the series starts later), its final odds (the
// last quote), the change from the one to the other in per cent, and its last popularity.
struct OddsMove {
    std::string combination;
    std::optional<double> before;
    std::optional<double> final;
    std::optional<double> changePercent;
    int popularity = 0;
    bool cancelled = false; // cancelled at the last snapshot
};
std::vector<OddsMove> oddsMoves(const OddsSeries& series, int minutesBefore);

// yyyymmddhhmm moved by `minutes` (negative: earlier); "" for a text that is no moment.
std::string shiftedMoment(const std::string& moment, int minutes);

// Texts of the command line, the table and the CSV file: odds with one decimal ("12.3"), the
// change with its sign and one decimal ("-35.0"); none gives "".
std::string oddsValueText(const std::optional<double>& odds);
std::string changeText(const std::optional<double>& percent);

} // namespace hoofline
