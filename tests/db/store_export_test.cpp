// The exporter against SQLite: which store files it reads, a full export and the incremental
// runs after changes of the store (only the changed files read again, the result equal to a
// full export), a run stopped part way and completed by the next, damaged records skipped
// with their place named while the rest is exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "db/store_files_walk.h"
#include "db_season.h"
#include "feed_split.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;
using db::ExportResult;

TEST(StoreFilesWalk, ExportsRecordFilesButNotCopiesHiddenFilesOrBitmaps)
{
    struct Case {
        const char* relative;
        bool exported;
    };
    const Case cases[] = {
        {"2024/20240106/RA2024010606 01.txt", true},
        {"2024/20240106/SE202401060601 01.txt", true},
        {"UM/2019/2019100001/UM2019100001.txt", true},
        {"UM/2019/2019100001/UM201910000120240105.txt", false},       // dated copy
        {"UM/2019/2019100001/SE201910000120240106060101.txt", false}, // runner's copy
        {"UM/2019/2019100001/HC201910000120240105.txt", true},
        {"RC/01/2024/RC01202400.txt", true},
        {"RC/01/2024/RC0120240020240105.txt", false}, // dated copy
        {"BN/BN000123.bmp", false},
        {"BN/BN000123.txt", true},
        {"2024/20240106/O1202401060601.odz", true},
        {"2024/20240106/O1202401060601.jra", true},
        {"2024/20240106/.RA2024010606 01.txt.tmp", false},
        {".filing-1234", false},
        {"2024/20240106/notes.doc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::isExportedStoreFile(c.relative), c.exported) << c.relative;
}

TEST(StoreFilesWalk, RootsThatAreOneFolderAreWalkedOnceAndAMissingRootHoldsNothing)
{
    TempFolder folder("db-walk");
    folder.write("store/2024/20240106/RA2024010606 01.txt", "RA\r\n");
    folder.write("store/MASTER/KS/KS00001.txt", "KS\r\n");
    StoreRoots roots;
    roots[StoreRoot::Race] = folder.root() + "store/";
    roots[StoreRoot::Master] = folder.root() + "store/MASTER/"; // inside the race root
    roots[StoreRoot::Flash] = folder.root() + "store/../store"; // the race root again
    std::vector<db::StoreFile> files;
    std::string error;
    ASSERT_TRUE(db::walkStoreFiles(roots, files, error)) << error;
    std::vector<std::string> paths;
    for (const auto& f : files)
        paths.push_back(f.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"RACE/2024/20240106/RA2024010606 01.txt", "MASTER/KS/KS00001.txt"}));
    EXPECT_EQ(files[0].size, 4);

    roots[StoreRoot::Race] = folder.root() + "nothing/";
    roots[StoreRoot::Flash] = folder.root() + "nothing/either/";
    ASSERT_TRUE(db::walkStoreFiles(roots, files, error)) << error;
    EXPECT_EQ(files.size(), 1u);

    // A root that is a file is no store: an error, not an empty store whose rows would go.
    folder.write("plain", "x");
    roots[StoreRoot::Race] = folder.root() + "plain";
    EXPECT_FALSE(db::walkStoreFiles(roots, files, error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

// Paths (with the root's name in front) of the exported files and their size and time.
std::map<std::string, std::pair<std::int64_t, std::int64_t>> storeState(const StoreRoots& roots)
{
    std::vector<db::StoreFile> files;
    std::string error;
    EXPECT_TRUE(db::walkStoreFiles(roots, files, error)) << error;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> state;
    for (const auto& f : files)
        state[f.path] = {f.size, f.mtimeNs};
    return state;
}

class StoreExport : public ::testing::Test {
protected:
    TempFolder folder{"db-export"};
};

TEST_F(StoreExport, IncrementalRunsReadOnlyWhatChangedAndEqualAFullExport)
{
    const StoreRoots roots = filedStore(folder.path(), 2);
    const auto state = storeState(roots);
    auto database = openSqliteOrFail(folder / "Hoofline.db");
    ASSERT_TRUE(database);

    const ExportResult first = exportOrFail(roots, *database);
    EXPECT_EQ(first.filesExported, std::int64_t(state.size()));
    EXPECT_EQ(first.filesRemoved, 0);
    EXPECT_EQ(first.recordsSkipped, 0) << (first.skipped.empty() ? "" : first.skipped.front());
    EXPECT_GT(first.rowsWritten, first.filesExported); // child rows (payouts, odds) besides the records
    std::vector<db::ExportedFile> exported;
    ASSERT_TRUE(database->exportedFiles(exported));
    EXPECT_EQ(exported.size(), state.size());
    std::string last;
    ASSERT_TRUE(database->lastExport(last));
    EXPECT_EQ(last.size(), 20u) << last; // 2026-01-01T00:00:00Z

    const ExportResult again = exportOrFail(roots, *database);
    EXPECT_EQ(again.filesExported, 0);
    EXPECT_EQ(again.rowsWritten, 0);
    EXPECT_EQ(again.filesRemoved, 0);

    // One file gone, one changed (the same record filed again: a new time), one new (a copy of
    // a race under a race number no race has).
    std::vector<std::string> raceFiles, raFiles;
    for (const auto& [path, sizeAndTime] : state)
        if (path.rfind("RACE/", 0) == 0) {
            raceFiles.push_back(roots.race() + path.substr(5));
            if (path.find("/RA") != std::string::npos)
                raFiles.push_back(raceFiles.back());
        }
    ASSERT_GE(raceFiles.size(), 10u);
    ASSERT_FALSE(raFiles.empty());
    const std::string goneFile = raceFiles[3], changedFile = raceFiles[7], raFile = raFiles.front();
    const std::string raBytes = readBytes(raFile);
    ASSERT_GT(raBytes.size(), 28u);
    std::string newRecord = raBytes;
    newRecord.replace(25, 2, "13"); // race number 13: no race has it
    const fs::path newFile =
        fs::path(raFile).parent_path() /
        ("RA" + newRecord.substr(11, 8) + newRecord.substr(19, 2) + newRecord.substr(25, 2) + ".txt");
    ASSERT_FALSE(fs::exists(newFile));
    writeBytes(newFile, newRecord);
    fs::remove(goneFile);
    const std::string changedBytes = readBytes(changedFile);
    fs::remove(changedFile);
    writeBytes(changedFile, changedBytes);
    fs::last_write_time(changedFile, fs::last_write_time(changedFile) - std::chrono::hours(1));

    const ExportResult update = exportOrFail(roots, *database);
    EXPECT_EQ(update.filesExported, 2);
    EXPECT_EQ(update.filesRemoved, 1);
    EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));

    // The new file changed again, twice, to other races (the second time it is the last file
    // exported, and its id comes again for the new content), then gone: no row of it stays.
    for (const char* race : {"14", "15"}) {
        newRecord.replace(25, 2, race);
        writeBytes(newFile, newRecord);
        fs::last_write_time(newFile, fs::last_write_time(newFile) - std::chrono::hours(std::atoi(race)));
        EXPECT_EQ(exportOrFail(roots, *database).filesExported, 1);
        EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));
    }
    fs::remove(newFile);
    EXPECT_EQ(exportOrFail(roots, *database).filesRemoved, 1);
    EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));
    writeBytes(newFile, newRecord);

    // --full: the same rows again, from nothing.
    const ExportResult full = exportOrFail(roots, *database, true);
    EXPECT_EQ(full.filesExported, std::int64_t(state.size()) + 1 - 1);
    EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));
}

