// A small generated season, read back record by record: the cross-record rules are asserted
// on the bytes, with the positions of the record layouts written out here.
#include <gtest/gtest.h>

#include <set>

#include "base/sjis.h"
#include "jvgen/season_feed.h"
#include "support/gen_feed_support.h"

namespace hoofline::jvgen {
namespace {

using testing::FeedRecord;
using testing::feedRecords;
using testing::latestByKey;

// The bracket rule of the race card: up to 8 runners one per bracket, else the higher
// brackets take one horse more.
int expectedBracket(int umaban, int n)
{
    // Up to eight runners, each horse's bracket equals its number, so the formula below only
    // applies from nine runners up.
    if (n <= 8)
        return umaban;
    // a is the base number of horses per bracket and r how many brackets take one extra; for 18
    // runners a = 2 and r = 2.
    int a = n / 8, r = n % 8;
    // The first 8 - r brackets hold a horses each, covering numbers up to (8 - r) * a; later
    // numbers are counted back from the last horse in groups of a + 1. For n = 18, horse 13 gets 8
    // - (18 - 13) / 3 = 7 and horse 16 gets 8 - 2 / 3 = 8.
    if ((8 - r) * a < umaban)
        return 8 - (n - umaban) / (a + 1);
    // Numbers in the low brackets split evenly in groups of a: for n = 18, horse 12 gets (12 - 1)
    // / 2 + 1 = 6.
    return (umaban - 1) / a + 1;
}

// time field m ss f in tenths of a second
int tenths(const FeedRecord& se)
{
    // The four bytes from 339 are minutes, two digits of seconds and tenths, so "1345" gives 1 *
    // 600 + 34 * 10 + 5 = 945 tenths.
    std::string t = se.at(339, 4);
    return (t[0] - '0') * 600 + std::stoi(t.substr(1, 2)) * 10 + (t[3] - '0');
}

// The feed is generated once for all tests of this fixture, and the records of its RACE folder are
// kept as feedRecords returns them, so each test can take every version of a record or only the
// latest one per key.
class GeneratedSeason : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Both pointers are static so that the folder and the records outlive each single test and
        // are freed only in TearDownTestSuite.
        folder_ = new testing::TempFolder("season");
        // race days 6 and 7 January; today a Saturday: its races are run, Sunday's are tomorrow's
        generateFeed(GenOptions{.seed = 11, .fromYear = 2024, .days = 2, .today = "20240113"}, folder_->str());
        accumulated_ = new std::vector<FeedRecord>(feedRecords(folder_->path(), "RACE"));
    }
    static void TearDownTestSuite()
    {
        delete accumulated_;
        delete folder_;
    }

    // Collapses the versions of one record id to one record per key; accumulated_ still holds the
    // withdrawn and re-sent versions that HoldsTheCasesReadersMustHandle inspects.
    static std::map<std::string, FeedRecord> latest(const std::string& id) { return latestByKey(*accumulated_, id); }

    // runners of each race (latest state), by race key
    static std::map<std::string, std::vector<FeedRecord>> runnersByRace()
    {
        std::map<std::string, std::vector<FeedRecord>> out;
        // The first 12 bytes of an SE key are the race key, the same key latest("RA") uses, so
        // runners can be matched to their race card.
        for (auto& [key, se] : latest("SE"))
            out[key.substr(0, 12)].push_back(se);
        return out;
    }

    static testing::TempFolder* folder_;
    static std::vector<FeedRecord>* accumulated_;
};
testing::TempFolder* GeneratedSeason::folder_ = nullptr;
std::vector<FeedRecord>* GeneratedSeason::accumulated_ = nullptr;

