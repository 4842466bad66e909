// The generator is a function of its options: the same seed writes the same bytes, another
// seed another season.
#include <gtest/gtest.h>

#include "jvgen/season_feed.h"
#include "support/gen_feed_support.h"

namespace hoofline::jvgen {
namespace {

namespace fs = std::filesystem;

// Keys each regular file by its path relative to the feed, with forward slashes, so feeds written
// to different temporary folders compare by name.
std::map<std::string, std::string> feedFiles(const fs::path& feed)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(feed))
        if (e.is_regular_file())
            files[fs::relative(e.path(), feed).generic_string()] = testing::readFile(e.path());
    return files;
}

GenOptions smallSeason(std::uint64_t seed)
{
    // today a Wednesday after the season's first day
    return GenOptions{.seed = seed, .fromYear = 2023, .days = 1, .today = "20230111"};
}

TEST(GenDeterminism, SameSeedSameBytesOtherSeedOtherSeason)
{
    testing::TempFolder a("det_a"), b("det_b"), c("det_c");
    FeedSummary sa = generateFeed(smallSeason(42), a.str());
    FeedSummary sb = generateFeed(smallSeason(42), b.str());
    generateFeed(smallSeason(43), c.str());
    auto fa = feedFiles(a.path()), fb = feedFiles(b.path()), fc = feedFiles(c.path());
    // Requiring more than ten files keeps an empty or tiny feed from passing the comparisons
    // trivially.
    ASSERT_GT(fa.size(), 10u);
    EXPECT_EQ(sa.bytes, sb.bytes);
    ASSERT_EQ(fa.size(), fb.size());
    for (auto& [name, bytes] : fa) {
        ASSERT_TRUE(fb.count(name)) << name;
        EXPECT_TRUE(bytes == fb[name]) << name << " differs between two runs of one seed";
    }
    // Counts the files of seed 42 that are missing from seed 43's feed or hold other bytes.
    int differing = 0;
    for (auto& [name, bytes] : fa)
        if (!fc.count(name) || fc[name] != bytes)
            ++differing;
    EXPECT_GT(differing, 10) << "another seed gives another season";
}

TEST(GenDeterminism, BadOptionsAreRefused)
{
    GenOptions o = smallSeason(1);
    // Month 13 makes today an impossible date.
    o.today = "20231345";
    EXPECT_THROW(generateSeason(o), std::invalid_argument);
    o = smallSeason(1);
    // An edition of 3 is refused as well.
    o.edition = 3;
    EXPECT_THROW(generateSeason(o), std::invalid_argument);
}

} // namespace
} // namespace hoofline::jvgen
