/*
 * Builds the odds history of one race and bet type from the stored odds records. loadOddsSeries
 * orders the records by announced minute and keeps one per minute. It chooses the lines from the
 * last snapshot, fills each line's odds, popularity and cancellation per snapshot, and flags sharp
 * falls before reading the race's title and post time. oddsMoves reduces each line to its odds at
 * a chosen moment, its final odds and the change; shiftedMoment does calendar arithmetic on
 * yyyymmddhhmm, and the text helpers format values for the table.
 */
#include "views/odds_series/odds_series.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>

#include "base/text_ops.h"
#include "records/brackets.h"
#include "records/odds_readers.h"
#include "records/race_reader.h"
#include "views/flash/odds_race_list.h"
#include "views/race/race_store_paths.h"

namespace hoofline {
namespace {

bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int numberOf(const std::string& text)
{
    const std::string_view t = trimBlanks(text);
    // Blank or non-numeric text reads as 0, which allNumbered treats as no runner.
    return isDigits(t) ? static_cast<int>(integerValue(t)) : 0;
}

// The moment a snapshot was announced. A snapshot of the last days of December for a race in
// January belongs to the year before the meeting's.
std::string snapshotMoment(std::string_view record)
{
    std::string moment = announcedMoment(record);
    if (!isDigits(moment) || moment.size() != 12)
        return {};
    // When the announced month is 12 and the record's characters 15-16 read 01, year Y in the
    // moment is replaced by Y−1.
    if (moment.substr(4, 2) == "12" && record.size() >= 17 && record.substr(15, 2) == "01")
        moment.replace(0, 4, std::to_string(std::stoi(moment.substr(0, 4)) - 1));
    return moment;
}

// How one bet type's entries are read from the record its reader holds: entry k's numbers,
// its odds and popularity.
struct EntryReader {
    // The lambdas hold a raw pointer to the object this owns, so they stay valid only while this
    // EntryReader keeps it; moving the EntryReader keeps the heap object in place.
    std::unique_ptr<OddsRecord> reader;
    std::function<std::vector<int>(int k)> numbers;
    std::function<OddsQuote(int k)> quote;
};

template <class Reader>
EntryReader comboReader(const StoreRoots& roots, int horses)
{
    auto owned = std::make_unique<Reader>(roots);
    Reader* r = owned.get();
    EntryReader e;
    e.reader = std::move(owned);
    // Two numbers always; a third only for three-horse bets whose reader derives from TrioOdds. if
    // constexpr keeps zUma3 from being named on other readers.
    e.numbers = [r, horses](int k) {
        std::vector<int> n{numberOf(r->zUma1(k)), numberOf(r->zUma2(k))};
        if (horses == 3) {
            if constexpr (std::is_base_of_v<TrioOdds, Reader>)
                n.push_back(numberOf(r->zUma3(k)));
        }
        return n;
    };
    e.quote = [r](int k) { return r->zQuote(k); };
    return e;
}

EntryReader entryReader(OddsBet bet, const StoreRoots& roots)
{
    switch (bet) {
    case OddsBet::Win:
    case OddsBet::Place:
    case OddsBet::Bracket: {
        // Win, place and bracket share one reader type and differ only in the accessors the
        // lambdas call.
        auto owned = std::make_unique<vWak>(roots);
        vWak* r = owned.get();
        EntryReader e;
        e.reader = std::move(owned);
        if (bet == OddsBet::Win) {
            e.numbers = [r](int i) { return std::vector<int>{numberOf(r->Uma(i))}; };
            e.quote = [r](int i) { return r->tanQuote(i); };
        } else if (bet == OddsBet::Place) {
            e.numbers = [r](int i) { return std::vector<int>{numberOf(r->Fuk(i))}; };
            e.quote = [r](int i) { return r->fukQuote(i); };
        } else {
            e.numbers = [r](int k) { return std::vector<int>{numberOf(r->zWak1(k)), numberOf(r->zWak2(k))}; };
            e.quote = [r](int k) { return r->zQuote(k); };
        }
        return e;
    }
    case OddsBet::Quinella: return comboReader<vUma>(roots, 2);
    case OddsBet::Wide: return comboReader<vWide>(roots, 2);
    case OddsBet::Exacta: return comboReader<vTan>(roots, 2);
    case OddsBet::Trio: return comboReader<vFuk>(roots, 3);
    case OddsBet::Trifecta: return comboReader<vTan3>(roots, 3);
    }
    return {};
}

std::string combinationText(const std::vector<int>& numbers, const char* joiner)
{
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out += (i ? joiner : "") + std::to_string(numbers[i]);
    return out;
}

bool allNumbered(const std::vector<int>& numbers)
{
    // An empty list or any 0 (a blank field) means the entry has no complete combination.
    return !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), [](int n) { return n > 0; });
}