TEST_F(StoreExport, AfterTheUpdateOfOneRaceDayOnlyTheChangedFilesAreExported)
{
    // The store as a setup left it before the fourth race day (13 January), then the update
    // that brings the day: its races, and the week's changes of the masters.
    splitFeed(generatedFeed(4), "20240113000000", "20240117000000", folder / "before", folder / "after");
    const StoreRoots roots = jvgen::storeRootsUnder(folder / "store");
    jvgen::fileFeedIntoStore(folder / "before", roots);
    auto database = openSqliteOrFail(folder / "Hoofline.db");
    ASSERT_TRUE(database);
    exportOrFail(roots, *database);
    const auto before = storeState(roots);

    jvgen::fileFeedIntoStore(folder / "after", roots);
    const auto after = storeState(roots);
    std::int64_t changed = 0, removed = 0;
    for (const auto& [path, sizeAndTime] : after) {
        const auto it = before.find(path);
        changed += it == before.end() || it->second != sizeAndTime;
    }
    for (const auto& [path, sizeAndTime] : before)
        removed += after.count(path) == 0;
    ASSERT_GT(changed, 0);

    const ExportResult update = exportOrFail(roots, *database);
    std::cout << "one race day: " << update.filesExported << " of " << after.size() << " files exported, "
              << update.filesRemoved << " removed, " << update.rowsWritten << " rows" << std::endl;
    EXPECT_EQ(update.filesExported, changed);
    EXPECT_EQ(update.filesRemoved, removed);
    EXPECT_LT(update.filesExported * 4, std::int64_t(after.size()));
    EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));
}

