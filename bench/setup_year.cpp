// The whole setup of a generated year: every accumulated data spec downloaded through the
// feed stand-in and filed by the accumulated-data engine without pauses, as hoofline-cli setup
// runs it. Next to it:
//   BM_PlainWritesBaseline      as many files of the same total size written with plain
//                               create/write/close, so the engine's cost shows next to the file
//                               system's
//   BM_SetupAgainstImportYear   setup and the import of the same feed files (read whole and
//                               filed, as hoofline-cli import does) in turn, the order rotating
//                               each round, each round's ratio printed: setup time / import time
// Environment: see bench_support.h (the default scratch folder is /dev/shm where it exists).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "acquire/download_log.h"
#include "acquire/download_steps.h"
#include "acquire/feed/feed_jv_link.h"
#include "acquire/file_record.h"
#include "acquire/jv_diff.h"
#include "base/whole_file.h"
#include "bench_support.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

fs::path gScratch; // removed at the end when a benchmark made it

struct Feed {
    fs::path scratch;
    fs::path folder;
    std::vector<std::string> files; // the accumulated specs' files, in the order setup reads them
    long long records = 0;
    long long bytes = 0;
    int runs = 0;
};

Feed& feed()
{
    static Feed f = [] {
        Feed f;
        f.scratch = bench::scratchFolder("hoofline-setup-bench-", true);
        gScratch = f.scratch;
        f.folder = bench::seasonFeed(f.scratch).folder;
        for (const std::string_view spec : kLogDataSpecs) {
            if (!fs::is_directory(f.folder / spec))
                continue;
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(f.folder / spec))
                names.push_back(e.path().filename().string());
            // Oldest timestamp first (characters 13-26 of the name), as the stand-in serves them.
            std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                return std::make_pair(a.substr(12, 14), a) < std::make_pair(b.substr(12, 14), b);
            });
            for (const std::string& name : names) {
                f.files.push_back((f.folder / spec / name).string());
                std::ifstream in(f.files.back(), std::ios::binary);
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

DownloadSettings settingsFor(const fs::path& run)
{
    DownloadSettings settings;
    settings.raceRoot = (run / "RACE/").string();
    settings.masterRoot = (run / "MASTER/").string();
    settings.flashRoot = (run / "ODDS/").string();
    settings.raceKinds.fill(true);
    return settings;
}

// Every accumulated spec downloaded and filed, as hoofline-cli setup does; the records filed.
long long setupInto(const Feed& f, const fs::path& run, benchmark::State& state)
{
    const DownloadSettings settings = settingsFor(run);
    FeedSettings feedSettings;
    feedSettings.feedFolder = f.folder.string();
    feedSettings.savePath = (run / "JVData").string();
    FeedJvLink link(feedSettings);
    bench::QuietHost host("setup");
    long long filed = 0;
    link.JvInit("bench");
    RecordStore store(filingConfigOf(settings), host, &link);
    for (const std::string_view spec : kLogDataSpecs) {
        JvDIFF engine(link, host, settings, run / "Hoofline.log", &store);
        engine.JvOpen("", "19860101000000", "19860101000000", std::string(spec), 4);
        if (engine.request().failed())
            state.SkipWithError("a spec failed");
        filed += engine.request().counts().recordsFiled;
    }
    return filed;
}

// The same feed files read whole and their records filed with the accumulated profile.
void importInto(const Feed& f, const fs::path& run)
{
    const DownloadSettings settings = settingsFor(run);
    bench::QuietHost host("import");
    FeedJvLink link(FeedSettings{}); // draws the silks bitmaps
    RecordStore store(filingConfigOf(settings), host, &link);
    WholeFileReader reader;
    for (const std::string& path : f.files) {
        std::string_view bytes;
        if (reader.read(path.c_str(), bytes) != 0)
            throw std::runtime_error("cannot read " + path);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
            if (stop > at)
                store.FileRecord(bytes.substr(at, stop - at), FilingProfile::Accumulated);
            at = stop + 2;
        }
    }
}

fs::path newRun(Feed& f, const char* name) { return f.scratch / (std::string(name) + "-" + std::to_string(++f.runs)); }

void BM_SetupYear(benchmark::State& state)
{
    Feed& f = feed();
    long long filed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path run = newRun(f, "setup");
        state.ResumeTiming();
        filed = setupInto(f, run, state);
        state.PauseTiming();
        fs::remove_all(run);
        state.ResumeTiming();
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

// Both in every round, the order alternating; each run writes a fresh store.
void BM_SetupAgainstImportYear(benchmark::State& state)
{
    Feed& f = feed();
    fs::create_directories(f.scratch);
    bench::compareInRounds(
        state, {"setup", [&](const fs::path& run) { setupInto(f, run, state); }},
        {"import", [&](const fs::path& run) { importInto(f, run); }}, true,
        [&](const std::string& name) { return newRun(f, name.c_str()); }, bench::onTmpfs(f.scratch));
}
BENCHMARK(BM_SetupAgainstImportYear)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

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
