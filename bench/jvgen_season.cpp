// Seconds to generate one year of ten central courses, next to the bytes written; the baseline
// writes the same number of files of the same total size with plain file writes, and the model
// alone shows how much of the time is computing rather than writing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "jvgen/season_feed.h"

namespace {

namespace fs = std::filesystem;

hoofline::jvgen::GenOptions oneYear()
{
    hoofline::jvgen::GenOptions o;
    o.seed = 2024;
    o.fromYear = 2024;
    o.years = 1;
    o.today = "20250112"; // the Sunday of the first week after the season: week and real time included
    return o;
}

fs::path scratch(const std::string& tag)
{
    fs::path p = fs::temp_directory_path() / ("hoofline_bench_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

std::uint64_t g_files = 0, g_bytes = 0;

void BM_GenerateYear(benchmark::State& state)
{
    fs::path feed = scratch("year");
    hoofline::jvgen::FeedSummary s;
    for (auto _ : state) {
        s = hoofline::jvgen::generateFeed(oneYear(), feed.string());
        state.PauseTiming();
        fs::remove_all(feed);
        state.ResumeTiming();
    }
    g_files = s.files;
    g_bytes = s.bytes;
    state.SetBytesProcessed(static_cast<int64_t>(s.bytes) * state.iterations());
    state.counters["bytes"] = static_cast<double>(s.bytes);
    state.counters["files"] = static_cast<double>(s.files);
    state.counters["records"] = static_cast<double>(s.records);
    state.counters["races"] = static_cast<double>(s.races);
}
BENCHMARK(BM_GenerateYear)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_SeasonModelOnly(benchmark::State& state)
{
    std::size_t races = 0;
    for (auto _ : state) {
        hoofline::jvgen::SeasonModel m = hoofline::jvgen::generateSeason(oneYear());
        races = m.races.size();
        benchmark::DoNotOptimize(m.races.data());
    }
    state.counters["races"] = static_cast<double>(races);
}
BENCHMARK(BM_SeasonModelOnly)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Baseline: the same files and bytes written with fwrite, nothing computed.
void BM_RawWritesOfTheSameSize(benchmark::State& state)
{
    if (g_files == 0) {
        state.SkipWithError("run BM_GenerateYear first");
        return;
    }
    fs::path out = scratch("raw");
    std::uint64_t per = g_bytes / g_files;
    std::string block(per, 'x');
    for (auto _ : state) {
        fs::create_directories(out);
        for (std::uint64_t i = 0; i < g_files; ++i) {
            std::FILE* f = std::fopen((out / ("f" + std::to_string(i) + ".jvd")).c_str(), "wb");
            if (!f) {
                state.SkipWithError("cannot write");
                break;
            }
            std::fwrite(block.data(), 1, block.size(), f);
            std::fclose(f);
        }
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(per * g_files) * state.iterations());
    state.counters["bytes"] = static_cast<double>(per * g_files);
    state.counters["files"] = static_cast<double>(g_files);
}
BENCHMARK(BM_RawWritesOfTheSameSize)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
