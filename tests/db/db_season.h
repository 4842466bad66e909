#pragma once
// What the database tests share: a generated feed of a few race days (made once per test
// program), filed into a store of a test's own, and the database helpers around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db/database.h"
#include "db/db_dump.h"
#include "db/store_export.h"
#include "jvgen/filed_store.h"
#include "support/temp_folder.h"

namespace hoofline::testing {

// The feed of `days` race days of 2024 (seed 7), generated once per day count.
inline const std::filesystem::path& generatedFeed(int days)
{
    static TempFolder folder("db-feeds");
    static std::map<int, std::filesystem::path> feeds;
    auto it = feeds.find(days);
    if (it == feeds.end()) {
        const std::filesystem::path feed = folder / ("feed" + std::to_string(days));
        jvgen::generateFeed({.seed = 7, .fromYear = 2024, .days = days, .today = "20240301"}, feed.string());
        it = feeds.emplace(days, feed).first;
    }
    return it->second;
}

// A store of its own under `base`/store, filed from the feed of `days` race days.
inline StoreRoots filedStore(const std::filesystem::path& base, int days)
{
    const StoreRoots roots = jvgen::storeRootsUnder(base / "store");
    jvgen::fileFeedIntoStore(generatedFeed(days), roots);
    return roots;
}

inline std::unique_ptr<db::Database> openSqliteOrFail(const std::filesystem::path& file)
{
    db::DbStatus status;
    auto database = db::openSqlite(file.string(), status);
    EXPECT_TRUE(status) << status.error;
    return database;
}

// Exports the store into the database; the result, or a failed expectation.
inline db::ExportResult exportOrFail(const StoreRoots& roots, db::Database& database, bool full = false)
{
    db::ExportResult result;
    db::ExportOptions options;
    options.full = full;
    const db::DbStatus status = db::exportStore(roots, database, options, result);
    EXPECT_TRUE(status) << status.error;
    return result;
}

inline std::string dumpOf(db::Database& database)
{
    std::string dump;
    const db::DbStatus status = db::dumpDatabase(database, dump);
    EXPECT_TRUE(status) << status.error;
    return dump;
}

// Two dumps compared; a difference is told by its first lines that differ (dumps are large:
// printed whole, a failure would fill the log).
inline ::testing::AssertionResult sameDump(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const std::size_t lineStart = actual.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const auto lines = [&](const std::string& text) {
        std::size_t end = from;
        for (int i = 0; i < 3 && end != std::string::npos; ++i)
            end = text.find('\n', end + 1);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    return ::testing::AssertionFailure() << "dumps of " << actual.size() << " and " << expected.size()
                                         << " bytes differ at byte " << at << ":\n  got:      " << lines(actual)
                                         << "\n  expected: " << lines(expected);
}

// The dump of a full export of the store into a fresh database file.
inline std::string freshExportDump(const StoreRoots& roots, const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    auto database = openSqliteOrFail(file);
    if (!database)
        return {};
    exportOrFail(roots, *database);
    return dumpOf(*database);
}

} // namespace hoofline::testing
