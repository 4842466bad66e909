// The odds series of a race on hand-built stores: the snapshots in time order across the
// series files, each runner's quotes, the sharp falls (急落), the odds some minutes before the
// post and the change to the final odds; the most popular combinations of a combination bet.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "jvgen/record_builder.h"
#include "support/hand_built_series.h"
#include "views/odds_series/odds_series.h"

namespace hoofline {
namespace {

using testing::OddsHeader;
using testing::TempFolder;
using Odds = std::optional<double>;

using testing::winSnapshot;
constexpr const char* kKey = testing::kSeriesKey;
constexpr const char* kFolder = testing::kSeriesFolder;

class OddsSeriesTest : public ::testing::Test {
protected:
    void write(const std::string& rootAndName, const std::string& bytes) { folder.write(rootAndName, bytes); }

    // The series of hand_built_series.h.
    void writeWinSeries() { testing::writeHandBuiltWinSeries(roots); }

    TempFolder folder;
    StoreRoots roots = testing::oddsStoreRoots(folder);
};

TEST_F(OddsSeriesTest, WinSeriesHasEverySnapshotQuoteAndSharpFall)
{
    writeWinSeries();
    const OddsSeries s = loadOddsSeries(roots, kKey, OddsBet::Win);
    ASSERT_EQ(s.moments, (std::vector<std::string>{"202405261500", "202405261520", "202405261530", "202405261535",
                                                   "202405261540"}));
    EXPECT_EQ(s.post, "202405261540");
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[0].combination, "1");
    EXPECT_EQ(s.lines[2].combination, "3");
    EXPECT_EQ(s.lines[1].bracket, 2);

