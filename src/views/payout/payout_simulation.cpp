/*
 * Runs the two payout simulations over a list of payout-file paths: a popularity run bets every
 * odds candidate of one rank (or that rank and better), a combination run bets every pair or
 * triple drawn from three rank groups. Both go through Pass, which opens each race's payout, race
 * and runner records, reports progress through raceHook_, builds and totals rows, applies the
 * doubling stake and hands rows to rowSink_. Setting stop_ ends a run at its next check, before
 * that race's work; a stopped run returns its totals without a summary.
 */
#include "views/payout/payout_simulation.h"

#include <algorithm>

#include "base/text_ops.h"
#include "records/payout_reader.h"
#include "records/race_reader.h"
#include "records/runner_reader.h"
#include "views/payout/bet_odds.h"
#include "views/payout/payout_bets.h"
#include "views/payout/payout_entry.h"

namespace hoofline {
namespace {

std::string zeroPadded(long long value, std::size_t digits)
{
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

std::string trimmed(const std::string& text) { return std::string(trimBlanks(text)); }

// Keeps the path up to and including its last '/'; a path with no '/' gives an empty folder.
std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

std::string twoDigits(int n) { return zeroPadded(n, 2); }

// A runner of the combination run's groups.
struct Member {
    int horse = 0;
    int bracket = 0;
    // Popularity and place stay as record text and go into the row cells unchanged.
    std::string popularity;
    std::string place;
};

} // namespace

// One run: the readers, the totals and the per-race steps both simulations share.
class PayoutSimulation::Pass {
public:
    // digits_ is the digit count of the race count, used to pad row numbers; racesRead counts
    // every path given, whether or not its record reads.
    Pass(PayoutSimulation& sim, const std::vector<std::string>& races, bool martingale)
        : sim_(sim), odds_(sim.roots_), digits_(std::to_string(races.size()).size()), martingale_(martingale)
    {
        out_.totals.racesRead = static_cast<long long>(races.size());
    }

    // Runs `work` for every race whose payout record reads; false when stopped.
    template <typename Work>
    bool races(const std::vector<std::string>& paths, Work work)
    {
        // The flag is cleared at the start of each run, so a stop set before the run began is
        // discarded.
        sim_.stop_ = false;
        const int count = static_cast<int>(paths.size());
        for (int i = 0; i < count; ++i) {
            if (sim_.stop_)
                return false;
            const std::string& path = paths[static_cast<size_t>(i)];
            pay_.Jv_Open(path);
            // The hook sees every path, even one whose payout record fails to open; raceText then
            // stays empty.
            RaceStep step{i + 1, count, {}};
            if (pay_.File()) {
                folder_ = folderOf(path);
                // The race record shares the payout record's date-course-race part of the name;
                // when it is missing, the text comes from the payout record.
                den_.Jv_Open(folder_ + "RA" + pay_.DateBabaRace() + ".txt");
                step.raceText = den_.File() ? den_.Baba() + " " + den_.Race() + "R " + den_.JvDate()
                                            : pay_.Baba() + " " + pay_.Race() + "R " + pay_.JvDate();
            }
            if (sim_.raceHook_)
                sim_.raceHook_(step);
            // The hook may ask for a stop, and this check keeps the current race from being
            // worked.
            if (sim_.stop_)
                return false;
            if (pay_.File())
                work();
        }
        return true;
    }

    // The runner record of horse h of the current race; false when it is missing.
    bool openRunner(int h)
    {
        // The runner file name adds the two-digit horse number to the race part, e.g. horse 3 ends
        // in "03.txt".
        sei_.Jv_Open(folder_ + "SE" + pay_.DateBabaRace() + twoDigits(h) + ".txt");
        return sei_.File();
    }

    ResultRow rowBasics() const
    {
        ResultRow row;
        auto& c = row.cells;
        // Row numbers count the rows added so far, not races, padded to the digits of the race
        // count.
        c[kColNo] = zeroPadded(out_.totals.rows + 1, digits_);
        c[kColDate] = pay_.xDate();
        c[kColCourse] = pay_.Baba();
        // Track, distance and class stay blank when the race record did not open.
        if (den_.File()) {
            c[kColTrack] = den_.TrackRyaku();
            c[kColDistance] = den_.Kyori();
            c[kColClass] = den_.Class();
        }
        c[kColRace] = pay_.Race();
        c[kColStarters] = pay_.SyussoTosu();
        c[kColRunners] = pay_.Tosu();
        return row;
    }

