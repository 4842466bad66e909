// The download window against the command line: "データ更新" clicked in the real download window
// (offscreen) and `hoofline-cli setup --yes` run on the same generated feed, in turn, the order
// alternating each round, each round's time and ratio (window / command line) printed. While
// the window files, a 10 ms timer of its event loop notes when it fires: the largest gap
// between two firings is how long the window went without answering. A second benchmark
// clicks "中止" while the window files and times the click (when it was made, not when the
// window got to it) to the end of the request.
//
// Environment: see bench_support.h. HOOFLINE_BENCH_DAYS defaults to 8 race days here (the
// demo feed); the scratch folder defaults to the system temp folder (a disk).
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../bench_support.h"
#include "acquire/feed/feed_jv_link.h"
#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "ui/child_windows.h"
#include "ui/message_box.h"
#include "views/download/frmDIFF.h"

namespace fs = std::filesystem;
using namespace hoofline;
using SteadyClock = std::chrono::steady_clock;

namespace {

fs::path gScratch;

struct Feed {
    fs::path scratch;
    fs::path folder;
    int runs = 0;
};

Feed& feed()
{
    static Feed f = [] {
        Feed f;
        if (!std::getenv("HOOFLINE_BENCH_DAYS"))
            ::setenv("HOOFLINE_BENCH_DAYS", "8", 1);
        f.scratch = bench::scratchFolder("hoofline-window-bench-");
        gScratch = f.scratch;
        f.folder = bench::seasonFeed(f.scratch).folder;
        return f;
    }();
    return f;
}

// A program folder whose settings file puts the store under `run`/store and wants the kinds
// of a first run (race kinds 0-7, 11 and 17), as the demo's does.
fs::path makeHome(const fs::path& run)
{
    const fs::path home = run / "home";
    const fs::path store = run / "store";
    for (const char* root : {"RACE", "MASTER", "ODDS"})
        fs::create_directories(store / root);
    fs::create_directories(home / "JVData");
    std::ofstream ini(home / "Hoofline.ini", std::ios::binary);
    ini << "[Hoofline]\r\nVersion=\r\n\r\n[Dir Directory]\r\n";
    ini << "DenDir=" << (store / "RACE/").string() << "\r\nUmaDir=" << (store / "MASTER/").string()
        << "\r\nOdzDir=" << (store / "ODDS/").string() << "\r\n\r\n[Option]\r\n\r\n[RACE]\r\n";
    for (int i = 0; i < 18; ++i)
        ini << i << "SIKI=" << (i <= 7 || i == 11 || i == 17 ? 1 : 0) << "\r\n";
    ini << "\r\n[ODDS]\r\n";
    for (int i = 0; i < 14; ++i)
        ini << i << "SIKI=1\r\n";
    return home;
}

std::pair<long long, long long> filesAndBytes(const fs::path& root)
{
    long long files = 0, bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) {
            ++files;
            bytes += static_cast<long long>(e.file_size());
        }
    return {files, bytes};
}

class NoMainWindow : public MainControls {
public:
    void SetMainControlsEnabled(bool) override {}
};

// The feed stand-in, noting when reading began and when each request was closed.
class NotingLink : public FeedJvLink {
public:
    using FeedJvLink::FeedJvLink;
    std::optional<SteadyClock::time_point> firstRead;
    std::vector<SteadyClock::time_point> closes;
    std::function<void()> onFirstRead;

    int JvRead(std::string& record, int& size, std::string& fileName) override
    {
        if (!firstRead) {
            firstRead = SteadyClock::now();
            if (onFirstRead)
                onFirstRead();
        }
        return FeedJvLink::JvRead(record, size, fileName);
    }
    int JVClose() override
    {
        const int r = FeedJvLink::JVClose();
        closes.push_back(SteadyClock::now());
        return r;
    }
};

struct WindowRun {
    double largestGapMs = 0;
    double stopMs = -1; // click to the end of the request, when a stop was clicked
};

