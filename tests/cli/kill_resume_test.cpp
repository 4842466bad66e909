// Kill and resume: hoofline-cli setup over a generated feed is killed with SIGKILL at many
// points (a library preloaded into it kills it at a chosen change of the store: in the middle
// of a write, right after a file is made, before a rename), every later update is killed again
// somewhere else, and the last update runs to its end. Then a checker that shares no code with
// the store compares every store file with the latest wanted record of the feed. The flash
// store's odds series is killed inside an append and fetched again.
//
// The suite runs it on two race days with a dozen kills. HOOFLINE_KILL_DAYS and
// HOOFLINE_KILL_RUNS make it larger (scripts/kill-resume).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "independent_store_checker.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

int envNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Kill {
    const char* command;
    std::string op;              // the kind of change to die at ("" any)
    std::string match;           // text of its path ("" any)
    long at;                     // which of those changes
    std::string under = "store"; // the sandbox folder whose changes count
};

class KillResume : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(sandbox / "home");
        std::ofstream ini(sandbox / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << root("RACE") << "\r\nUmaDir=" << root("MASTER")
            << "\r\nOdzDir=" << root("ODDS") << "\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=1\r\n";
        ini << "[Odds]\r\n";
        for (int i = 0; i < 14; ++i)
            ini << i << "SIKI=1\r\n";
    }
    std::string root(const std::string& name) const { return (sandbox / "store" / name).string() + "/"; }
    CliRun run(const std::vector<std::string>& args, const Kill* kill = nullptr) const
    {
        std::vector<std::string> all{"--feed", (sandbox / "feed").string()};
        all.insert(all.end(), args.begin(), args.end());
        CliOptions options;
        if (kill)
            options.env = {std::string("LD_PRELOAD=") + HOOFLINE_KILL_AFTER_PATH,
                           "HOOFLINE_KILL_UNDER=" + (sandbox / kill->under).string() + "/",
                           "HOOFLINE_KILL_AT=" + std::to_string(kill->at), "HOOFLINE_KILL_OP=" + kill->op,
                           "HOOFLINE_KILL_MATCH=" + kill->match,
                           // a sanitizer build loads its runtime first; the preloaded library is fine after it
                           "ASAN_OPTIONS=verify_asan_link_order=0"};
        return runCli(sandbox.path(), all, options);
    }

    TempFolder sandbox;
};

