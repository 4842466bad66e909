// End to end through hoofline-cli: a generated feed is set up into a fresh store, a checker
// compares the feed with the store, and a second update files nothing it already had.
//
// The suite runs it on two race days. HOOFLINE_E2E_YEARS=n (1-3) runs it on n whole generated
// years instead (scripts/e2e-year): gigabytes of feed and store, so not part of the suite.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <tuple>

#include "acquire/download_log.h"
#include "feed_store_checker.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

struct CliRun {
    int exitCode = -1;
    std::string out;
};

// Runs hoofline-cli with the arguments; stdout is captured, stderr goes to a file beside it.
CliRun cli(const std::string& args, const fs::path& errFile)
{
    const std::string command = std::string(HOOFLINE_CLI_PATH) + " " + args + " 2>" + errFile.string();
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        run.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Whole generated years to run on, from HOOFLINE_E2E_YEARS; 0: the suite's two race days.
int e2eYears()
{
    const char* text = std::getenv("HOOFLINE_E2E_YEARS");
    const int years = text ? std::atoi(text) : 0;
    return years >= 1 && years <= 3 ? years : 0;
}

// The season options of hoofline-cli gen for this run.
std::string seasonOptions()
{
    const int years = e2eYears();
    if (years == 0)
        return "--from 2024 --days 2 --today 20240301";
    return "--from 2024 --years " + std::to_string(years) + " --today " + std::to_string(2024 + years - 1) + "1231";
}

// path -> (size, content hash, modification time) of every file below a folder: a year's
// store is too large to hold its bytes twice.
using FileState = std::tuple<std::uintmax_t, std::size_t, fs::file_time_type>;
std::map<std::string, FileState> snapshot(const fs::path& folder)
{
    std::map<std::string, FileState> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[e.path().string()] = {e.file_size(), std::hash<std::string>{}(readAll(e.path())),
                                        e.last_write_time()};
    return files;
}

class DownloadCommandsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("cli");
        base = tempFolder->path();
        home = base / "home";
        feed = base / "feed";
        fs::create_directories(home);
        raceRoot = (base / "store/RACE").string() + "/";
        masterRoot = (base / "store/MASTER").string() + "/";
        // Every race kind on, so that every record of the feed is wanted.
        std::ofstream ini(home / "Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << raceRoot << "\r\nUmaDir=" << masterRoot
            << "\r\nOdzDir=" << (base / "store/ODDS").string() << "/\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=1\r\n";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    CliRun hoofline(const std::string& args)
    {
        return cli("--home " + home.string() + " --feed " + feed.string() + " " + args, base / "stderr.txt");
    }
    std::string errors() const { return readAll(base / "stderr.txt"); }

    fs::path base, home, feed;
    std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
    std::string raceRoot, masterRoot;
};

TEST_P(DownloadCommandsTest, SetupFilesTheFeedAndAnUpdateAfterItFilesNothing)
{
    const int edition = GetParam();
    const CliRun gen =
        cli("gen --out " + feed.string() + " " + seasonOptions() + " --edition " + std::to_string(edition),
            base / "gen.txt");
    ASSERT_EQ(gen.exitCode, 0) << readAll(base / "gen.txt");

    const CliRun setup = hoofline("setup");
    ASSERT_EQ(setup.exitCode, 0) << setup.out << errors();
    EXPECT_NE(errors().find("データ読込み終了"), std::string::npos) << errors();

    const std::vector<std::string> specs{"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"};
    const StoreCheck check = checkFeedAgainstStore(feed, specs, raceRoot, masterRoot);
    EXPECT_GT(check.records, 1000);
    EXPECT_GT(check.keys, 500u);
    if (e2eYears() > 0)
        std::cout << "edition " << edition << ": " << check.records << " feed records checked against " << check.keys
                  << " store files" << std::endl;
    for (const std::string& e : check.errors)
        ADD_FAILURE() << e;

    // The log shows every spec read to its end, and the copy holds the same.
    for (const char* spec : {"RACE", "DIFN", "BLDN"}) {
        const DownloadLogEntry e = DownloadLog(home / "Hoofline.log").entry(spec);
        EXPECT_EQ(e.readCode, "0") << spec;
        EXPECT_EQ(e.fileTime, e.fileName.substr(12, 14)) << spec;
        const DownloadLogEntry copy = DownloadLog(home / "Hoofline.txt").entry(spec);
        EXPECT_EQ(copy.fileName, e.fileName) << spec;
    }

    // The checker notices a stored record that is missing or stale (on a short season: a
    // year's store is too large to copy for it).
    if (e2eYears() == 0) {
        const fs::path scratch = base / "scratch";
        fs::copy(base / "store", scratch, fs::copy_options::recursive);
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(scratch / "RACE"))
            if (e.is_regular_file())
                files.push_back(e.path());
        ASSERT_GE(files.size(), 2u);
        fs::remove(files[0]);
        std::ofstream(files[1], std::ios::binary | std::ios::app) << "x";
        const StoreCheck broken =
            checkFeedAgainstStore(feed, specs, (scratch / "RACE").string() + "/", (scratch / "MASTER").string() + "/");
        EXPECT_GE(broken.errors.size(), 2u);
        fs::remove_all(scratch);
    }

    const auto before = snapshot(base / "store");
    const CliRun update = hoofline("update");
    ASSERT_EQ(update.exitCode, 0) << update.out << errors();
    EXPECT_EQ(snapshot(base / "store"), before) << "the update changed the store";
    const std::regex raceLine("RACE: .* 0 records filed, ([0-9]+) files skipped");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(update.out, m, raceLine)) << update.out;
    EXPECT_GT(std::stoi(m[1]), 0) << "the update skipped nothing by the log";
}

