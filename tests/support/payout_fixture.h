#pragma once
// Hand-built races for the payout simulation tests: payout (HR), race (RA), runner (SE) and
// odds (O1 ... O6) records written at their byte positions into a store of a temporary
// folder, under the names the store gives them.
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "jvgen/record_builder.h"
#include "support/odds_test_fixture.h"
#include "support/temp_folder.h"
#include "views/payout/payout_bets.h"

namespace hoofline::testing {

struct FixtureRace {
    std::string date = "20240526";
    std::string course = "05";
    std::string race = "11";
    int runners = 6;
    std::string key() const { return date + course + race; }
};

// Where the entries of a bet type lie in the payout record.
struct PayoutBlock {
    int first;
    int length;      // of one entry
    int numberWidth; // 2 (horse) or 1 (bracket)
    int numbers;
    int ninkiWidth;
};
inline PayoutBlock payoutBlock(int bet)
{
    switch (bet) {
    case kWin: return {103, 13, 2, 1, 2};
    case kPlace: return {142, 13, 2, 1, 2};
    case kBracket: return {207, 13, 1, 2, 2};
    case kQuinella: return {246, 16, 2, 2, 3};
    case kWide: return {294, 16, 2, 2, 3};
    case kExacta: return {454, 16, 2, 2, 3};
    case kTrio: return {550, 18, 2, 3, 3};
    default: return {604, 19, 2, 3, 4};
    }
}

// One paid entry: numbers, payout per 100 yen, popularity.
struct Paid {
    int bet;
    int entry;
    std::vector<int> numbers;
    long long payout;
    int popularity;
};

// A runner: horse number, bracket, win popularity, confirmed place (0: none).
struct FixtureRunner {
    int horse;
    int bracket;
    int popularity;
    int place;
};

// Odds times ten and popularity of one candidate.
struct Price {
    int odds10;
    int popularity;
};

class PayoutStore {
public:
    PayoutStore() : folder_("payout") {}

    StoreRoots roots() const
    {
        StoreRoots r;
        r[StoreRoot::Race] = folder_.root() + "RACE/";
        r[StoreRoot::Master] = folder_.root() + "MASTER/";
        r[StoreRoot::Flash] = folder_.root() + "ODDS/";
        return r;
    }
    const TempFolder& folder() const { return folder_; }
    std::string dayFolder(const FixtureRace& r) const { return "RACE/" + r.date.substr(0, 4) + "/" + r.date + "/"; }

    // The payout file of the race; returns its full path.
    std::string payout(const FixtureRace& r, const std::vector<Paid>& paid) const
    {
        auto b = head("HR", 719, r);
        b.putNumber(28, 2, r.runners).putNumber(30, 2, r.runners);
        for (const Paid& p : paid) {
            const PayoutBlock block = payoutBlock(p.bet);
            int pos = block.first + (p.entry - 1) * block.length;
            for (int n : p.numbers)
                b.putNumber(pos, block.numberWidth, n), pos += block.numberWidth;
            b.putNumber(pos, 9, p.payout).putNumber(pos + 9, block.ninkiWidth, p.popularity);
        }
        return folder_.write(dayFolder(r) + "HR" + r.key() + ".txt", b.bytes());
    }

    // The race record: turf ("11"), 1600 m.
    void race(const FixtureRace& r) const
    {
        auto b = head("RA", 1272, r);
        b.put(698, 4, "1600").put(706, 2, "11");
        folder_.write(dayFolder(r) + "RA" + r.key() + ".txt", b.bytes());
    }

    void runner(const FixtureRace& r, const FixtureRunner& ru) const
    {
        auto b = head("SE", 555, r);
        b.putNumber(28, 1, ru.bracket).putNumber(29, 2, ru.horse).putNumber(335, 2, ru.place);
        b.putNumber(364, 2, ru.popularity);
        folder_.write(dayFolder(r) + "SE" + r.key() + twoDigits(ru.horse) + ".txt", b.bytes());
    }