TEST_F(KillResume, SetupKilledAtManyPointsThenUpdateCompletesTheStore)
{
    const int days = envNumber("HOOFLINE_KILL_DAYS", 2);
    const int runs = envNumber("HOOFLINE_KILL_RUNS", 6);
    const CliRun gen = runCli(sandbox.path(), {"gen", "--out", (sandbox / "feed").string(), "--from", "2024", "--days",
                                               std::to_string(days), "--today", "20240301", "--seed", "7"});
    ASSERT_EQ(gen.status, 0) << gen.err;

    // Kills at chosen kinds of change, in the order the setup meets them (race data, horses and
    // owners with their silks, the yearly breeding files, the horses' other data), then a few
    // hundred changes into each run.
    std::vector<Kill> kills = {
        {"setup", "", "", 400},                          // early in the race data
        {"update", "write", "/RACE/", 50},               // half a record written
        {"update", "rename", "", 1},                     // a replacement written beside its file, not renamed
        {"update", "create", "", 300},                   // a file made, nothing in it yet
        {"update", "link", ".bmp", 1},                   // a silks bitmap drawn, not yet named
        {"update", "write", "/SK/", 3},                  // inside a yearly breeding file
        {"update", "create", "/UM/", 20},                // a horse's file made after the yearly files
        {"update", "rename", "Hoofline.log", 2, "home"}, // the download log written, not renamed
    };
    for (int i = 0; i < runs; ++i)
        kills.push_back({"update", "", "", 300 + 150L * (i % 4)});
    int killed = 0;
    for (const Kill& kill : kills) {
        const CliRun r = run({kill.command}, &kill);
        std::cout << kill.command << " killed at " << (kill.op.empty() ? "change" : kill.op) << " " << kill.at
                  << (kill.match.empty() ? "" : " of " + kill.match) << ": "
                  << (r.signal == SIGKILL ? "killed" : "ran to its end") << std::endl;
        if (r.signal == SIGKILL)
            ++killed;
        else
            EXPECT_EQ(r.status, 0) << kill.command << " " << kill.op << " " << kill.match << ": " << r.err;
    }
    // Most kill points lie within the work left to do (the last ones may come after its end).
    EXPECT_GE(killed, 8) << "too few runs were killed to show anything";

    const CliRun update = run({"update"});
    ASSERT_EQ(update.status, 0) << update.out << update.err;
    const IndependentCheck check =
        checkStoreIndependently(sandbox / "feed", {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"},
                                root("RACE"), root("MASTER"));
    EXPECT_GT(check.records, 1000);
    EXPECT_GT(check.files, 500u);
    for (const std::string& e : check.errors)
        ADD_FAILURE() << e;
    // Nor is a temporary file of the program folder's own files left.
    for (const auto& e : fs::directory_iterator(sandbox / "home"))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    std::cout << killed << " of " << kills.size() << " runs killed; " << check.records << " feed records, "
              << check.files << " store files checked" << std::endl;

    // The checker sees a record cut short, an empty file and a temporary file.
    std::vector<fs::path> stored;
    for (const auto& e : fs::recursive_directory_iterator(root("MASTER")))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            stored.push_back(e.path());
    ASSERT_FALSE(stored.empty());
    fs::resize_file(stored.front(), 40);
    std::ofstream(stored.back().parent_path() / "UM0000000000.txt");
    std::ofstream(stored.back().parent_path() / ".UM0000000000.txt.77.tmp") << "x";
    EXPECT_EQ(checkStoreIndependently(sandbox / "feed",
                                      {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"}, root("RACE"),
                                      root("MASTER"))
                  .errors.size(),
              3u);
}

TEST_F(KillResume, AnOddsSeriesKilledInsideAnAppendIsWholeAfterTheNextFetch)
{
    const CliRun gen = runCli(sandbox.path(), {"gen", "--out", (sandbox / "feed").string(), "--from", "2024", "--days",
                                               "2", "--today", "20240301", "--seed", "7"});
    ASSERT_EQ(gen.status, 0) << gen.err;
    const std::string key = "202403020601";
    const fs::path odz = sandbox / "store/ODDS/2024/20240302/ZO202403020601.odz";
    // The records of the request, as the feed serves them: those on sale, not withdrawn.
    std::vector<std::string> records;
    for (const auto& e : fs::directory_iterator(sandbox / "feed/rt/0B31" / key)) {
        const std::string bytes = independent::bytesOf(e.path());
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            const std::string r = bytes.substr(at, end - at);
            at = end + 2;
            if (r.size() > 39 && r[39] == '7' && r[2] != '0')
                records.push_back(r + "\r\n");
        }
    }
    ASSERT_GE(records.size(), 2u);

    const Kill kill{"rt", "write", ".odz", 2}; // the second line, half written
    const CliRun killed = run({"rt", "0B31", key}, &kill);
    ASSERT_EQ(killed.signal, SIGKILL) << killed.err;
    const std::string cut = independent::bytesOf(odz);
    EXPECT_FALSE(cut.ends_with("\r\n")) << "the kill left no cut line to mend";

    const CliRun again = run({"rt", "0B31", key});
    ASSERT_EQ(again.status, 0) << again.err;
    std::string expected;
    for (const std::string& r : records)
        expected += r;
    EXPECT_EQ(independent::bytesOf(odz), expected);
    // Nothing else of the killed run is left in the flash store.
    for (const auto& e : fs::recursive_directory_iterator(sandbox / "store/ODDS")) {
        const bool expectedFile = !e.is_regular_file() || e.path() == odz || e.path().extension() == ".txt";
        EXPECT_TRUE(expectedFile) << e.path();
    }
}

// A real full disk: scripts/kill-resume mounts a small tmpfs and names it in
// HOOFLINE_FULL_DISK_MOUNT (the suite has no mount of its own and skips this).
TEST_F(KillResume, ASetupStoppedByAFullDiskIsCompletedByTheUpdateAfterSpaceIsFreed)
{
    const char* mount = std::getenv("HOOFLINE_FULL_DISK_MOUNT");
    if (!mount)
        GTEST_SKIP() << "no small file system to fill (scripts/kill-resume provides one)";
    const int days = envNumber("HOOFLINE_KILL_DAYS", 2);
    const CliRun gen = runCli(sandbox.path(), {"gen", "--out", (sandbox / "feed").string(), "--from", "2024", "--days",
                                               std::to_string(days), "--today", "20240301", "--seed", "7"});
    ASSERT_EQ(gen.status, 0) << gen.err;
    // The store on the small file system.
    const fs::path store = fs::path(mount) / "store";
    fs::remove_all(store);
    fs::remove(sandbox / "store");
    fs::create_directory_symlink(store, sandbox / "store");
    fs::create_directories(store);

    const CliRun full = run({"setup"});
    EXPECT_EQ(full.status, 1) << full.out;
    EXPECT_NE(full.err.find("Err 61 ディスクの空き容量が不足しています。"), std::string::npos) << full.err;
    // What the full disk stopped: every store file whole, no temporary file.
    for (const auto& e : fs::recursive_directory_iterator(store)) {
        if (!e.is_regular_file())
            continue;
        const std::string name = e.path().filename().string();
        EXPECT_FALSE(name.starts_with(".")) << e.path();
        if (e.path().extension() == ".txt") {
            EXPECT_TRUE(independent::bytesOf(e.path()).ends_with("\r\n")) << e.path();
        }
    }

    ASSERT_EQ(std::system(("mount -o remount,size=4g " + std::string(mount)).c_str()), 0);
    const CliRun update = run({"update"});
    ASSERT_EQ(update.status, 0) << update.out << update.err;
    const IndependentCheck check =
        checkStoreIndependently(sandbox / "feed", {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"},
                                root("RACE"), root("MASTER"));
    for (const std::string& e : check.errors)
        ADD_FAILURE() << e;
    std::cout << check.records << " feed records, " << check.files << " store files checked after the full disk"
              << std::endl;
}

} // namespace
} // namespace hoofline::testing
