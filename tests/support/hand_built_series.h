#pragma once
// A race's odds series built by hand at the record positions: race 11 at Tokyo (05) on
// 26 May 2024, post 15:40, three runners over five win snapshots. Runner 1 falls sharply at
// 15:30; runner 2's field is blank at 15:30 and its next quote falls sharply from the one
// before the blank; runner 3 falls by exactly 30 % at 15:20 and is cancelled from 15:35 on.
// The last snapshot lies in the race store, the others in the flash store's series.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "support/odds_test_fixture.h"

namespace hoofline::testing {

inline constexpr const char* kSeriesKey = "202405260511";
inline constexpr const char* kSeriesFolder = "2024/20240526/";

// One runner's win quote in a snapshot: odds times ten ("" blank field, "----" cancelled).
struct WinQuote {
    std::string odds;
    int popularity;
};

// An O1 snapshot of the runners announced at hhmm (data kind `kind`).
inline std::string winSnapshot(const char* hhmm, const std::vector<WinQuote>& runners, const char* kind = "1")
{
    OddsHeader h;
    h.kind = kind;
    h.hour = std::string(hhmm, 2);
    h.minute = std::string(hhmm + 2, 2);
    h.tosu = "03";
    h.syusso = "03";
    auto b = oddsRecord("O1", 962, h);
    for (int i = 1; i <= static_cast<int>(runners.size()); ++i) {
        const WinQuote& w = runners[static_cast<std::size_t>(i - 1)];
        const int at = 44 + (i - 1) * 8;
        b.putNumber(at, 2, i);
        b.put(at + 2, 4, w.odds.empty() ? std::string("    ") : w.odds);
        b.putNumber(at + 6, 2, w.popularity);
    }
    return b.bytes();
}

// The race record telling the post time (hhmm).
inline std::string seriesRaceRecord(const char* hhmm)
{
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, "2")
        .put(4, 8, "20240525")
        .put(12, 8, "20240526")
        .put(20, 2, "05")
        .put(26, 2, "11")
        .put(874, 4, hhmm)
        .bytes();
}

inline void writeStoreFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void writeHandBuiltWinSeries(const StoreRoots& roots)
{
    writeStoreFile(roots.flash() + kSeriesFolder + "ZO" + kSeriesKey + ".odz",
                   winSnapshot("1500", {{"0050", 2}, {"0030", 1}, {"0100", 3}}) +
                       winSnapshot("1520", {{"0048", 2}, {"0032", 1}, {"0070", 3}}) +
                       winSnapshot("1530", {{"0030", 1}, {"", 0}, {"0065", 3}}) +
                       winSnapshot("1535", {{"0031", 2}, {"0020", 1}, {"----", 0}}));
    writeStoreFile(roots.race() + kSeriesFolder + "ZO" + kSeriesKey + ".txt",
                   winSnapshot("1540", {{"0029", 2}, {"0021", 1}, {"----", 0}}, "4"));
    writeStoreFile(roots.race() + kSeriesFolder + "RA" + kSeriesKey + ".txt", seriesRaceRecord("1540"));
}

} // namespace hoofline::testing
