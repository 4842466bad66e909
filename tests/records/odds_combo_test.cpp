// The combination readers (quinella, quinella place, exacta, trio, trifecta): every entry of
// a full record found by its horse numbers, runner-count limits, keys, vote totals, rankings.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

#include "records/odds_readers.h"
#include "support/odds_test_fixture.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::Combo;
using testing::ComboRecordSpec;
using testing::OddsHeader;
using testing::TempFolder;

// The odds text of a stored value v of w digits: its tenths, right-aligned.
std::string oddsOf(int v, int width)
{
    // %*d pads the integer part to width − 1 characters, so the text is width + 1 characters long.
    // For example, oddsOf(11, 5) is "   1.1" and oddsOf(164, 5) is "  16.4".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*d.%d", width - 1, v / 10, v % 10);
    return buf;
}

std::string padded(int v, int width)
{
    char buf[32];
    // The value is zero-padded to the width, so padded(7, 3) is "007".
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

std::string horse(int n)
{
    char buf[8];
    // Horse numbers are right-aligned in two places, as in " 1" and "18".
    std::snprintf(buf, sizeof buf, "%2d", n);
    return buf;
}

class ComboFiles : public ::testing::Test {
public:
    template <class R>
    R open(const std::string& bytes)
    {
        return testing::openOddsRecord<R>(folder, bytes);
    }

    // Every combination of the full record reads its own entry, in every order that names it.
    template <class R>
    void checkEveryEntry(const ComboRecordSpec& spec, const char* joiner, bool unordered)
    {
        // fullComboRecord gives entry k odds k + 10 and popularity k, which every check below
        // relies on. Its length must equal the spec's.
        const auto record = testing::fullComboRecord(spec);
        ASSERT_EQ(record.length(), spec.length);
        const R r = open<R>(record.bytes());
        // order() lists the combinations in record order, so combos[k − 1] is entry k.
        const auto combos = spec.order();
        for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
            const Combo& c = combos[static_cast<size_t>(k - 1)];
            const int n = spec.horses;
            std::string keys = horse(c[0]) + "-" + horse(c[1]);
            std::string zKeys = horse(c[0]) + joiner + horse(c[1]);
            if (n == 3) {
                keys += "-" + horse(c[2]);
                zKeys += joiner + horse(c[2]);
            }
            // For unordered kinds, next_permutation visits each arrangement after p in
            // lexicographic order, which covers every order when the entry is stored ascending.
            // Each order must find the same entry, and Uma still shows the stored order.
            Combo p = c;
            do {
                std::string odds, ninki, uma;
                // Trio-based readers take three horse numbers and the others take two.
                if constexpr (std::is_base_of_v<TrioOdds, R>) {
                    odds = r.Odds(p[0], p[1], p[2]);
                    ninki = r.Ninki(p[0], p[1], p[2]);
                    uma = r.Uma(p[0], p[1], p[2]);
                } else {
                    odds = r.Odds(p[0], p[1]);
                    ninki = r.Ninki(p[0], p[1]);
                    uma = r.Uma(p[0], p[1]);
                }
                ASSERT_EQ(odds, oddsOf(k + 10, spec.oddsWidth)) << spec.id << " entry " << k;
                ASSERT_EQ(ninki, padded(k, spec.ninkiWidth)) << spec.id << " entry " << k;
                ASSERT_EQ(uma, keys) << spec.id << " entry " << k;
            } while (unordered && std::next_permutation(p.begin(), p.begin() + n));
            // The z getters read by entry number. zNinki is not zero-padded, and zUma joins the
            // numbers with the kind's own joiner, for example ">" for the ordered kinds.
            ASSERT_EQ(r.zOdds(k), oddsOf(k + 10, spec.oddsWidth)) << spec.id << " entry " << k;
            ASSERT_EQ(r.zNinki(k), std::to_string(k)) << spec.id << " entry " << k;
            ASSERT_EQ(r.zUma(k), zKeys) << spec.id << " entry " << k;
        }
        // Entry 0 and the entry after the last one both read as empty.
        EXPECT_EQ(r.zOdds(static_cast<int>(combos.size()) + 1), "");
        EXPECT_EQ(r.zOdds(0), "");
    }

    TempFolder folder;
};

