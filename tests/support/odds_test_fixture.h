#pragma once
// Odds records for the reader tests, built at byte positions written out here from the
// record layouts (never taken from the readers' own tables), with the combinations of each
// record enumerated in their stored order, and the store the odds readers open them from.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/store_roots.h"
#include "jvgen/record_builder.h"
#include "support/reader_test_files.h"

namespace hoofline::testing {

using Combo = std::array<int, 3>; // horse (or bracket) numbers; unused places 0

// Stored order of the combinations of each record.
inline std::vector<Combo> bracketPairs() // O1: 1-1, 1-2 ... 1-8, 2-2 ... 8-8
{
    std::vector<Combo> out;
    for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b)
            out.push_back({a, b, 0});
    return out;
}
inline std::vector<Combo> unorderedPairs() // O2, O3: 1-2 ... 17-18
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = i + 1; j <= 18; ++j)
            out.push_back({i, j, 0});
    return out;
}
inline std::vector<Combo> orderedPairs() // O4: 1-2 ... 1-18, 2-1, 2-3 ...
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = 1; j <= 18; ++j)
            if (j != i)
                out.push_back({i, j, 0});
    return out;
}
inline std::vector<Combo> unorderedTriples() // O5: 1-2-3 ... 16-17-18
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = i + 1; j <= 18; ++j)
            for (int l = j + 1; l <= 18; ++l)
                out.push_back({i, j, l});
    return out;
}
inline std::vector<Combo> orderedTriples() // O6: 1-2-3, 1-2-4 ... 18-17-16
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = 1; j <= 18; ++j)
            for (int l = 1; l <= 18; ++l)
                if (i != j && j != l && i != l)
                    out.push_back({i, j, l});
    return out;
}

// Layout of the combination records O2 ... O6.
struct ComboRecordSpec {
    const char* id;
    int length; // incl. CR LF
    int horses; // numbers per entry
    int oddsWidth;
    int oddsFields; // 2 for the lowest and highest odds of O3
    int ninkiWidth;
    int voteAt; // vote total, 11 bytes
    std::vector<Combo> (*order)();
    int entryLength() const { return horses * 2 + oddsFields * oddsWidth + ninkiWidth; }
    int entryAt(int k) const { return 41 + (k - 1) * entryLength(); }
    int oddsAt(int k, int field = 0) const { return entryAt(k) + horses * 2 + field * oddsWidth; }
    int ninkiAt(int k) const { return oddsAt(k) + oddsFields * oddsWidth; }
};
inline const ComboRecordSpec kO2{"O2", 2042, 2, 6, 1, 3, 2030, unorderedPairs};
inline const ComboRecordSpec kO3{"O3", 2654, 2, 5, 2, 3, 2642, unorderedPairs};
inline const ComboRecordSpec kO4{"O4", 4031, 2, 6, 1, 3, 4019, orderedPairs};
inline const ComboRecordSpec kO5{"O5", 12293, 3, 6, 1, 3, 12281, unorderedTriples};
inline const ComboRecordSpec kO6{"O6", 83285, 3, 7, 1, 4, 83273, orderedTriples};

// The common header: race 2024/05/26 Tokyo (05), kai 02, nichi 12, race 11, announced
// 05/26 10:30, data kind "1", 18 registered, 18 starters, sold ("7").
struct OddsHeader {
    std::string kind = "1";
    std::string makeDate = "20240526";
    std::string year = "2024", month = "05", day = "26";
    std::string course = "05", kai = "02", nichi = "12", race = "11";
    std::string oddsMonth = "05", oddsDay = "26", hour = "10", minute = "30";
    std::string tosu = "18", syusso = "18";
    std::string flag = "7";
};

inline jvgen::RecordBuilder oddsRecord(const char* id, int length, const OddsHeader& h = {})
{
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, h.kind).put(4, 8, h.makeDate).put(12, 4, h.year).put(16, 2, h.month).put(18, 2, h.day);
    b.put(20, 2, h.course).put(22, 2, h.kai).put(24, 2, h.nichi).put(26, 2, h.race);
    b.put(28, 2, h.oddsMonth).put(30, 2, h.oddsDay).put(32, 2, h.hour).put(34, 2, h.minute);
    b.put(36, 2, h.tosu).put(38, 2, h.syusso).put(40, 1, h.flag);
    return b;
}

// A combination record with every entry filled: its horse numbers in stored order, odds
// (k + 10) and popularity k, so that each entry tells which one was read.
inline jvgen::RecordBuilder fullComboRecord(const ComboRecordSpec& spec, const OddsHeader& h = {})
{
    auto b = oddsRecord(spec.id, spec.length, h);
    const auto combos = spec.order();
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
        for (int n = 0; n < spec.horses; ++n)
            b.putNumber(spec.entryAt(k) + 2 * n, 2, combos[static_cast<size_t>(k - 1)][static_cast<size_t>(n)]);
        for (int f = 0; f < spec.oddsFields; ++f)
            b.putNumber(spec.oddsAt(k, f), spec.oddsWidth, k + 10 + f);
        b.putNumber(spec.ninkiAt(k), spec.ninkiWidth, k);
    }
    b.putNumber(spec.voteAt, 11, 123456789);
    return b;
}

// A store below the folder: race root "RACE/", master root "MASTER/", flash root "ODDS/".
inline StoreRoots oddsStoreRoots(const TempFolder& folder)
{
    StoreRoots roots;
    roots[StoreRoot::Race] = folder.root() + "RACE/";
    roots[StoreRoot::Master] = folder.root() + "MASTER/";
    roots[StoreRoot::Flash] = folder.root() + "ODDS/";
    return roots;
}

// Writes the record as the race-root file of stem "x" of that store and opens it by the stem;
// the record must load.
template <class R>
R openOddsRecord(const TempFolder& folder, const std::string& bytes)
{
    folder.write("RACE/x.txt", bytes);
    R reader(oddsStoreRoots(folder));
    reader.Jv_Open("x");
    EXPECT_TRUE(reader.File());
    return reader;
}

} // namespace hoofline::testing