    // O1: win and place (lowest, highest) prices by horse, bracket prices by pair; flags: win,
    // place, bracket sale flags.
    void winPlaceOdds(const FixtureRace& r, const std::map<int, Price>& win,
                      const std::map<int, std::array<int, 3>>& place, const std::map<Combo, Price>& brackets,
                      const char* flags = "777") const
    {
        auto b = oddsRecord("O1", 962, header(r));
        b.put(40, 3, flags);
        for (const auto& [h, p] : win)
            b.putNumber(44 + (h - 1) * 8, 2, h)
                .putNumber(46 + (h - 1) * 8, 4, p.odds10)
                .putNumber(50 + (h - 1) * 8, 2, p.popularity);
        for (const auto& [h, p] : place) {
            const int pos = 268 + (h - 1) * 12;
            b.putNumber(pos, 2, h).putNumber(pos + 2, 4, p[0]).putNumber(pos + 6, 4, p[1]).putNumber(pos + 10, 2, p[2]);
        }
        const auto pairs = bracketPairs();
        for (size_t k = 0; k < pairs.size(); ++k) {
            const int pos = 604 + static_cast<int>(k) * 9;
            b.putNumber(pos, 1, pairs[k][0]).putNumber(pos + 1, 1, pairs[k][1]);
            if (auto it = brackets.find(pairs[k]); it != brackets.end())
                b.putNumber(pos + 2, 5, it->second.odds10).putNumber(pos + 7, 2, it->second.popularity);
        }
        write(r, "ZO", b.bytes());
    }

    // O2 ... O6: every combination numbered, the prices given; the others without odds and
    // popularity. flag: the sale flag.
    void comboOdds(const FixtureRace& r, const ComboRecordSpec& spec, const std::map<Combo, Price>& prices,
                   const char* flag = "7") const
    {
        auto b = oddsRecord(spec.id, spec.length, header(r));
        b.put(40, 1, flag);
        const auto combos = spec.order();
        for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
            const Combo& c = combos[static_cast<size_t>(k - 1)];
            for (int n = 0; n < spec.horses; ++n)
                b.putNumber(spec.entryAt(k) + 2 * n, 2, c[static_cast<size_t>(n)]);
            if (auto it = prices.find(c); it != prices.end()) {
                for (int f = 0; f < spec.oddsFields; ++f)
                    b.putNumber(spec.oddsAt(k, f), spec.oddsWidth, it->second.odds10 + f * 10);
                b.putNumber(spec.ninkiAt(k), spec.ninkiWidth, it->second.popularity);
            }
        }
        const char* prefix = spec.id == std::string("O2")   ? "UO"
                             : spec.id == std::string("O3") ? "WO"
                             : spec.id == std::string("O4") ? "SO"
                             : spec.id == std::string("O5") ? "YO"
                                                            : "QO";
        write(r, prefix, b.bytes());
    }

    static std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

private:
    jvgen::RecordBuilder head(const char* id, int length, const FixtureRace& r) const
    {
        jvgen::RecordBuilder b(id, length);
        b.put(3, 1, "7")
            .put(4, 8, r.date)
            .put(12, 8, r.date)
            .put(20, 2, r.course)
            .put(22, 4, "0212")
            .put(26, 2, r.race);
        return b;
    }
    OddsHeader header(const FixtureRace& r) const
    {
        OddsHeader h;
        h.year = r.date.substr(0, 4), h.month = r.date.substr(4, 2), h.day = r.date.substr(6, 2);
        h.course = r.course, h.race = r.race;
        h.tosu = h.syusso = twoDigits(r.runners);
        return h;
    }
    void write(const FixtureRace& r, const char* prefix, const std::string& bytes) const
    {
        folder_.write(dayFolder(r) + prefix + r.key() + ".txt", bytes);
    }

    TempFolder folder_;
};

} // namespace hoofline::testing
