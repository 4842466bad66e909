// Filing rate of the record store for a generated year, without pauses, next to a baseline that
// writes the same final files with plain create/write/close.
//
// The input is every file of the feed: the accumulated data specs in the order a setup reads
// them, then this week's and the real-time folders (which deliver many records again), all
// with the accumulated profile, as `hoofline-cli import` of every feed file files them.
//   BM_FileRecordYear          the records, already in memory, through FileRecord
//   BM_ImportYear              the feed files read from disk and filed, as the import does
//   BM_PlainWritesYear         the store those leave, written with plain create/write/close
//   BM_ImportAgainstPlainYear  import and plain writes in turn (the order rotates each round),
//                              each round's ratio printed: plain time / import time
// Each run writes a store of its own; on tmpfs it is removed right after, on a disk only at the
// end, so that no large removal runs just before a measurement.
// Environment: see bench_support.h (HOOFLINE_BENCH_DIR chooses the file system; the default
// is /dev/shm where it exists).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "acquire/feed/feed_jv_link.h"
#include "acquire/file_record.h"
#include "base/whole_file.h"
#include "bench_support.h"

namespace fs = std::filesystem;
using namespace hoofline;

namespace {

struct Workload {
    fs::path scratch;
    bool onTmpfs = false;
    std::vector<std::string> feedFiles;                     // in filing order
    std::vector<std::string> records;                       // their records, in file order
    std::vector<std::pair<std::string, std::string>> files; // relative path, bytes: what filing leaves
    std::uint64_t fileBytes = 0;
    std::array<std::uint64_t, 9> outcomes{}; // by FilingOutcome
    int runs = 0;
};

FilingConfig configFor(const fs::path& store)
{
    FilingConfig c;
    c.raceRoot = (store / "RACE/").string();
    c.masterRoot = (store / "MASTER/").string();
    c.flashRoot = (store / "ODDS/").string();
    return c;
}

// Files records with the accumulated profile; silks bitmaps are drawn as the import draws them.
class Filer {
public:
    explicit Filer(const fs::path& store) : link_(FeedSettings{}), filer_(configFor(store), host_, &link_)
    {
        if (const char* durable = std::getenv("HOOFLINE_BENCH_DURABLE"))
            filer_.files().durableReplace = std::atoi(durable) != 0;
    }
    void file(std::string_view record)
    {
        ++outcomes[static_cast<std::size_t>(filer_.FileRecord(record, FilingProfile::Accumulated).outcome)];
    }
    std::array<std::uint64_t, 9> outcomes{};

private:
    bench::QuietHost host_{"filing"};
    FeedJvLink link_;
    RecordStore filer_;
};

template <typename Each>
void forEachRecord(std::string_view bytes, Each each)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        if (stop > at)
            each(bytes.substr(at, stop - at));
        at = stop + 2;
    }
}

// Reads every feed file and files its records, as hoofline-cli import does.
std::array<std::uint64_t, 9> importAll(const Workload& w, const fs::path& store)
{
    Filer filer(store);
    WholeFileReader reader;
    for (const std::string& path : w.feedFiles) {
        std::string_view bytes;
        if (const int err = reader.read(path.c_str(), bytes))
            throw std::runtime_error("cannot read " + path + ": errno " + std::to_string(err));
        forEachRecord(bytes, [&](std::string_view record) { filer.file(record); });
    }
    return filer.outcomes;
}

void fileAll(const Workload& w, const fs::path& store)
{
    Filer filer(store);
    for (const std::string& record : w.records)
        filer.file(record);
}

// The same final files, each created, written and closed; folders made once when first seen.
void writePlain(const Workload& w, const fs::path& store)
{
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

std::vector<std::string> sortedFeedFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    if (!fs::is_directory(folder))
        return names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".jvd")
            names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool gWorkloadMade = false;

Workload& workload()
{
    static Workload w = [] {
        gWorkloadMade = true;
        Workload w;
        w.scratch = bench::scratchFolder("hoofline-store-bench-", true);
        const bench::SeasonFeed season = bench::seasonFeed(w.scratch);
        const fs::path& feed = season.folder;
        fs::create_directories(w.scratch);
        w.onTmpfs = bench::onTmpfs(w.scratch);

        for (const char* spec : {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"})
            for (std::string& name : sortedFeedFiles(feed / spec))
                w.feedFiles.push_back(std::move(name));
        for (const char* more : {"week", "rt"})
            for (std::string& name : sortedFeedFiles(feed / more))
                w.feedFiles.push_back(std::move(name));
        WholeFileReader reader;
        for (const std::string& path : w.feedFiles) {
            std::string_view bytes;
            if (reader.read(path.c_str(), bytes) != 0)
                throw std::runtime_error("cannot read " + path);
            forEachRecord(bytes, [&](std::string_view record) { w.records.emplace_back(record); });
        }

        // What filing leaves is what the baseline writes, in the order filing made the files
        // (their birth times), so that both touch the folders in the same sequence.
        const fs::path probe = w.scratch / "probe";
        w.outcomes = importAll(w, probe);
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
            std::string_view bytes;
            if (reader.read(path.c_str(), bytes) != 0)
                throw std::runtime_error("cannot read " + path.string());
            w.fileBytes += bytes.size();
            w.files.emplace_back(fs::relative(path, probe).string(), std::string(bytes));
        }
        fs::remove_all(probe); // the feed stays: the import reads it, on tmpfs or on the disk
        return w;
    }();
    return w;
}

// A new folder for every run.
fs::path newStore(Workload& w, const char* name)
{
    return w.scratch / (std::string(name) + "-" + std::to_string(++w.runs));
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

template <typename Run>
void measureRuns(benchmark::State& state, const char* name, Run run)
{
    Workload& w = workload();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path store = newStore(w, name);
        state.ResumeTiming();
        run(w, store);
        state.PauseTiming();
        bench::retireRun(store, w.onTmpfs);
        state.ResumeTiming();
    }
    report(state, w);
}

void BM_FileRecordYear(benchmark::State& state) { measureRuns(state, "filed", fileAll); }
void BM_ImportYear(benchmark::State& state) { measureRuns(state, "import", importAll); }
void BM_PlainWritesYear(benchmark::State& state) { measureRuns(state, "plain", writePlain); }

// Both sides in every round, the order alternating (odd rounds begin with the import).
void BM_ImportAgainstPlainYear(benchmark::State& state)
{
    Workload& w = workload();
    bench::compareInRounds(
        state, {"plain", [&](const fs::path& store) { writePlain(w, store); }},
        {"import", [&](const fs::path& store) { importAll(w, store); }}, false,
        [&](const std::string& name) { return newStore(w, name.c_str()); }, w.onTmpfs);
    report(state, w);
}

BENCHMARK(BM_FileRecordYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ImportYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PlainWritesYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ImportAgainstPlainYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gWorkloadMade)
        fs::remove_all(workload().scratch);
    return 0;
}
