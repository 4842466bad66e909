// libFuzzer target: the filing path. Arbitrary bytes become records (split at CR LF) that are
// filed into a scratch store under one profile, or as the records of one real-time data spec
// (single files, weather file, odds and time series). The run ends when anything is written
// outside the scratch roots, when a store file is not whole records (each line ended by CR LF
// and equal to a record that was filed), when filing throws, or when a sanitizer reports.
//
// Input: byte 0 picks the way of filing (FileRecord under one of the four profiles, or one of
// the real-time data specs), byte 1 the settings MasterUM, MasterRC and OdzSave (bits 0-2);
// the rest are the records. An empty record (two CR LF in a row) stands for JV-Link's change of
// file: the group keys of the request are forgotten.
//
// The scratch store lies in memory where it can: in a folder of /dev/shm (a tmpfs) when there
// is one, or under HOOFLINE_FUZZ_SCRATCH when that is set; otherwise in the temporary folder.
//
// Seeds: with HOOFLINE_FUZZ_SEEDS=<feed folder> and HOOFLINE_FUZZ_CORPUS=<folder>, start-up
// writes the first records of each feed file as inputs for each way of filing.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/file_record.h"
#include "support/reader_test_files.h"
#include "support/scripted_host.h"

namespace {

namespace fs = std::filesystem;
using namespace hoofline;

// The ways of filing: the four profiles, then the real-time data specs.
constexpr FilingProfile kProfiles[] = {FilingProfile::Accumulated, FilingProfile::RealTimeRace, FilingProfile::Flash,
                                       FilingProfile::Owner};
constexpr const char* kSpecs[] = {"0B11", "0B12", "0B13", "0B14", "0B17", "0B20", "0B30", "0B31",
                                  "0B32", "0B33", "0B34", "0B35", "0B36", "0B41", "0B42", "0B51"};
constexpr std::size_t kWays = std::size(kProfiles) + std::size(kSpecs);

fs::path scratchParent()
{
    if (const char* chosen = std::getenv("HOOFLINE_FUZZ_SCRATCH"); chosen && *chosen)
        return chosen;
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path();
}

// <temp>/store holds the three roots; anything else below <temp> was written outside them.
struct Sandbox {
    testing::TempFolder folder{"fuzz-filing", scratchParent()};
    std::string base = folder.str();
    std::string store = base + "/store";
};

const Sandbox& sandbox()
{
    static const Sandbox box;
    return box;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "store_filing_fuzz: %s\n", what.c_str());
    std::abort();
}

std::vector<std::string_view> recordsOf(std::string_view bytes)
{
    std::vector<std::string_view> out;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        out.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 2);
    }
    return out;
}

// A store file's bytes, read in one go into a buffer kept from run to run.
const std::string& contentOf(const std::string& path)
{
    static std::string buffer;
    buffer.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        fail("cannot read " + path);
    buffer.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    buffer.resize(got);
    return buffer;
}

// The names and types of a folder's entries (none when the folder is not there).
std::vector<std::pair<std::string, unsigned char>> entriesOf(const std::string& folder)
{
    std::vector<std::pair<std::string, unsigned char>> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir && errno == ENOENT)
        return out;
    if (!dir)
        fail("cannot read " + folder);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            const std::string path = folder + "/" + std::string(name);
            type = ::lstat(path.c_str(), &st) != 0 ? DT_UNKNOWN
                   : S_ISDIR(st.st_mode)           ? DT_DIR
                   : S_ISREG(st.st_mode)           ? DT_REG
                                                   : DT_LNK;
        }
        out.emplace_back(name, type);
    }
    ::closedir(dir);
    return out;
}

// Checks what filing left below a folder of the store and removes it: only folders and store
// files, each of whole records that were filed.
void checkAndClear(const std::string& folder, const std::set<std::string_view>& given)
{
    for (const auto& [name, type] : entriesOf(folder)) {
        const std::string path = folder + "/" + name;
        if (type == DT_DIR) {
            checkAndClear(path, given);
            if (::rmdir(path.c_str()) != 0)
                fail("cannot remove " + path);
            continue;
        }
        if (type != DT_REG)
            fail("not a file or folder: " + path);
        if (!(name.ends_with(".txt") || name.ends_with(".odz") || name.ends_with(".jra")))
            fail("a file that is no store file: " + path);
        const std::string& stored = contentOf(path);
        if (stored.empty() || !stored.ends_with("\r\n"))
            fail("not whole records: " + path);
        for (std::string_view line : recordsOf(stored))
            if (!given.count(line))
                fail("a line that is no record filed: " + path);
        if (::unlink(path.c_str()) != 0)
            fail("cannot remove " + path);
    }
}

void writeSeeds(const fs::path& feed, const fs::path& corpus)
{
    fs::create_directories(corpus);
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(feed)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first three records (group files need several).
        std::size_t cut = 0;
        for (int i = 0; i < 3 && cut != std::string::npos; ++i)
            cut = bytes.find("\r\n", cut == 0 ? 0 : cut + 2);
        bytes.resize(cut == std::string::npos ? bytes.size() : cut + 2);
        for (std::size_t way = 0; way < kWays; ++way) {
            const int seed = n++;
            std::ofstream(corpus / ("seed-" + std::to_string(seed)), std::ios::binary)
                << static_cast<char>(way) << static_cast<char>(seed % 8) << bytes;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* feed = std::getenv("HOOFLINE_FUZZ_SEEDS");
    const char* corpus = std::getenv("HOOFLINE_FUZZ_CORPUS");
    if (feed && corpus && fs::is_empty(corpus))
        writeSeeds(feed, corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t way = data[0] % kWays;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const Sandbox& box = sandbox();
    const std::vector<std::string_view> records = recordsOf(bytes);
    std::set<std::string_view> given(records.begin(), records.end());

    FilingConfig config;
    config.raceRoot = box.store + "/RACE/";
    config.masterRoot = box.store + "/MASTER/";
    config.flashRoot = box.store + "/ODDS/";
    config.MasterUM = data[1] & 1;
    config.MasterRC = (data[1] >> 1) & 1;
    config.OdzSave = (data[1] >> 2) & 1;
    {
        testing::ScriptedHost host;
        RecordStore store(config, host, nullptr);
        for (std::string_view record : records) {
            if (record.empty()) {
                store.forgetGroupKeys();
                continue;
            }
            if (way < std::size(kProfiles))
                store.FileRecord(record, kProfiles[way]);
            else
                store.fileRealTimeRecord(record, kSpecs[way - std::size(kProfiles)]);
        }
    }

    for (const auto& [name, type] : entriesOf(box.base))
        if (name != "store")
            fail("written outside the store: " + box.base + "/" + name);
    for (const auto& [name, type] : entriesOf(box.store)) {
        if (type != DT_DIR || (name != "RACE" && name != "MASTER" && name != "ODDS"))
            fail("written outside the roots: " + box.store + "/" + name);
        checkAndClear(box.store + "/" + name, given);
        if (::rmdir((box.store + "/" + name).c_str()) != 0)
            fail("cannot remove a root");
    }
    return 0;
}
