// A feed file read in pieces serves the records that reading it whole gives, in order, and
// finds the same damage before its first record, whether the file fits one piece or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "acquire/feed/feed_file.h"
#include "jvgen/record_builder.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;

// Builds one SE record of size 555 whose eight characters at position 12 are 10000000 + n, so each
// runner differs and a record served twice or out of order fails the comparison.
std::string runner(int n)
{
    return jvgen::RecordBuilder("SE", 555)
        .put(3, 1, "7")
        .put(4, 8, "20240115")
        .put(12, 8, std::to_string(10000000 + n))
        .bytes();
}

TEST(FeedRecordStream, ServesWhatSplittingTheWholeFileGivesAndFindsItsDamageFirst)
{
    testing::TempFolder temp;
    const fs::path file = temp.path() / "SEDW2024011520240115000000.jvd";
    std::string big; // more than two pieces: records cross the pieces' edges
    // Runners are added until big passes two pieces by 1000 bytes, so the file spans at least
    // three pieces and records straddle the edges between them.
    for (int n = 0; big.size() < 2 * FeedRecordStream::kPieceBytes + 1000; ++n)
        big += runner(n);
    // Inserted at 555 * 9000, a record boundary of big, so the damage is an unknown id and not a
    // cut record.
    const std::string odd = jvgen::RecordBuilder("ZZ", 555).bytes();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"small", runner(1) + runner(2) + runner(3)},
        {"larger than a piece", big},
        {"larger, cut off at its end", big + runner(0).substr(0, 100)},
        {"larger, a bare LF near its end", big.substr(0, big.size() - 300) + "\n" + big.substr(big.size() - 299)},
        {"larger, an unknown id in the middle", big.substr(0, 555 * 9000) + odd + big.substr(555 * 9000)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        std::vector<std::string_view> whole;
        // Splitting the whole bytes at once gives the reference: its damage value and record list
        // are what the stream must reproduce.
        const int expectedDamage = splitFeedRecords(c.bytes, whole);

        FeedRecordStream stream;
        // open returns 0 even for damaged content; damage is reported separately through damage().
        ASSERT_EQ(stream.open(file.c_str()), 0);
        EXPECT_EQ(stream.damage(), expectedDamage);
        // A damaged file is checked only on its damage value, not on what it serves.
        if (expectedDamage != 0)
            continue;
        std::size_t served = 0;
        std::string_view record;
        while (!stream.atEnd()) {
            ASSERT_TRUE(stream.next(record));
            ASSERT_LT(served, whole.size());
            ASSERT_EQ(record, whole[served]) << "record " << served;
            ++served;
        }
        EXPECT_EQ(served, whole.size());
        // Once atEnd is true, next gives no further record.
        EXPECT_FALSE(stream.next(record));
    }
    FeedRecordStream missing;
    // A missing file makes open return the errno value instead of reporting damage.
    EXPECT_EQ(missing.open((temp.path() / "none.jvd").c_str()), ENOENT);
}

} // namespace
} // namespace hoofline