TEST_F(GeneratedSeason, EveryRecordHasItsLengthItsFilesIdAndValidShiftJis)
{
    // Each record id has one fixed byte length, CR LF included; an id missing from this table
    // fails the test at once.
    const std::map<std::string, size_t> lengths{
        {"RA", 1272},  {"SE", 555},   {"HR", 719},   {"O1", 962},    {"O2", 2042}, {"O3", 2654}, {"O4", 4031},
        {"O5", 12293}, {"O6", 83285}, {"TK", 21657}, {"WH", 847},    {"WE", 42},   {"CC", 50},   {"JC", 161},
        {"AV", 78},    {"TC", 45},    {"H1", 28955}, {"H6", 102890}, {"YS", 382},  {"DM", 303},  {"TM", 141}};
    std::set<std::string> seen;
    for (const std::string sub : {"RACE", "YSCH", "week/RACE", "week/TOKU", "rt"}) {
        for (const FeedRecord& r : feedRecords(folder_->path(), sub)) {
            auto it = lengths.find(r.id());
            ASSERT_NE(it, lengths.end()) << r.file << " holds an id " << r.id();
            ASSERT_EQ(r.bytes.size(), it->second) << r.file << " " << r.id();
            ASSERT_EQ(r.bytes.substr(r.bytes.size() - 2), "\r\n");
            std::string name = r.file.substr(r.file.rfind('/') + 1);
            // Files are named with their record id as the first two characters, whatever the
            // folder.
            ASSERT_EQ(name.substr(0, 2), r.id()) << r.file;
            ASSERT_EQ(sjisToUtf8(r.bytes).find("\xEF\xBF\xBD"), std::string::npos)
                << r.file << " is not clean Shift-JIS";
            seen.insert(r.id());
        }
    }
    // seen holds only ids of the table, so equal sizes mean all 21 ids appeared at least once.
    EXPECT_EQ(seen.size(), lengths.size()) << "every race-side record type is written";
}

TEST_F(GeneratedSeason, RunnersHaveTheirRaceAndBracketsFollowTheRule)
{
    auto races = latest("RA");
    bool eighteen = false;
    for (auto& [key, runners] : runnersByRace()) {
        ASSERT_TRUE(races.count(key)) << "SE of race " << key << " without its RA";
        // The two digits at 882 of RA serve as the field size n of the bracket rule.
        int n = races[key].num(882, 2);
        std::set<int> numbers;
        for (const FeedRecord& se : runners) {
            int u = se.num(29, 2);
            // insert returns false on a second occurrence, which catches a horse number repeated
            // within a race.
            EXPECT_TRUE(numbers.insert(u).second) << key << " horse " << u << " twice";
            EXPECT_LE(u, n);
            EXPECT_EQ(se.num(28, 1), expectedBracket(u, n)) << key << " horse " << u << " of " << n;
        }
        // The full 18-runner layout is compared only when all 18 SE records are present, in the
        // order runnersByRace yields them, which is the key order of latest("SE").
        if (n == 18) {
            eighteen = true;
            std::vector<int> brackets;
            for (const FeedRecord& se : runners)
                brackets.push_back(se.num(28, 1));
            if (brackets.size() == 18) {
                EXPECT_EQ(brackets, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}));
            }
        }
    }
    EXPECT_TRUE(eighteen) << "the season has 18-runner fields";
}

TEST_F(GeneratedSeason, TimesFollowTheArrivalOrderAndDeadHeatsShareThem)
{
    auto races = latest("RA");
    auto payouts = latest("HR");
    int deadHeats = 0;
    for (auto& [key, runners] : runnersByRace()) {
        // abroad and at local courses only the Japanese runners are in the data
        if (races[key].kind() != '7')
            continue;
        std::vector<FeedRecord> arrived;
        for (const FeedRecord& se : runners)
            if (se.num(333, 2) > 0)
                arrived.push_back(se);
        // Sorting by arrival order lets each time be compared with that of the runner just before
        // it.
        std::sort(arrived.begin(), arrived.end(), [](auto& a, auto& b) { return a.num(333, 2) < b.num(333, 2); });
        ASSERT_FALSE(arrived.empty()) << key;
        EXPECT_EQ(arrived.front().num(333, 2), 1);
        for (size_t i = 1; i < arrived.size(); ++i) {
            EXPECT_GE(tenths(arrived[i]), tenths(arrived[i - 1])) << key << " arrival " << arrived[i].num(333, 2);
            // A dead-heat mark at 343 means the runner shares time and confirmed placing (335)
            // with the runner arriving just before.
            if (arrived[i].at(343, 3) == "D  ") {
                EXPECT_EQ(tenths(arrived[i]), tenths(arrived[i - 1])) << key;
                EXPECT_EQ(arrived[i].num(335, 2), arrived[i - 1].num(335, 2)) << key << " dead heat shares its placing";
                EXPECT_EQ(arrived[i].at(337, 1), "1");
                ++deadHeats;
                // For a dead heat for first, the two win slots 13 bytes apart at 103 and 116 must
                // name both horses, in either order.
                if (arrived[i].num(335, 2) == 1 && payouts.count(key)) {
                    // both winners are paid
                    const FeedRecord& hr = payouts[key];
                    std::set<int> paid{hr.num(103, 2), hr.num(116, 2)};
                    EXPECT_EQ(paid, (std::set<int>{arrived[i].num(29, 2), arrived[i - 1].num(29, 2)}));
                }
            }
        }
    }
    EXPECT_GE(deadHeats, 1) << "the season has a dead heat";
}