// The entries shown: every runner for win and place; else the `top` most popular at the last
// snapshot, then (when fewer have a popularity) those with the lowest odds, leaving out
// entries with neither. Only the popularity is read of every entry: a trifecta has thousands.
std::vector<int> chosenEntries(const EntryReader& e, const OddsBetInfo& info, int top)
{
    std::vector<int> entries;
    if (info.perHorse) {
        // Entries run from 1 to the table's count (28 for win and place), and empty runner slots
        // are skipped.
        for (int k = 1; k <= info.entries; ++k)
            if (allNumbered(e.numbers(k)))
                entries.push_back(k);
        return entries;
    }
    std::vector<std::pair<int, int>> popular; // (popularity, entry)
    std::vector<int> unranked;
    for (int k = 1; k <= info.entries; ++k) {
        const int popularity = e.quote(k).popularity;
        if (popularity > 0)
            popular.emplace_back(popularity, k);
        else
            unranked.push_back(k);
    }
    // The stable sort keeps tied popularities in entry order.
    std::stable_sort(popular.begin(), popular.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto take = [&](int k) {
        // take stops once top entries are chosen and skips entries whose numbers are incomplete.
        if (static_cast<int>(entries.size()) < top && allNumbered(e.numbers(k)))
            entries.push_back(k);
    };
    for (const auto& [popularity, k] : popular)
        take(k);
    // The shortfall is filled from unranked entries, cheapest first: with top 10 and 7 ranked
    // entries, the 3 lowest-priced unranked ones join. Entries with no odds above 0 never appear.
    if (static_cast<int>(entries.size()) < top) {
        std::vector<std::pair<double, int>> priced; // (odds, entry)
        for (int k : unranked)
            if (const OddsQuote quote = e.quote(k); quote.odds > 0)
                priced.emplace_back(quote.odds, k);
        std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [odds, k] : priced)
            take(k);
    }
    return entries;
}

// The post time (yyyymmddhhmm) and the race's title from its race record, in the race store
// or else the flash store.
void readRace(const StoreRoots& roots, OddsSeries& series)
{
    const std::string folder = raceFolderOfKey(series.key);
    // The race store is tried before the flash store, and the first race record found is the one
    // used.
    for (const std::string* root : {&roots.race(), &roots.flash()}) {
        vDen race;
        race.Jv_Open(*root + folder + "RA" + series.key + ".txt");
        if (!race.File())
            continue;
        const RaceRow row = raceRowOf(race);
        series.title = row.date + " " + row.label + (trimBlanks(row.special).empty() ? "" : " " + row.special);
        const std::string hhmm = race.HassoTime();
        // Only a four-digit time other than "0000" sets the post; otherwise post stays empty and
        // postOrLast falls back to the last snapshot.
        if (isDigits(hhmm) && hhmm.size() == 4 && hhmm != "0000")
            series.post = series.key.substr(0, 8) + hhmm;
        return;
    }
}

} // namespace

std::string OddsSeries::postOrLast() const
{
    if (!post.empty())
        return post;
    // moments are in time order, so the last one is the latest snapshot.
    return moments.empty() ? std::string() : moments.back();
}

OddsSeries loadOddsSeries(const StoreRoots& roots, const std::string& key, OddsBet bet, int top)
{
    OddsSeries series;
    series.bet = bet;
    series.key = key;
    // A malformed key gives an empty series that still carries the bet and the key.
    if (!isRaceKey(key))
        return series;
    const OddsBetInfo& info = oddsBetInfo(bet);
    EntryReader e = entryReader(bet, roots);
    // The path is the race folder plus the file id plus the key. The records are views into the
    // bytes held by files, which must outlive every use of them below.
    const OddsSeriesBytes files = e.reader->seriesRecords(raceFolderOfKey(key) + info.fileId + key);
    const std::vector<std::string_view>& records = files.records;

    // Snapshots in time order; the first one found of a minute stands.
    struct Snapshot {
        std::string moment;
        std::size_t index;
    };
    std::vector<Snapshot> snapshots;
    snapshots.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].size() > 2 && records[i][2] == '0')
            continue; // a deleted record
        std::string moment = snapshotMoment(records[i]);
        if (!moment.empty())
            snapshots.push_back({std::move(moment), i});
    }
    // The stable sort keeps the file order among equal minutes, so std::unique keeps the
    // earliest-read record of each minute.
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const Snapshot& a, const Snapshot& b) { return a.moment < b.moment; });
    snapshots.erase(std::unique(snapshots.begin(), snapshots.end(),
                                [](const Snapshot& a, const Snapshot& b) { return a.moment == b.moment; }),
                    snapshots.end());
    if (snapshots.empty())
        return series;

    // The lines are chosen from the latest snapshot, so the ranking is the final one.
    e.reader->loadRecordView(records[snapshots.back().index]);
    const std::vector<int> entries = chosenEntries(e, info, top);
    // The runner count lets bracketOfHorse place each horse in its bracket.
    const int runners = static_cast<int>(integerValue(e.reader->Tosu()));
    for (int k : entries) {
        OddsLine line;
        line.numbers = e.numbers(k);
        line.combination = combinationText(line.numbers, info.joiner);
        if (info.perHorse)
            line.bracket = bracketOfHorse(runners, line.numbers.front());
        series.lines.push_back(std::move(line));
    }

    const std::size_t count = snapshots.size();
    for (OddsLine& line : series.lines) {
        line.odds.reserve(count);
        line.popularity.reserve(count);
        line.cancelled.reserve(count);
    }
    for (const Snapshot& shot : snapshots) {
        series.moments.push_back(shot.moment);
        e.reader->loadRecordView(records[shot.index]);
        // entries[l] and series.lines[l] correspond one to one, because the lines were built in
        // entries order.
        for (std::size_t l = 0; l < entries.size(); ++l) {
            const OddsQuote quote = e.quote(entries[l]);
            OddsLine& line = series.lines[l];
            // Odds of 0 or less are stored as no value, which later code treats as a gap.
            line.odds.push_back(quote.odds > 0 ? std::optional<double>(quote.odds) : std::nullopt);
            line.cancelled.push_back(quote.cancelled);
            line.popularity.push_back(quote.popularity);
        }
    }
    e.reader->loadRecordView({}); // the files' bytes go with this call
    for (OddsLine& line : series.lines) {
        line.sharpFall.assign(count, false);
        std::optional<double> previous;
        for (std::size_t s = 0; s < count; ++s) {
            if (!line.odds[s])
                continue;
            // Each value is compared with the last snapshot that had odds, skipping gaps. The 1e-9
            // lets a value exactly at the threshold count despite floating-point rounding.
            if (previous && *line.odds[s] <= *previous * kSharpFallShare + 1e-9)
                line.sharpFall[s] = true;
            previous = line.odds[s];
        }
    }
    // The race is read last; without a race record the title and post stay empty.
    readRace(roots, series);
    return series;
}

