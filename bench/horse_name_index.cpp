// The horse name index of the race window's search over 100,000 generated horses: building it
// from the store once (every horse master read), loading it from its file, and searches as the
// user types, beside a baseline that reads the name of every horse master of the store, which
// a search without the index would have to do for each keystroke. Reported with each: the
// horses indexed and the index's memory.
// Environment: HOOFLINE_BENCH_HORSES_INDEXED (default 100,000), HOOFLINE_BENCH_DIR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "acquire/horse_name_index.h"
#include "bench_support.h"
#include "jvgen/names.h"
#include "jvgen/record_builder.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

std::string number(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Horse masters of the current edition, spread over ten birth years, with generated names
// (katakana, Latin letters) and parents' names; the first horse is "サクラバクシンオー".
struct Store {
    fs::path scratch = bench::scratchFolder("hoofline-name-index-bench-", true);
    std::string master = (scratch / "MASTER").string() + "/";
    int horses = 0;

    Store()
    {
        const char* given = std::getenv("HOOFLINE_BENCH_HORSES_INDEXED");
        horses = given ? std::atoi(given) : 100000;
        jvgen::Rng rng(28);
        for (int h = 0; h < horses; ++h) {
            const std::string year = std::to_string(2015 + h % 10);
            const std::string ketto = year + number("%06d", 100000 + h);
            jvgen::HorseName name = jvgen::horseName(rng);
            if (h == 0)
                name = {"サクラバクシンオー", "Sakura Bakushin O", ""};
            const jvgen::HorseName sire = jvgen::horseName(rng);
            const jvgen::HorseName dam = jvgen::horseName(rng);
            jvgen::RecordBuilder b("UM", 1609);
            b.put(3, 1, "1").put(4, 8, "20240110").put(12, 10, ketto).put(39, 8, year + "0401");
            b.put(47, 36, name.name).put(83, 36, "").put(119, 60, name.roman);
            b.put(215, 36, sire.name).put(261, 36, dam.name);
            const fs::path folder = fs::path(master) / "UM" / year / ketto;
            fs::create_directories(folder);
            std::ofstream(folder / ("UM" + ketto + ".txt"), std::ios::binary) << b.bytes();
        }
    }
    ~Store() { fs::remove_all(scratch); }
};

Store& store()
{
    static Store s;
    return s;
}

void report(benchmark::State& state, const HorseNameIndex& index)
{
    state.counters["horses"] = static_cast<double>(index.size());
    state.counters["memory_MiB"] = static_cast<double>(index.memoryBytes()) / (1024.0 * 1024.0);
}

void BM_BuildFromStore(benchmark::State& state)
{
    Store& s = store();
    HorseNameIndex index;
    for (auto _ : state) {
        fs::remove(HorseNameIndex::filePath(s.master));
        if (!index.load(s.master) || !index.builtFromStore())
            state.SkipWithError("the index was not built");
    }
    report(state, index);
}
BENCHMARK(BM_BuildFromStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the name of every horse master read once (a search without an index).
void BM_BaselineReadEveryMaster(benchmark::State& state)
{
    Store& s = store();
    std::string name;
    for (auto _ : state) {
        int read = 0;
        for (const auto& year : fs::directory_iterator(fs::path(s.master) / "UM")) {
            if (!year.is_directory())
                continue;
            for (const auto& horse : fs::directory_iterator(year.path())) {
                std::ifstream in(horse.path() / ("UM" + horse.path().filename().string() + ".txt"), std::ios::binary);
                name.assign(82, '\0');
                in.read(name.data(), 82);
                read += in.gcount() == 82;
            }
        }
        if (read != s.horses)
            state.SkipWithError("not every master was read");
    }
}
BENCHMARK(BM_BaselineReadEveryMaster)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadIndexFile(benchmark::State& state)
{
    Store& s = store();
    HorseNameIndex index;
    index.load(s.master); // made when missing
    for (auto _ : state) {
        if (!index.load(s.master) || index.builtFromStore())
            state.SkipWithError("the index file was not read");
    }
    report(state, index);
}
BENCHMARK(BM_LoadIndexFile)->Unit(benchmark::kMillisecond);

// Searches as typed: the first characters of a name (many horses), half-width and hiragana
// forms, Latin letters, one character, and a name no horse has.
void BM_Search(benchmark::State& state)
{
    static const char* const kTyped[] = {"サクラ", "ｻｸﾗﾊﾞｸｼﾝ", "さくらばくしん", "sakura baku", "ア", "ヌヌヌヌ"};
    Store& s = store();
    static HorseNameIndex index;
    if (index.size() == 0)
        index.load(s.master);
    const char* typed = kTyped[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.search(typed).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(typed);
    state.counters["found"] = static_cast<double>(found);
    report(state, index);
    if (state.range(0) < 3 && found == 0)
        state.SkipWithError("the first horse was not found");
}
BENCHMARK(BM_Search)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
