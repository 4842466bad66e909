// gen --check on a generated feed: an intact feed passes; each kind of damage is caught.
#include <gtest/gtest.h>

#include <functional>

#include "jvgen/feed_check.h"
#include "jvgen/season_feed.h"
#include "support/gen_feed_support.h"

namespace hoofline::jvgen {
namespace {

namespace fs = std::filesystem;

class FeedCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        feed_ = new testing::TempFolder("check");
        // today a Wednesday: no card of this week is out yet
        generateFeed(GenOptions{.seed = 5, .fromYear = 2024, .days = 1, .today = "20240110"}, feed_->str());
    }
    static void TearDownTestSuite() { delete feed_; }

    // A copy of the feed's race data to damage.
    void SetUp() override
    {
        copy_ = std::make_unique<testing::TempFolder>("damaged");
        fs::create_directories(copy_->path());
        fs::copy(feed_->path() / "RACE", copy_->path() / "RACE", fs::copy_options::recursive);
        fs::copy(feed_->path() / "YSCH", copy_->path() / "YSCH", fs::copy_options::recursive);
    }

    // The first file of the copy whose name starts with `prefix`.
    fs::path fileOf(const std::string& prefix) const
    {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(copy_->path() / "RACE"))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files.empty() ? fs::path() : files.front();
    }

    static bool mentions(const CheckReport& r, const std::string& text)
    {
        return std::any_of(r.errors.begin(), r.errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }

    static testing::TempFolder* feed_;
    std::unique_ptr<testing::TempFolder> copy_;
};
testing::TempFolder* FeedCheck::feed_ = nullptr;

TEST_F(FeedCheck, AGeneratedFeedPassesEveryRule)
{
    CheckReport r = checkFeed(feed_->str());
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_EQ(r.edition, 1);
    EXPECT_GT(r.recordsById["SE"], 100u);
    EXPECT_GE(r.checks.size(), 5u);
}

struct Damage {
    const char* name;
    const char* file;                         // prefix of the damaged file (6 January: central races)
    std::function<void(std::string&)> damage; // applied to the file's bytes
    const char* expected;                     // part of the error it must cause
};

TEST_F(FeedCheck, CatchesDamagedRecords)
{
    // Positions: SE bracket at 28, horse number at 29; HR first win payout at 105; SE odds at 360.
    const Damage cases[] = {
        {"a record cut short", "SEVM", [](std::string& b) { b.erase(100, 10); },
         "SE record of 545 bytes, expected 555"},
        {"a file cut in a record", "RAVM", [](std::string& b) { b.resize(b.size() - 30); }, "does not end with CR LF"},
        {"a wrong id", "SEVM", [](std::string& b) { b.replace(0, 2, "RA"); }, "record id RA in a file of SE"},
        {"an unknown id", "HRVM", [](std::string& b) { b.replace(0, 2, "ZZ"); }, "unknown record id 'ZZ'"},
        {"broken Shift-JIS", "SEVM",
         [](std::string& b) {
             b[45] = '\x81';
             b[46] = '\x0A';
         },
         "not valid Shift-JIS"},
        {"a broken bracket", "SEVM20240106",
         [](std::string& b) {
             // move the runner of the first record to another bracket
             b[27] = b[27] == '8' ? '1' : static_cast<char>(b[27] + 1);
         },
         "in bracket"},
        {"a payout that is not the odds", "HRVM",
         [](std::string& b) { b.replace(104, 9, b.substr(104, 8) == "00000000" ? "000000999" : "000000001"); },
         "win payout"},
        {"odds that are not O1's", "SEVM20240106",
         [](std::string& b) {
             for (size_t at = 0; at + 555 <= b.size(); at += 555)
                 if (b[at + 331] == '0') { // a runner that ran
                     b.replace(at + 359, 4, "9990");
                     return;
                 }
         },
         "SE odds/popularity"},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        SetUp();
        fs::path p = fileOf(d.file);
        ASSERT_FALSE(p.empty());
        std::string bytes = testing::readFile(p);
        d.damage(bytes);
        testing::writeFile(p, bytes);
        CheckReport r = checkFeed(copy_->str());
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(mentions(r, d.expected)) << (r.errors.empty() ? "no error" : r.errors.front());
    }
}

TEST_F(FeedCheck, ARunnerWithoutItsRaceIsCaught)
{
    fs::path ra = fileOf("RAVM");
    std::string bytes = testing::readFile(ra);
    bytes.erase(0, 1272);
    testing::writeFile(ra, bytes);
    CheckReport r = checkFeed(copy_->str());
    EXPECT_TRUE(mentions(r, "has no RA"));
}

TEST(FeedCheckLengths, FollowTheEditionOfTheFeed)
{
    EXPECT_EQ(expectedRecordLength("UM", 1), 1577);
    EXPECT_EQ(expectedRecordLength("UM", 2), 1609);
    EXPECT_EQ(expectedRecordLength("BR", 2), 545);
    EXPECT_EQ(expectedRecordLength("O6", 1), 83285);
    EXPECT_EQ(expectedRecordLength("XX", 1), 0);
    EXPECT_TRUE(isValidSjis("\x93\x8C\x8B\x9E ABC\xB1", 9));
    EXPECT_FALSE(isValidSjis("\x93", 1));
    EXPECT_FALSE(isValidSjis("A\tB", 3));
}

} // namespace
} // namespace hoofline::jvgen
