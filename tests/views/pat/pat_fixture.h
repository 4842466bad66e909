#pragma once
// A hand-built meeting day for the PAT tests, every record put together at the byte positions
// of its record layout: 2 March 2024 (a Saturday), race 11 at Nakayama (course 06, kai 02,
// nichi 03; post 15:25, 16 registered runners, results, payouts, all six odds records and the
// announced weights) and race 1 at Hanshin (course 09) with nothing but its race record.
//
// Values follow simple rules so that the expected files can be written from them: odds of
// entry k of a record are a formula of k (see each record), horse 9 is scratched.
#include <array>
#include <string>
#include <vector>

#include "jvgen/record_builder.h"
#include "support/temp_folder.h"

namespace hoofline::testing::pat {

inline const std::string kDate = "20240302";
inline const std::string kKey = "202403020611";  // Nakayama 11R
inline const std::string kKeyB = "202403020901"; // Hanshin 1R
inline const std::string kDay = "2024/20240302/";
constexpr int kRunners = 16;
constexpr int kScratched = 9;

// Combinations of the odds records in their stored order (horses 1-18).
using Combo = std::array<int, 3>;
inline std::vector<Combo> pairs(bool ordered)
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = ordered ? 1 : i + 1; j <= 18; ++j)
            if (j != i)
                out.push_back({i, j, 0});
    return out;
}
inline std::vector<Combo> triples(bool ordered)
{
    std::vector<Combo> out;
    for (int i = 1; i <= 18; ++i)
        for (int j = ordered ? 1 : i + 1; j <= 18; ++j)
            for (int l = ordered ? 1 : j + 1; l <= 18; ++l)
                if (i != j && j != l && i != l)
                    out.push_back({i, j, l});
    return out;
}
inline bool runs(const Combo& c) { return c[0] <= kRunners && c[1] <= kRunners && c[2] <= kRunners; }
inline bool withScratched(const Combo& c) { return c[0] == kScratched || c[1] == kScratched || c[2] == kScratched; }

// Odds in tenths by entry k (1-based storage order) of each record.
inline long long winOdds(int horse) { return horse * 10 + 5; }
inline long long placeLow(int horse) { return horse * 3 + 11; }
inline long long placeHigh(int horse) { return horse * 3 + 31; }
inline long long bracketOdds(int k) { return k * 13 + 20; }
inline long long quinellaOdds(int k) { return k * 7 + 30; }
inline long long wideLow(int k) { return k * 2 + 15; }
inline long long wideHigh(int k) { return k * 2 + 45; }
inline long long exactaOdds(int k) { return k == 1 ? 123456 : k * 3 + 50; } // 1>2: 12345.6
inline long long trioOdds(int k) { return k == 1 ? 0 : k * 5 + 100; }       // 1-2-3: zeros
inline long long trifectaOdds(int k) { return k + 100; }

struct Runner {
    const char* name;    // full-width
    const char* narrow;  // the same in half-width katakana
    const char* placing; // confirmed placing field
    const char* chakusa; // margin code
};
inline const std::array<Runner, kRunners> kRunnerTable{{
    {"アカネ", "ｱｶﾈ", "04", "2  "},
    {"イブキ", "ｲﾌﾞｷ", "07", "3  "},
    {"ウララ", "ｳﾗﾗ", "02", "K  "},
    {"エミリ", "ｴﾐﾘ", "08", "1  "},
    {"オボロ", "ｵﾎﾞﾛ", "06", "1  "},
    {"カグラ", "ｶｸﾞﾗ", "09", "1  "},
    {"キキョウ", "ｷｷｮｳ", "01", "   "},
    {"クレナイ", "ｸﾚﾅｲ", "10", "1  "},
    {"ケヤキ", "ｹﾔｷ", "00", "   "},
    {"コハク", "ｺﾊｸ", "11", "1  "},
    {"サクラ", "ｻｸﾗ", "12", "1  "},
    {"シズカ", "ｼｽﾞｶ", "03", "112"},
    {"スズラン", "ｽｽﾞﾗﾝ", "13", "1  "},
    {"セイラ", "ｾｲﾗ", "14", "1  "},
    {"ソラ", "ｿﾗ", "15", "1  "},
    {"タチバナ", "ﾀﾁﾊﾞﾅ", "05", "H  "},
}};