TEST_F(GeneratedSeason, RunnersOddsAndPopularityAreThoseOfO1)
{
    auto o1 = latest("O1");
    auto hr = latest("HR");
    int scratched = 0;
    for (auto& [key, runners] : runnersByRace()) {
        if (!o1.count(key))
            continue;
        const FeedRecord& odds = o1[key];
        std::vector<std::pair<int, int>> popularityAndOdds;
        for (const FeedRecord& se : runners) {
            int u = se.num(29, 2);
            // O1 holds one 8-byte entry per horse from 44: two digits of horse number, four of
            // odds and two of popularity; horse 3's entry starts at 44 + 16 = 60.
            std::string entry = odds.at(44 + 8 * (u - 1), 8);
            // The entry at index u must carry horse number u, so O1 lists the horse numbers in
            // order without gaps.
            ASSERT_EQ(std::stoi(entry.substr(0, 2)), u);
            if (se.num(332, 1) == 1) { // scratched: cancelled in the odds, refunded in the payouts
                ++scratched;
                EXPECT_EQ(entry.substr(2, 4), "----") << key;
                if (hr.count(key)) {
                    EXPECT_EQ(hr[key].at(59 + u - 1, 1), "1") << key << " refund of horse " << u;
                }
                continue;
            }
            EXPECT_EQ(se.at(360, 4), entry.substr(2, 4)) << key << " horse " << u;
            EXPECT_EQ(se.at(364, 2), entry.substr(6, 2)) << key << " horse " << u;
            // Popularity goes first in the pair so that sorting orders the runners by popularity.
            popularityAndOdds.push_back({std::stoi(entry.substr(6, 2)), std::stoi(entry.substr(2, 4))});
        }
        std::sort(popularityAndOdds.begin(), popularityAndOdds.end());
        // A more popular runner may not have higher odds than a less popular one; equal odds pass.
        for (size_t i = 1; i < popularityAndOdds.size(); ++i)
            EXPECT_LE(popularityAndOdds[i - 1].second, popularityAndOdds[i].second)
                << key << " popularity against odds";
    }
    EXPECT_GE(scratched, 1) << "the season has a scratched runner";
}

// Entry index (1-based) of an unordered pair i < j and of an ordered triple in the odds records.
int pairEntry(int i, int j)
{
    // For i < j among 18 horses, entries run (1,2), (1,3) … (1,18), (2,3) …; the terms before the
    // difference count the entries of all smaller first horses. (1,2) gives 17 - 0 - 17 + 1 = 1,
    // (2,3) gives 34 - 1 - 16 + 1 = 18 and (17,18) gives 153, the last.
    int m = std::min(i, j);
    return m * 17 - m * (m - 1) / 2 - (18 - m) + std::abs(i - j);
}
int trifectaEntry(int i, int j, int l)
{
    // j and l are renumbered 1 to 17 among the horses other than i, and l is then placed among the
    // 16 other than j, so each first horse owns a block of 17 * 16 = 272 entries. (1,2,3) gives 0
    // + 16 + 2 - 17 = 1 and (18,17,16) gives 4896, the last.
    int j2 = j > i ? j - 1 : j, l2 = l > i ? l - 1 : l;
    return (i - 1) * 272 + j2 * 16 + l2 - (l2 < j2 ? 16 : 17);
}

