// The race views against the disk: the newspaper of an 18-runner race whose runners each have
// eight past races, and the pedigree of a horse with all 62 ancestors, each next to reading
// the same files raw in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/race_store_fixture.h"
#include "views/race/jv_news.h"
#include "views/race/jv_ped.h"

namespace {

using namespace hoofline;
using namespace hoofline::racetest;

// Eighteen runners is the full field the bracket rule below is written for: runners 1 to 18 fall
// into brackets 1 to 8.
constexpr int kRunners = 18;
constexpr int kPastRaces = 8;

// Pads to two digits for 0 to 9 only: two(7) is "07" and two(12) is "12". It builds runner
// numbers, race numbers and key suffixes.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The race, its runners with their masters, statistics and past races (each past race's own
// record too), and the files the newspaper reads, in the order it reads them.
struct NewsStore {
    RaceStore store;
    RaceSpec race;
    // The paths the newspaper reads, in its read order, so the raw baseline reads the same bytes
    // in the same sequence.
    std::vector<std::string> files;

    NewsStore()
    {
        race.runners = std::to_string(kRunners);
        store.addRace(race);
        // The race's own RA record comes first in the read list, ahead of the eighteen SE runner
        // records.
        files.push_back(store.roots().race() + race.folder() + "RA" + race.key() + ".txt");
        const char* pastDates[kPastRaces] = {"20240428", "20240414", "20240331", "20240317",
                                             "20240303", "20240218", "20240204", "20240121"};
        std::vector<std::string> horseFiles;
        for (int j = 1; j <= kRunners; ++j) {
            RunnerSpec s;
            s.race = race;
            s.number = j;
            // Runners 1 and 2 share bracket 1; after that two runners per bracket, capped at 8.
            // Traced: j=3,4 give 2, j=13,14 give 7, and j=15 to 18 all give 8, since (17+1)/2 = 9
            // is capped.
            s.bracket = j <= 2 ? 1 : (j + 1) / 2 > 8 ? 8 : (j + 1) / 2;
            // j=5 gives "2020100005". The first four digits, 2020, match the UM/2020/ folder the
            // horse's files are listed under below.
            s.kettoNo = "20201000" + two(j);
            s.age = 4;
            store.addRunner(s);
            files.push_back(store.roots().race() + race.folder() + "SE" + race.key() + two(j) + ".txt");
            HorseSpec h;
            h.kettoNo = s.kettoNo;
            h.money = {1000 + 100 * j, 0, 0, 0, 1200, 0};
            h.allRaces = {2, 1, 1, 1, 1, 2};
            h.turfLeft = h.allRaces;
            h.runningStyles = {1, 3, 2, 2};
            // Only slots 1 to 14 of the names get a value; slot 0 keeps its default.
            for (int k = 1; k <= 14; ++k)
                h.names[static_cast<size_t>(k)] = "ソセン" + std::to_string(k);
            store.addHorse(h);
            store.addStatistics(h, race);
            const std::string folder = store.roots().master() + "UM/2020/" + s.kettoNo + "/";
            for (int i = 0; i < kPastRaces; ++i) {
                // Each past run copies the runner's spec, so it keeps the runner's number, horse
                // and race fields, and changes only the date, race number and finishing place.
                RunnerSpec p = s;
                p.race.date = pastDates[i];
                // The race number runs "01" to "12": j=11 gives "12" and j=12 gives "01". Runner
                // j+12 therefore lands in the same past race as runner j on each date.
                p.race.race = two(1 + j % 12);
                p.finish = 1 + (i + j) % 16;
                p.arrival = p.finish;
                store.addPastRun(p);
                horseFiles.push_back(folder + "SE" + s.kettoNo + p.race.key() + two(j) + ".txt");
                // Runners 13 to 18 share their past race keys with runners 1 to 6, so only the
                // first twelve add the RA records. The RA path is still listed for every runner,
                // so each shared file appears twice in the raw read list.
                if (j <= 12)
                    store.addRace(p.race);
                horseFiles.push_back(store.roots().race() + p.race.folder() + "RA" + p.race.key() + ".txt");
            }
            // The statistics file is keyed by the horse and by the race being shown, and the
            // horse's master comes last in each runner's group.
            horseFiles.push_back(folder + "CK" + s.kettoNo + race.key() + ".txt");
            horseFiles.push_back(folder + "UM" + s.kettoNo + ".txt");
        }
        // The list ends up as 1 RA, 18 SE, then 18 groups of 8 × 2 + 2 files: 343 paths in all.
        files.insert(files.end(), horseFiles.begin(), horseFiles.end());
    }
};

// A horse whose 62 ancestors all have breeding records, the first three generations also
// their own masters.
struct PedigreeStore {
    RaceStore store;
    std::string kettoNo = "2020100099";
    std::vector<std::string> files;

