// The kinds no reader reads (jockeys, trainers, the data-mining forecasts): their columns
// against the season model the generator formats them from, the generator being the other
// statement of their layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/sjis.h"
#include "db/db_schema.h"
#include "jvgen/market.h"
#include "jvgen/master_builders.h"
#include "jvgen/master_context.h"
#include "jvgen/master_ledger.h"
#include "jvgen/race_records.h"
#include "../records/generated_season.h"

namespace hoofline::db {
namespace {

// Collects every row that rowsOfRecord emits, in the order emitted, each paired with its table.
// The tests read row 0 as the record's own row and the rows after it as its child rows, one per
// horse or combination.
struct Rows : RowSink {
    std::vector<std::pair<const Table*, std::vector<Value>>> rows;
    void row(const Table& table, std::vector<Value>&& values) override { rows.emplace_back(&table, std::move(values)); }
    // The value of a column of the i-th row.
    Value at(std::size_t i, const std::string& column) const
    {
        // rows.at throws for a row that was never emitted, so a missing row fails the test instead
        // of reading past the end. The column's position among the table's columns indexes the
        // row's values.
        const Table& t = *rows.at(i).first;
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            if (t.columns[c].name == column)
                return rows[i].second[c];
        // An unknown column name throws rather than giving an empty Value, so a misspelt name
        // cannot pass as an expected null.
        throw std::runtime_error("no column " + column + " in " + t.name);
    }
};

Rows rowsOf(std::string record)
{
    // Drops the two line-end bytes that each generated record ends with; rowsOfRecord is given the
    // bare record.
    record.resize(record.size() - 2); // CR LF
    Rows rows;
    RecordFault fault;
    // On a fault, its byte position and description are printed. The rows collected so far are
    // still returned, so the later assertions show what is missing.
    EXPECT_TRUE(rowsOfRecord(record, rows, fault)) << fault.position << ": " << fault.what;
    return rows;
}

// The expected value of a text column: an empty string is expected as the null Value, and any
// other text as itself.
Value text(const std::string& s) { return s.empty() ? Value{} : Value{s}; }
Value isoDate(const std::string& yyyymmdd)
{
    // Empty and all-zero dates are expected as null. Otherwise the date is reformatted; for
    // example, "20240131" gives "2024-01-31".
    if (yyyymmdd.empty() || yyyymmdd == "00000000")
        return {};
    return yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2);
}

class UnreadKinds : public ::testing::Test {
protected:
    // The members are initialised in declaration order, and each one is built from the one before
    // it: the season, then the context from the season, then the ledgers from the context.
    const jvgen::SeasonModel& season = testing::sixteenDaySeason(29);
    const jvgen::MasterContext ctx = jvgen::makeMasterContext(season, 2);
    const jvgen::PeopleLedgers ledgers = jvgen::buildLedgers(ctx);
};

TEST_F(UnreadKinds, JockeysAndTrainers)
{
    for (int i = 0; i < static_cast<int>(season.jockeys.size()); ++i) {
        const jvgen::Jockey& j = season.jockeys[static_cast<std::size_t>(i)];
        // Each jockey's record is generated with the make date "20240131", and that date is the
        // one expected in makedate.
        const Rows rows = rowsOf(jvgen::ksRecord(ctx, ledgers, i, "20240131"));
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(rows.rows[0].first->name, "ks");
        EXPECT_EQ(rows.at(0, "kisyucode"), text(j.code));
        EXPECT_EQ(rows.at(0, "makedate"), isoDate("20240131"));
        EXPECT_EQ(rows.at(0, "kisyuname"), text(j.name));
        EXPECT_EQ(rows.at(0, "kisyuryakusyo"), text(j.shortName));
        EXPECT_EQ(rows.at(0, "kisyunameeng"), text(j.nameEng));
        EXPECT_EQ(rows.at(0, "birthdate"), isoDate(j.birthDate));
        EXPECT_EQ(rows.at(0, "issuedate"), isoDate(j.licenceDate));
        // No jockey of the season is expected to have a deletion date.
        EXPECT_EQ(rows.at(0, "deldate"), Value{});
        EXPECT_EQ(rows.at(0, "tozaicd"), text(std::to_string(j.tozai)));
        EXPECT_EQ(rows.at(0, "minaraicd"), text(std::to_string(j.apprentice)));
        // A negative trainer index means the jockey has no trainer, and chokyosicode is then left
        // unchecked.
        if (j.trainer >= 0) {
            EXPECT_EQ(rows.at(0, "chokyosicode"), text(season.trainers[static_cast<std::size_t>(j.trainer)].code));
        }
    }
    for (int i = 0; i < static_cast<int>(season.trainers.size()); ++i) {
        const jvgen::Trainer& t = season.trainers[static_cast<std::size_t>(i)];
        const Rows rows = rowsOf(jvgen::chRecord(ctx, ledgers, i, "20240131"));
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(rows.at(0, "chokyosicode"), text(t.code));
        EXPECT_EQ(rows.at(0, "chokyosiname"), text(t.name));
        EXPECT_EQ(rows.at(0, "chokyosiryakusyo"), text(t.shortName));
        EXPECT_EQ(rows.at(0, "birthdate"), isoDate(t.birthDate));
        EXPECT_EQ(rows.at(0, "tozaicd"), text(std::to_string(t.tozai)));
        // The record itself, for what has no column yet.
        EXPECT_EQ(std::get<std::string>(rows.at(0, "data")).substr(0, 2), "CH");
    }
}

TEST_F(UnreadKinds, DataMiningForecastsOneRowPerHorse)
{
    int races = 0;
    for (const jvgen::Race& r : season.races) {
        // Only races with runners are counted, and from the 31st counted race on they are skipped.
        // `races` still ends above 0 if any race has runners.
        if (r.runners.empty() || ++races > 30)
            continue;
        const Rows dm = rowsOf(jvgen::dmRecord(r, '2', "20240105", "0900"));
        const Rows tm = rowsOf(jvgen::tmRecord(r, '2', "20240105", "0900"));
        EXPECT_EQ(dm.at(0, "makehm"), text("0900"));
        EXPECT_EQ(dm.at(0, "race"), Value{std::int64_t{r.raceNo}});
        std::size_t row = 1;
        // A floor of 1, so the tmscore division below never divides by zero when no horse is
        // registered.
        const int starters = std::max(1, r.registered);
        for (const jvgen::Runner& ru : r.runners) {
            // Numbers outside 1..18 and runners with ijo 1 are expected to get no row. `row`
            // advances only for the runners that are checked, so it keeps in step with the emitted
            // rows.
            if (ru.umaban < 1 || ru.umaban > 18 || ru.ijo == 1)
                continue;
            ASSERT_LT(row, dm.rows.size());
            ASSERT_LT(row, tm.rows.size());
            EXPECT_EQ(dm.rows[row].first->name, "dm_horse");
            EXPECT_EQ(dm.at(row, "uma"), Value{std::int64_t{ru.umaban}});
            const int t = ru.miningTime; // m ss ff
            // miningTime packs minutes, seconds and hundredths; 13456 is expected as 1*60 + 34 +
            // 0.56 = 94.56 seconds, and 0 is expected as null.
            const Value expected = t == 0 ? Value{} : Value{(t / 10000) * 60 + (t / 100) % 100 + (t % 100) / 100.0};
            EXPECT_EQ(dm.at(row, "dmtime"), expected) << ru.miningTime;
            // Derived from the horse number alone; for example, horse 5 expects 0.35 here and 0.30
            // for dmgosam.
            EXPECT_EQ(dm.at(row, "dmgosap"), Value{(30 + ru.umaban) / 100.0});
            EXPECT_EQ(dm.at(row, "dmgosam"), Value{(25 + ru.umaban) / 100.0});
            EXPECT_EQ(tm.at(row, "uma"), Value{std::int64_t{ru.umaban}});
            // Integer arithmetic, floored at 0. For rank 4 of 16 starters: 3*900/16 = 168, so the
            // score is 832.
            EXPECT_EQ(tm.at(row, "tmscore"),
                      Value{std::int64_t{std::max(0, 1000 - (ru.miningRank - 1) * 900 / starters)}});
            ++row;
        }
        // Equality also proves that no row is emitted beyond the runners that were checked.
        EXPECT_EQ(dm.rows.size(), row) << "one row per forecast horse, none for the empty entries";
        EXPECT_EQ(tm.rows.size(), row);
    }
    EXPECT_GT(races, 0);
}

TEST_F(UnreadKinds, TrifectaVotesOneRowPerCombinationOfTheRegisteredHorses)
{
    int races = 0;
    for (const jvgen::Race& r : season.races) {
        if (r.runners.empty() || ++races > 6)
            continue;
        const jvgen::RaceMarket m = jvgen::computeMarket(r);
        const Rows rows = rowsOf(jvgen::h6Record(r, m, '7', "20240105"));
        EXPECT_EQ(rows.at(0, "tosu"), Value{std::int64_t{r.registered}});
        EXPECT_EQ(rows.at(0, "hyototal"), Value{std::int64_t{m.poolVotes[jvgen::Trifecta]}});
        std::size_t row = 1;
        for (std::size_t k = 0; k < m.trifecta.size(); ++k) {
            // Each trifecta index is mapped to its ordered triple. Triples that use a horse number
            // above the registered count expect no row; with 10 registered, any triple containing
            // 11 is skipped.
            const std::array<int, 3> c = jvgen::orderedTripleOf(static_cast<int>(k));
            if (c[0] > r.registered || c[1] > r.registered || c[2] > r.registered)
                continue;
            ASSERT_LT(row, rows.rows.size());
            char combination[8];
            // For example, 1, 2, 3 gives "010203". The 8-byte buffer holds the six digits and the
            // terminating NUL.
            std::snprintf(combination, sizeof combination, "%02d%02d%02d", c[0], c[1], c[2]);
            EXPECT_EQ(rows.at(row, "combination"), Value{std::string(combination)});
            const jvgen::MarketEntry& e = m.trifecta[k];
            // A priced combination needs votes and its popularity. An unpriced one, expected where
            // a horse is scratched, needs null votes.
            if (e.odds > 0) {
                EXPECT_GT(std::get<std::int64_t>(rows.at(row, "votes")), 0) << combination;
                EXPECT_EQ(rows.at(row, "popularity"), Value{std::int64_t{e.popularity}}) << combination;
            } else {
                EXPECT_EQ(rows.at(row, "votes"), Value{}) << combination << ": a scratched horse's";
            }
            ++row;
        }
        EXPECT_EQ(rows.rows.size(), row) << "no rows for the combinations beyond the registered horses";
    }
    EXPECT_GT(races, 0);
}

} // namespace
} // namespace hoofline::db
