// Odds readers against the disk: opening a full trifecta line, and finding the record in force
// in a series file of 200 snapshots, each next to reading the same bytes from disk in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "jvgen/record_builder.h"
#include "records/odds_readers.h"

namespace {

using namespace hoofline;

// A trifecta (O6, one 83,285-byte line) or trio (O5, 12,293-byte record) snapshot announced
// at the given minute of the day, every entry filled.
std::string snapshot(bool trifecta, int minuteOfDay)
{
    const int horses = 18;
    // Eighteen horses give 18·17·16 = 4896 ordered trifecta entries or C(18,3) = 816 trio entries.
    // They are written from position 41 into a record of fixed length.
    jvgen::RecordBuilder b(trifecta ? "O6" : "O5", trifecta ? 83285 : 12293);
    b.put(3, 1, "1").put(4, 8, "20240526").put(12, 8, "20240526").put(20, 2, "05").put(22, 4, "0212");
    // The announcement time is split into hours and minutes: minute 600 gives 10 and 00, and
    // minute 739 gives 12 and 19.
    b.put(26, 2, "11").put(28, 4, "0526").putNumber(32, 2, minuteOfDay / 60).putNumber(34, 2, minuteOfDay % 60);
    b.put(36, 4, "1818").put(40, 1, "7");
    // A trifecta entry is three 2-byte horse numbers, 7 bytes of odds and 4 of popularity (17); a
    // trio entry uses 6 and 3 (15).
    const int entryLength = trifecta ? 17 : 15;
    int k = 0;
    // The trifecta loops over every ordered triple. The trio's inner loops start above the
    // previous horse, so it gets only ascending triples, and the repeat check below only prunes
    // the trifecta loops.
    for (int i = 1; i <= horses; ++i)
        for (int j = trifecta ? 1 : i + 1; j <= horses; ++j)
            for (int l = trifecta ? 1 : j + 1; l <= horses; ++l) {
                if (i == j || j == l || i == l)
                    continue;
                const int pos = 41 + k * entryLength;
                b.putNumber(pos, 2, i).putNumber(pos + 2, 2, j).putNumber(pos + 4, 2, l);
                // Each entry gets its own odds, 100+k, and a popularity of k % 999 + 1, which
                // stays within 1 to 999.
                b.putNumber(pos + 6, trifecta ? 7 : 6, 100 + k)
                    .putNumber(pos + (trifecta ? 13 : 12), trifecta ? 4 : 3, k % 999 + 1);
                ++k;
            }
    return b.bytes();
}

class Store {
public:
    Store()
    {
        // The process id keeps concurrent runs from sharing a folder; the destructor deletes it.
        root_ = std::filesystem::temp_directory_path() / ("hoofline-bench-odds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "RACE");
        std::filesystem::create_directories(root_ / "ODDS");
        // The roots end in "/" because write() appends the file name directly.
        roots_[StoreRoot::Race] = (root_ / "RACE").string() + "/";
        roots_[StoreRoot::Flash] = (root_ / "ODDS").string() + "/";
    }
    ~Store() { std::filesystem::remove_all(root_); }
    // Writes race-store "stem.txt" or flash-store "stem.odz"; returns its path.
    std::string write(const std::string& stem, bool flash, const std::string& bytes)
    {
        const std::string path = (flash ? roots_.flash() + stem + ".odz" : roots_.race() + stem + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    const StoreRoots& roots() const { return roots_; }

private:
    std::filesystem::path root_;
    StoreRoots roots_;
};

Store& store()
{
    static Store s;
    return s;
}

// Sizes the buffer from file_size and fills it with one read, the cheapest plain read to compare
// against.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(std::filesystem::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

const std::string& trifectaLinePath()
{
    // Written once, on first use, as the race-store file "QO.txt".
    static const std::string path = store().write("QO", false, snapshot(true, 600));
    return path;
}

std::string seriesPath(bool trifecta)
{
    std::string bytes;
    for (int n = 0; n < 200; ++n)
        bytes += snapshot(trifecta, 540 + n); // 09:00 onwards, one a minute
    return store().write(trifecta ? "QO" : "YO", true, bytes);
}
const std::string& series(bool trifecta)
{
    // Both series are written on the first call, trio then trifecta, whichever is asked for.
    static const std::string trio = seriesPath(false);
    static const std::string tri = seriesPath(true);
    return trifecta ? tri : trio;
}

void BM_Tan3_JvOpen_FullLine(benchmark::State& state)
{
    const std::string& path = trifectaLinePath();
    for (auto _ : state) {
        vTan3 reader(store().roots());
        reader.Jv_Open("QO");
        benchmark::DoNotOptimize(reader.recordBytes().data());
        // A reader that loaded nothing marks the run as an error instead of timing an empty open.
        if (!reader.File())
            state.SkipWithError("nothing loaded");
    }
    // Throughput is the file size times the iterations, the same measure the disk baseline uses.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_Tan3_JvOpen_FullLine);

void BM_Baseline_ReadFullLineFromDisk(benchmark::State& state)
{
    const std::string& path = trifectaLinePath();
    for (auto _ : state) {
        std::string bytes = readAll(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_Baseline_ReadFullLineFromDisk);

// The moment lies after every snapshot, so the whole series is scanned.
template <class Reader, bool Trifecta>
void BM_JvOpenTime_200Snapshots(benchmark::State& state)
{
    const std::string& path = series(Trifecta);
    for (auto _ : state) {
        Reader reader(store().roots());
        // 23:59 on the race day follows every snapshot, so the reader has to pass all 200 to
        // settle on the 12:19 one.
        reader.Jv_Open_Time(Trifecta ? "QO" : "YO", "202405262359");
        benchmark::DoNotOptimize(reader.recordBytes().data());
        if (reader.OddsTime() != "12:19")
            state.SkipWithError("wrong snapshot loaded");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
// The trifecta reader runs over the QO series and the trio reader (vFuk) over YO; Name gives each
// instance a readable label.
BENCHMARK(BM_JvOpenTime_200Snapshots<vTan3, true>)
    ->Name("BM_Tan3_JvOpenTime_200Snapshots")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JvOpenTime_200Snapshots<vFuk, false>)
    ->Name("BM_Fuk_JvOpenTime_200Snapshots")
    ->Unit(benchmark::kMillisecond);

template <bool Trifecta>
void BM_Baseline_ReadSeriesFromDisk(benchmark::State& state)
{
    const std::string& path = series(Trifecta);
    for (auto _ : state) {
        std::string bytes = readAll(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
// Each baseline reads the same series file that the matching reader benchmark scans.
BENCHMARK(BM_Baseline_ReadSeriesFromDisk<true>)
    ->Name("BM_Baseline_ReadTrifectaSeriesFromDisk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadSeriesFromDisk<false>)
    ->Name("BM_Baseline_ReadTrioSeriesFromDisk")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
