// The race information window's two longest loads: the horses of a birth year (5,000 horse
// folders, each with its master, a dated copy of it, a runner copy and for every third horse a
// market sale) and every runner of a 36-race day; each next to listing the same folders and
// reading the same files raw in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "jvgen/filed_store.h"
#include "views/race/horses_of_year.h"
#include "views/race/race_rows.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

constexpr int kHorses = 5000;
constexpr const char* kYear = "2020";

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct Workload {
    fs::path scratch;
    StoreRoots roots;   // one generated race day (three courses, 36 races) filed
    std::string day;    // its date
    std::string horses; // a master root whose UM/2020/ holds 5,000 horses
    ~Workload()
    {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
};

const Workload& workload()
{
    static const Workload w = [] {
        Workload w; // NOLINT: filled below, then moved into place
        w.scratch = bench::scratchFolder("hoofline-race-bench-");
        w.roots = jvgen::storeRootsUnder(w.scratch / "store");
        jvgen::generateFiledSeason({.seed = 7, .fromYear = 2024, .days = 1, .today = "20241231"}, w.scratch / "feed",
                                   w.roots);
        // The meeting of three courses of twelve races; the generator puts a race or two held
        // elsewhere on the same day, which are left out so the day holds exactly 36 races.
        std::size_t most = 0;
        fs::path meeting;
        for (const auto& year : fs::directory_iterator(w.roots.race()))
            for (const auto& day : fs::directory_iterator(year.path())) {
                std::size_t races = 0;
                for (const auto& f : fs::directory_iterator(day.path()))
                    races += f.path().filename().string().starts_with("RA");
                if (races > most) {
                    most = races;
                    meeting = day.path();
                }
            }
        w.day = meeting.filename().string();
        for (const auto& f : fs::directory_iterator(meeting)) {
            const std::string name = f.path().filename().string(); // RA/SE + date + course + ...
            if ((name.starts_with("RA") || name.starts_with("SE")) && name.substr(10, 2) > "10")
                fs::remove(f.path());
        }
        // One horse's records of the season, copied under 5,000 registration numbers.
        std::string um, hs, se;
        for (const auto& e : fs::recursive_directory_iterator(w.roots.master() + "UM")) {
            const std::string name = e.path().filename().string();
            if (um.empty() && name.starts_with("UM") && name.size() == 16)
                um = readAll(e.path());
            if (hs.empty() && name.starts_with("HS"))
                hs = readAll(e.path());
            if (se.empty() && name.starts_with("SE"))
                se = readAll(e.path());
        }
        if (um.empty() || hs.empty() || se.empty())
            throw std::runtime_error("the generated season has no horse master, sale or runner copy");
        w.horses = (w.scratch / "horses").string() + "/";
        for (int i = 1; i <= kHorses; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%s%06d", kYear, i);
            const std::string k = number;
            const fs::path folder = fs::path(w.horses) / "UM" / kYear / k;
            fs::create_directories(folder);
            std::string record = um;
            record.replace(11, 10, k);
            writeAll(folder / ("UM" + k + ".txt"), record);
            writeAll(folder / ("UM" + k + "20240106.txt"), record);
            writeAll(folder / ("SE" + k + "202401060601" + "01.txt"), se);
            if (i % 3 == 0) {
                std::string sale = hs;
                sale.replace(11, 10, k);
                writeAll(folder / ("HS" + k + ".txt"), sale);
            }
        }
        return w;
    }();
    return w;
}

void BM_LoadHorsesOfYear(benchmark::State& state)
{
    const Workload& w = workload();
    bench::QuietHost host("LoadHorsesOfYear");
    std::size_t rows = 0;
    for (auto _ : state) {
        const HorseRows r = LoadHorsesOfYear(w.horses, kYear, {host});
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.rows.data());
    }
    if (rows != kHorses)
        state.SkipWithError("not every horse was listed");
    state.counters["horses"] = static_cast<double>(rows);
}

// The same folders listed and the same files read (master and, when there, sale) without
// decoding anything.
void BM_HorsesOfYearRaw(benchmark::State& state)
{
    const Workload& w = workload();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& e : fs::directory_iterator(fs::path(w.horses) / "UM" / kYear)) {
            const std::string k = e.path().filename().string();
            bytes += readAll(e.path() / ("UM" + k + ".txt")).size();
            bytes += readAll(e.path() / ("HS" + k + ".txt")).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_LoadRacesWithRunners(benchmark::State& state)
{
    const Workload& w = workload();
    bench::QuietHost host("LoadRaces");
    std::size_t races = 0, runners = 0;
    for (auto _ : state) {
        const RaceDay day = LoadRaces(w.roots, w.day, true, {host});
        races = day.races.size();
        runners = day.runners.size();
        benchmark::DoNotOptimize(day.runners.data());
    }
    if (races != 36)
        state.SkipWithError(("the day read " + std::to_string(races) + " races").c_str());
    state.counters["races"] = static_cast<double>(races);
    state.counters["runners"] = static_cast<double>(runners);
}

// The date folder listed and its race and runner files read, with each runner's sale file.
void BM_RaceDayRaw(benchmark::State& state)
{
    const Workload& w = workload();
    const fs::path folder = w.roots.race() + w.day.substr(0, 4) + "/" + w.day;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("RA"))
                bytes += readAll(e.path()).size();
            else if (name.starts_with("SE")) {
                const std::string se = readAll(e.path());
                bytes += se.size();
                if (se.size() > 40) {
                    const std::string k = se.substr(30, 10);
                    bytes += readAll(w.roots.master() + "UM/" + k.substr(0, 4) + "/" + k + "/HS" + k + ".txt").size();
                }
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_LoadHorsesOfYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorsesOfYearRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRacesWithRunners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceDayRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