// "データ更新" in a download window on a home of its own; stopAfter: "中止" is clicked that long
// after the first read.
WindowRun runWindow(const fs::path& run, std::optional<std::chrono::milliseconds> stopAfter = {})
{
    const fs::path home = makeHome(run);
    AppStart app = startApplication(home, run / "user");
    NoMainWindow mainWindow;
    FeedSettings feedSettings{feed().folder.string(), (home / "JVData").string(), 1, 0};
    auto owned = std::make_unique<NotingLink>(feedSettings, home);
    NotingLink& link = *owned;
    message_script::enable(); // the disk-space question answered Yes, the stop's message noted
    message_script::clearShown();
    WindowRun result;
    {
        frmDIFF window(ChildWindowContext{app, mainWindow, nullptr}, std::move(owned));
        window.show();
        QApplication::processEvents();

        std::vector<SteadyClock::time_point> ticks;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(SteadyClock::now()); });

        QTimer stopper;
        stopper.setSingleShot(true);
        stopper.setTimerType(Qt::PreciseTimer);
        SteadyClock::time_point clickedAt{};
        QObject::connect(&stopper, &QTimer::timeout,
                         [&] { window.findChild<QPushButton*>(QStringLiteral("StopButton"))->click(); });
        link.onFirstRead = [&] {
            ticker.start();
            if (stopAfter) {
                stopper.start(*stopAfter);
                clickedAt = SteadyClock::now() + *stopAfter; // the user's click; the window sees it later
            }
        };
        window.findChild<QPushButton*>(QStringLiteral("UpdateButton0"))->click();
        ticker.stop();
        if (!link.firstRead || link.closes.empty())
            throw std::runtime_error("the window read nothing");
        // Gaps between the start of reading, each firing and the last close.
        std::vector<SteadyClock::time_point> points{*link.firstRead};
        points.insert(points.end(), ticks.begin(), ticks.end());
        points.push_back(link.closes.back());
        for (std::size_t i = 1; i < points.size(); ++i)
            result.largestGapMs = std::max(
                result.largestGapMs, std::chrono::duration<double, std::milli>(points[i] - points[i - 1]).count());
        if (stopAfter) {
            const auto closed = std::find_if(link.closes.begin(), link.closes.end(),
                                             [&](SteadyClock::time_point t) { return t >= clickedAt; });
            if (closed == link.closes.end())
                throw std::runtime_error("the request ended before the click");
            result.stopMs = std::chrono::duration<double, std::milli>(*closed - clickedAt).count();
        }
    }
    message_script::disable();
    return result;
}

void runCli(const fs::path& run)
{
    const fs::path home = makeHome(run);
    const std::string command = std::string("'") + HOOFLINE_CLI_PATH + "' --home '" + home.string() + "' --feed '" +
                                feed().folder.string() + "' setup --yes >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("hoofline-cli setup failed: " + command);
}

void BM_WindowAgainstCommandLine(benchmark::State& state)
{
    Feed& f = feed();
    double worstGap = 0;
    std::vector<double> gaps;
    std::vector<std::pair<long long, long long>> stores;
    const bench::Side window{"window", [&](const fs::path& run) {
                                 const WindowRun r = runWindow(run);
                                 gaps.push_back(r.largestGapMs);
                                 worstGap = std::max(worstGap, r.largestGapMs);
                                 stores.push_back(filesAndBytes(run / "store"));
                             }};
    const bench::Side cli{"cli", [&](const fs::path& run) {
                              runCli(run);
                              stores.push_back(filesAndBytes(run / "store"));
                          }};
    bench::compareInRounds(
        state, window, cli, true,
        [&](const std::string& side) { return f.scratch / (side + std::to_string(++f.runs)); },
        bench::onTmpfs(f.scratch));
    for (std::size_t i = 0; i < gaps.size(); ++i)
        std::printf("round %zu: the window's 10 ms timer, largest gap while filing: %.1f ms\n", i + 1, gaps[i]);
    for (const auto& s : stores)
        if (s != stores.front())
            state.SkipWithError("the window and the command line filed different stores");
    std::printf("store of each run: %lld files, %lld bytes\n", stores.front().first, stores.front().second);
    state.counters["files"] = static_cast<double>(stores.front().first);
    state.counters["largest_gap_ms"] = worstGap;
}
BENCHMARK(BM_WindowAgainstCommandLine)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

void BM_StopClickToEnd(benchmark::State& state)
{
    Feed& f = feed();
    double worst = 0;
    int round = 0;
    for (auto _ : state) {
        const fs::path run = f.scratch / ("stop" + std::to_string(++f.runs));
        const int after = 300 + 97 * round++;
        const WindowRun r = runWindow(run, std::chrono::milliseconds(after));
        std::printf("round %d: \"中止\" clicked %d ms into the filing, request ended %.1f ms after the click\n", round,
                    after, r.stopMs);
        worst = std::max(worst, r.stopMs);
        bench::retireRun(run, bench::onTmpfs(f.scratch));
    }
    state.counters["stop_ms_max"] = worst;
}
BENCHMARK(BM_StopClickToEnd)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!gScratch.empty())
        fs::remove_all(gScratch);
    return 0;
}
