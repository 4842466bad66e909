// The PostgreSQL back end against a real server: values of every column type come back as
// written, batches are all or nothing (also when the writer dies), a file's rows go with it,
// a record written again replaces the earlier row, and failures say what failed.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/db_dump.h"
#include "pg_fixture.h"

namespace hoofline::db {
namespace {

using hoofline::testing::PostgresTest;

// Whether the named column is one of the table's key columns; rowFor uses it so keys stay the same
// across variants and are never NULL.
bool isKey(const Table& table, const std::string& column)
{
    return std::find(table.key.begin(), table.key.end(), column) != table.key.end();
}

// A row of any table: key columns from `seed` (rows of different seeds have different keys),
// the others from `variant`, with texts that need escaping and a NULL in every third column.
std::vector<Value> rowFor(const Table& table, int seed, int variant = 0)
{
    std::vector<Value> values;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const Column& column = table.columns[i];
        // Key columns depend only on the seed, and the others on seed and variant. For example,
        // seed 2 with variant 3 puts 2 in its keys and 203 elsewhere, so rowFor(t, 2, 1) and
        // rowFor(t, 2, 3) share a key but differ in every other non-NULL value.
        const int n = isKey(table, column.name) ? seed : seed * 100 + variant;
        // Only non-key columns become NULL, at indexes 2, 5, 8 and so on, so every row keeps a
        // full key.
        if (!isKey(table, column.name) && i % 3 == 2) {
            // A default Value is the NULL of this file, as the expected values of the next test
            // also show.
            values.emplace_back();
            continue;
        }
        switch (column.type) {
        case ColumnType::Integer: values.emplace_back(std::int64_t{n} * 1000003); break;
        // Built by two additions, so the low bits of the double are unlikely to survive a rounded
        // text form; the dump comparison then needs an exact round trip.
        case ColumnType::Real: values.emplace_back(n + 0.1 + 0.2); break;
        case ColumnType::Date:
            // The year runs from 2010 to 2089 and the day from 10 to 28, so every generated
            // February date exists in any year.
            values.emplace_back("20" + std::to_string(10 + n % 80) + "-02-" + std::to_string(10 + n % 19));
            break;
        case ColumnType::Text:
            // Key texts stay plain, while other texts carry a tab, a literal backslash and n, a
            // newline, a carriage return, single and double quotes and non-ASCII characters, all
            // of which the back end's quoting must keep intact.
            values.emplace_back(isKey(table, column.name) ? "k" + std::to_string(n)
                                                          : "ﾃｽﾄ馬\t" + std::to_string(n) + "\\n\n\r''\"");
            break;
        }
    }
    return values;
}

// Renders each row as one tab-joined line through dumpValue and sorts the lines, so expected rows
// can be listed in any order before being compared with dumpOf.
std::vector<std::string> dumpLines(const std::vector<std::vector<Value>>& rows)
{
    std::vector<std::string> lines;
    for (const auto& values : rows) {
        std::string line;
        for (std::size_t i = 0; i < values.size(); ++i)
            line += (i ? "\t" : "") + dumpValue(values[i]);
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The table's lines as dumpTable gives them; a failed dump is recorded as a test failure, and the
// lines gathered so far are still returned.
std::vector<std::string> dumpOf(Database& database, const Table& table)
{
    std::vector<std::string> lines;
    EXPECT_TRUE(dumpTable(database, table, lines));
    return lines;
}

// Opens the back end and runs prepare(false). Failures are EXPECTs, so the pointer may be null and
// each caller asserts on it before use.
std::unique_ptr<Database> open(const std::string& conninfo)
{
    DbStatus status;
    auto database = openPostgres(conninfo, status);
    EXPECT_TRUE(status) << status.error;
    if (database) {
        EXPECT_TRUE(database->prepare(false)) << "prepare";
    }
    return database;
}

// One statement's single value through a connection of its own.
std::string query(const std::string& conninfo, const std::string& sql)
{
    // Uses its own connection, separate from the back end's, so it sees only what other sessions
    // see. It returns the first column of the first row, or "error: " with the server message when
    // the statement gave no rows.
    PGconn* connection = PQconnectdb(conninfo.c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    std::string out = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0
                          ? PQgetvalue(result, 0, 0)
                          : "error: " + std::string(PQerrorMessage(connection));
    PQclear(result);
    PQfinish(connection);
    return out;
}

// One whole batch for one file: begin, the file with size 100 and mtime 200, its rows, then
// commit. An ASSERT here returns only from this helper, so a failure is reported but the calling
// test goes on.
void writeBatch(Database& database, const std::string& path,
                const std::vector<std::pair<const Table*, std::vector<Value>>>& rows)
{
    ASSERT_TRUE(database.begin());
    ASSERT_TRUE(database.addFile({path, 100, 200}));
    for (const auto& [table, values] : rows)
        ASSERT_TRUE(database.addRow(*table, values));
    const DbStatus status = database.commit();
    ASSERT_TRUE(status) << status.error;
}

TEST_F(PostgresTest, everyTableGivesBackWhatWasWrittenWithTypesEscapesAndNulls)
{
    auto database = open(conninfo());
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->begin());
    ASSERT_TRUE(database->addFile({"race/a.txt", 10, 20}));
    // Parallel to tables(): written[t] holds the three rows added to table t, for seeds 1 to 3.
    std::vector<std::vector<std::vector<Value>>> written;
    for (const Table& table : tables()) {
        written.emplace_back();
        for (int seed = 1; seed <= 3; ++seed) {
            written.back().push_back(rowFor(table, seed));
            ASSERT_TRUE(database->addRow(table, written.back().back())) << table.name;
        }
    }
    const DbStatus committed = database->commit();
    ASSERT_TRUE(committed) << committed.error;

    // A second connection sees the same.
    DbStatus opened;
    // Opened without prepare and on a connection of its own, so it can read only what the commit
    // made visible.
    auto reader = openPostgres(conninfo(), opened);
    ASSERT_TRUE(reader) << opened.error;
    for (std::size_t t = 0; t < tables().size(); ++t)
        EXPECT_EQ(dumpOf(*reader, tables()[t]), dumpLines(written[t])) << tables()[t].name;

    // tableCounts lists the tables in the order of tables(), each with the three rows written
    // above.
    std::vector<std::pair<std::string, std::int64_t>> counts;
    ASSERT_TRUE(reader->tableCounts(counts));
    ASSERT_EQ(counts.size(), tables().size());
    for (std::size_t t = 0; t < counts.size(); ++t)
        EXPECT_EQ(counts[t], std::make_pair(tables()[t].name, std::int64_t{3}));
    std::vector<ExportedFile> files;
    ASSERT_TRUE(reader->exportedFiles(files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "race/a.txt");
    // Size and mtime come back exactly as passed to addFile at the start of the batch.
    EXPECT_EQ(files[0].size, 10);
    EXPECT_EQ(files[0].mtimeNs, 20);
}

TEST_F(PostgresTest, valuesTheServerCannotHoldBecomeNullOrLoseTheirNul)
{
    // Needs a table with a non-key text column, so at least one value in the row has to be altered
    // by the server.
    const auto found = std::find_if(tables().begin(), tables().end(), [](const Table& t) {
        return std::any_of(t.columns.begin(), t.columns.end(),
                           [&](const Column& c) { return c.type == ColumnType::Text && !isKey(t, c.name); });
    });
    ASSERT_NE(found, tables().end());
    const Table& table = *found;
    auto database = open(conninfo());
    ASSERT_TRUE(database);
    std::vector<Value> values = rowFor(table, 7);
    std::vector<Value> expected = values;
    // Keys stay as rowFor made them so the row can be found again; every other column gets a value
    // the server cannot store as given.
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (isKey(table, table.columns[i].name))
            continue;
        switch (table.columns[i].type) {
        case ColumnType::Text:
            // An embedded NUL, which a server text value cannot hold; the NUL is dropped and the
            // bytes around it are kept.
            values[i] = std::string("a\0b", 3);
            expected[i] = std::string("ab");
            break;
        case ColumnType::Date:
            // A day that does not exist is stored as NULL instead of failing the batch.
            values[i] = std::string("2023-02-29");
            expected[i] = Value();
            break;
        case ColumnType::Real:
            // NaN in a real column is also stored as NULL.
            values[i] = std::numeric_limits<double>::quiet_NaN();
            expected[i] = Value();
            break;
        // Integers stay as rowFor made them, including the NULL it put at every third column.
        case ColumnType::Integer: break;
        }
    }
    writeBatch(*database, "race/b.txt", {{&table, values}});
    EXPECT_EQ(dumpOf(*database, table), dumpLines({expected}));
}

TEST_F(PostgresTest, aRecordWrittenAgainReplacesTheRowAndRemovingAFileTakesItsRows)
{
    // Replacement needs a key, so the test uses the first table that has one.
    const auto found = std::find_if(tables().begin(), tables().end(), [](const Table& t) { return !t.key.empty(); });
    ASSERT_NE(found, tables().end());
    const Table& table = *found;
    auto database = open(conninfo());
    ASSERT_TRUE(database);

    // The same key twice within a batch and once more in the next: the last one stays.
    writeBatch(*database, "race/a.txt",
               {{&table, rowFor(table, 1)}, {&table, rowFor(table, 2, 1)}, {&table, rowFor(table, 2, 2)}});
    // Seed 2 was written with variants 1 and 2 in the same batch; only variant 2 is left, next to
    // seed 1.
    EXPECT_EQ(dumpOf(*database, table), dumpLines({rowFor(table, 1), rowFor(table, 2, 2)}));
    // Written under another file, seed 2 with variant 3 replaces the row of race/a.txt, and seed 3
    // is new.
    writeBatch(*database, "race/b.txt", {{&table, rowFor(table, 2, 3)}, {&table, rowFor(table, 3)}});
    EXPECT_EQ(dumpOf(*database, table), dumpLines({rowFor(table, 1), rowFor(table, 2, 3), rowFor(table, 3)}));

    // The replaced row belongs to the file that wrote it last.
    ASSERT_TRUE(database->begin());
    // Removing race/b.txt takes seed 2 variant 3 and seed 3 with it; seed 1 stays because
    // race/a.txt still owns it.
    ASSERT_TRUE(database->removeFile("race/b.txt"));
    ASSERT_TRUE(database->commit());
    EXPECT_EQ(dumpOf(*database, table), dumpLines({rowFor(table, 1)}));
    std::vector<ExportedFile> files;
    ASSERT_TRUE(database->exportedFiles(files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "race/a.txt");

    // Removing a file and adding it again in one batch, the rows of the batch written before
    // the removal survive it.
    ASSERT_TRUE(database->begin());
    // Row 5 is written under race/c.txt and row 6 under the re-added race/a.txt; removing
    // race/a.txt between them takes only its earlier row of seed 1.
    ASSERT_TRUE(database->addFile({"race/c.txt", 1, 1}));
    ASSERT_TRUE(database->addRow(table, rowFor(table, 5)));
    ASSERT_TRUE(database->removeFile("race/a.txt"));
    ASSERT_TRUE(database->addFile({"race/a.txt", 2, 2}));
    ASSERT_TRUE(database->addRow(table, rowFor(table, 6)));
    ASSERT_TRUE(database->commit());
    EXPECT_EQ(dumpOf(*database, table), dumpLines({rowFor(table, 5), rowFor(table, 6)}));
}

TEST_F(PostgresTest, aBatchIsAllOrNothingEvenWhenItsWriterDies)
{
    // The first table, keyed or not; seeds 1 to 4 all have different keys here, so no row replaces
    // another.
    const Table& table = tables().front();
    auto database = open(conninfo());
    ASSERT_TRUE(database);
    writeBatch(*database, "race/a.txt", {{&table, rowFor(table, 1)}});
    const std::vector<std::string> before = dumpOf(*database, table);

    // Rolled back.
    ASSERT_TRUE(database->begin());
    ASSERT_TRUE(database->addFile({"race/b.txt", 1, 1}));
    ASSERT_TRUE(database->addRow(table, rowFor(table, 2)));
    // Because removeFile sends the gathered rows, the rollback below must undo work the server has
    // already received.
    ASSERT_TRUE(database->removeFile("race/a.txt")); // sends what was gathered
    database->rollback();
    EXPECT_EQ(dumpOf(*database, table), before);

    // Killed in the middle of a batch, its rows already sent to the server.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child uses a connection of its own and no gtest assertions; it reports only through how
    // it ends. SIGKILL after full success gives it no chance to roll back or close cleanly, and
    // SIGTERM marks an earlier failure.
    if (child == 0) {
        DbStatus status;
        auto writer = openPostgres(conninfo(), status);
        bool ok = writer && writer->begin() && writer->addFile({"race/c.txt", 1, 1}) &&
                  writer->addRow(table, rowFor(table, 3)) && writer->removeFile("race/a.txt");
        ::kill(::getpid(), ok ? SIGKILL : SIGTERM);
        ::_exit(1);
    }
    int wstatus = 0;
    ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
    // Any other ending means the batch never fully reached the server, and the checks below would
    // then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGKILL) << "the writer failed before its kill";
    // The dead session's open transaction left nothing behind: race/a.txt keeps its row, and
    // race/c.txt was never recorded.
    EXPECT_EQ(dumpOf(*database, table), before);
    std::vector<ExportedFile> files;
    ASSERT_TRUE(database->exportedFiles(files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "race/a.txt");

    // A batch the server refuses (bytes that are not UTF-8) is named and leaves nothing.
    const auto withText = std::find_if(tables().begin(), tables().end(), [](const Table& t) {
        return std::any_of(t.columns.begin(), t.columns.end(),
                           [](const Column& c) { return c.type == ColumnType::Text; });
    });
    ASSERT_NE(withText, tables().end());
    // Seed 9, with every text column, keys included, set to bytes that are not UTF-8.
    std::vector<Value> bad = rowFor(*withText, 9);
    for (std::size_t i = 0; i < bad.size(); ++i)
        if (withText->columns[i].type == ColumnType::Text)
            bad[i] = std::string("\xff\xfe");
    ASSERT_TRUE(database->begin());
    ASSERT_TRUE(database->addFile({"race/d.txt", 1, 1}));
    ASSERT_TRUE(database->addRow(*withText, bad));
    // The server refuses the batch at commit, and the error must name both the table and
    // PostgreSQL.
    const DbStatus refused = database->commit();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error.find(withText->name), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find("PostgreSQL"), std::string::npos) << refused.error;
    // Only the first table is compared; it still holds exactly the rows it had before the refused
    // batch.
    EXPECT_EQ(dumpOf(*database, table), before);
    // And the connection goes on with the next batch.
    writeBatch(*database, "race/e.txt", {{&table, rowFor(table, 4)}});
    // Seed 4 has a key of its own, so the batch after the refusal adds exactly one line.
    EXPECT_EQ(dumpOf(*database, table).size(), before.size() + 1);
}

TEST_F(PostgresTest, preparingKeepsTheRowsRebuildingOrAnotherVersionsTablesStartAgain)
{
    const Table& table = tables().front();
    {
        // This first handle is destroyed at the end of the block, so the reopening below starts on
        // a new connection.
        auto database = open(conninfo());
        ASSERT_TRUE(database);
        writeBatch(*database, "race/a.txt", {{&table, rowFor(table, 1)}});
        ASSERT_TRUE(database->setLastExport("2026-12-13T10:00:00"));
    }
    auto database = open(conninfo()); // prepare(false) again
    ASSERT_TRUE(database);
    // Running prepare(false) on existing tables keeps the row and the stored last export.
    EXPECT_EQ(dumpOf(*database, table).size(), 1u);
    std::string last;
    ASSERT_TRUE(database->lastExport(last));
    EXPECT_EQ(last, "2026-12-13T10:00:00");
    // Counts views in schema hoofline whose names start with v and an underscore; the escaped
    // underscore is matched literally rather than as LIKE's one-character wildcard.
    EXPECT_NE(query(conninfo(), "SELECT count(*) FROM information_schema.views WHERE table_schema = 'hoofline'"
                                " AND table_name LIKE 'v\\_%'"),
              "0");

    // prepare(true) rebuilds the tables, so the rows and the last export are gone.
    ASSERT_TRUE(database->prepare(true));
    EXPECT_TRUE(dumpOf(*database, table).empty());
    ASSERT_TRUE(database->lastExport(last));
    EXPECT_EQ(last, "");

    writeBatch(*database, "race/a.txt", {{&table, rowFor(table, 1)}});
    // Sets the stored schema to a different value. RETURNING gives query a row, so getting
    // "schema" back confirms that the update hit that row.
    EXPECT_EQ(query(conninfo(), "UPDATE hoofline.export_run SET value = 'older' WHERE name = 'schema' RETURNING name"),
              "schema");
    // A differing stored schema makes prepare(false) start again, dropping the rows and the list
    // of exported files.
    ASSERT_TRUE(database->prepare(false));
    EXPECT_TRUE(dumpOf(*database, table).empty());
    std::vector<ExportedFile> files;
    ASSERT_TRUE(database->exportedFiles(files));
    EXPECT_TRUE(files.empty());
}

TEST_F(PostgresTest, aSecondExporterWaitsForTheFirstToLetGoOfTheDatabase)
{
    auto first = open(conninfo());
    ASSERT_TRUE(first);
    DbStatus status;
    auto second = openPostgres(conninfo(), status);
    ASSERT_TRUE(second) << status.error;
    // The first handle holds the database from its prepare until its connection ends, so the
    // second handle's prepare, run on another thread, must block in the meantime.
    auto prepared = std::async(std::launch::async, [&] { return second->prepare(false); });
    EXPECT_EQ(prepared.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    first.reset(); // its connection ends, and the lock with it
    // Waits up to 30 seconds for the released lock to reach the waiting prepare, so a lock that is
    // never released fails the test instead of hanging it.
    ASSERT_EQ(prepared.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const DbStatus after = prepared.get();
    EXPECT_TRUE(after) << after.error;
}

// A plain TEST rather than PostgresTest, so it runs even without a server, because the host is a
// socket directory that does not exist. The password is given as a keyword, inside a URI, and
// quoted with a space; no form of it may appear in the error, which must show the host and a
// "****" mask instead.
TEST(PostgresConnection, anUnreachableServerIsNamedWithoutThePassword)
{
    for (const std::string& conninfo :
         {std::string("host=/nonexistent/hoofline port=5 user=u password=topsecret dbname=d"),
          std::string("postgresql://u:topsecret@/d?host=/nonexistent/hoofline&port=5"),
          std::string("host=/nonexistent/hoofline password='top secret'")}) {
        DbStatus status;
        EXPECT_EQ(openPostgres(conninfo, status), nullptr);
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error.find("topsecret"), std::string::npos) << status.error;
        EXPECT_EQ(status.error.find("top secret"), std::string::npos) << status.error;
        EXPECT_NE(status.error.find("PostgreSQL"), std::string::npos) << status.error;
        EXPECT_NE(status.error.find("/nonexistent/hoofline"), std::string::npos) << status.error;
        EXPECT_NE(status.error.find("****"), std::string::npos) << status.error;
    }
    DbStatus status;
    // An unknown keyword is reported by its name.
    EXPECT_EQ(openPostgres("nonsense_keyword=1", status), nullptr);
    EXPECT_NE(status.error.find("nonsense_keyword"), std::string::npos) << status.error;
}

} // namespace
} // namespace hoofline::db