TEST_F(StoreExport, AStoppedRunKeepsItsCommittedBatchesAndTheNextRunCompletesIt)
{
    const StoreRoots roots = filedStore(folder.path(), 2);
    const auto state = storeState(roots);
    auto database = openSqliteOrFail(folder / "Hoofline.db");
    ASSERT_TRUE(database);
    std::int64_t total = 0;
    // Stopped after the first file, within the second batch, after more than a batch.
    for (const std::int64_t stopAfter : {1, 1500, 2500}) {
        db::ExportOptions options;
        std::int64_t done = 0;
        options.progress = [&](const db::ExportProgress& p) { done = p.filesDone; };
        options.stopRequested = [&] { return done >= stopAfter; };
        ExportResult result;
        ASSERT_TRUE(db::exportStore(roots, *database, options, result));
        EXPECT_EQ(result.filesExported, stopAfter);
        total += stopAfter;
        std::vector<db::ExportedFile> exported;
        ASSERT_TRUE(database->exportedFiles(exported));
        EXPECT_EQ(std::int64_t(exported.size()), total);
        std::string last;
        ASSERT_TRUE(database->lastExport(last));
        EXPECT_EQ(last, "") << "a stopped run is no export";
    }
    const ExportResult rest = exportOrFail(roots, *database);
    EXPECT_EQ(rest.filesExported, std::int64_t(state.size()) - total);
    EXPECT_TRUE(sameDump(dumpOf(*database), freshExportDump(roots, folder / "full.db")));
}

TEST_F(StoreExport, DamagedRecordsAreNamedAndSkippedAndTheRestIsExported)
{
    const StoreRoots roots = filedStore(folder.path(), 1);
    const auto state = storeState(roots);
    // Three race files damaged: cut short, a byte taken out, a byte that no Shift-JIS text holds.
    std::vector<std::string> races;
    for (const auto& [path, sizeAndTime] : state)
        if (path.rfind("RACE/", 0) == 0 && path.find("/RA") != std::string::npos)
            races.push_back(path);
    ASSERT_GE(races.size(), 3u);
    const auto fullPath = [&](const std::string& path) { return roots.race() + path.substr(5); };
    std::string bytes = readBytes(fullPath(races[0]));
    writeBytes(fullPath(races[0]), bytes.substr(0, 300));
    bytes = readBytes(fullPath(races[1]));
    writeBytes(fullPath(races[1]), bytes.substr(0, 100) + bytes.substr(101));
    bytes = readBytes(fullPath(races[2]));
    // The race name (byte 33 on): a lead byte followed by a byte that cannot trail it.
    bytes[40] = '\x81';
    bytes[41] = '\x7f';
    writeBytes(fullPath(races[2]), bytes);

    auto database = openSqliteOrFail(folder / "Hoofline.db");
    ASSERT_TRUE(database);
    const ExportResult result = exportOrFail(roots, *database);
    EXPECT_EQ(result.filesExported, std::int64_t(state.size()));
    ASSERT_EQ(result.recordsSkipped, 3);
    ASSERT_EQ(result.skipped.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(result.skipped[i].rfind(races[i] + ": record 1", 0), 0u) << result.skipped[i];
    EXPECT_NE(result.skipped[0].find("cut short"), std::string::npos) << result.skipped[0];
    EXPECT_TRUE(result.skipped[2].find("byte 41:") != std::string::npos ||
                result.skipped[2].find("byte 42:") != std::string::npos)
        << result.skipped[2];

    // Every other race is there; the damaged ones are not.
    std::vector<std::pair<std::string, std::int64_t>> counts;
    ASSERT_TRUE(database->tableCounts(counts));
    const auto ra = std::find_if(counts.begin(), counts.end(), [](const auto& c) { return c.first == "ra"; });
    ASSERT_NE(ra, counts.end());
    EXPECT_EQ(ra->second, std::int64_t(races.size()) - 3);
}

} // namespace
} // namespace hoofline::testing