    // Completes a row with the paid entry, the odds and the doubling step, counts it and
    // hands it on.
    void add(ResultRow&& row, const PayoutEntry& entry, const std::string& odds, bool hit, bool countHit)
    {
        auto& c = row.cells;
        c[kColPaidRank] = entry.popularity;
        for (int k = 0; k < 3; ++k)
            c[static_cast<size_t>(kColPaid1 + k)] = trimmed(entry.numbers[static_cast<size_t>(k)]);
        c[kColOdds] = trimmed(odds);
        c[kColPayout] = trimmed(entry.payout);
        row.hit = hit;
        // A hit's payout is always totalled; the hit count grows only when countHit is set.
        if (hit) {
            row.payoutYen = entry.payoutYen();
            out_.totals.payout += row.payoutYen;
            if (countHit)
                ++out_.totals.hits;
        }
        if (martingale_) {
            // The row's purchase is the change in units bought, so a bet left out for odds below 2
            // records 0 yen.
            const long long before = out_.martingale.stakeBought();
            DoublingCells mg = out_.martingale.step(odds, hit, entry.payoutYen());
            row.mgPurchaseYen = (out_.martingale.stakeBought() - before) * 100;
            // Only a hit fills the payout cell; any other row records 0 yen of doubling payout.
            row.mgPayoutYen = mg.payout.empty() ? 0 : integerValue(mg.payout);
            c[kColMgPurchase] = std::move(mg.purchase);
            c[kColMgPayout] = std::move(mg.payout);
            c[kColMgProfit] = std::move(mg.profit);
        }
        // rows grows before the row is handed on, so the next rowBasics numbers the following row.
        ++out_.totals.rows;
        if (sim_.rowSink_)
            sim_.rowSink_(std::move(row));
    }

