// The odds over time of one race: its series of 200 snapshots loaded for every bet type (win,
// place, bracket quinella, quinella, wide, exacta, trio, trifecta, read through the odds
// readers) next to reading the same files raw, in the same run and in alternating order.
// The counter "series/raw" is the ratio of the two (mean seconds over the rounds).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "jvgen/record_builder.h"
#include "views/odds_series/odds_series.h"

namespace {

using namespace hoofline;

constexpr int kSnapshots = 200;
constexpr int kHorses = 18;
// Race key and date folder shared by all six series files, written as ODDS/<folder>/<id><key>.odz.
const std::string kKey = "202405260511";
const std::string kFolder = "2024/20240526/";

// The header of a snapshot announced at the given minute of the day.
jvgen::RecordBuilder header(const char* id, int length, int minuteOfDay)
{
    // The same header layout as the odds reader benchmark: race date, course, race, the
    // announcement time at 32 and 34, then the horse counts.
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, "1").put(4, 8, "20240526").put(12, 8, "20240526").put(20, 2, "05").put(22, 4, "0212");
    b.put(26, 2, "11").put(28, 4, "0526").putNumber(32, 2, minuteOfDay / 60).putNumber(34, 2, minuteOfDay % 60);
    b.put(36, 4, "1818").put(40, 1, "7");
    return b;
}

// Odds that move from snapshot to snapshot (n), times ten, never zero.
int oddsAt(int k, int n) { return 15 + (k * 37 + n * (k % 7 + 1)) % 9000; }

std::string winPlaceBracket(int minuteOfDay, int n)
{
    // Win odds start at 44, 8 bytes per horse (number, odds, popularity); place starts at 268, 12
    // bytes per horse (number, low, high, popularity); bracket quinella starts at 604.
    auto b = header("O1", 962, minuteOfDay);
    for (int i = 1; i <= kHorses; ++i) {
        b.putNumber(44 + (i - 1) * 8, 2, i)
            .putNumber(46 + (i - 1) * 8, 4, oddsAt(i, n))
            .putNumber(50 + (i - 1) * 8, 2, i);
        const int p = 268 + (i - 1) * 12;
        // The place low and high are derived from the win odds: win odds of 30 give 20 and 27.
        b.putNumber(p, 2, i).putNumber(p + 2, 4, oddsAt(i, n) / 3 + 10).putNumber(p + 6, 4, oddsAt(i, n) / 2 + 12);
        b.putNumber(p + 10, 2, i);
    }
    int k = 0;
    // Brackets a ≤ c out of 8 give 36 pairs, k = 0 to 35; the last ends at byte 604 + 35·9 + 8 =
    // 927, within the 962-byte record.
    for (int a = 1; a <= 8; ++a)
        for (int c = a; c <= 8; ++c, ++k) {
            const int p = 604 + k * 9;
            b.putNumber(p, 1, a).putNumber(p + 1, 1, c).putNumber(p + 2, 5, oddsAt(k, n)).putNumber(p + 7, 2, k + 1);
        }
    return b.bytes();
}

// A combination record (O2 ... O6) with every entry filled.
std::string combos(const char* id, int length, int horses, bool ordered, int oddsFields, int oddsWidth, int ninkiWidth,
                   int minuteOfDay, int n)
{
    auto b = header(id, length, minuteOfDay);
    // Horse numbers, odds fields and popularity laid end to end: wide is 2·2 + 2·5 + 3 = 17 and
    // quinella 2·2 + 6 + 3 = 13.
    const int entryLength = horses * 2 + oddsFields * oddsWidth + ninkiWidth;
    int k = 0;
    auto entry = [&](int i, int j, int l) {
        const int p = 41 + k * entryLength;
        b.putNumber(p, 2, i).putNumber(p + 2, 2, j);
        if (horses == 3)
            b.putNumber(p + 4, 2, l);
        for (int f = 0; f < oddsFields; ++f)
            b.putNumber(p + horses * 2 + f * oddsWidth, oddsWidth, oddsAt(k, n) + f);
        b.putNumber(p + horses * 2 + oddsFields * oddsWidth, ninkiWidth, k % 999 + 1);
        ++k;
    };
    for (int i = 1; i <= kHorses; ++i)
        for (int j = ordered ? 1 : i + 1; j <= kHorses; ++j) {
            if (j == i)
                continue;
            // Two-horse types stop at the pair; the third horse number is written only when horses
            // is 3.
            if (horses == 2) {
                entry(i, j, 0);
                continue;
            }
            for (int l = ordered ? 1 : j + 1; l <= kHorses; ++l)
                if (l != i && l != j)
                    entry(i, j, l);
        }
    return b.bytes();
}