TEST_F(GeneratedSeason, PayoutsNameTheResultAndPayTheOdds)
{
    auto o1 = latest("O1"), o2 = latest("O2"), o6 = latest("O6");
    auto runners = runnersByRace();
    int checked = 0;
    for (auto& [key, hr] : latest("HR")) {
        // Kind 9 payouts belong to abandoned races, checked in HoldsTheCasesReadersMustHandle.
        if (hr.kind() == '9')
            continue;
        std::map<int, int> placing; // horse -> confirmed placing
        for (const FeedRecord& se : runners[key])
            if (se.num(335, 2) > 0)
                placing[se.num(29, 2)] = se.num(335, 2);
        std::set<int> winners, paidWin;
        for (auto& [h, k] : placing)
            if (k == 1)
                winners.insert(h);
        // Up to three win slots of 13 bytes each from 103; a horse number of 0 marks an unused
        // slot.
        for (int i = 0; i < 3; ++i) {
            int h = hr.num(103 + 13 * i, 2);
            if (!h)
                continue;
            paidWin.insert(h);
            // The payout is the horse's four odds digits in O1 times 10: odds 0035 must pay 350.
            EXPECT_EQ(hr.num(105 + 13 * i, 9), o1[key].num(44 + 8 * (h - 1) + 2, 4) * 10) << key;
        }
        EXPECT_EQ(paidWin, winners) << key;
        // quinella and trifecta: the first combination is the top of the placings, paid at its odds
        int a = hr.num(246, 2), b = hr.num(248, 2);
        EXPECT_LE(placing[a], 2) << key;
        EXPECT_LE(placing[b], 2) << key;
        // O2 entries are 13 bytes from 41, with the six odds digits at offset 4 of the entry
        // pairEntry selects.
        EXPECT_EQ(hr.num(250, 9), o2[key].num(41 + 13 * (pairEntry(a, b) - 1) + 4, 6) * 10) << key;
        int t1 = hr.num(604, 2), t2 = hr.num(606, 2), t3 = hr.num(608, 2);
        EXPECT_LE(placing[t1], placing[t2]) << key;
        EXPECT_LE(placing[t2], placing[t3]) << key;
        EXPECT_LE(placing[t3], 3) << key;
        int k6 = trifectaEntry(t1, t2, t3);
        // O6 entries are 17 bytes from 41: the six bytes of the three horse numbers, then seven
        // odds digits; matching the first six bytes to HR confirms trifectaEntry chose the right
        // entry.
        std::string entry = o6[key].at(41 + 17 * (k6 - 1), 17);
        EXPECT_EQ(entry.substr(0, 6), hr.at(604, 6)) << key << " trifecta entry order";
        EXPECT_EQ(hr.num(610, 9), std::stoi(entry.substr(6, 7)) * 10) << key;
        ++checked;
    }
    // Requiring over 50 checked payouts keeps the loop from passing while checking almost nothing.
    EXPECT_GT(checked, 50);
}

TEST_F(GeneratedSeason, HoldsTheCasesReadersMustHandle)
{
    auto races = latest("RA");
    std::set<char> kinds;
    bool jump = false;
    for (auto& [key, ra] : races) {
        kinds.insert(ra.kind());
        // Track codes 51 to 59 with a nonzero four-digit field at 966 count as the jump race with
        // its mile time.
        int track = ra.num(706, 2);
        if (track >= 51 && track <= 59 && ra.num(966, 4) > 0)
            jump = true;
    }
    EXPECT_TRUE(kinds.count('7'));
    EXPECT_TRUE(kinds.count('9')) << "an abandoned race";
    EXPECT_TRUE(kinds.count('A')) << "a race at a local course";
    EXPECT_TRUE(kinds.count('B')) << "a race abroad";
    EXPECT_TRUE(jump) << "a jump race with its mile time";
    for (auto& [key, hr] : latest("HR"))
        if (races[key].kind() == '9') {
            EXPECT_EQ(hr.kind(), '9');
            EXPECT_EQ(hr.num(103, 2), 0) << "an abandoned race pays no winner";
        }
    // a race withdrawn after it was sent, and races re-sent with a later creation date
    std::map<std::string, std::set<std::string>> makeDates;
    std::set<std::string> withdrawn;
    for (const FeedRecord& r : *accumulated_)
        if (r.id() == "RA") {
            // The race key is rebuilt from the record: date at 12, then two bytes at 20 and two at
            // 26, the same 12-byte key latest("RA") uses.
            std::string key = r.at(12, 8) + r.at(20, 2) + r.at(26, 2);
            // Kind 0 marks a withdrawal; every other version is collected under its creation date
            // at 4.
            if (r.kind() == '0')
                withdrawn.insert(key);
            else
                makeDates[key].insert(r.at(4, 8));
        }
    ASSERT_FALSE(withdrawn.empty());
    for (const std::string& key : withdrawn) {
        EXPECT_TRUE(makeDates.count(key)) << "the withdrawn race was sent first";
        EXPECT_FALSE(races.count(key)) << "and is gone after filing";
    }
    // At least one race must have been sent under more than one creation date.
    EXPECT_TRUE(std::any_of(makeDates.begin(), makeDates.end(), [](auto& kv) { return kv.second.size() > 1; }));
    // debut runners show no weight change
    int debuts = 0;
    for (auto& [key, se] : latest("SE"))
        if (se.kind() == '7' && se.num(325, 3) > 0 && se.at(328, 4) == "    ")
            ++debuts;
    EXPECT_GT(debuts, 0);
}