TEST_F(ComboFiles, EveryEntryOfAFullRecord)
{
    checkEveryEntry<vUma>(testing::kO2, "-", true);
    checkEveryEntry<vWide>(testing::kO3, "-", true);
    checkEveryEntry<vTan>(testing::kO4, ">", false);
    checkEveryEntry<vFuk>(testing::kO5, "-", true);
    // A whole trifecta line, 83,285 bytes with its line end: all 4896 entries.
    checkEveryEntry<vTan3>(testing::kO6, ">", false);

    const auto wide = open<vWide>(testing::fullComboRecord(testing::kO3).bytes());
    EXPECT_EQ(wide.WideL(2, 1), oddsOf(11, 5)); // entry 1 (1-2): lowest k + 10, highest k + 11
    EXPECT_EQ(wide.WideH(2, 1), oddsOf(12, 5));
    // Entry 153 follows the same rule: 153 + 11 = 164 for the high value and 153 + 10 = 163 for
    // the low one.
    EXPECT_EQ(wide.zWideH(153), oddsOf(164, 5));
    EXPECT_EQ(wide.zWideL(153), oddsOf(163, 5));
}

TEST_F(ComboFiles, VoteTotalsKeysAndPatFiles)
{
    OddsHeader h;
    // PatFile ends in one hex digit each for course 5, day 8 and race 11 (B), after a prefix that
    // depends on the kind.
    h.course = "05", h.nichi = "08", h.race = "11";
    struct Case {
        const ComboRecordSpec* spec;
        std::function<std::pair<std::string, std::string>(ComboFiles&, const std::string&)> read;
        const char* hyoUma;
        const char* patFile;
    };
    // The tag's type picks the reader type. Each returned function opens the bytes as that reader
    // and returns its HyoUma and PatFile.
    auto reading = [](auto tag) {
        using R = decltype(tag);
        return [](ComboFiles& f, const std::string& bytes) {
            const R r = f.open<R>(bytes);
            return std::pair{r.HyoUma(), r.PatFile()};
        };
    };
    const Case cases[] = {
        {&testing::kO2, reading(vUma()), "00123456789", "UO-58B.JRA"},
        {&testing::kO3, reading(vWide()), "00123456789", "UO-58B.JRA"},
        {&testing::kO4, reading(vTan()), "00123456789", "SO-58B.JRA"},
        {&testing::kO5, reading(vFuk()), "  123456789", "YO-58B.JRA"},
        {&testing::kO6, reading(vTan3()), "  123456789", "QO-58B.JRA"},
    };
    for (const auto& c : cases) {
        const auto [hyo, pat] = c.read(*this, testing::fullComboRecord(*c.spec, h).bytes());
        EXPECT_EQ(hyo, c.hyoUma) << c.spec->id;
        EXPECT_EQ(pat, c.patFile) << c.spec->id;
    }
    // RenStr3 needs no opened file: it sorts the three numbers and writes each as two zero-padded
    // digits.
    EXPECT_EQ(vFuk().RenStr3(7, 3, 12), "030712");
}

