// Three questions a user asks the database in SQL, answered again from the stored files through
// the readers (records/reader_registry.h, as `hoofline-cli read` opens them), with nothing of
// the exporter between: the races of every course in 2024, the rides and wins of every jockey,
// and the trifecta payouts of every race.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "db_season.h"
#include "records/reader_registry.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

// The rows of a query, every value as text ("" for NULL).
std::vector<std::vector<std::string>> query(const fs::path& file, const std::string& sql)
{
    // Opened read-only, so the checks cannot change the exported file. If preparing fails, the
    // statement stays null, the loop never runs, and an empty result comes back after the recorded
    // failure.
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const auto* text = sqlite3_column_text(s, i);
            // sqlite3_column_text gives null for NULL, which becomes an empty string; numbers come
            // back as their text.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// The stored files of a record kind in the race store, each opened with the kind's reader.
void forEachRead(const StoreRoots& roots, const std::string& kind, const std::function<void(BoundReader&)>& each)
{
    const ReaderClassInfo* info = readerForRecordId(kind);
    // An ASSERT here returns only from this helper, so an unknown kind or a kind with no files
    // skips the callback while the test is marked failed.
    ASSERT_NE(info, nullptr) << kind;
    std::vector<fs::path> files;
    // Takes every regular file under the race root whose name starts with the kind; rfind from
    // position 0 acts as a prefix test.
    for (const auto& e : fs::recursive_directory_iterator(roots.race()))
        if (e.is_regular_file() && e.path().filename().string().rfind(kind, 0) == 0)
            files.push_back(e.path());
    ASSERT_FALSE(files.empty()) << kind;
    for (const fs::path& file : files) {
        // A fresh reader for each file, opened before the callback sees it.
        auto reader = info->make();
        reader->open("Jv_Open", OpenArgs(file.string(), "", roots));
        each(*reader);
    }
}

std::string member(BoundReader& reader, const std::string& name, const std::vector<std::string>& args = {})
{
    // When the call gives no value, the result is the empty string.
    return reader.call(name, args).value_or("");
}

// A number as the readers write it (blank-padded), as the database's text of it.
std::string number(const std::string& text) { return std::to_string(std::atol(text.c_str())); }

class SqlQuestions : public ::testing::Test {
protected:
    // Built once for the suite: a stored set of files in a temporary folder, exported into an
    // SQLite file that every test only reads. The raw pointers live until TearDownTestSuite, which
    // deletes the store roots before the folder that holds them.
    static void SetUpTestSuite()
    {
        folder = new TempFolder("db-questions");
        roots = new StoreRoots(filedStore(folder->path(), 4));
        auto database = openSqliteOrFail(folder->path() / "Hoofline.db");
        ASSERT_TRUE(database);
        const db::ExportResult result = exportOrFail(*roots, *database);
        // No record may be skipped, or the counts from the readers would include records the
        // database never received.
        ASSERT_EQ(result.recordsSkipped, 0);
    }
    static void TearDownTestSuite()
    {
        delete roots;
        delete folder;
    }
    static fs::path file() { return folder->path() / "Hoofline.db"; }

    static TempFolder* folder;
    static StoreRoots* roots;
};
TempFolder* SqlQuestions::folder = nullptr;
StoreRoots* SqlQuestions::roots = nullptr;

TEST_F(SqlQuestions, RacesPerCourseIn2024)
{
    std::map<std::string, int> expected;
    forEachRead(*roots, "RA", [&](BoundReader& ra) {
        // The year is compared as text here, while the SQL compares the year column with the
        // number 2024.
        if (member(ra, "Year") == "2024")
            ++expected[member(ra, "BabaNo")];
    });
    std::map<std::string, int> answered;
    for (const auto& row : query(file(), "SELECT babano, count(*) FROM ra WHERE year = 2024 GROUP BY babano"))
        answered[row[0]] = std::stoi(row[1]);
    // At least two courses, so the grouping is actually exercised.
    EXPECT_GE(expected.size(), 2u);
    EXPECT_EQ(answered, expected);
}

TEST_F(SqlQuestions, RidesAndWinsPerJockey)
{
    // A ride: a runner with a final place; a win: place 1.
    std::map<std::string, std::pair<int, int>> expected;
    forEachRead(*roots, "SE", [&](BoundReader& se) {
        // atoi gives 0 for blanks or non-digits, so only runners with a positive place count,
        // which matches chakukakutei > 0 in the SQL.
        const int place = std::atoi(member(se, "ChakuKakutei").c_str());
        if (place <= 0)
            return;
        auto& [rides, wins] = expected[member(se, "KisiCode")];
        ++rides;
        // The bool adds 1 only for first place.
        wins += place == 1;
    });
    std::map<std::string, std::pair<int, int>> answered;
    for (const auto& row : query(file(), "SELECT kisicode, count(chakukakutei), "
                                         "sum(CASE WHEN chakukakutei = 1 THEN 1 ELSE 0 END) "
                                         "FROM se WHERE chakukakutei > 0 GROUP BY kisicode"))
        answered[row[0]] = {std::stoi(row[1]), std::stoi(row[2])};
    EXPECT_GE(expected.size(), 20u);
    EXPECT_EQ(answered, expected);
}

TEST_F(SqlQuestions, TheTrifectaPayoutOfEveryRace)
{
    // (race, horses in order "a-b-c", payout)
    using Payout = std::tuple<std::string, std::string, std::string>;
    std::set<Payout> expected;
    forEachRead(*roots, "HR", [&](BoundReader& hr) {
        // Year, month, day and course as the reader gives them, then the race number without
        // padding. The SQL pads year, month and day to four, two and two digits and appends babano
        // and race, so both sides must build the same key.
        const std::string race = member(hr, "Year") + member(hr, "Month") + member(hr, "Day") + member(hr, "BabaNo") +
                                 number(member(hr, "Race"));
        for (int i = 1; i <= 6; ++i) {
            const std::string combination = member(hr, "Tan3", {std::to_string(i)});
            // A slot with no digit at all holds no combination.
            if (combination.find_first_of("0123456789") == std::string::npos)
                continue;
            std::string horses;
            // Each run of digits is one horse, stripped by number() and joined with '-'. For
            // example, "01-02-03" gives "1-2-3", the same text the SQL builds from the
            // two-character fields at positions 1, 3 and 5.
            for (std::size_t p = 0; (p = combination.find_first_of("0123456789", p)) != std::string::npos;) {
                const std::size_t end = combination.find_first_not_of("0123456789", p);
                horses += (horses.empty() ? "" : "-") + number(combination.substr(p, end - p));
                // After the last run, p jumps to the end, so the next search returns npos and the
                // loop stops.
                p = end == std::string::npos ? combination.size() : end;
            }
            // The payout of the same slot, also without padding.
            expected.insert({race, horses, number(member(hr, "Tan3Pay", {std::to_string(i)}))});
        }
    });
    std::set<Payout> answered;
    for (const auto& row :
         query(file(), "SELECT printf('%04d%02d%02d', year, month, day) || babano || race, "
                       "CAST(substr(combination, 1, 2) AS INTEGER) || '-' || CAST(substr(combination, 3, 2) AS "
                       "INTEGER) || '-' || CAST(substr(combination, 5, 2) AS INTEGER), payout "
                       "FROM hr_payout WHERE bet_type = 8"))
        answered.insert({row[0], row[1], row[2]});
    // A set drops repeats on both sides, and at least 100 payouts keep the comparison from passing
    // on almost no data.
    EXPECT_GE(expected.size(), 100u);
    EXPECT_EQ(answered, expected);
}

} // namespace
} // namespace hoofline::testing