    PedigreeStore()
    {
        // no(5) is "30000005"; every number starts "3000", which is the HN/3000/ folder each
        // breeding record is listed under.
        auto no = [](int k) { return "300000" + two(k); };
        HorseSpec h;
        h.kettoNo = kettoNo;
        h.allRaces = {3, 2, 1, 0, 0, 4};
        // Slots 1 to 14 are the first three generations: 2 + 4 + 8.
        for (int k = 1; k <= 14; ++k) {
            h.breedingNos[static_cast<size_t>(k)] = no(k);
            h.names[static_cast<size_t>(k)] = "ソセン" + std::to_string(k);
        }
        store.addHorse(h);
        files.push_back(store.roots().master() + "UM/2020/" + kettoNo + "/UM" + kettoNo + ".txt");
        // Ancestors are numbered as a heap: ancestor k's sire is 2k+1 and its dam 2k+2, and 2 + 4
        // + 8 + 16 + 32 = 62.
        for (int k = 1; k <= 62; ++k) {
            BreedingSpec b;
            b.no = no(k);
            b.name = "ソセン" + std::to_string(k);
            // Each generation is six years older: k=1,2 give 2012, 3 to 6 give 2006, 7 to 14 give
            // 2000, 15 to 30 give 1994, and 31 to 62 give 1988.
            b.year = std::to_string(2012 - 6 * (k >= 3) - 6 * (k >= 7) - 6 * (k >= 15) - 6 * (k >= 31));
            // Only k up to 30 get parents, since 2 × 30 + 2 = 62; the fifth generation has none.
            if (k <= 30) {
                b.sire = no(2 * k + 1);
                b.dam = no(2 * k + 2);
            }
            if (k <= 14) {
                // k=3 gives "2006100003". Its leading four digits are the folder year of its UM
                // path.
                b.kettoNo = b.year + "1000" + two(k);
                HorseSpec own;
                own.kettoNo = b.kettoNo;
                own.allRaces = {1, 1, 0, 0, 0, 5};
                store.addHorse(own);
                files.push_back(store.roots().master() + "UM/" + b.year + "/" + b.kettoNo + "/UM" + b.kettoNo + ".txt");
            }
            store.addBreeding(b);
            files.push_back(store.roots().master() + "HN/3000/HN" + b.no + ".txt");
        }
    }
};

// The store is built on first use, which falls before the timed loop. The build and raw benchmarks
// then share the same files.
NewsStore& newsStore()
{
    static NewsStore s;
    return s;
}

PedigreeStore& pedigreeStore()
{
    static PedigreeStore s;
    return s;
}

std::size_t readRaw(const std::vector<std::string>& files)
{
    std::size_t bytes = 0;
    std::string buffer;
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file through the stream buffer; a file that fails to open adds zero
        // bytes.
        buffer.assign(std::istreambuf_iterator<char>(in), {});
        bytes += buffer.size();
    }
    return bytes;
}

void BM_NewspaperBuild(benchmark::State& state)
{
    NewsStore& s = newsStore();
    for (auto _ : state) {
        // Each round builds a new reader and grid, so every round reads the files from the disk
        // again.
        JvNews news(s.store.roots());
        GridModel grid;
        // The benchmark's argument (0 or 1, named "compact") is passed on as the bool.
        if (!news.RACE_VIEW(s.race.folder(), s.race.key(), state.range(0) != 0, grid))
            state.SkipWithError("the race was not built");
        benchmark::DoNotOptimize(grid);
        if (news.entries().runner(1).pastRaces.size() != kPastRaces)
            state.SkipWithError("the runners should have eight past races");
    }
    // Counts listed paths, duplicates included: 343 for the newspaper and 77 for the pedigree.
    state.counters["files"] = static_cast<double>(s.files.size());
}
BENCHMARK(BM_NewspaperBuild)->Arg(0)->Arg(1)->ArgName("compact")->Unit(benchmark::kMillisecond);

void BM_NewspaperRawReads(benchmark::State& state)
{
    NewsStore& s = newsStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(readRaw(s.files));
    state.counters["files"] = static_cast<double>(s.files.size());
}
BENCHMARK(BM_NewspaperRawReads)->Unit(benchmark::kMillisecond);

void BM_PedigreeBuild(benchmark::State& state)
{
    PedigreeStore& s = pedigreeStore();
    for (auto _ : state) {
        JvPED ped(s.store.roots());
        GridModel grid;
        if (!ped.Ketto_VIEW(s.kettoNo, grid))
            state.SkipWithError("the pedigree was not built");
        benchmark::DoNotOptimize(grid);
        // Index 62 is the last fifth-generation ancestor; its birth year only comes from its HN
        // record.
        if (ped.entries()[62].birthYear.empty())
            state.SkipWithError("the fifth generation should be read");
    }
    state.counters["files"] = static_cast<double>(s.files.size());
}
BENCHMARK(BM_PedigreeBuild)->Unit(benchmark::kMillisecond);

void BM_PedigreeRawReads(benchmark::State& state)
{
    PedigreeStore& s = pedigreeStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(readRaw(s.files));
    state.counters["files"] = static_cast<double>(s.files.size());
}
BENCHMARK(BM_PedigreeRawReads)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
