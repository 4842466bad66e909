// A whole generated year, filed into a store as a setup does it, simulated for every bet type
// by popularity and by rank combinations. The totals are recomputed here from the stored
// payout, runner and odds records read as raw bytes at their record positions, without the
// readers or the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "jvgen/season_store.h"
#include "support/payout_fixture.h"
#include "views/payout/meeting_days.h"
#include "views/payout/payout_simulation.h"

namespace hoofline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// One generated year (seed 11, 2024 only) is filed into RACE, MASTER and ODDS roots under a
// temporary folder. The races list is what every test below walks.
struct StoredYear {
    TempFolder folder{"payout-year"};
    StoreRoots roots;
    std::vector<std::string> races; // every payout file of the year, sorted
    jvgen::FiledSeason filed;

    StoredYear()
    {
        roots[StoreRoot::Race] = folder.root() + "RACE/";
        roots[StoreRoot::Master] = folder.root() + "MASTER/";
        roots[StoreRoot::Flash] = folder.root() + "ODDS/";
        jvgen::GenOptions options;
        options.seed = 11;
        options.fromYear = 2024;
        options.years = 1;
        options.today = "20241231";
        // This files the generated feed through a work folder into the three roots, the way a
        // setup run does.
        filed = jvgen::fileSeasonRaces(options, folder / "feed", roots, folder / "work");
        // CourseChecks set to true keeps every course. races then holds every payout file of all
        // 2024 meeting days.
        CourseChecks all{true};
        races = chosenRaces(meetingDays(roots.race(), "2024"), all);
    }
};

const StoredYear& year()
{
    // A function-local static builds the year once, on the first call. Every test in the process
    // then shares it.
    static StoredYear y;
    return y;
}

// --- the records as raw bytes -----------------------------------------------------------------

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The number in bytes pos ... pos+len-1 (1-based); blanks read 0.
long long number(const std::string& record, int pos, int len)
{
    // A record too short for the field reads as 0 rather than throwing. For example, pos 28 with
    // len 2 needs at least 29 bytes.
    if (static_cast<int>(record.size()) < pos - 1 + len)
        return 0;
    const std::string field = record.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len));
    // An all-blank field is 0. Otherwise atoll reads the leading digits.
    return field.find_first_not_of(' ') == std::string::npos ? 0 : std::atoll(field.c_str());
}

// The last record of a stored file: fixed-length records, or (trifecta odds) text lines.
std::string lastRecord(const std::string& path, int length, bool lines)
{
    const std::string bytes = fileBytes(path);
    if (lines) {
        // The search starts at size − 3, which skips the CRLF that ends the last line. The result
        // keeps that trailing CRLF. For "A\r\nB\r\n" the CRLF is found at 1, and "B\r\n" is
        // returned. With no earlier CRLF the whole file counts as one line.
        const size_t end = bytes.rfind("\r\n", bytes.size() >= 2 ? bytes.size() - 3 : 0);
        return end == std::string::npos ? bytes : bytes.substr(end + 2);
    }
    // A file shorter than one record yields an empty string, which number() reads as zeros.
    return bytes.size() < static_cast<size_t>(length) ? std::string()
                                                      : bytes.substr(bytes.size() - static_cast<size_t>(length));
}

struct RawRace {
    std::string folder;
    std::string key; // date + course + race
    std::string hr;
    int runners = 0;

    // The key is 12 characters taken 3 past the last slash, skipping a two-letter prefix and one
    // more character. hr is the first 719 bytes of the payout file. The runner count comes from
    // bytes 28–29.
    explicit RawRace(const std::string& path)
        : folder(path.substr(0, path.rfind('/') + 1)), key(path.substr(path.rfind('/') + 3, 12)),
          hr(fileBytes(path).substr(0, 719)), runners(static_cast<int>(number(hr, 28, 2)))
    {
    }

    // The paid entries of a bet type that are in use: numbers, payout, popularity.
    std::vector<Paid> paid(int bet) const
    {
        const PayoutBlock block = payoutBlock(bet);
        std::vector<Paid> out;
        for (int e = 1; e <= betType(bet).payoutEntries; ++e) {
            const int pos = block.first + (e - 1) * block.length;
            // An entry whose first horse number is 0 or blank is unused and skipped.
            if (number(hr, pos, block.numberWidth) == 0)
                continue;
            Paid p{bet, e, {}, 0, 0};
            for (int n = 0; n < block.numbers; ++n)
                p.numbers.push_back(static_cast<int>(number(hr, pos + n * block.numberWidth, block.numberWidth)));
            // The 9-digit payout follows the horse numbers directly, and the popularity follows
            // the payout.
            const int payAt = pos + block.numbers * block.numberWidth;
            p.payout = number(hr, payAt, 9);
            p.popularity = static_cast<int>(number(hr, payAt + 9, block.ninkiWidth));
            out.push_back(p);
        }
        return out;
    }