TEST_F(ComboFiles, HorsesBeyondTheRegisteredRunners)
{
    // Five runners: horse 6 is out of range where a reader checks it; no runners at all puts
    // every checked combination out of range.
    for (const char* runners : {"05", "00"}) {
        OddsHeader h;
        h.tosu = runners;
        const bool none = std::string(runners) == "00";
        const auto uma = open<vUma>(testing::fullComboRecord(testing::kO2, h).bytes());
        const auto wide = open<vWide>(testing::fullComboRecord(testing::kO3, h).bytes());
        const auto tan = open<vTan>(testing::fullComboRecord(testing::kO4, h).bytes());
        const auto fuk = open<vFuk>(testing::fullComboRecord(testing::kO5, h).bytes());
        const auto tan3 = open<vTan3>(testing::fullComboRecord(testing::kO6, h).bytes());
        struct Case {
            const char* name;
            std::string inRange, outOfRange;
            bool checked;
        };
        const Case cases[] = {
            {"vUma.Odds", uma.Odds(1, 2), uma.Odds(1, 6), true},
            {"vUma.Ninki", uma.Ninki(1, 2), uma.Ninki(6, 1), true},
            {"vUma.Uma1", uma.Uma1(1, 2), uma.Uma1(1, 6), true},
            {"vWide.Odds", wide.Odds(1, 2), wide.Odds(1, 6), true},
            {"vWide.WideH", wide.WideH(1, 2), wide.WideH(6, 1), true},
            {"vWide.Ninki", wide.Ninki(1, 2), wide.Ninki(1, 6), true},
            {"vWide.Uma2", wide.Uma2(1, 2), wide.Uma2(1, 6), true},
            {"vTan.Odds", tan.Odds(1, 2), tan.Odds(6, 1), false},
            {"vTan.Ninki", tan.Ninki(1, 2), tan.Ninki(1, 6), false},
            {"vTan.Uma1", tan.Uma1(1, 2), tan.Uma1(1, 6), false},
            {"vFuk.Odds", fuk.Odds(1, 2, 3), fuk.Odds(1, 2, 6), true},
            {"vFuk.Ninki", fuk.Ninki(1, 2, 3), fuk.Ninki(1, 2, 6), false},
            {"vFuk.Uma3", fuk.Uma3(1, 2, 3), fuk.Uma3(6, 2, 3), true},
            {"vTan3.Odds", tan3.Odds(1, 2, 3), tan3.Odds(1, 6, 3), true},
            {"vTan3.Ninki", tan3.Ninki(1, 2, 3), tan3.Ninki(1, 2, 6), false},
            {"vTan3.Uma1", tan3.Uma1(1, 2, 3), tan3.Uma1(1, 2, 6), true},
        };
        for (const auto& c : cases) {
            // Getters that check the runner count return empty for horse 6, and with 00 runners
            // for every combination. Getters that do not check read the entry whatever the count.
            EXPECT_EQ(c.inRange.empty(), c.checked && none) << c.name << ", runners " << runners;
            EXPECT_EQ(c.outOfRange.empty(), c.checked) << c.name << ", runners " << runners;
        }
    }
}

TEST_F(ComboFiles, BlankHorseNumbersOfAnEntry)
{
    // Entry 1 (1-2-3) with its numbers blank: the trifecta reader shows nothing for them,
    // the trio reader the number 0; entry-number getters show nothing in both.
    auto trio = testing::fullComboRecord(testing::kO5);
    // The six bytes at 41 hold entry 1's horse numbers; they are blanked while its odds stay in
    // place.
    trio.put(41, 6, "");
    auto trifecta = testing::fullComboRecord(testing::kO6);
    trifecta.put(41, 6, "");
    const auto fuk = open<vFuk>(trio.bytes());
    const auto tan3 = open<vTan3>(trifecta.bytes());
    // The trio reader still finds entry 1 when asked in reverse order, and the blank number reads
    // as a right-aligned 0.
    EXPECT_EQ(fuk.Uma1(3, 2, 1), " 0");
    EXPECT_EQ(tan3.Uma1(1, 2, 3), "");
    EXPECT_EQ(tan3.Uma(1, 2, 3), "--");
    EXPECT_EQ(fuk.zUma1(1), "");
    EXPECT_EQ(tan3.zUma(1), ">>");
    // Entry 1's odds are still found by horse numbers, though the stored numbers are blank.
    EXPECT_EQ(tan3.Odds(1, 2, 3), oddsOf(11, 7));
}

