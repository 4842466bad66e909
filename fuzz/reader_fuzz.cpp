// libFuzzer target: every registered reader class on arbitrary file contents.
//
// Input: byte 0 picks the class (by index in name order), byte 1 picks which of the stored
// files exist (bits 0-3: race-root .txt, flash-root .odz, flash-root .jra, master-root .txt),
// whether the opens get the file's full path or its stem under the store roots (bit 4) and
// seeds the mixed arguments (bits 5-7); the rest is the file's bytes. Every open member opens
// the file on a fresh reader, and every member is then called with each argument of a few
// sets (0, 1, the largest int, one past the largest horse number, the smallest int) and
// twice with arguments mixed from a wider pool (texts, full fields, empty).
// A reader that throws, crashes, trips a sanitizer or answers bytes that are not UTF-8 ends
// the run.
//
// Seeds: with HOOFLINE_FUZZ_SEEDS=<feed folder> and HOOFLINE_FUZZ_CORPUS=<folder>, start-up
// writes one input per class and file of the feed whose first record that class reads (the
// first and the last record of the file), so the run starts from whole records of every kind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "reader_test_files.h"
#include "records/reader_registry.h"

namespace {

namespace fs = std::filesystem;
using namespace hoofline;

// A store of one folder per root in a temporary folder, removed at exit.
struct Sandbox {
    Sandbox()
    {
        for (StoreRoot r : kStoreRoots) {
            const std::string root = folder / std::string(StoreRootName(r));
            fs::create_directories(root);
            roots[r] = root + "/";
        }
    }
    testing::TempFolder folder;
    StoreRoots roots;
};

const Sandbox& sandbox()
{
    static const Sandbox box;
    return box;
}

const std::vector<const ReaderClassInfo*>& classes()
{
    static const std::vector<const ReaderClassInfo*> list = [] {
        std::vector<const ReaderClassInfo*> out;
        for (const auto& [name, info] : readerRegistry())
            out.push_back(&info);
        return out;
    }();
    return list;
}

// Every member of arity n gets n copies of each of these...
const std::vector<std::string> kBoundaries = {"0", "1", "2147483647", "19", "-2147483648"};
// ...and two sets mixed from this pool.
const std::vector<std::string> kArguments = {"0",  "1",  "2",  "8",  "9",    "18",         "19", "99", "2147483647",
                                             "-1", "",   "芝", "ダ", "障",   "右",         "左", "05", "1600",
                                             "ab", "　", "重", "A",  "2200", "9999999999"};

void writeFile(const std::string& path, const uint8_t* data, size_t size, bool wanted)
{
    std::error_code ec;
    fs::remove(path, ec);
    if (!wanted)
        return;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void query(const BoundReader& reader, const std::string& className, unsigned seed)
{
    for (const auto& m : reader.members()) {
        std::vector<Args> argSets;
        if (m.arity == 0) {
            argSets.push_back({});
        } else {
            for (const auto& a : kBoundaries)
                argSets.push_back(Args(static_cast<size_t>(m.arity), a));
            for (int set = 0; set < 2; ++set) {
                Args mixed;
                for (int i = 0; i < m.arity; ++i) {
                    seed = seed * 1103515245u + 12345u;
                    mixed.push_back(kArguments[(seed >> 16) % kArguments.size()]);
                }
                argSets.push_back(mixed);
            }
        }
        for (const auto& args : argSets) {
            const auto answer = reader.call(m.name, args);
            if (!answer || !testing::isUtf8(*answer)) {
                std::fprintf(stderr, "%s.%s answered %s\n", className.c_str(), m.name.c_str(),
                             answer ? "bytes that are not UTF-8" : "nothing to a member it lists");
                std::abort();
            }
        }
    }
}

void writeSeed(const fs::path& corpus, size_t classIndex, const std::string& record, int& count)
{
    std::string input(1, static_cast<char>(classIndex));
    input += static_cast<char>(0x01);  // only the race-root .txt exists
    input += record;
    std::ofstream(corpus / ("seed-" + std::to_string(++count)), std::ios::binary) << input;
}

// One input per (class, record id, first or last record), taken from the feed's files.
void writeSeeds(const fs::path& feed, const fs::path& corpus)
{
    fs::create_directories(corpus);
    std::set<std::string> seen;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(feed)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".jvd")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t firstEnd = bytes.find("\r\n");
        if (bytes.size() < 2 || firstEnd == std::string::npos || !seen.insert(bytes.substr(0, 2)).second)
            continue;
        const std::string first = bytes.substr(0, firstEnd + 2);
        const size_t lastBegin = bytes.rfind("\r\n", bytes.size() - 3);
        const std::string last = lastBegin == std::string::npos ? first : bytes.substr(lastBegin + 2);
        for (size_t i = 0; i < classes().size(); ++i)
            for (const auto& id : classes()[i]->recordIds)
                if (id == bytes.substr(0, 2)) {
                    writeSeed(corpus, i, first, count);
                    if (last != first)
                        writeSeed(corpus, i, last, count);
                }
    }
    std::fprintf(stderr, "reader_fuzz: %d seeds from %s\n", count, feed.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* feed = std::getenv("HOOFLINE_FUZZ_SEEDS");
    const char* corpus = std::getenv("HOOFLINE_FUZZ_CORPUS");
    if (feed && corpus && *feed && *corpus)
        writeSeeds(feed, corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || classes().empty())
        return 0;
    const Sandbox& box = sandbox();
    const ReaderClassInfo& cls = *classes()[data[0] % classes().size()];
    const unsigned flags = data[1];
    const uint8_t* bytes = data + 2;
    const size_t length = size - 2;

    const std::string stem = "fuzz";
    const std::string racePath = box.roots.race() + stem + ".txt";
    writeFile(racePath, bytes, length, flags & 1);
    writeFile(box.roots.flash() + stem + ".odz", bytes, length, flags & 2);
    writeFile(box.roots.flash() + stem + ".jra", bytes, length, flags & 4);
    writeFile(box.roots.master() + stem + ".txt", bytes, length, flags & 8);

    const std::string path = (flags & 0x10) ? stem : racePath;
    const auto probe = cls.make();
    for (const auto& method : probe->openMethods()) {
        const auto reader = cls.make();
        if (!reader->open(method, OpenArgs{path, "202401131200", box.roots}))
            std::abort();
        query(*reader, cls.name, flags >> 5);
    }
    return 0;
}