    EXPECT_EQ(s.lines[0].odds, (std::vector<Odds>{5.0, 4.8, 3.0, 3.1, 2.9}));
    EXPECT_EQ(s.lines[1].odds, (std::vector<Odds>{3.0, 3.2, std::nullopt, 2.0, 2.1}));
    EXPECT_EQ(s.lines[2].odds, (std::vector<Odds>{10.0, 7.0, 6.5, std::nullopt, std::nullopt}));
    EXPECT_EQ(s.lines[2].cancelled, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(s.lines[1].cancelled, (std::vector<bool>(5, false))); // a blank field is no cancellation
    EXPECT_EQ(s.lines[0].popularity, (std::vector<int>{2, 2, 1, 2, 2}));
    EXPECT_EQ(s.lines[1].popularity, (std::vector<int>{1, 1, 0, 1, 1}));

    // 4.8 -> 3.0 is -37.5 %; 3.2 -> (blank) -> 2.0 is measured across the blank; 10.0 -> 7.0
    // is exactly -30 %; 7.0 -> 6.5 and 3.1 -> 2.9 are small moves.
    EXPECT_EQ(s.lines[0].sharpFall, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(s.lines[1].sharpFall, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(s.lines[2].sharpFall, (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(OddsSeriesTest, OddsMinutesBeforeThePostAndTheChange)
{
    writeWinSeries();
    const OddsSeries s = loadOddsSeries(roots, kKey, OddsBet::Win);
    struct Case {
        int minutes;
        std::vector<Odds> before;
        std::vector<std::string> change;
    };
    const Case cases[] = {
        // 15:30: runner 2's field is blank then, its last quote at or before is 3.2 (15:20).
        {10, {3.0, 3.2, 6.5}, {"-3.3", "-34.4", ""}},
        // 15:37 lies between two snapshots: the one of 15:35 is in force (runner 3 cancelled).
        {3, {3.1, 2.0, std::nullopt}, {"-6.5", "+5.0", ""}},
        // At the post the odds before are the final ones.
        {0, {2.9, 2.1, std::nullopt}, {"+0.0", "+0.0", ""}},
        // 14:55 lies before the first snapshot: no value, no change.
        {45, {std::nullopt, std::nullopt, std::nullopt}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        const auto moves = oddsMoves(s, c.minutes);
        ASSERT_EQ(moves.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(moves[i].before, c.before[i]) << i;
            EXPECT_EQ(changeText(moves[i].changePercent), c.change[i]) << i;
        }
    }
    const auto moves = oddsMoves(s, 10);
    EXPECT_EQ(moves[0].final, Odds(2.9));
    EXPECT_EQ(moves[1].popularity, 1);
    // The cancelled runner has no final odds.
    EXPECT_TRUE(moves[2].cancelled);
    EXPECT_EQ(moves[2].final, std::nullopt);
}

TEST_F(OddsSeriesTest, WithoutARaceRecordTheLastSnapshotStandsForThePost)
{
    writeWinSeries();
    std::filesystem::remove(roots.race() + kFolder + "RA" + kKey + ".txt");
    const OddsSeries s = loadOddsSeries(roots, kKey, OddsBet::Win);
    EXPECT_EQ(s.post, "");
    EXPECT_EQ(s.postOrLast(), "202405261540");
    EXPECT_EQ(oddsMoves(s, 10)[0].before, Odds(3.0));
}

TEST_F(OddsSeriesTest, TimeSeriesAndOddsSeriesMergeInTimeOrder)
{
    // The time series (.jra) is looked in first: its 15:20 stands against the .odz's of the
    // same minute; a deleted record (data kind 0) is no snapshot; records out of order are sorted.
    write(std::string("ODDS/") + kFolder + "ZO" + kKey + ".jra",
          winSnapshot("1520", {{"0040", 1}}) + winSnapshot("1510", {{"0045", 1}}));
    write(std::string("ODDS/") + kFolder + "ZO" + kKey + ".odz",
          winSnapshot("1500", {{"0050", 1}}) + winSnapshot("1520", {{"0099", 1}}) +
              winSnapshot("1525", {{"0011", 1}}, "0") + winSnapshot("1530", {{"0038", 1}}));
    const OddsSeries s = loadOddsSeries(roots, kKey, OddsBet::Win);
    EXPECT_EQ(s.moments, (std::vector<std::string>{"202405261500", "202405261510", "202405261520", "202405261530"}));
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].odds, (std::vector<Odds>{5.0, 4.5, 4.0, 3.8}));
}

TEST_F(OddsSeriesTest, NoSeriesOrNoRaceKeyGivesAnEmptySeries)
{
    EXPECT_TRUE(loadOddsSeries(roots, kKey, OddsBet::Win).empty());
    writeWinSeries();
    EXPECT_TRUE(loadOddsSeries(roots, kKey, OddsBet::Trifecta).empty());
    EXPECT_TRUE(loadOddsSeries(roots, "2024052605", OddsBet::Win).empty());
    EXPECT_TRUE(loadOddsSeries(roots, "../../etc/pas", OddsBet::Win).empty());
}

TEST_F(OddsSeriesTest, CombinationBetsShowTheMostPopularAtTheLastSnapshot)
{
    // Exacta snapshots where the last one ranks 2>1 first, then 1>3, 3>1 ...: the top three
    // follow that ranking, whatever the order of the earlier snapshot.
    const auto exacta = [](const char* hhmm, const std::vector<int>& popularity) {
        OddsHeader h;
        h.hour = std::string(hhmm, 2);
        h.minute = std::string(hhmm + 2, 2);
        h.tosu = "03";
        auto b = testing::oddsRecord("O4", 4031, h);
        const int pairs[6][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
        for (int k = 0; k < 6; ++k) {
            const int at = 41 + k * 13;
            b.putNumber(at, 2, pairs[k][0]).putNumber(at + 2, 2, pairs[k][1]);
            b.putNumber(at + 4, 6, popularity[static_cast<std::size_t>(k)] * 25);
            b.putNumber(at + 10, 3, popularity[static_cast<std::size_t>(k)]);
        }
        return b.bytes();
    };
    write(std::string("ODDS/") + kFolder + "SO" + kKey + ".odz",
          exacta("1500", {1, 2, 3, 4, 5, 6}) + exacta("1530", {3, 2, 1, 6, 4, 5}));
    const OddsSeries s = loadOddsSeries(roots, kKey, OddsBet::Exacta, 3);
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[0].combination, "2>1");
    EXPECT_EQ(s.lines[1].combination, "1>3");
    EXPECT_EQ(s.lines[2].combination, "1>2");
    EXPECT_EQ(s.lines[0].odds, (std::vector<Odds>{7.5, 2.5}));
    EXPECT_EQ(s.lines[0].popularity, (std::vector<int>{3, 1}));
    EXPECT_EQ(s.lines[0].bracket, 0);
    // 7.5 -> 2.5 fell sharply.
    EXPECT_EQ(s.lines[0].sharpFall, (std::vector<bool>{false, true}));
}

TEST(OddsSeriesMoments, ShiftedAcrossHoursAndDays)
{
    EXPECT_EQ(shiftedMoment("202405261540", -10), "202405261530");
    EXPECT_EQ(shiftedMoment("202405261005", -10), "202405260955");
    EXPECT_EQ(shiftedMoment("202403010005", -10), "202402292355");
    EXPECT_EQ(shiftedMoment("2024052615", -10), "");
    EXPECT_EQ(shiftedMoment("202413011000", 0), "");
}

} // namespace
} // namespace hoofline