INSTANTIATE_TEST_SUITE_P(Editions, DownloadCommandsTest, ::testing::Values(1, 2));

TEST(DownloadCommands, ImportFilesTheRecordsOfAFileAndReportsAMissingOne)
{
    const fs::path base = fs::temp_directory_path() / ("hoofline-import-" + std::to_string(::getpid()));
    fs::create_directories(base / "home");
    std::ofstream(base / "home/Hoofline.ini", std::ios::binary)
        << "[Dir Directory]\r\nDenDir=" << (base / "RACE").string() << "/\r\nUmaDir=" << (base / "MASTER").string()
        << "/\r\nOdzDir=" << (base / "ODDS").string() << "/\r\n";
    // Two RA records of one race, the later creation date second, and one of another race.
    auto ra = [](const std::string& made, const std::string& race) {
        std::string r(1270, ' ');
        r.replace(0, 3, "RA7");
        r.replace(3, 8, made);
        r.replace(11, 8, "20240113");
        r.replace(19, 2, "06");
        r.replace(25, 2, race);
        return r + "\r\n";
    };
    std::ofstream(base / "in.jvd", std::ios::binary)
        << ra("20240110", "11") << ra("20240111", "11") << ra("20240110", "12");
    const std::string home = "--home " + (base / "home").string() + " ";
    CliRun run = cli(home + "import " + (base / "in.jvd").string(), base / "err.txt");
    EXPECT_EQ(run.exitCode, 0) << readAll(base / "err.txt");
    EXPECT_EQ(readAll(base / "RACE/2024/20240113/RA202401130611.txt"), ra("20240111", "11"));
    EXPECT_TRUE(fs::exists(base / "RACE/2024/20240113/RA202401130612.txt"));
    EXPECT_NE(run.out.find("3 records, 2 created, 1 replaced"), std::string::npos) << run.out;

    run = cli(home + "import --profile flash " + (base / "missing.jvd").string(), base / "err.txt");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(readAll(base / "err.txt").find("missing.jvd: no such file"), std::string::npos);
    fs::remove_all(base);
}

// Records of older editions go in by their keys; kinds that the profile leaves out are
// counted per kind; a record shorter than every edition of its kind is still refused.
TEST(DownloadCommands, ImportFilesOlderEditionsAndCountsTheKindsLeftOut)
{
    const fs::path base = fs::temp_directory_path() / ("hoofline-import-old-" + std::to_string(::getpid()));
    fs::create_directories(base / "home");
    std::ofstream(base / "home/Hoofline.ini", std::ios::binary)
        << "[Dir Directory]\r\nDenDir=" << (base / "RACE").string() << "/\r\nUmaDir=" << (base / "MASTER").string()
        << "/\r\nOdzDir=" << (base / "ODDS").string() << "/\r\n";
    auto record = [](const char* id, std::size_t length,
                     std::initializer_list<std::pair<std::size_t, std::string>> at) {
        std::string r(length - 2, ' ');
        r.replace(0, 3, std::string(id) + "1");
        r.replace(3, 8, "20241201");
        for (const auto& [pos, text] : at)
            r.replace(pos - 1, text.size(), text);
        return r + "\r\n";
    };
    const std::string sk = record("SK", 178, {{12, "2022104567"}});
    const std::string ck = record("CK", 6864, {{12, "20241222"}, {20, "06"}, {26, "11"}, {28, "2021105432"}});
    const std::string shortSk = record("SK", 177, {{12, "2022104568"}});
    std::ofstream(base / "in.jvd", std::ios::binary)
        << sk << ck << shortSk << record("DM", 303, {}) << record("DM", 303, {}) << record("TM", 141, {})
        << record("JG", 80, {});
    const std::string home = "--home " + (base / "home").string() + " ";
    const CliRun run = cli(home + "import " + (base / "in.jvd").string(), base / "err.txt");
    EXPECT_EQ(readAll(base / "MASTER/SK/2022/SK2022104567.txt"), sk);
    EXPECT_EQ(readAll(base / "MASTER/UM/2021/2021105432/CK20211054322024122206"
                             "11.txt"),
              ck);
    EXPECT_FALSE(fs::exists(base / "MASTER/SK/2022/SK2022104568.txt"));
    EXPECT_NE(readAll(base / "err.txt").find("SK　長さ: 175バイト（176バイトに足りません）"), std::string::npos)
        << readAll(base / "err.txt");
    EXPECT_NE(
        run.out.find("7 records, 2 created, 4 not filed by the accumulated profile (DM 2, JG 1, TM 1), 1 rejected"),
        std::string::npos)
        << run.out;
    fs::remove_all(base);
}

} // namespace
} // namespace hoofline::testing
