// Filing rate of the record store for a generated year of accumulated data, without pauses,
// next to a baseline that writes the same final files with plain create/write/close.
// Environment: see bench_support.h.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "acquire/file_record.h"
#include "bench_support.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

struct Workload {
    fs::path scratch;
    std::vector<std::string> records;                        // the accumulated feed, in file order
    std::vector<std::pair<std::string, std::string>> files;  // relative path, bytes: what filing leaves
    std::uint64_t fileBytes = 0;
    std::array<std::uint64_t, 9> outcomes{};  // by FilingOutcome
};

FilingConfig configFor(const fs::path& store)
{
    FilingConfig c;
    c.raceRoot = (store / "RACE/").string();
    c.masterRoot = (store / "MASTER/").string();
    c.flashRoot = (store / "ODDS/").string();
    c.NoWait = 1;
    return c;
}

// Files every record; returns how many ended in each outcome.
std::array<std::uint64_t, 9> fileAll(const Workload& w, const fs::path& store)
{
    bench::QuietHost host("filing");
    RecordStore filer(configFor(store), host, nullptr);
    if (const char* durable = std::getenv("HOOFLINE_BENCH_DURABLE"))
        filer.files().durableReplace = std::atoi(durable) != 0;
    std::array<std::uint64_t, 9> outcomes{};
    for (const std::string& record : w.records)
        ++outcomes[static_cast<std::size_t>(filer.FileRecord(record, FilingProfile::Accumulated).outcome)];
    return outcomes;
}

const Workload& workload()
{
    static Workload w = [] {
        Workload w;
        w.scratch = bench::scratchFolder("hoofline-store-bench-");
        const bench::SeasonFeed season = bench::seasonFeed(w.scratch);
        const fs::path& feed = season.folder;

        // Accumulated specs only (this week's and real-time folders are other profiles' work).
        for (const char* spec : {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"}) {
            const fs::path folder = feed / spec;
            if (!fs::exists(folder))
                continue;
            std::vector<fs::path> names;
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path());
            std::sort(names.begin(), names.end());
            for (const fs::path& name : names) {
                std::ifstream in(name, std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                for (std::size_t at = 0; at < bytes.size();) {
                    const std::size_t end = bytes.find("\r\n", at);
                    const std::size_t stop = end == std::string::npos ? bytes.size() : end;
                    w.records.push_back(bytes.substr(at, stop - at));
                    at = stop + 2;
                }
            }
        }
        if (season.generated)
            fs::remove_all(feed);

        // What filing leaves is what the baseline writes, in the order filing made the files
        // (their birth times), so that both touch the folders in the same sequence.
        const fs::path probe = w.scratch / "probe";
        w.outcomes = fileAll(w, probe);
        std::vector<std::pair<std::pair<long long, long long>, fs::path>> made;
        for (const auto& e : fs::recursive_directory_iterator(probe)) {
            if (!e.is_regular_file())
                continue;
            struct statx sx {};
            ::statx(AT_FDCWD, e.path().c_str(), 0, STATX_BTIME | STATX_MTIME, &sx);
            const auto& t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
            made.push_back({{t.tv_sec, t.tv_nsec}, e.path()});
        }
        std::sort(made.begin(), made.end());
        for (const auto& [when, path] : made) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            w.fileBytes += bytes.size();
            w.files.emplace_back(fs::relative(path, probe).string(), std::move(bytes));
        }
        fs::remove_all(probe);
        return w;
    }();
    return w;
}

// A clean start for every iteration: the previous store removed and flushed out of the way.
fs::path freshStore(benchmark::State& state, const Workload& w, const char* name)
{
    state.PauseTiming();
    const fs::path store = w.scratch / name;
    fs::remove_all(store);
    ::sync();
    state.ResumeTiming();
    return store;
}

void report(benchmark::State& state, const Workload& w)
{
    const double iterations = static_cast<double>(state.iterations());
    state.counters["records/s"] = benchmark::Counter(w.records.size() * iterations, benchmark::Counter::kIsRate);
    state.counters["files/s"] = benchmark::Counter(w.files.size() * iterations, benchmark::Counter::kIsRate);
    state.counters["records"] = static_cast<double>(w.records.size());
    state.counters["files"] = static_cast<double>(w.files.size());
    state.counters["created"] = static_cast<double>(w.outcomes[static_cast<int>(FilingOutcome::Created)]);
    state.counters["replaced"] = static_cast<double>(w.outcomes[static_cast<int>(FilingOutcome::Replaced)]);
    state.counters["kept"] = static_cast<double>(w.outcomes[static_cast<int>(FilingOutcome::Kept)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(w.fileBytes * iterations));
}

void BM_FileRecordYear(benchmark::State& state)
{
    const Workload& w = workload();
    for (auto _ : state)
        fileAll(w, freshStore(state, w, "filed"));
    report(state, w);
}

// The same final files, each created, written and closed; folders made once when first seen.
void BM_PlainWritesYear(benchmark::State& state)
{
    const Workload& w = workload();
    for (auto _ : state) {
        const fs::path store = freshStore(state, w, "plain");
        const std::string root = store.string() + "/";
        std::unordered_set<std::string> folders;
        for (const auto& [relative, bytes] : w.files) {
            const std::string path = root + relative;
            const std::string folder = path.substr(0, path.rfind('/'));
            if (folders.insert(folder).second)
                fs::create_directories(folder);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                throw std::runtime_error("baseline write failed: " + path);
            ::close(fd);
        }
    }
    report(state, w);
}

BENCHMARK(BM_FileRecordYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PlainWritesYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(workload().scratch);
    return 0;
}
