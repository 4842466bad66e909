/*
 * Tests a writer that groups records by target and file name and writes each group to a .jvd file
 * whose name joins a four-letter kind, an eight-digit date and a fourteen-digit timestamp. Records
 * added to one file before flush() land in it in the order added, and a record added after a flush
 * is appended. Name parts of the wrong width throw std::invalid_argument at add(), and a folder
 * that cannot be made throws std::runtime_error.
 */
#include <gtest/gtest.h>

#include "jvgen/feed_writer.h"
#include "support/gen_feed_support.h"

namespace hoofline::jvgen {
namespace {

namespace fs = std::filesystem;

TEST(FeedWriter, GroupsRecordsIntoNamedFilesPerPlace)
{
    testing::TempFolder feed("writer");
    {
        FeedWriter w(feed.str());
        w.add(FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", "RA1\r\n");
        w.add(FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", "RA2\r\n");
        w.add(FeedTarget::week("TOKU"), "TKVM", "20240113", "20240107160000", "TK1\r\n");
        w.add(FeedTarget::realTime("0B30", "202401130611"), "O1RT", "20240113", "20240113152500", "O11\r\n");
        w.flush();
        // a later part of a file already written is appended, not written over
        w.add(FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", "RA3\r\n");
        EXPECT_EQ(w.recordsAdded(), 5u);
    } // the destructor closes what is open
    // "RAVM" + "20240106" + "20240108093000" gives RAVM2024010620240108093000.jvd, under the
    // accumulated folder RACE.
    EXPECT_EQ(testing::readFile(feed.path() / "RACE/RAVM2024010620240108093000.jvd"), "RA1\r\nRA2\r\nRA3\r\n");
    EXPECT_EQ(testing::readFile(feed.path() / "week/TOKU/TKVM2024011320240107160000.jvd"), "TK1\r\n");
    // A real-time target nests two levels, its spec and then its key.
    EXPECT_EQ(testing::readFile(feed.path() / "rt/0B30/202401130611/O1RT2024011320240113152500.jvd"), "O11\r\n");
}

TEST(FeedWriter, RefusesNamePartsOfTheWrongWidth)
{
    testing::TempFolder feed("writer_bad");
    FeedWriter w(feed.str());
    EXPECT_THROW(w.add(FeedTarget::accumulated("RACE"), "RAV", "20240106", "20240108093000", "x\r\n"),
                 std::invalid_argument);
    EXPECT_THROW(w.add(FeedTarget::accumulated("RACE"), "RAVM", "2024016", "20240108093000", "x\r\n"),
                 std::invalid_argument);
    EXPECT_THROW(w.add(FeedTarget::accumulated("RACE"), "RAVM", "20240106", "2024010809300", "x\r\n"),
                 std::invalid_argument);
    // Only the widths are checked, so a date such as 20249999 still gives a name.
    EXPECT_EQ(FeedWriter::fileName("YSSC", "20249999", "20231215100000"), "YSSC2024999920231215100000.jvd");
}

TEST(FeedWriter, ReportsAFeedThatCannotBeWritten)
{
    testing::TempFolder feed("writer_blocked");
    fs::create_directories(feed.path());
    // A regular file named RACE stands where the writer must make a folder.
    testing::writeFile(feed.path() / "RACE", "a file where a folder should be");
    FeedWriter w(feed.str());
    // The failure may surface at add() or at flush(), so both calls sit in the checked block.
    EXPECT_THROW(
        {
            w.add(FeedTarget::accumulated("RACE"), "RAVM", "20240106", "20240108093000", "RA1\r\n");
            w.flush();
        },
        std::runtime_error);
}

} // namespace
} // namespace hoofline::jvgen