    PayoutSimulation& sim_;
    vPay pay_;
    vDen den_;
    vSei sei_;
    BetOdds odds_;
    std::string folder_;
    std::size_t digits_;
    bool martingale_;
    RunOutcome out_;
};

RunOutcome PayoutSimulation::run(const std::vector<std::string>& races, const PopularityRun& rule)
{
    // An index outside 1-8 returns an empty outcome without reading any race.
    if (!isBetIndex(rule.bet))
        return {};
    Pass pass(*this, races, rule.martingale);
    // Only win and place look up finishing places, since their candidates are single horses.
    const bool placed = rule.bet == kWin || rule.bet == kPlace;
    std::vector<int> places; // finishing place by horse number (win and place)
    const bool done = pass.races(races, [&] {
        if (placed) {
            const int runners = pass.pay_.runnerCount();
            // Sized runners + 1 so horse numbers index directly; a negative count leaves only the
            // unused slot 0.
            places.assign(static_cast<size_t>(std::max(runners, 0)) + 1, 0);
            for (int h = 1; h <= runners; ++h) {
                const long long place = pass.openRunner(h) ? integerValue(pass.sei_.ChakuKakutei()) : 0;
                // A place outside 0-28, or a missing runner record, counts as 0.
                places[static_cast<size_t>(h)] = place >= 0 && place <= 28 ? static_cast<int>(place) : 0;
            }
        }
        // A race whose odds do not open is skipped and not counted as on sale.
        if (!pass.odds_.open(rule.bet, pass.pay_, true))
            return;
        ++pass.out_.totals.onSale;
        for (int e = 1; e <= betType(rule.bet).payoutEntries; ++e) {
            const PayoutEntry entry = payoutEntry(pass.pay_, rule.bet, e);
            if (!entry.tried())
                continue;
            // Each odds candidate is checked against each tried payout entry; with andBetter,
            // ranks 1 up to rule.rank all qualify.
            for (int c = 1; c <= pass.odds_.candidates(); ++c) {
                const int p = pass.odds_.popularity(c);
                if (!(p == rule.rank || (rule.andBetter && p >= 1 && p <= rule.rank)))
                    continue;
                ResultRow row = pass.rowBasics();
                if (placed) {
                    // Candidate c serves as the horse number for the place lookup, and that place
                    // is counted in positions.
                    const int f = places[static_cast<size_t>(c)];
                    ++pass.out_.totals.positions[static_cast<size_t>(f)];
                    row.cells[kColPlace1] = std::to_string(f);
                }
                // A hit is a candidate whose rank equals the entry's popularity; the rank cell
                // marks a hit in parentheses, e.g. "( 1 )".
                const bool hit = entry.popularityRank() == p;
                row.cells[kColRank1] = hit ? "( " + std::to_string(p) + " )" : std::to_string(p);
                // For win and place, countHit is false, so hits here add their payout but not to
                // the hit count.
                pass.add(std::move(row), entry, pass.odds_.candidateOdds(c), hit, !placed);
            }
        }
    });
    RunOutcome out = std::move(pass.out_);
    out.completed = done;
    // The summary is built only for a completed run, with the doubling totals included only when
    // the stake was used.
    if (done)
        out.summary = popularitySummary(rule.bet, rule.rank, out.totals, rule.martingale ? &out.martingale : nullptr);
    return out;
}

RunOutcome PayoutSimulation::run(const std::vector<std::string>& races, const CombinationRun& given)
{
    // Ranks combine two or three horses: a single-horse type runs as quinella.
    CombinationRun rule = given;
    // Win, place and any index outside 3-8 run as quinella.
    if (rule.bet < kBracket || rule.bet > kTrifecta)
        rule.bet = kQuinella;
    Pass pass(*this, races, rule.martingale);
    const int horses = betType(rule.bet).horses;
    std::array<std::vector<Member>, 3> groups;
    const bool done = pass.races(races, [&] {
        // Groups are rebuilt for every race from the runners whose popularity rank is in each
        // group's list; one runner can join several groups.
        for (auto& g : groups)
            g.clear();
        for (int h = 1; h <= pass.pay_.runnerCount(); ++h) {
            if (!pass.openRunner(h))
                continue;
            const Member m{h, static_cast<int>(integerValue(pass.sei_.Wak())), pass.sei_.Ninki(),
                           pass.sei_.ChakuKakutei()};
            const int rank = static_cast<int>(integerValue(m.popularity));
            for (size_t g = 0; g < 3; ++g) {
                const auto& chosen = rule.ranks[g];
                if (rank >= 1 && std::find(chosen.begin(), chosen.end(), rank) != chosen.end())
                    groups[g].push_back(m);
            }
        }
        // As in the popularity run, a race without opened odds is skipped and not counted as on
        // sale.
        if (!pass.odds_.open(rule.bet, pass.pay_, false))
            return;
        ++pass.out_.totals.onSale;

        for (int e = 1; e <= betType(rule.bet).payoutEntries; ++e) {
            const PayoutEntry entry = payoutEntry(pass.pay_, rule.bet, e);
            if (!entry.tried())
                continue;
            // Each bet fills the rank and place cells of its members and is a hit when its key
            // equals the entry's combination text exactly.
            auto bet = [&](const Member* members, int count, const std::string& key, const std::string& odds) {
                ResultRow row = pass.rowBasics();
                for (int k = 0; k < count; ++k) {
                    row.cells[static_cast<size_t>(kColRank1 + k)] = members[k].popularity;
                    row.cells[static_cast<size_t>(kColPlace1 + k)] = members[k].place;
                }
                pass.add(std::move(row), entry, odds, key == entry.key, true);
            };
            for (const Member& a : groups[0])
                for (const Member& b : groups[1]) {
                    // Bracket pairs keep a horse met in both groups (its bracket against
                    // itself); the horse bets never pair a horse with itself.
                    if (a.horse == b.horse && rule.bet != kBracket)
                        continue;
                    if (horses == 2) {
                        const Member pair[] = {a, b};
                        if (rule.bet == kBracket) {
                            // Brackets outside 1-8 are not bet.
                            if (a.bracket < 1 || a.bracket > 8 || b.bracket < 1 || b.bracket > 8)
                                continue;
                            // Bracket keys put the lower number first without padding, e.g.
                            // brackets 6 and 2 give "2-6".
                            const auto [lo, hi] = std::minmax(a.bracket, b.bracket);
                            bet(pair, 2, std::to_string(lo) + "-" + std::to_string(hi),
                                pass.odds_.comboOdds(a.bracket, b.bracket, 0));
                        } else {
                            const auto [lo, hi] = std::minmax(a.horse, b.horse);
                            // Exacta keeps group order (group 0 first); quinella and wide put the
                            // lower horse first; FitRight pads each number to two characters.
                            const std::string key = rule.bet == kExacta
                                                        ? FitRight(a.horse, 2) + ">" + FitRight(b.horse, 2)
                                                        : FitRight(lo, 2) + "-" + FitRight(hi, 2);
                            bet(pair, 2, key, pass.odds_.comboOdds(a.horse, b.horse, 0));
                        }
                        // Two-horse types end here; only trio and trifecta use the third group.
                        continue;
                    }
                    for (const Member& c : groups[2]) {
                        // The third horse must differ from both of the others.
                        if (c.horse == a.horse || c.horse == b.horse)
                            continue;
                        const Member triple[] = {a, b, c};
                        std::string key;
                        if (rule.bet == kTrio) {
                            int n[] = {a.horse, b.horse, c.horse};
                            // Trio sorts the three numbers, e.g. 12, 5, 9 give the order 5, 9, 12;
                            // trifecta keeps the group order.
                            std::sort(n, n + 3);
                            key = FitRight(n[0], 2) + "-" + FitRight(n[1], 2) + "-" + FitRight(n[2], 2);
                        } else {
                            key = FitRight(a.horse, 2) + ">" + FitRight(b.horse, 2) + ">" + FitRight(c.horse, 2);
                        }
                        bet(triple, 3, key, pass.odds_.comboOdds(a.horse, b.horse, c.horse));
                    }
                }
        }
    });
    // As in the popularity run, a stopped run keeps its totals but gets no summary.
    RunOutcome out = std::move(pass.out_);
    out.completed = done;
    if (done)
        out.summary = combinationSummary(rule.bet, rule.ranks, out.totals, rule.martingale ? &out.martingale : nullptr);
    return out;
}

} // namespace hoofline