TEST_F(ComboFiles, HorsesRankedBySummedOdds)
{
    // Quinella with 4 runners: 1-2 2.0, 1-3 4.0, 1-4 blank (skipped), 2-3 0 (counts 9999.9),
    // 2-4 1.0, 3-4 1.0. Sums: 1: 6.0, 2: 10002.9, 3: 10004.9, 4: 2.0.
    OddsHeader h;
    h.tosu = "04";
    auto o2 = testing::oddsRecord("O2", 2042, h);
    const std::pair<Combo, const char*> pairs[] = {
        {{1, 2, 0}, "000020"}, {{1, 3, 0}, "000040"}, {{1, 4, 0}, "      "},
        {{2, 3, 0}, "000000"}, {{2, 4, 0}, "000010"}, {{3, 4, 0}, "000010"},
    };
    const auto order = testing::unorderedPairs();
    for (const auto& [combo, odds] : pairs) {
        // k is the pair's 1-based position in record order, which fixes where its odds are
        // written.
        const int k = static_cast<int>(std::find(order.begin(), order.end(), combo) - order.begin()) + 1;
        o2.putRaw(testing::kO2.oddsAt(k), odds);
    }
    auto uma = open<vUma>(o2.bytes());
    // Odds_Ninki ranks the horses by their summed odds, lowest first. Horse 4 (2.0) ranks 1, horse
    // 1 (6.0) ranks 2, horse 2 ranks 3 and horse 3 ranks 4.
    uma.Odds_Ninki();
    // Index 0 is unused, so rank[n] belongs to horse n.
    const int rank[] = {0, 2, 3, 4, 1};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(uma.Rank(n), rank[n]) << n;
    EXPECT_EQ(uma.RankUma(1), 4);
    // A horse beyond the four runners has rank 0.
    EXPECT_EQ(uma.Rank(5), 0);

    // Trifecta with axis 1: horse 2 sums (1,2,3) 10.0 + (1,2,4) 20.0; horse 3 (1,3,2) 5.0 and
    // (1,3,4) blank; horse 4 (1,4,2) 0 (99999.9) + (1,4,3) 1.0; the axis itself sums 0.
    auto o6 = testing::oddsRecord("O6", 83285, h);
    const auto triples = testing::orderedTriples();
    const std::pair<Combo, const char*> set[] = {
        {{1, 2, 3}, "0000100"}, {{1, 2, 4}, "0000200"}, {{1, 3, 2}, "0000050"},
        {{1, 3, 4}, "       "}, {{1, 4, 2}, "0000000"}, {{1, 4, 3}, "0000010"},
    };
    for (const auto& [combo, odds] : set) {
        const int k = static_cast<int>(std::find(triples.begin(), triples.end(), combo) - triples.begin()) + 1;
        o6.putRaw(testing::kO6.oddsAt(k), odds);
    }
    auto tan3 = open<vTan3>(o6.bytes());
    // With axis 1, the axis ranks first. Horse 3 (5.0) ranks 2, horse 2 (30.0) ranks 3 and horse 4
    // (100000.9) ranks 4. Here a 0 counts as 99999.9, against 9999.9 for the quinella.
    tan3.Odds_Ninki(1);
    EXPECT_EQ(tan3.Rank(1), 1);
    EXPECT_EQ(tan3.Rank(3), 2);
    EXPECT_EQ(tan3.Rank(2), 3);
    EXPECT_EQ(tan3.Rank(4), 4);
    EXPECT_EQ(tan3.RankUma(2), 3);
}

TEST_F(ComboFiles, CombinationsSortedByOdds)
{
    vFuk unopened;
    // Sorting a reader with no file gives 0 in the first slot.
    unopened.Odds_Ninki_Sort();
    EXPECT_EQ(unopened.SrtOdds(1), 0.0f);

    // Full trio record (odds rise with the entry), with entry 816 (16-17-18) cheapest at 0.5,
    // entry 5 without odds (left out) and entry 2 cancelled (counts 9999.9, last).
    auto o5 = testing::fullComboRecord(testing::kO5);
    o5.putRaw(testing::kO5.oddsAt(816), "000005");
    o5.putRaw(testing::kO5.oddsAt(5), "000000");
    o5.putRaw(testing::kO5.oddsAt(2), "------");
    auto fuk = open<vFuk>(o5.bytes());
    fuk.Odds_Ninki_Sort();
    // The sorted order starts with entry 816 and continues with entries 1, 3, 4, 6 onward at k +
    // 10 tenths, skipping entries 2 and 5. So entry 815 lands at position 814 and the cancelled
    // entry 2 at 815.
    EXPECT_FLOAT_EQ(fuk.SrtOdds(1), 0.5f);
    EXPECT_EQ(fuk.SrtUma1(1), 16);
    EXPECT_EQ(fuk.SrtUma2(1), 17);
    EXPECT_EQ(fuk.SrtUma3(1), 18);
    EXPECT_FLOAT_EQ(fuk.SrtOdds(2), 1.1f); // entry 1: 1-2-3
    EXPECT_EQ(fuk.SrtUma3(2), 3);
    EXPECT_FLOAT_EQ(fuk.SrtOdds(3), 1.3f);    // entry 3: 1-2-5
    EXPECT_FLOAT_EQ(fuk.SrtOdds(814), 82.5f); // entry 815
    EXPECT_FLOAT_EQ(fuk.SrtOdds(815), 9999.9f);
    EXPECT_EQ(fuk.SrtUma3(815), 4); // entry 2: 1-2-4
    // Only 815 of the 816 entries are sorted, so position 816 reads 0.
    EXPECT_EQ(fuk.SrtOdds(816), 0.0f);
}

} // namespace
} // namespace hoofline
