// The payout simulations over a generated season filed into a store: a trifecta popularity run
// (rank 1, "以下集計" off) and a trio rank-combination run, each next to reading the same files
// raw (whole-file reads of the payout, race, runner and odds files the run opens) in the same
// run. The rows are counted, not kept, so the run's memory is the engine's own: peakRssMB is
// the process's peak resident size during the run (the peak is reset before it), rssBeforeMB
// the resident size when it starts. The heap freed by filing the season goes back to the
// system before each run, so that the run's own growth cannot hide in it.
//
// Environment: HOOFLINE_BENCH_YEARS=n (default 1) files n years from 2024 and simulates them
// as one run; HOOFLINE_BENCH_DAYS=n limits the season to n race days; HOOFLINE_BENCH_DIR
// chooses the scratch folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "jvgen/filed_store.h"
#include "views/payout/meeting_days.h"
#include "views/payout/payout_simulation.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

fs::path gScratch;

struct Store {
    StoreRoots roots;
    std::vector<std::string> races;
    int years = 1;
};

const Store& store()
{
    static Store s = [] {
        Store s;
        const fs::path scratch = bench::scratchFolder("hoofline-payout-bench-");
        gScratch = scratch;
        s.roots[StoreRoot::Race] = (scratch / "RACE").string() + "/";
        s.roots[StoreRoot::Master] = (scratch / "MASTER").string() + "/";
        s.roots[StoreRoot::Flash] = (scratch / "ODDS").string() + "/";
        jvgen::GenOptions options;
        options.seed = 7;
        options.fromYear = 2024;
        if (const char* years = std::getenv("HOOFLINE_BENCH_YEARS"))
            s.years = std::max(1, std::atoi(years));
        options.years = s.years;
        options.today = std::to_string(2024 + s.years - 1) + "1231";
        if (const char* days = std::getenv("HOOFLINE_BENCH_DAYS"))
            options.days = std::atoi(days);
        jvgen::fileSeasonRaces(options, scratch / "feed", s.roots, scratch / "work");
        CourseChecks all{true};
        for (int y = 2024; y < 2024 + s.years; ++y)
            for (auto& race : chosenRaces(meetingDays(s.roots.race(), std::to_string(y)), all))
                s.races.push_back(std::move(race));
        return s;
    }();
    return s;
}

// /proc/self/status values in MB.
double statusMB(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + std::string(key).size()) / 1024.0;
    return 0;
}

void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

template <typename Rule>
void simulate(benchmark::State& state, const Rule& rule)
{
    const Store& s = store();
    long long rows = 0, hits = 0;
    double before = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rows = 0;
        ::malloc_trim(0);
        before = statusMB("VmRSS:");
        resetPeakRss();
        state.ResumeTiming();
        PayoutSimulation sim(s.roots);
        sim.setRowSink([&](ResultRow&&) { ++rows; });
        const RunOutcome out = sim.run(s.races, rule);
        hits = out.totals.hits;
        benchmark::DoNotOptimize(out.summary.data());
        state.PauseTiming();
        peak = statusMB("VmHWM:");
        state.ResumeTiming();
    }
    state.counters["races"] = static_cast<double>(s.races.size());
    state.counters["years"] = s.years;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["rssBeforeMB"] = before;
    state.counters["peakRssMB"] = peak;
    state.counters["races/s"] =
        benchmark::Counter(static_cast<double>(s.races.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// Reads a whole file into the buffer; false when it is missing.
bool readRaw(const std::string& path, std::string& buffer, long long& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    buffer.resize(1 << 17);
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        bytes += n;
    ::close(fd);
    return true;
}

// The files a run opens for a race: its payout, race and odds files and, with runners, the
// runner file of every registered horse.
void readRaces(benchmark::State& state, const char* oddsPrefix, bool runners)
{
    const Store& s = store();
    std::string buffer;
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& hr : s.races) {
            const std::string folder = hr.substr(0, hr.rfind('/') + 1);
            const std::string key = hr.substr(hr.rfind('/') + 3, 12);
            readRaw(hr, buffer, bytes);
            const int registered = std::atoi(buffer.substr(27, 2).c_str());
            readRaw(folder + "RA" + key + ".txt", buffer, bytes);
            if (runners)
                for (int h = 1; h <= registered; ++h)
                    readRaw(folder + "SE" + key + (h < 10 ? "0" : "") + std::to_string(h) + ".txt", buffer, bytes);
            readRaw(folder + oddsPrefix + key + ".txt", buffer, bytes);
        }
    }
    state.counters["races"] = static_cast<double>(s.races.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["races/s"] =
        benchmark::Counter(static_cast<double>(s.races.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TrifectaPopularityRun(benchmark::State& state) { simulate(state, PopularityRun{8, 1, false, false}); }
void BM_TrifectaRawFiles(benchmark::State& state) { readRaces(state, "QO", false); }
void BM_TrioCombinationRun(benchmark::State& state)
{
    const RankLists ranks{std::vector<int>{1, 2}, std::vector<int>{2, 3, 4}, std::vector<int>{3, 4, 5, 6}};
    simulate(state, CombinationRun{7, ranks, false});
}
void BM_TrioRawFiles(benchmark::State& state) { readRaces(state, "YO", true); }

BENCHMARK(BM_TrifectaPopularityRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_TrifectaRawFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_TrioCombinationRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_TrioRawFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    store(); // generated and filed before the first measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (!gScratch.empty())
        fs::remove_all(gScratch, ec);
    return 0;
}
