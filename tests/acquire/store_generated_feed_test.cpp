// A generated race day filed through every profile: nothing the generator writes is refused,
// and the store ends with the newest record of each key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "jvgen/season_feed.h"
#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

// Records of every .jvd file below a feed folder, files in name order.
std::vector<std::string> recordsOf(const fs::path& folder)
{
    // Paths are gathered first and sorted, because recursive_directory_iterator gives no fixed
    // order and the records must come in file-name order.
    std::vector<fs::path> files;
    // A spec folder that the generator did not write yields no records rather than an iterator
    // error.
    if (fs::exists(folder))
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ".jvd")
                files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> records;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Records are split at each CRLF. A trailing CRLF ends the loop with at equal to the size,
        // and a last record without one runs to the end, so "AB\r\nCD" gives "AB" and "CD".
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
            records.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
    }
    return records;
}

class StoreGeneratedFeed : public StoreTest {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps concurrent test processes out of each other's feed folders. The
        // feed is generated once for the whole suite and removed in TearDownTestSuite.
        feed_ = fs::temp_directory_path() / ("hoofline-store-feed-" + std::to_string(::getpid()));
        jvgen::GenOptions options;
        options.seed = 3;
        options.fromYear = 2024;
        options.days = 1;
        options.today = "20240120";
        jvgen::generateFeed(options, feed_.string());
    }
    static void TearDownTestSuite() { fs::remove_all(feed_); }

    static fs::path feed_;
};

fs::path StoreGeneratedFeed::feed_;

TEST_F(StoreGeneratedFeed, EveryProfileFilesTheGeneratedDataWithoutComplaint)
{
    // The newest record of each race-detail key, by the rule "a later creation date replaces".
    std::map<std::string, std::string> newestRa;
    std::size_t filed = 0;
    for (const char* spec : {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"}) {
        for (const std::string& r : recordsOf(feed_ / spec)) {
            const FilingResult result = note(store->FileRecord(r, FilingProfile::Accumulated));
            ASSERT_FALSE(result.failed()) << result.message;
            // Only created or replaced files add to the count; every other outcome adds zero.
            filed += result.outcome == FilingOutcome::Created || result.outcome == FilingOutcome::Replaced;
            if (r.starts_with("RA") && r[2] != '1') {
                // The key is the expected file path, built from the record's date at 11-18 and the
                // characters at 19-20 and 25-26, so every record of the same race shares one
                // entry.
                std::string& newest = newestRa["RACE/" + r.substr(11, 4) + "/" + r.substr(11, 8) + "/RA" +
                                               r.substr(11, 8) + r.substr(19, 2) + r.substr(25, 2) + ".txt"];
                // A record with '0' at position 2 clears the key, so its file is expected gone
                // unless a later record refills it. Any other record wins only when its creation
                // date at 3-10 is greater than the kept one's.
                if (r[2] == '0')
                    newest.clear();
                else if (newest.empty() || r.substr(3, 8) > newest.substr(3, 8))
                    newest = r;
            }
        }
    }
    for (const char* spec : {"RACE", "TOKU"})
        for (const std::string& r : recordsOf(feed_ / "week" / spec))
            ASSERT_FALSE(note(store->FileRecord(r, FilingProfile::RealTimeRace)).failed());
    // Each folder below rt is named by its real-time spec, and each of its subfolders holds one
    // key's files. Forgetting the group keys after each subfolder makes the next one start its
    // group files as a new key would.
    for (const auto& e : fs::directory_iterator(feed_ / "rt")) {
        const std::string spec = e.path().filename().string();
        for (const auto& key : fs::directory_iterator(e.path())) {
            for (const std::string& r : recordsOf(key.path()))
                ASSERT_FALSE(note(store->fileRealTimeRecord(r, spec)).failed()) << spec;
            store->forgetGroupKeys();
        }
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(anyFailed);
    // This floor fails if most of the feed was skipped instead of filed.
    EXPECT_GT(filed, 1000u);
    ASSERT_FALSE(newestRa.empty());
    for (const auto& [path, record] : newestRa) {
        if (record.empty())
            EXPECT_FALSE(exists(path)) << path;
        else
            EXPECT_EQ(contents(path), record + "\r\n") << path;
    }
    // The flash store got the week's odds series and weather files.
    bool odz = false, weather = false;
    for (const auto& e : fs::recursive_directory_iterator(base / "ODDS")) {
        odz |= e.path().extension() == ".odz";
        weather |= e.path().filename().string().starts_with("WE");
    }
    EXPECT_TRUE(odz);
    EXPECT_TRUE(weather);
}

} // namespace
} // namespace hoofline::testing