inline std::string num(long long value, int width)
{
    std::string s = std::to_string(value);
    return std::string(static_cast<size_t>(width) - s.size(), '0') + s;
}

// Race day key of every race-day and odds record of race 11: bytes 12-27.
inline jvgen::RecordBuilder& raceKey(jvgen::RecordBuilder& b, const char* course = "06", const char* kai = "02",
                                     const char* race = "11")
{
    return b.put(12, 4, "2024")
        .put(16, 2, "03")
        .put(18, 2, "02")
        .put(20, 2, course)
        .put(22, 2, kai)
        .put(24, 2, "03")
        .put(26, 2, race);
}

inline std::string raceRecordA()
{
    jvgen::RecordBuilder b("RA", 1272);
    b.put(3, 1, "7").put(4, 8, "20240304");
    raceKey(b)
        .put(28, 1, "1")
        .put(573, 20, "スプリングＳ")
        .put(612, 3, "061")
        .put(615, 1, "B")
        .put(617, 2, "12")
        .put(635, 3, "999")
        .put(698, 4, "1800")
        .put(706, 2, "17")
        .put(874, 4, "1525")
        .put(882, 2, "16")
        .put(884, 2, "15");
    return b.bytes();
}

inline std::string raceRecordB()
{
    jvgen::RecordBuilder b("RA", 1272);
    b.put(3, 1, "2").put(4, 8, "20240301");
    raceKey(b, "09", "01", "01")
        .put(28, 1, "1")
        .put(612, 3, "000")
        .put(615, 1, " ")
        .put(617, 2, "11")
        .put(635, 3, "703")
        .put(698, 4, "1200")
        .put(706, 2, "24")
        .put(874, 4, "1000")
        .put(882, 2, "10")
        .put(884, 2, "10");
    return b.bytes();
}

// Runner h: bracket (h + 1) / 2, jockey 横山武 (odd) or 戸崎圭 (even), apprentice code 1 for
// horse 4, carried weight 57.0 (odd) or 56.5 (even), horse 9 scratched (abnormal code 1),
// the winner's time 1:47.2.
inline std::string runnerRecord(int h)
{
    const Runner& r = kRunnerTable[static_cast<size_t>(h - 1)];
    jvgen::RecordBuilder b("SE", 555);
    b.put(3, 1, "7").put(4, 8, "20240304");
    raceKey(b)
        .putNumber(28, 1, (h + 1) / 2)
        .putNumber(29, 2, h)
        .put(41, 36, r.name)
        .put(289, 3, h % 2 ? "570" : "565")
        .put(307, 8, h % 2 ? "横山武" : "戸崎圭")
        .put(323, 1, h == 4 ? "1" : "0")
        .put(332, 1, h == kScratched ? "1" : "0")
        .put(335, 2, r.placing)
        .put(339, 4, h == 7 ? "1472" : "1480")
        .put(343, 3, r.chakusa);
    return b.bytes();
}

// Payouts: win 7 (450), place 7, 3, 12, bracket 2-4, quinella 3-7, wide 3-7, 7-12, 3-12,
// exacta 7>3, trio 3-7-12, trifecta 7>3>12; the other entries blank.
inline std::string payoutRecord()
{
    jvgen::RecordBuilder b("HR", 719);
    b.put(3, 1, "2").put(4, 8, "20240302");
    raceKey(b).put(28, 2, "16").put(30, 2, "15");
    b.put(103, 13, "0700000045002");
    b.put(142, 13, "0700000017002").put(155, 13, "0300000023004").put(168, 13, "1200000051007");
    b.put(207, 13, "2400000123005");
    b.put(246, 16, "0307000001560006");
    b.put(294, 16, "0307000000560005").put(310, 16, "0712000001230011").put(326, 16, "0312000002450020");
    b.put(454, 16, "0703000002890009");
    b.put(550, 18, "030712000005670017");
    b.put(604, 19, "0703120000312300088");
    return b.bytes();
}

