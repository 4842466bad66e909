/*
 * Builds the summary lines shown after a simulation run from its SimulationTotals and, when the
 * doubling stake ran, its Martingale totals. popularitySummary and combinationSummary choose which
 * blocks a summary gets, and the helpers in the anonymous namespace append those blocks in order
 * to one shared output vector. Amounts are right-aligned with FitRight to fixed widths so the
 * figures line up in a column. joinLines turns the finished lines into one CR LF text, and
 * percentText formats every rate.
 */
#include "views/payout/payout_summary.h"

#include <cstdio>

#include "base/text_ops.h"
#include "views/payout/martingale.h"
#include "views/payout/payout_bets.h"

namespace hoofline {

const char* const kPlaceOddsNote = "※複勝のオッズは最低オッズ（下限）で集計しています";

namespace {

// The bet type's name is fitted to 8 columns, so the rank or the combination lines that follow
// start at the same place for every type.
std::string name8(int bet) { return FitLeft(betType(bet).name, 8); }

std::string twoDigits(int n)
{
    char text[8];
    // Zero-padded to two digits: rank 3 gives "03", so the combinations line up for ranks 1 ...
    // 18.
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Purchase, payout and profit of the run: the closing lines of every summary with hits.
void addAmounts(std::vector<std::string>& out, const SimulationTotals& t)
{
    out.push_back("購入額" + FitRight(t.purchaseYen(), 12) + " 円");
    out.push_back("払戻額" + FitRight(t.payout, 12) + " 円");
    out.push_back("利益額" + FitRight(t.profitYen(), 12) + " 円");
}

// Hit rate, counts and amounts (hits over the races on sale).
void addHitLines(std::vector<std::string>& out, const SimulationTotals& t)
{
    out.push_back("的中率" + FitRight(percentText(t.hits, t.onSale), 15));
    out.push_back("発生数" + FitRight(t.hits, 12) + " 回");
    out.push_back("合計数" + FitRight(t.onSale, 12) + " 回");
    out.push_back("");
    addAmounts(out, t);
}

void addMartingale(std::vector<std::string>& out, const Martingale* m)
{
    if (!m)
        return;
    out.push_back("");
    out.push_back("マーチンゲイル法則");
    out.push_back("購入額" + FitRight(m->purchaseYen(), 18) + " 円");
    out.push_back("払戻額" + FitRight(m->stakePayout(), 18) + " 円");
    out.push_back("利益額" + FitRight(m->profitYen(), 18) + " 円");
}

// Win and place: the rates of the first, first two and first three places, the count of
// every place 1 ... 18 and of no place, over the races read.
void addPlaceCounts(std::vector<std::string>& out, const SimulationTotals& t)
{
    const long long read = t.racesRead;
    // The widest count is racesRead itself, so its digit count sets the column width: with 250
    // races read, w is 3 and every count is right-aligned in 4 columns.
    const int w = static_cast<int>(std::to_string(read).size());
    const char* rates[] = {"単勝率　", "連対率　", "複勝率　"};
    // Cumulative: with 10 firsts, 5 seconds and 7 thirds, the three rate lines count 10, 15 and 22
    // rows over the races read.
    long long upTo = 0;
    for (int place = 1; place <= 3; ++place) {
        upTo += t.positions[static_cast<size_t>(place)];
        out.push_back(rates[place - 1] + FitRight(percentText(upTo, read), 6) + FitRight(upTo, w + 1) + " /" +
                      FitRight(read, w + 1));
    }
    out.push_back("");
    out.push_back("着順 : " + FitRight("回数 /", w + 3) + FitRight("総数", w + 2));
    // Only places 1 ... 18 are listed, although positions holds slots up to 28.
    for (int place = 1; place <= 18; ++place)
        out.push_back(FitRight(place, 4) + " : " + FitRight(t.positions[static_cast<size_t>(place)], w + 1) + " /" +
                      FitRight(read, w + 2));
    out.push_back("");
    // Slot 0 holds the rows whose horse had no place or none known.
    out.push_back("異常 : " + FitRight(t.positions[0], w + 1) + " /" + FitRight(read, w + 2));
    out.push_back("");
}

} // namespace

std::string percentText(long long count, long long total)
{
    // A zero or negative total returns early, which also avoids dividing by zero.
    if (total <= 0)
        return "0.0%";
    // Tenths of a percent, the half rounded up, in whole numbers (counts are never negative).
    const long long tenths = (count * 2000 + total) / (2 * total);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

std::vector<std::string> rankCombinationLines(int bet, const RankLists& ranks)
{
    std::vector<std::string> lines;
    // Pair types keep the order of the lists: with 1 and 3 in both lists, both 01-03 and 03-01 are
    // listed, and only equal ranks are skipped.
    if (betType(bet).horses < 3) {
        for (int i : ranks[0])
            for (int j : ranks[1])
                if (i != j)
                    lines.push_back(twoDigits(i) + "-" + twoDigits(j) + "人気");
        return lines;
    }
    for (int i : ranks[0])
        for (int j : ranks[1])
            for (int k : ranks[2]) {
                // A trio keeps only ascending triples, so each set of three ranks appears once; a
                // trifecta keeps every ordered triple of three different ranks.
                const bool taken = bet == kTrio ? (i < j && j < k) : (i != j && j != k && i != k);
                if (taken)
                    lines.push_back(twoDigits(i) + "-" + twoDigits(j) + "-" + twoDigits(k) + "人気");
            }
    return lines;
}

std::vector<std::string> popularitySummary(int bet, int rank, const SimulationTotals& t, const Martingale* m)
{
    const std::string rankWide = ToWide(std::to_string(rank));
    // Win and place rows may leave hits at zero, so a finish in the first three places also counts
    // as something to report.
    const bool placed = t.positions[1] + t.positions[2] + t.positions[3] > 0;
    std::vector<std::string> out;
    // With nothing to report, the summary is just the title and a zero rate line, with no amounts
    // or doubling lines.
    if (t.hits == 0 && !placed) {
        out = {name8(bet) + rankWide + "人気", "", "的中率　" + FitRight("0.0%", 15)};
    } else if (bet == kWin || bet == kPlace) {
        out.push_back(name8(bet) + rankWide + "人気");
        addPlaceCounts(out, t);
        addAmounts(out, t);
        addMartingale(out, m);
    } else {
        // For the other types, the title omits the suffix that the other two branches add after
        // the rank.
        out = {name8(bet) + rankWide, ""};
        addHitLines(out, t);
        addMartingale(out, m);
    }
    // The place odds note is added in every branch, including the one with nothing to report.
    if (bet == kPlace) {
        out.push_back("");
        out.push_back(kPlaceOddsNote);
    }
    return out;
}

std::vector<std::string> combinationSummary(int bet, const RankLists& ranks, const SimulationTotals& t,
                                            const Martingale* m)
{
    // The summary starts with the bet type's name, followed by every combination the run bet on.
    std::vector<std::string> out{name8(bet)};
    for (auto& line : rankCombinationLines(bet, ranks))
        out.push_back(std::move(line));
    out.push_back("");
    // Without hits, no amounts or doubling lines follow the combinations.
    if (t.hits == 0) {
        out.push_back("的中率" + FitRight("0.0%", 15));
        return out;
    }
    addHitLines(out, t);
    addMartingale(out, m);
    return out;
}

} // namespace hoofline