    // The runner record of horse h ("" when missing).
    std::string runner(int h) const
    {
        const std::string path = folder + "SE" + key + PayoutStore::twoDigits(h) + ".txt";
        // Only the last 555-byte record of the runner file is read. A missing file gives "", so
        // every field read from it is 0.
        return fs::exists(path) ? lastRecord(path, 555, false) : std::string();
    }

    // Popularity of every candidate of the bet type, or nothing when its odds were not on sale.
    std::optional<std::vector<int>> candidates(int bet) const
    {
        // Win, place and bracket share the ZO file with 962-byte records. The other bet types each
        // have their own prefix and record spec.
        static const std::map<int, std::pair<const char*, const ComboRecordSpec*>> files{
            {kWin, {"ZO", nullptr}}, {kPlace, {"ZO", nullptr}}, {kBracket, {"ZO", nullptr}}, {kQuinella, {"UO", &kO2}},
            {kWide, {"WO", &kO3}},   {kExacta, {"SO", &kO4}},   {kTrio, {"YO", &kO5}},       {kTrifecta, {"QO", &kO6}}};
        const auto& [prefix, spec] = files.at(bet);
        const std::string path = folder + prefix + key + ".txt";
        if (!fs::exists(path))
            return std::nullopt;
        // Only trifecta odds are stored as text lines. Every other file is read as fixed-length
        // records.
        const std::string o = lastRecord(path, spec ? spec->length : 962, bet == kTrifecta);
        // Each bet type's sale flag sits at its own byte: 40 for win, 41 for place, 42 for
        // bracket, 40 for the rest. Only '7' there counts as on sale. A record shorter than 43
        // bytes never counts.
        const int flagAt = bet == kWin ? 40 : bet == kPlace ? 41 : bet == kBracket ? 42 : 40;
        if (o.size() < 43 || o[static_cast<size_t>(flagAt - 1)] != '7')
            return std::nullopt;
        std::vector<int> pops;
        // The popularities of win and place are read per horse number, at 8-byte and 12-byte
        // strides. Bracket has a fixed 36 slots of 9 bytes from byte 604.
        if (bet == kWin || bet == kPlace)
            for (int h = 1; h <= runners; ++h)
                pops.push_back(static_cast<int>(bet == kWin ? number(o, 44 + (h - 1) * 8 + 6, 2)
                                                            : number(o, 268 + (h - 1) * 12 + 10, 2)));
        else if (bet == kBracket)
            for (int k = 1; k <= 36; ++k)
                pops.push_back(static_cast<int>(number(o, 604 + (k - 1) * 9 + 7, 2)));
        else
            for (int k = 1, entries = static_cast<int>(spec->order().size()); k <= entries; ++k)
                pops.push_back(static_cast<int>(number(o, spec->ninkiAt(k), spec->ninkiWidth)));
        return pops;
    }
};

// --- recomputed totals ------------------------------------------------------------------------

struct Expected {
    // These are the fields of the engine's totals that the test recomputes.
    long long rows = 0, hits = 0, payout = 0, onSale = 0;
    std::array<long long, 29> positions{};
};

// Only races with the bet type on sale are counted. Each paid entry is crossed with each candidate
// of the asked popularity, so a race with two paid entries counts such a candidate twice. Payout
// is added when the paid entry's popularity equals the rank. Hits are counted only for kBracket
// and later types, and stay 0 for win and place.
Expected byPopularity(int bet, int rank)
{
    Expected x;
    for (const std::string& path : year().races) {
        const RawRace race(path);
        const auto pops = race.candidates(bet);
        if (!pops)
            continue;
        ++x.onSale;
        for (const Paid& p : race.paid(bet))
            for (size_t c = 0; c < pops->size(); ++c) {
                if ((*pops)[c] != rank)
                    continue;
                ++x.rows;
                if (p.popularity == rank) {
                    x.payout += p.payout;
                    x.hits += bet >= kBracket ? 1 : 0;
                }
                if (bet <= kPlace) {
                    // The finishing place comes from bytes 335–336 of the candidate's runner
                    // record. A missing record, a blank field or a place above 28 falls into slot
                    // 0.
                    const long long place = number(race.runner(static_cast<int>(c) + 1), 335, 2);
                    ++x.positions[static_cast<size_t>(place <= 28 ? place : 0)];
                }
            }
    }
    return x;
}

