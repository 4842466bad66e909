// Read rate of the feed stand-in: open, download (copy), read every record and close, over a
// feed of RACE files, next to a baseline that reads the same files and splits their records
// by hand. The first run of FeedRead copies the files; later runs find the copies (as a second
// update does), FeedReadFresh removes them before every run.
//
// Environment: HOOFLINE_BENCH_DIR chooses the scratch folder (default: the system temp folder).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "acquire/feed/feed_jv_link.h"
#include "jvgen/record_builder.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

constexpr int kFiles = 200;
constexpr int kRecordsPerFile = 150;

struct Feed {
    fs::path root;
    std::vector<fs::path> files;
    std::uint64_t bytes = 0;
    std::uint64_t records = 0;

    Feed()
    {
        const char* dir = std::getenv("HOOFLINE_BENCH_DIR");
        root = fs::path(dir ? dir : fs::temp_directory_path().string()) / "hoofline-bench-feed";
        fs::remove_all(root);
        fs::create_directories(root / "feed" / "RACE");
        // Race-day files of SE records (555 bytes), one file per race day as the service sends them.
        for (int f = 0; f < kFiles; ++f) {
            std::string day = std::to_string(20240000 + (f / 28 + 1) * 100 + f % 28 + 1);
            std::string name = "SEVM" + day + std::to_string(20240000 + (f / 28 + 1) * 100 + f % 28 + 1) + "120000.jvd";
            std::string content;
            for (int r = 0; r < kRecordsPerFile; ++r)
                content +=
                    jvgen::RecordBuilder("SE", 555).put(3, 1, "7").put(12, 8, day).putNumber(29, 2, r % 18 + 1).bytes();
            std::ofstream(root / "feed" / "RACE" / name, std::ios::binary) << content;
            files.push_back(root / "feed" / "RACE" / name);
            bytes += content.size();
            records += kRecordsPerFile;
        }
    }
    ~Feed() { fs::remove_all(root); }
    FeedSettings settings() const { return {(root / "feed").string(), (root / "save").string(), 1, 0}; }
};

Feed& feed()
{
    static Feed f;
    return f;
}

void readThroughFeed(benchmark::State& state, bool fresh)
{
    Feed& f = feed();
    FeedJvLink link(f.settings());
    link.JvInit("UNKNOWN/Hoofline/Ver.3.0.0");
    std::string record, name, last;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(f.root / "save");
            state.ResumeTiming();
        }
        int rc = 0, dc = 0, size = 120000;
        if (link.JVOpen("RACE", "19860101000000", 1, rc, dc, last) != 0 || link.JVStatus() != dc)
            state.SkipWithError("open failed");
        std::uint64_t got = 0;
        for (int r; (r = link.JvRead(record, size, name)) != 0;) {
            if (r > 0)
                ++got;
            else if (r != -1) {
                state.SkipWithError("read failed");
                break;
            }
        }
        link.JVClose();
        if (got != f.records)
            state.SkipWithError("records lost");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.records));
}

void FeedRead(benchmark::State& state) { readThroughFeed(state, false); }
void FeedReadFresh(benchmark::State& state) { readThroughFeed(state, true); }

// The same bytes read and cut at CR LF with nothing else around it.
void BaselineRawRead(benchmark::State& state)
{
    Feed& f = feed();
    for (auto _ : state) {
        std::uint64_t got = 0;
        for (const auto& path : f.files) {
            std::ifstream in(path, std::ios::binary);
            std::string content(static_cast<size_t>(fs::file_size(path)), '\0');
            in.read(content.data(), static_cast<std::streamsize>(content.size()));
            for (size_t start = 0, end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2) {
                std::string record = content.substr(start, end + 2 - start);
                benchmark::DoNotOptimize(record);
                ++got;
            }
        }
        if (got != f.records)
            state.SkipWithError("records lost");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.records));
}

} // namespace

BENCHMARK(BaselineRawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(FeedRead)->Unit(benchmark::kMillisecond);
BENCHMARK(FeedReadFresh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