// Announced weights at 14:25: odd horses 480 + h and +2, even 470 + h and -10; horse 6 no
// change, horse 9 scratched (000), horse 12's change unmeasured (999).
inline std::string weightRecord()
{
    jvgen::RecordBuilder b("WH", 847);
    b.put(3, 1, "1").put(4, 8, "20240302");
    raceKey(b).put(28, 2, "03").put(30, 2, "02").put(32, 2, "14").put(34, 2, "25");
    for (int i = 1; i <= kRunners; ++i) {
        const int at = 36 + 45 * (i - 1);
        b.putNumber(at, 2, i).put(at + 2, 36, kRunnerTable[static_cast<size_t>(i - 1)].name);
        std::string weight = num(i % 2 ? 480 + i : 470 + i, 3), sign = i % 2 ? "+" : "-",
                    change = i % 2 ? "002" : "010";
        if (i == 6)
            sign = " ", change = "000";
        if (i == kScratched)
            weight = "000", sign = " ", change = "000";
        if (i == 12)
            sign = " ", change = "999";
        b.put(at + 38, 3, weight).put(at + 41, 1, sign).put(at + 42, 3, change);
    }
    return b.bytes();
}

// The odds header: race 11, announced 03/02 at hhmm, 16 registered, 15 starters, sold.
inline jvgen::RecordBuilder oddsRecord(const char* id, int length, const std::string& hhmm)
{
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, "3").put(4, 8, "20240302");
    raceKey(b).put(28, 2, "03").put(30, 2, "02").put(32, 4, hhmm).put(36, 2, "16").put(38, 2, "15").put(40, 1, "7");
    return b;
}

inline std::string winPlaceBracketRecord(const std::string& hhmm)
{
    auto b = oddsRecord("O1", 962, hhmm);
    b.put(41, 3, "773");
    for (int h = 1; h <= kRunners; ++h) {
        const bool out = h == kScratched;
        b.putNumber(44 + 8 * (h - 1), 2, h)
            .put(46 + 8 * (h - 1), 4, out ? "----" : num(winOdds(h), 4))
            .putNumber(50 + 8 * (h - 1), 2, h);
        const int at = 268 + 12 * (h - 1);
        b.putNumber(at, 2, h)
            .put(at + 2, 4, out ? "----" : num(placeLow(h), 4))
            .put(at + 6, 4, out ? "----" : num(placeHigh(h), 4))
            .putNumber(at + 10, 2, h);
    }
    int k = 0;
    for (int a = 1; a <= 8; ++a)
        for (int c = a; c <= 8; ++c) {
            ++k;
            const int at = 604 + 9 * (k - 1);
            b.putNumber(at, 1, a).putNumber(at + 1, 1, c).putNumber(at + 2, 5, bracketOdds(k)).putNumber(at + 7, 2, k);
        }
    b.put(928, 11, "00000123456").put(939, 11, "00000234561").put(950, 11, "00000345612");
    return b.bytes();
}

inline std::string quinellaRecord(const std::string& hhmm)
{
    auto b = oddsRecord("O2", 2042, hhmm);
    const auto combos = pairs(false);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k)
        if (runs(combos[k - 1]))
            b.putNumber(41 + 13 * (k - 1), 2, combos[k - 1][0])
                .putNumber(43 + 13 * (k - 1), 2, combos[k - 1][1])
                .putNumber(45 + 13 * (k - 1), 6, quinellaOdds(k))
                .putNumber(51 + 13 * (k - 1), 3, k);
    b.put(2030, 11, "00000234567");
    return b.bytes();
}

