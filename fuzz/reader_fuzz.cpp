// libFuzzer target: every registered reader class on arbitrary file contents, read from memory.
//
// Input: byte 0 picks the class (by index in name order), byte 1 picks which of the stored
// files exist (bits 0-3: race-root .txt, flash-root .odz, flash-root .jra, master-root .txt)
// and whether the open gets the file's full path or its stem under the store roots (bit 4) and
// whether a ranking member is called (bit 5); byte 2 picks the open member and seeds the
// arguments; the rest is the file's bytes. The files are held in memory (records/record_file.h),
// so a run touches no disk. The chosen open member opens the file, then every member is called
// once (by its place, not its name), with an argument set taken by the seed: one of a few
// boundary sets (each argument 0, 1, the largest int, one past the largest horse number or the
// smallest int) or one of 32 mixed from a wider pool (texts, full fields, empty). Of the members that rank all combinations (a sort of
// up to 4,896 trifecta combinations on each call) one is called when bit 5 asks for it. A run
// stays short that way; the fuzzer varies the seed and the bits.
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

#include "records/reader_registry.h"
#include "records/record_file.h"
#include "support/reader_test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace hoofline;

// Store roots that name no folder on the disk: the readers find their files in memory only.
StoreRoots memoryRoots()
{
    StoreRoots roots;
    for (StoreRoot r : kStoreRoots)
        roots[r] = "/hoofline-fuzz-memory/" + std::string(storeRootName(r)) + "/";
    return roots;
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

// A member of arity n gets n copies of one of these...
const std::vector<std::string> kBoundaries = {"0", "1", "2147483647", "19", "-2147483648"};
// ...or n arguments mixed from this pool.
const std::vector<std::string> kArguments = {"0",          "1",    "2",  "8",  "9",  "18", "19",   "99",
                                             "2147483647", "-1",   "",   "芝", "ダ", "障", "右",   "左",
                                             "05",         "1600", "ab", "　", "重", "A",  "2200", "9999999999"};
constexpr unsigned kMixedSets = 32;
constexpr int kMaxArity = 4;

unsigned nextRandom(unsigned& seed)
{
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
}

// The argument sets of each arity, made once: the boundary sets, then the mixed ones.
const std::vector<Args>& argumentSets(int arity)
{
    static const std::vector<std::vector<Args>> sets = [] {
        std::vector<std::vector<Args>> out(kMaxArity + 1);
        unsigned seed = 1;
        for (int n = 1; n <= kMaxArity; ++n) {
            for (const std::string& b : kBoundaries)
                out[n].push_back(Args(static_cast<size_t>(n), b));
            for (unsigned k = 0; k < kMixedSets; ++k) {
                Args mixed;
                for (int i = 0; i < n; ++i)
                    mixed.push_back(kArguments[nextRandom(seed) % kArguments.size()]);
                out[n].push_back(std::move(mixed));
            }
        }
        return out;
    }();
    if (arity < 0 || arity > kMaxArity)
        std::abort(); // a member of more arguments than the table has sets for
    return sets[static_cast<size_t>(arity)];
}

// One argument set for a member of the arity, a boundary set as often as a mixed one.
const Args& argumentsFor(int arity, unsigned& seed)
{
    static const Args none;
    if (arity == 0)
        return none;
    const std::vector<Args>& sets = argumentSets(arity);
    const unsigned r = nextRandom(seed);
    return (r & 1) ? sets[(r >> 1) % kBoundaries.size()] : sets[kBoundaries.size() + (r >> 1) % kMixedSets];
}

// The members that rank the record's combinations first: a trifecta record has 4,896 and the
// ranking sorts them anew on every call, which costs a thousand times a field's read.
bool ranks(const std::string& member)
{
    return member.starts_with("Srt") || member.starts_with("Rank") || member == "WakNinki";
}

// A class with its members listed once.
struct ClassMembers {
    const ReaderClassInfo* info;
    std::vector<BoundReader::MemberInfo> members;
    std::vector<size_t> plain;   // places of the members called on every run
    std::vector<size_t> ranking; // places of the ranking members
    std::vector<std::string> opens;
};

const std::vector<ClassMembers>& classMembers()
{
    static const std::vector<ClassMembers> list = [] {
        std::vector<ClassMembers> out;
        for (const ReaderClassInfo* info : classes()) {
            const auto probe = info->make();
            ClassMembers c{info, probe->members(), {}, {}, probe->openMethods()};
            for (size_t i = 0; i < c.members.size(); ++i)
                (ranks(c.members[i].name) ? c.ranking : c.plain).push_back(i);
            out.push_back(std::move(c));
        }
        return out;
    }();
    return list;
}

void check(const BoundReader& reader, const ClassMembers& cls, size_t index, unsigned& seed)
{
    const BoundReader::MemberInfo& m = cls.members[index];
    const std::string answer = reader.callAt(index, argumentsFor(m.arity, seed));
    if (!testing::isUtf8(answer)) {
        std::fprintf(stderr, "%s.%s answered bytes that are not UTF-8\n", cls.info->name.c_str(), m.name.c_str());
        std::abort();
    }
}

// Every member once, but of the ranking members only one, and that only when asked.
void query(const BoundReader& reader, const ClassMembers& cls, unsigned seed, bool ranking)
{
    for (size_t i : cls.plain)
        check(reader, cls, i, seed);
    if (ranking && !cls.ranking.empty())
        check(reader, cls, cls.ranking[nextRandom(seed) % cls.ranking.size()], seed);
}

void writeSeed(const fs::path& corpus, size_t classIndex, const std::string& record, int& count)
{
    std::string input(1, static_cast<char>(classIndex));
    input += static_cast<char>(0x21);  // only the race-root .txt exists; one ranking member
    input += static_cast<char>(count); // open member and arguments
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
    if (size < 3 || classes().empty())
        return 0;
    static const StoreRoots roots = memoryRoots();
    static const std::string stem = "fuzz";
    static const std::string racePath = roots.race() + stem + ".txt";
    static const std::string paths[] = {racePath, roots.flash() + stem + ".odz", roots.flash() + stem + ".jra",
                                        roots.master() + stem + ".txt"};
    static MemoryFiles files;
    const ClassMembers& cls = classMembers()[data[0] % classMembers().size()];
    const unsigned flags = data[1];
    const unsigned seed = data[2];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    files.clear();
    for (unsigned k = 0; k < 4; ++k)
        if (flags & (1u << k))
            files.put(paths[k], std::string(bytes));
    if (cls.opens.empty())
        return 0;
    const auto reader = cls.info->make();
    if (!reader->open(cls.opens[seed % cls.opens.size()],
                      OpenArgs{(flags & 0x10) ? stem : racePath, "202401131200", roots, &files}))
        std::abort();
    query(*reader, cls, seed, flags & 0x20);
    return 0;
}