TEST_F(GeneratedSeason, MeetingsScheduleEveryCentralRace)
{
    std::set<std::string> meetings;
    // Meetings are keyed by the date at 12 and the six bytes at 20, which RA carries at the same
    // positions.
    for (const FeedRecord& ys : feedRecords(folder_->path(), "YSCH"))
        meetings.insert(ys.at(12, 8) + ys.at(20, 6));
    for (auto& [key, ra] : latest("RA"))
        if (ra.kind() == '7' || ra.kind() == '9') {
            EXPECT_TRUE(meetings.count(ra.at(12, 8) + ra.at(20, 6))) << key;
        }
}

TEST_F(GeneratedSeason, ThisWeeksDataProgressesAndRealTimeFoldersAreFilled)
{
    // cards on Thursday (kind 1) and the day before (kind 2), quick results on Saturday
    std::set<char> kinds;
    for (const FeedRecord& r : feedRecords(folder_->path(), "week/RACE"))
        if (r.id() == "RA")
            kinds.insert(r.kind());
    EXPECT_EQ(kinds, (std::set<char>{'1', '2', '6'}));
    // special registrations: published the Sunday before, listing every runner
    auto week = feedRecords(folder_->path(), "week/RACE");
    auto weekRunners = latestByKey(week, "SE");
    auto tk = feedRecords(folder_->path(), "week/TOKU");
    ASSERT_FALSE(tk.empty());
    // Each TK lists its nominations in 70-byte entries from 656, their count at 653 and a 10-byte
    // horse id at offset 3; every runner of that race in the week folder must be among them.
    for (const FeedRecord& t : tk) {
        EXPECT_EQ(t.at(4, 8), "20240107");
        std::set<std::string> nominated;
        for (int i = 0; i < t.num(653, 3); ++i)
            nominated.insert(t.at(656 + 70 * i + 3, 10));
        std::string key = t.at(12, 8) + t.at(20, 2) + t.at(26, 2);
        for (auto& [k, se] : weekRunners)
            if (k.substr(0, 12) == key) {
                EXPECT_TRUE(nominated.count(se.at(31, 10))) << key;
            }
    }
    // Day-wide real-time folders are named by the date alone, per-race ones by the date and four
    // more characters.
    for (const std::string spec : {"0B11", "0B12", "0B13", "0B14", "0B17", "0B51"})
        EXPECT_TRUE(std::filesystem::exists(folder_->path() / "rt" / spec / "20240113")) << spec;
    for (const std::string spec : {"0B20", "0B30", "0B31", "0B32", "0B33", "0B34", "0B35", "0B36", "0B41", "0B42"})
        EXPECT_TRUE(std::filesystem::exists(folder_->path() / "rt" / spec / "202401130601")) << spec;
    // odds snapshots: sold ("7"), announced at rising times, the last one confirmed
    auto series = feedRecords(folder_->path(), "rt/0B30/202401130611");
    std::vector<std::string> times;
    for (const FeedRecord& r : series)
        if (r.id() == "O1") {
            EXPECT_EQ(r.at(40, 1), "7");
            times.push_back(r.at(28, 8));
        }
    // At least four snapshots keep is_sorted from passing on too short a series.
    ASSERT_GE(times.size(), 4u);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_GE(feedRecords(folder_->path(), "rt/0B41/202401130611").size(), 10u);
    // the announced weights are those of the runners
    for (const FeedRecord& wh : feedRecords(folder_->path(), "rt/0B11/20240113")) {
        std::string key = wh.at(12, 8) + wh.at(20, 2) + wh.at(26, 2);
        for (auto& [k, se] : weekRunners)
            if (k.substr(0, 12) == key && se.num(332, 1) != 1) {
                // WH holds 45-byte entries per horse number from 36, with the weight three bytes
                // at offset 38; scratched runners are skipped since they have no weight to match.
                EXPECT_EQ(wh.at(36 + 45 * (se.num(29, 2) - 1) + 38, 3), se.at(325, 3)) << k;
            }
    }
}

} // namespace
} // namespace hoofline::jvgen