inline std::string wideRecord()
{
    auto b = oddsRecord("O3", 2654, "1524");
    const auto combos = pairs(false);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k)
        if (runs(combos[k - 1])) {
            const int at = 41 + 17 * (k - 1);
            b.putNumber(at, 2, combos[k - 1][0])
                .putNumber(at + 2, 2, combos[k - 1][1])
                .putNumber(at + 4, 5, wideLow(k))
                .putNumber(at + 9, 5, wideHigh(k))
                .putNumber(at + 14, 3, k);
        }
    b.put(2642, 11, "00000345678");
    return b.bytes();
}

inline std::string exactaRecord()
{
    auto b = oddsRecord("O4", 4031, "1524");
    const auto combos = pairs(true);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k)
        if (runs(combos[k - 1])) {
            const int at = 41 + 13 * (k - 1);
            b.putNumber(at, 2, combos[k - 1][0])
                .putNumber(at + 2, 2, combos[k - 1][1])
                .put(at + 4, 6, withScratched(combos[k - 1]) ? "------" : num(exactaOdds(k), 6))
                .putNumber(at + 10, 3, k);
        }
    b.put(4019, 11, "00000456789");
    return b.bytes();
}

// Announced at 00:00: the file shows the post time instead.
inline std::string trioRecord()
{
    auto b = oddsRecord("O5", 12293, "0000");
    const auto combos = triples(false);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k)
        if (runs(combos[k - 1])) {
            const int at = 41 + 15 * (k - 1);
            b.putNumber(at, 2, combos[k - 1][0])
                .putNumber(at + 2, 2, combos[k - 1][1])
                .putNumber(at + 4, 2, combos[k - 1][2])
                .putNumber(at + 6, 6, trioOdds(k))
                .putNumber(at + 12, 3, k);
        }
    b.put(12281, 11, "00000567890");
    return b.bytes();
}

inline std::string trifectaRecord()
{
    auto b = oddsRecord("O6", 83285, "1524");
    const auto combos = triples(true);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k)
        if (runs(combos[k - 1])) {
            const int at = 41 + 17 * (k - 1);
            b.putNumber(at, 2, combos[k - 1][0])
                .putNumber(at + 2, 2, combos[k - 1][1])
                .putNumber(at + 4, 2, combos[k - 1][2])
                .putNumber(at + 6, 7, trifectaOdds(k))
                .putNumber(at + 13, 4, k);
        }
    b.put(83273, 11, "00000678901");
    return b.bytes();
}

// The store below `folder`: roots RACE/, MASTER/, ODDS/. The race root holds the final
// odds (announced 15:24); the flash root the win/place/bracket series at 14:50, 15:00 and
// 15:10 and a quinella snapshot at 15:00, and the weights.
inline void writeMeetingDay(const TempFolder& folder)
{
    const std::string race = "RACE/" + kDay, flash = "ODDS/" + kDay;
    folder.write(race + "RA" + kKey + ".txt", raceRecordA());
    folder.write(race + "RA" + kKeyB + ".txt", raceRecordB());
    for (int h = 1; h <= kRunners; ++h)
        folder.write(race + "SE" + kKey + num(h, 2) + ".txt", runnerRecord(h));
    folder.write(race + "HR" + kKey + ".txt", payoutRecord());
    folder.write(race + "ZO" + kKey + ".txt", winPlaceBracketRecord("1524"));
    folder.write(race + "UO" + kKey + ".txt", quinellaRecord("1524"));
    folder.write(race + "WO" + kKey + ".txt", wideRecord());
    folder.write(race + "SO" + kKey + ".txt", exactaRecord());
    folder.write(race + "YO" + kKey + ".txt", trioRecord());
    folder.write(race + "QO" + kKey + ".txt", trifectaRecord());
    folder.write(flash + "ZO" + kKey + ".jra",
                 winPlaceBracketRecord("1450") + winPlaceBracketRecord("1500") + winPlaceBracketRecord("1510"));
    folder.write(flash + "UO" + kKey + ".jra", quinellaRecord("1500"));
    folder.write(flash + "WH" + kKey + ".txt", weightRecord());
}

} // namespace hoofline::testing::pat