class SeriesStore {
public:
    SeriesStore()
    {
        root_ = std::filesystem::temp_directory_path() / ("hoofline-bench-series-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "RACE" / kFolder);
        std::filesystem::create_directories(root_ / "ODDS" / kFolder);
        roots_[StoreRoot::Race] = (root_ / "RACE").string() + "/";
        roots_[StoreRoot::Flash] = (root_ / "ODDS").string() + "/";
        std::string zo, uo, wo, so, yo, qo;
        for (int n = 0; n < kSnapshots; ++n) {
            // Minutes 480 to 679, so snapshot n moves the odds through oddsAt(k, n).
            const int minute = 8 * 60 + n; // 08:00 onwards, one a minute
            zo += winPlaceBracket(minute, n);
            // The arguments are record id, length, horses per entry, ordered, odds fields, odds
            // width and popularity width.
            uo += combos("O2", 2042, 2, false, 1, 6, 3, minute, n);
            wo += combos("O3", 2654, 2, false, 2, 5, 3, minute, n);
            so += combos("O4", 4031, 2, true, 1, 6, 3, minute, n);
            yo += combos("O5", 12293, 3, false, 1, 6, 3, minute, n);
            qo += combos("O6", 83285, 3, true, 1, 7, 4, minute, n);
        }
        for (const auto& [id, bytes] :
             {std::pair{"ZO", &zo}, {"UO", &uo}, {"WO", &wo}, {"SO", &so}, {"YO", &yo}, {"QO", &qo}}) {
            // Each series file lands in the flash root under the race's folder. files_ keeps it by
            // id so the raw side reads exactly those files.
            const std::filesystem::path path = root_ / "ODDS" / kFolder / (std::string(id) + kKey + ".odz");
            std::ofstream(path, std::ios::binary) << *bytes;
            files_[id] = path.string();
        }
    }
    ~SeriesStore() { std::filesystem::remove_all(root_); }
    const StoreRoots& roots() const { return roots_; }
    // The file each bet type's series is read from, in the order of the bet types.
    std::vector<std::string> filesOfBets() const
    {
        std::vector<std::string> out;
        for (const OddsBetInfo& info : oddsBets())
            out.push_back(files_.at(info.fileId));
        return out;
    }

private:
    std::filesystem::path root_;
    StoreRoots roots_;
    std::map<std::string, std::string> files_;
};

std::size_t readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(std::filesystem::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
    return bytes.size();
}

void BM_OddsSeries_EveryBet_200Snapshots(benchmark::State& state)
{
    // A function-local static, so the six files are written once, before the first timed round,
    // and removed at exit.
    static const SeriesStore store;
    const std::vector<std::string> files = store.filesOfBets();
    auto series = [&] {
        std::size_t points = 0;
        for (const OddsBetInfo& info : oddsBets()) {
            const OddsSeries s = loadOddsSeries(store.roots(), kKey, info.bet);
            // A series is accepted only with all 200 moments and at least one line; points counts
            // lines times moments across the bet types.
            if (s.moments.size() != static_cast<std::size_t>(kSnapshots) || s.lines.empty())
                state.SkipWithError("the series did not load whole");
            points += s.lines.size() * s.moments.size();
        }
        benchmark::DoNotOptimize(points);
    };
    auto raw = [&] {
        std::size_t bytes = 0;
        for (const std::string& file : files)
            bytes += readRaw(file);
        benchmark::DoNotOptimize(bytes);
    };
    double seriesTotal = 0, rawTotal = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        double seconds[2] = {0, 0};
        // Odd rounds run the series first and even rounds the raw reads first, so neither side
        // always follows the other and inherits its warmed caches.
        for (int side : round % 2 ? std::vector<int>{0, 1} : std::vector<int>{1, 0}) {
            const auto start = std::chrono::steady_clock::now();
            side == 0 ? series() : raw();
            // seconds[0] holds the series time and seconds[1] the raw time, whichever ran first.
            seconds[side] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        seriesTotal += seconds[0];
        rawTotal += seconds[1];
    }
    std::size_t bytes = 0;
    for (const std::string& file : files)
        bytes += std::filesystem::file_size(file);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    // The rounds equal the iterations, so these are the mean times per round in milliseconds.
    state.counters["series_ms"] = seriesTotal / round * 1000;
    state.counters["raw_ms"] = rawTotal / round * 1000;
    // Both totals cover the same rounds, so this ratio of totals equals the ratio of the means.
    state.counters["series/raw"] = seriesTotal / rawTotal;
}
// Runs for at least three seconds, so that enough alternating rounds are averaged.
BENCHMARK(BM_OddsSeries_EveryBet_200Snapshots)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
