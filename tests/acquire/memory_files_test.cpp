// Readers handed their files in memory (MemoryFiles) answer as they do from the same bytes on
// the disk, and never fall back to the disk for a file memory does not hold.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jvgen/filed_store.h"
#include "records/race_reader.h"
#include "records/reader_registry.h"
#include "records/record_file.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The path relative to the store root that holds it, without its extension: the stem the
// opens that look under the roots take.
std::string stemOf(const std::string& path, const StoreRoots& roots)
{
    for (const std::string* root : {&roots.race(), &roots.flash(), &roots.master()})
        if (path.rfind(*root, 0) == 0)
            return fs::path(path.substr(root->size())).replace_extension().string();
    return path;
}

TEST(MemoryFiles, ReadersAnswerFromMemoryAsFromTheDisk)
{
    TempFolder base;
    const StoreRoots roots = jvgen::storeRootsUnder(base.path() / "store");
    jvgen::GenOptions options;
    options.seed = 7;
    options.days = 2;
    options.today = "20240110";
    jvgen::generateFiledSeason(options, base.path() / "feed", roots);

    // Every store file in memory under its own path; up to three files of each record id tried.
    MemoryFiles memory;
    std::map<std::string, std::vector<std::string>> filesById;
    for (const auto& entry : fs::recursive_directory_iterator(base.path() / "store")) {
        if (!entry.is_regular_file())
            continue;
        const std::string path = entry.path().string();
        const std::string bytes = testing::readBytes(entry.path());
        memory.put(path, bytes);
        auto& files = filesById[bytes.substr(0, 2)];
        if (files.size() < 3)
            files.push_back(path);
    }
    ASSERT_GE(filesById.size(), 15u);

    std::set<std::string> readIds, answeredIds;
    for (const auto& [id, files] : filesById) {
        for (const auto& [className, info] : readerRegistry()) {
            if (std::find(info.recordIds.begin(), info.recordIds.end(), id) == info.recordIds.end())
                continue;
            readIds.insert(id);
            for (const std::string& method : info.make()->openMethods()) {
                for (const std::string& file : files) {
                    for (const std::string& path : {file, stemOf(file, roots)}) {
                        const auto fromDisk = info.make();
                        const auto fromMemory = info.make();
                        ASSERT_TRUE(fromDisk->open(method, {path, "202401061200", roots}));
                        ASSERT_TRUE(fromMemory->open(method, {path, "202401061200", roots, &memory}));
                        const std::string context = className + "." + method + "(" + path + ")";
                        for (const auto& member : fromDisk->members()) {
                            for (const char* argument : {"1", "3"}) {
                                const Args args(static_cast<size_t>(member.arity), argument);
                                const auto disk = fromDisk->call(member.name, args);
                                ASSERT_TRUE(disk.has_value()) << context << " " << member.name;
                                EXPECT_EQ(fromMemory->call(member.name, args), disk)
                                    << context << " " << member.name << "(" << argument << ")";
                                if (member.name != "File" && !disk->empty() &&
                                    disk->find_first_not_of(" 0") != std::string::npos)
                                    answeredIds.insert(id);
                            }
                        }
                    }
                }
            }
        }
    }
    // Every record id a reader reads gave answers (no comparison of two empty readers only).
    EXPECT_EQ(answeredIds, readIds);
}

TEST(MemoryFiles, APathMemoryDoesNotHoldIsMissingThoughTheDiskHasIt)
{
    TempFolder folder;
    const std::string record = "RA7" + std::string(1269, '1') + "\r\n";
    const std::string path = folder.write("RA.txt", record);
    MemoryFiles memory;
    memory.put(folder.root() + "other.txt", record);

    vDen fromDisk, fromMemory;
    fromDisk.Jv_Open(path);
    fromMemory.readFrom(&memory);
    fromMemory.Jv_Open(path);
    EXPECT_TRUE(fromDisk.File());
    EXPECT_FALSE(fromMemory.File());
    EXPECT_FALSE(recordFileExists(path, &memory));
    EXPECT_TRUE(recordFileExists(folder.root() + "other.txt", &memory));

    // Handed back to the disk, the reader finds the file again.
    fromMemory.readFrom(nullptr);
    fromMemory.Jv_Open(path);
    EXPECT_TRUE(fromMemory.File());
}

TEST(MemoryFiles, ARecordFileFromMemoryReadsByNumberAndCopies)
{
    MemoryFiles memory;
    // Three records of 6 bytes and a fragment of 3 (half a record: a partial fourth).
    memory.put("/held/file.txt", "AAAA\r\nBBBB\r\nCCCC\r\nDDD");
    FixedRecordFile file;
    ASSERT_TRUE(file.open("/held/file.txt", 6, &memory));
    EXPECT_EQ(file.count(), 4);
    FixedRecordFile copy = file;
    FixedRecordFile moved = FixedRecordFile(file);
    for (FixedRecordFile* f : {&file, &copy, &moved}) {
        EXPECT_EQ(f->read(1), "AAAA\r\n");
        EXPECT_EQ(f->read(3), "CCCC\r\n");
        EXPECT_EQ(f->read(4), "DDD");
        EXPECT_EQ(f->read(5), "");
    }
    file.ignoreCutLastRecord();
    EXPECT_EQ(file.count(), 3);
    EXPECT_FALSE(FixedRecordFile().open("/held/other.txt", 6, &memory));
    const LoadedRecord last = loadRecord("/held/file.txt", 6, WhichRecord::Last, &memory);
    EXPECT_TRUE(last.found);
    EXPECT_EQ(last.bytes, "DDD");
}

} // namespace
} // namespace hoofline
