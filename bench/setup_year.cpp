// The whole setup of a generated year: every accumulated data spec downloaded through the
// feed stand-in and filed by the accumulated-data engine without pauses, as hoofline-cli setup
// runs it. The baseline writes as many files of the same total size with plain
// create/write/close, so the engine's cost shows next to the file system's.
// Environment: see bench_support.h.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "acquire/download_log.h"
#include "acquire/feed/feed_jv_link.h"
#include "acquire/jv_diff.h"
#include "bench_support.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

fs::path gScratch;  // removed at the end when a benchmark made it

struct Feed {
    fs::path scratch;
    fs::path folder;
    long long records = 0;
    long long bytes = 0;
};

const Feed& feed()
{
    static Feed f = [] {
        Feed f;
        f.scratch = bench::scratchFolder("hoofline-setup-bench-");
        gScratch = f.scratch;
        f.folder = bench::seasonFeed(f.scratch).folder;
        for (const std::string_view spec : kLogDataSpecs) {
            if (!fs::is_directory(f.folder / spec))
                continue;
            for (const auto& e : fs::directory_iterator(f.folder / spec)) {
                std::ifstream in(e.path(), std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
                    ++f.records;
                f.bytes += static_cast<long long>(bytes.size());
            }
        }
        return f;
    }();
    return f;
}

void BM_SetupYear(benchmark::State& state)
{
    const Feed& f = feed();
    long long filed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path run = f.scratch / "run";
        fs::remove_all(run);
        DownloadSettings settings;
        settings.raceRoot = (run / "RACE/").string();
        settings.masterRoot = (run / "MASTER/").string();
        settings.flashRoot = (run / "ODDS/").string();
        settings.NoWait = 1;
        settings.raceKinds.fill(true);
        FeedSettings feedSettings;
        feedSettings.feedFolder = f.folder.string();
        feedSettings.savePath = (run / "JVData").string();
        FeedJvLink link(feedSettings);
        bench::QuietHost host("setup");
        filed = 0;
        state.ResumeTiming();

        link.JvInit("bench");
        for (const std::string_view spec : kLogDataSpecs) {
            JvDIFF engine(link, host, settings, run / "Hoofline.log");
            engine.JvOpen("", "19860101000000", "19860101000000", std::string(spec), 4);
            if (engine.request().failed())
                state.SkipWithError("a spec failed");
            filed += engine.request().counts().recordsFiled;
        }
    }
    state.counters["records"] = static_cast<double>(f.records);
    state.counters["filed"] = static_cast<double>(filed);
    state.counters["feedMB"] = static_cast<double>(f.bytes) / 1e6;
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SetupYear)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// As many files as the feed has records, of the same total size, in folders of 500.
void BM_PlainWritesBaseline(benchmark::State& state)
{
    const Feed& f = feed();
    const long long size = f.records ? f.bytes / f.records : 0;
    const std::string bytes(static_cast<std::size_t>(size), 'x');
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path run = f.scratch / "plain";
        fs::remove_all(run);
        state.ResumeTiming();
        for (long long i = 0; i < f.records; ++i) {
            const fs::path folder = run / std::to_string(i / 500);
            if (i % 500 == 0)
                fs::create_directories(folder);
            const std::string path = (folder / (std::to_string(i) + ".txt")).string();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
                state.SkipWithError("plain write failed");
                if (fd >= 0)
                    ::close(fd);
                break;
            }
            ::close(fd);
        }
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainWritesBaseline)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (!gScratch.empty())
        fs::remove_all(gScratch, ec);
    return 0;
}