// The three groups are built from the popularity at runner bytes 364–365 and the bracket at byte
// 28. The groups are built before the sale check. A race counts only once its odds are on sale.
Expected byCombination(int bet, const RankLists& ranks)
{
    Expected x;
    for (const std::string& path : year().races) {
        const RawRace race(path);
        struct Horse {
            int number, bracket;
        };
        std::array<std::vector<Horse>, 3> groups;
        for (int h = 1; h <= race.runners; ++h) {
            const std::string se = race.runner(h);
            if (se.empty())
                continue;
            const int pop = static_cast<int>(number(se, 364, 2));
            for (size_t g = 0; g < 3; ++g)
                if (std::count(ranks[g].begin(), ranks[g].end(), pop))
                    groups[g].push_back({h, static_cast<int>(number(se, 28, 1))});
        }
        if (!race.candidates(bet))
            continue;
        ++x.onSale;
        const int horses = betType(bet).horses;
        for (const Paid& p : race.paid(bet))
            for (const Horse& a : groups[0])
                for (const Horse& b : groups[1]) {
                    // The same horse in both groups is skipped, except for bracket. There two
                    // horses may give the same bracket, such as 3-3.
                    if (a.number == b.number && bet != kBracket)
                        continue;
                    if (horses == 2) {
                        std::vector<int> mine = bet == kBracket ? std::vector<int>{a.bracket, b.bracket}
                                                                : std::vector<int>{a.number, b.number};
                        std::vector<int> paid = p.numbers;
                        // Exacta keeps its order. Quinella, wide and bracket compare as sorted
                        // pairs.
                        if (bet != kExacta)
                            std::sort(mine.begin(), mine.end()), std::sort(paid.begin(), paid.end());
                        // Pairs with a bracket outside 1–8 add no row.
                        if (bet == kBracket && (a.bracket < 1 || a.bracket > 8 || b.bracket < 1 || b.bracket > 8))
                            continue;
                        // Each pick from the group loops is a row of its own. So two horses
                        // reachable as a from one group and b from the other, in both orders,
                        // count twice.
                        ++x.rows;
                        if (mine == paid)
                            ++x.hits, x.payout += p.payout;
                        continue;
                    }
                    for (const Horse& c : groups[2]) {
                        if (c.number == a.number || c.number == b.number)
                            continue;
                        std::vector<int> mine{a.number, b.number, c.number}, paid = p.numbers;
                        // Trio compares sorted triples, while trifecta needs the exact order.
                        if (bet == kTrio)
                            std::sort(mine.begin(), mine.end()), std::sort(paid.begin(), paid.end());
                        ++x.rows;
                        if (mine == paid)
                            ++x.hits, x.payout += p.payout;
                    }
                }
    }
    return x;
}

void expectTotals(const RunOutcome& run, const Expected& x)
{
    EXPECT_TRUE(run.completed);
    // racesRead must equal every listed race, whether on sale or not.
    EXPECT_EQ(run.totals.racesRead, static_cast<long long>(year().races.size()));
    EXPECT_EQ(run.totals.onSale, x.onSale);
    EXPECT_EQ(run.totals.rows, x.rows);
    EXPECT_EQ(run.totals.hits, x.hits);
    EXPECT_EQ(run.totals.payout, x.payout);
}

TEST(YearSimulation, TheSeasonIsAYearOfRaces)
{
    // More than 3000 races means a full year was generated. The first meeting day must fall in
    // 2024.
    EXPECT_GT(year().races.size(), 3000u);
    EXPECT_EQ(meetingDays(year().roots.race(), "2024").front().date.substr(0, 4), "2024");
}

TEST(YearSimulation, PopularityOfEveryBetTypeAgreesWithThePayoutRecords)
{
    // Every bet type from kWin to kTrifecta is run, for ranks 1 and 3.
    for (int bet = kWin; bet <= kTrifecta; ++bet) {
        for (int rank : {1, 3}) {
            SCOPED_TRACE(std::string(betType(bet).name) + " rank " + std::to_string(rank));
            PayoutSimulation sim(year().roots);
            long long rows = 0;
            // The rows streamed to the sink must match the recomputed row count, as well as the
            // totals.
            sim.setRowSink([&](ResultRow&&) { ++rows; });
            const RunOutcome run = sim.run(year().races, PopularityRun{bet, rank, false, false});
            const Expected x = byPopularity(bet, rank);
            expectTotals(run, x);
            EXPECT_EQ(rows, x.rows);
            EXPECT_GT(x.onSale, 0);
            // Only win and place keep a place table to compare.
            if (bet <= kPlace) {
                EXPECT_EQ(run.totals.positions, x.positions);
            }
            if (rank == 1) {
                EXPECT_GT(x.payout, 0) << "the favourite never paid: the season tests nothing";
            }
        }
    }
}

TEST(YearSimulation, RankCombinationsOfEveryBetTypeAgreeWithThePayoutRecords)
{
    // These three rank lists serve every bet type from kBracket on. Two-horse bets use only the
    // first two lists.
    const RankLists ranks{std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}, std::vector<int>{2, 3, 4, 5}};
    for (int bet = kBracket; bet <= kTrifecta; ++bet) {
        SCOPED_TRACE(betType(bet).name);
        PayoutSimulation sim(year().roots);
        const RunOutcome run = sim.run(year().races, CombinationRun{bet, ranks, bet >= kTrio});
        const Expected x = byCombination(bet, ranks);
        expectTotals(run, x);
        // A season without a single hit would leave the payout sums untested.
        EXPECT_GT(x.hits, 0);
        EXPECT_FALSE(run.summary.empty());
    }
}

} // namespace
} // namespace hoofline
