// The data file viewer's "競走馬" kind over a store holding a year's horses, and the owner
// silks list of 2,000 owners, each next to a baseline that lists the same folders raw (names
// only, one directory walk), and for the owners also reads every file raw.
// Environment: HOOFLINE_BENCH_HORSES (default 7,000 horse folders), HOOFLINE_BENCH_DIR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "jvgen/record_builder.h"
#include "views/silks/owner_list.h"
#include "views/viewer/store_viewer.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

// Number of BN owner files written, with codes 000001 to 002000; even codes also get a bitmap.
constexpr int kOwners = 2000;

// Writes the bytes in binary mode through a temporary stream that closes at the end of the
// statement, replacing any file of that name.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Formats one int into a std::string with a printf format; for example, "%06d" with 1 gives
// "000001".
std::string number(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A year's horses as the accumulated download leaves them: per horse folder its master, two
// dated copies, pedigree name and origin, three slope trainings, four race-day statistics and
// five races.
struct Store {
    // Members are initialised in declaration order, so scratch is set before master is derived
    // from it.
    fs::path scratch = bench::scratchFolder("hoofline-viewer-bench-");
    fs::path master = scratch / "MASTER";
    int horses = 0;

    Store()
    {
        // An unset variable gives 7000. A value atoi cannot read gives 0, and then no horse folder
        // is made.
        const char* given = std::getenv("HOOFLINE_BENCH_HORSES");
        horses = given ? std::atoi(given) : 7000;
        const std::string um(1575, 'U');
        // Horse ids run upward from 2021100000 for h = 0. Each folder under MASTER/UM/2021 holds
        // 17 files.
        for (int h = 0; h < horses; ++h) {
            const std::string id = "2021" + number("%06d", 100000 + h);
            const fs::path folder = master / "UM" / "2021" / id;
            fs::create_directories(folder);
            // Three UM names, then 3 HC, 4 CK and 5 SE names. For k = 0 the HC name ends
            // 202401100630, the CK name ends 202401060611 and the SE name ends 20240105061105.
            std::vector<std::string> names{"UM" + id + ".txt", "UM" + id + "20240110.txt", "UM" + id + "20240117.txt",
                                           "HS" + id + ".txt", "HY" + id + ".txt"};
            for (int k = 0; k < 3; ++k)
                names.push_back("HC" + id + "2024011" + number("%d", k) + "0630.txt");
            for (int k = 0; k < 4; ++k)
                names.push_back("CK" + id + "2024010" + number("%d", k + 6) + "0611.txt");
            for (int k = 0; k < 5; ++k)
                names.push_back("SE" + id + "2024010" + number("%d", k + 5) + "061105.txt");
            // Only the UM files carry the 1575-byte body; every other file holds four bytes.
            for (const std::string& name : names)
                writeFile(folder / name, name.starts_with("UM") ? um : std::string("XX\r\n"));
        }

        fs::create_directories(master / "BN");
        for (int o = 1; o <= kOwners; ++o) {
            const std::string code = number("%06d", o);
            // One 477-byte BN record per owner. The six-digit code is put at 12 and also ends the
            // text put at 82.
            jvgen::RecordBuilder b("BN", 477);
            b.put(3, 1, "1").put(4, 8, "20240110").put(12, 6, code).put(82, 64, "馬主" + code);
            b.put(146, 50, "ﾊﾞﾇｼ").put(296, 60, "赤，白山形一本輪，白袖赤一本輪");
            b.put(360, 10, "0001234567").put(420, 10, "0098765432");
            writeFile(master / "BN" / ("BN" + code + ".txt"), b.bytes());
            // Even codes get a two-byte .bmp beside the record, so 1000 of the 2000 owners have a
            // bitmap for the list to find.
            if (o % 2 == 0)
                writeFile(master / "BN" / ("BN" + code + ".bmp"), "BM");
        }
    }
    // Removes the whole scratch folder on destruction; for the static in store() that happens at
    // program exit.
    ~Store() { fs::remove_all(scratch); }

    StoreRoots roots() const
    {
        StoreRoots r;
        // The RACE and ODDS folders are never created; only the master root holds files. Each path
        // ends in a separator.
        r.paths = {(scratch / "RACE/").string(), (master.string() + "/"), (scratch / "ODDS/").string()};
        return r;
    }
};

const Store& store()
{
    // Built on the first call, so the files are written once per process and outside every timed
    // loop.
    static const Store s;
    return s;
}

void BM_ViewerHorseKind(benchmark::State& state)
{
    const Store& s = store();
    StoreViewer viewer(s.roots());
    // Kind and year are set once; 2021 matches the only year folder under UM.
    viewer.setKind(5);
    viewer.setYear(2021);
    for (auto _ : state) {
        // The listing is redone on every iteration. folders() is read after the loop to fill the
        // counters.
        viewer.listKind();
        benchmark::DoNotOptimize(viewer.folders().data());
    }
    state.counters["folders"] = static_cast<double>(viewer.folders().size());
    // kIsRate divides folders times iterations by the elapsed time, giving folders listed per
    // second.
    state.counters["folders/s"] = benchmark::Counter(static_cast<double>(viewer.folders().size() * state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViewerHorseKind)->Unit(benchmark::kMillisecond);

void BM_RawHorseFolders(benchmark::State& state)
{
    const fs::path year = store().master / "UM" / "2021";
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (const auto& e : fs::directory_iterator(year))
            count += e.path().filename().native().size() > 0;
        benchmark::DoNotOptimize(count);
    }
    state.counters["folders"] = static_cast<double>(count);
    state.counters["folders/s"] =
        benchmark::Counter(static_cast<double>(count * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawHorseFolders)->Unit(benchmark::kMillisecond);

// Every horse folder chosen in turn: its UM files, then its SE files.
void BM_ViewerHorseFiles(benchmark::State& state)
{
    const Store& s = store();
    StoreViewer viewer(s.roots());
    viewer.setKind(5);
    viewer.setYear(2021);
    // Listed once, outside the loop, so only choosing the folders is timed.
    viewer.listKind();
    std::size_t files = 0;
    for (auto _ : state) {
        files = 0;
        for (int i = 0; i < static_cast<int>(viewer.folders().size()); ++i) {
            // Each choice lists that folder's files. The sum is reset every iteration, so the
            // counter shows a single pass.
            viewer.chooseFolder(i);
            files += viewer.files().size();
        }
    }
    state.counters["files listed"] = static_cast<double>(files);
    state.counters["folders/s"] = benchmark::Counter(static_cast<double>(viewer.folders().size() * state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViewerHorseFiles)->Unit(benchmark::kMillisecond);

void BM_RawHorseFiles(benchmark::State& state)
{
    const fs::path year = store().master / "UM" / "2021";
    std::vector<fs::path> folders;
    // The folder list is gathered before timing, so the loop times only the per-folder walks. With
    // 17 files each, 7000 folders give 119000 files.
    for (const auto& e : fs::directory_iterator(year))
        folders.push_back(e.path());
    std::size_t files = 0;
    for (auto _ : state) {
        files = 0;
        for (const fs::path& folder : folders)
            for (const auto& e : fs::directory_iterator(folder))
                files += e.path().filename().native().size() > 0;
        benchmark::DoNotOptimize(files);
    }
    state.counters["files in folders"] = static_cast<double>(files);
    state.counters["folders/s"] =
        benchmark::Counter(static_cast<double>(folders.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawHorseFiles)->Unit(benchmark::kMillisecond);

// The owner list (every BN file read, its row made, its bitmap looked for) and its grid.
void BM_OwnerList(benchmark::State& state)
{
    const std::string root = store().roots().master();
    bench::QuietHost host("owner list");
    std::size_t rows = 0;
    for (auto _ : state) {
        // The list and the grid are rebuilt every iteration. The grid's row count is kept live so
        // that building the grid is not optimised away.
        const std::vector<OwnerRow> list = buildOwnerList(root, host);
        const GridModel grid = ownerGrid(list);
        rows = list.size();
        benchmark::DoNotOptimize(grid.rowCount());
    }
    state.counters["owners"] = static_cast<double>(rows);
    state.counters["owners/s"] =
        benchmark::Counter(static_cast<double>(rows * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OwnerList)->Unit(benchmark::kMillisecond);

void BM_RawOwnerFolder(benchmark::State& state)
{
    const fs::path folder = store().master / "BN";
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (const auto& e : fs::directory_iterator(folder))
            count += e.path().extension() == ".txt";
        benchmark::DoNotOptimize(count);
    }
    state.counters["owners"] = static_cast<double>(count);
}
BENCHMARK(BM_RawOwnerFolder)->Unit(benchmark::kMillisecond);

void BM_RawOwnerFolderRead(benchmark::State& state)
{
    const fs::path folder = store().master / "BN";
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().extension() != ".txt")
                continue;
            std::ifstream in(e.path(), std::ios::binary);
            // Reads the whole file. A file that fails to open gives an empty string and adds
            // nothing.
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += content.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // Divides the total bytes by the 477-byte record length: 2000 files of 477 bytes give 954000
    // bytes, which is 2000 owners.
    state.counters["owners"] = static_cast<double>(bytes / 477);
    // Multiplies the last pass's bytes by the iterations, since every pass reads the same files.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_RawOwnerFolderRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