std::vector<OddsMove> oddsMoves(const OddsSeries& series, int minutesBefore)
{
    std::vector<OddsMove> moves;
    // The reference moment is the post, or the last snapshot, minus the minutes. It is empty when
    // that moment is malformed, and then before stays unset.
    const std::string moment = shiftedMoment(series.postOrLast(), -minutesBefore);
    for (const OddsLine& line : series.lines) {
        OddsMove move;
        move.combination = line.combination;
        // A blank field is no quote: the last one stands. A cancellation ends the quotes.
        for (std::size_t s = 0; s < series.moments.size(); ++s) {
            // With snapshots at 1000 (5.0), 1020 (4.0) and 1040 (3.0), a post at 1050 and 20
            // minutes, the moment is 1030. That gives before 4.0, final 3.0 and change (3 − 4) / 4
            // × 100 = −25.
            if (!line.odds[s] && !line.cancelled[s])
                continue;
            if (!moment.empty() && series.moments[s] <= moment)
                move.before = line.odds[s];
            move.final = line.odds[s];
        }
        // Popularity and cancellation come from the very last snapshot, whether or not it carried
        // odds.
        if (!line.popularity.empty())
            move.popularity = line.popularity.back();
        if (!line.cancelled.empty())
            move.cancelled = line.cancelled.back();
        if (move.before && move.final)
            move.changePercent = (*move.final - *move.before) / *move.before * 100.0;
        moves.push_back(std::move(move));
    }
    return moves;
}

std::string shiftedMoment(const std::string& moment, int minutes)
{
    if (moment.size() != 12 || !isDigits(moment))
        return {};
    using namespace std::chrono;
    const year_month_day date{year{std::stoi(moment.substr(0, 4))},
                              month{static_cast<unsigned>(std::stoi(moment.substr(4, 2)))},
                              day{static_cast<unsigned>(std::stoi(moment.substr(6, 2)))}};
    // An impossible date, such as month 13 or day 31 of a 30-day month, gives an empty result.
    if (!date.ok())
        return {};
    // The added minutes may be negative or exceed an hour: a moment ending 0010 shifted by −30
    // becomes 2340 of the day before.
    const sys_time<std::chrono::minutes> t = sys_days{date} + hours{std::stoi(moment.substr(8, 2))} +
                                             std::chrono::minutes{std::stoi(moment.substr(10, 2)) + minutes};
    // Flooring to whole days lets the result cross midnight and month or year ends correctly.
    const sys_days d = floor<days>(t);
    const year_month_day ymd{d};
    const hh_mm_ss<std::chrono::minutes> time{t - d};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

std::string oddsValueText(const std::optional<double>& odds)
{
    if (!odds)
        return {};
    char text[32];
    // One decimal, so 3 shows as 3.0.
    std::snprintf(text, sizeof text, "%.1f", *odds);
    return text;
}

std::string changeText(const std::optional<double>& percent)
{
    if (!percent)
        return {};
    // A change that rounds to nothing shows as "+0.0", not "-0.0".
    const double value = std::abs(*percent) < 0.05 ? 0.0 : *percent;
    char text[32];
    // The sign is always printed: −25 gives "-25.0" and 12.34 gives "+12.3".
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

} // namespace hoofline
