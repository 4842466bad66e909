#pragma once
// What the year-long benchmarks share: a host that stays silent (a message means the run
// failed), their scratch folder and the generated season they read.
//
// Environment: HOOFLINE_BENCH_DAYS=n limits the generated season to n race days (default: a
// whole year); HOOFLINE_BENCH_FEED names a feed folder generated before (then nothing is
// generated); HOOFLINE_BENCH_DIR chooses the scratch folder (default: the system temp folder,
// or /dev/shm for the benchmarks that measure the file system's part when it is there).
#include <sys/vfs.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/ui_host.h"
#include "jvgen/season_feed.h"

namespace hoofline::bench {

// Throws on any message: `what` names the work that failed.
class QuietHost : public UiHost {
public:
    explicit QuietHost(std::string what) : what_(std::move(what)) {}
    MessageAnswer message(const std::string& text, MessageIcon, MessageButtons, const std::string&) override
    {
        throw std::runtime_error(what_ + " failed: " + text);
    }
    void setStatus(int, const std::string&) override {}
    void setProgress(int, int, int) override {}
    void processEvents() override {}
    void sleepMs(int) override {}
    void setBusy(bool) override {}

private:
    std::string what_;
};

// <scratch folder>/<stem><process id>, emptied. preferTmpfs: without HOOFLINE_BENCH_DIR, in
// /dev/shm when it can be written (a tmpfs: the disk's noise stays out of the timings).
inline std::filesystem::path scratchFolder(const std::string& stem, bool preferTmpfs = false)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    if (const char* given = std::getenv("HOOFLINE_BENCH_DIR"))
        dir = given;
    else if (preferTmpfs && ::access("/dev/shm", W_OK) == 0)
        dir = "/dev/shm";
    const std::filesystem::path folder = dir / (stem + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// Whether a folder lies on a tmpfs.
inline bool onTmpfs(const std::filesystem::path& folder)
{
    constexpr long kTmpfsMagic = 0x01021994;
    struct statfs sfs {};
    return ::statfs(folder.c_str(), &sfs) == 0 && sfs.f_type == kTmpfsMagic;
}

// A measured run's store: on tmpfs removed at once (it holds memory, and the more a tmpfs
// holds the slower the next run); on a disk kept until the scratch folder goes at the end, so
// that no large removal runs just before a measurement.
inline void retireRun(const std::filesystem::path& store, bool tmpfs)
{
    if (tmpfs)
        std::filesystem::remove_all(store);
}

// One side of a timed comparison: its name and its work, done on a folder of its own.
struct Side {
    std::string name;
    std::function<void(const std::filesystem::path&)> run;
};

// Times both sides in every round, the order alternating (odd rounds begin with the numerator
// when numeratorFirst, else with the denominator), so that neither always runs on a warmer or
// busier file system. Each run gets a new folder from folderFor(side name), retired after it
// as retireRun says. Prints every round's times and ratio (numerator time / denominator time)
// and sets the counters "<name>_s" (mean seconds) and "<numerator>/<denominator>".
inline void compareInRounds(benchmark::State& state, const Side& numerator, const Side& denominator,
                            bool numeratorFirst,
                            const std::function<std::filesystem::path(const std::string&)>& folderFor, bool tmpfs)
{
    const std::string ratioName = numerator.name + "/" + denominator.name;
    double numeratorTotal = 0, denominatorTotal = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const bool oddRound = round % 2 == 1;
        const Side& first = oddRound == numeratorFirst ? numerator : denominator;
        const Side& second = &first == &numerator ? denominator : numerator;
        double seconds[2] = {0, 0};
        for (const Side* side : {&first, &second}) {
            const std::filesystem::path folder = folderFor(side->name);
            const auto start = std::chrono::steady_clock::now();
            side->run(folder);
            seconds[side == &numerator ? 0 : 1] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            retireRun(folder, tmpfs);
        }
        numeratorTotal += seconds[0];
        denominatorTotal += seconds[1];
        std::printf("round %d (%s first, %s): %s %.2f s, %s %.2f s, %s %.2f\n", round, first.name.c_str(),
                    tmpfs ? "tmpfs" : "disk", numerator.name.c_str(), seconds[0], denominator.name.c_str(), seconds[1],
                    ratioName.c_str(), seconds[0] / seconds[1]);
        std::fflush(stdout);
    }
    state.counters[numerator.name + "_s"] = numeratorTotal / round;
    state.counters[denominator.name + "_s"] = denominatorTotal / round;
    state.counters[ratioName] = numeratorTotal / denominatorTotal;
}

// The season's feed folder: the one HOOFLINE_BENCH_FEED names, else a year (or the first
// HOOFLINE_BENCH_DAYS race days) of 2024 generated into `scratch`/feed.
struct SeasonFeed {
    std::filesystem::path folder;
    bool generated = false;
};

inline SeasonFeed seasonFeed(const std::filesystem::path& scratch)
{
    if (const char* given = std::getenv("HOOFLINE_BENCH_FEED"))
        return {given, false};
    jvgen::GenOptions options;
    options.seed = 7;
    options.fromYear = 2024;
    options.years = 1;
    options.today = "20241231";
    if (const char* days = std::getenv("HOOFLINE_BENCH_DAYS"))
        options.days = std::atoi(days);
    SeasonFeed feed{scratch / "feed", true};
    jvgen::generateFeed(options, feed.folder.string());
    return feed;
}

} // namespace hoofline::bench
