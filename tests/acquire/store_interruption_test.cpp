// What a full disk, a root without write permission and a killed process leave in the store:
// the file layer is replaced by one that runs out of space (writing what fits, as a disk does)
// or refuses folders, and a killed run's leftovers are laid out by hand.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "acquire/download_request.h"
#include "acquire/store_files.h"
#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

using jvgen::RecordBuilder;
using P = FilingProfile;
using O = FilingOutcome;

// A disk with `free` bytes left: a write that does not fit writes what fits and the next one
// fails with ENOSPC.
class FullDisk : public StoreIo {
public:
    explicit FullDisk(long long free) : free_(free) {}
    ssize_t write(int fd, const void* data, size_t size) override
    {
        return take(size, [&](size_t n) { return ::write(fd, data, n); });
    }
    ssize_t writev(int fd, const struct iovec* parts, int count) override
    {
        size_t size = 0;
        for (int i = 0; i < count; ++i)
            size += parts[i].iov_len;
        // What fits, taken from the pieces in order.
        return take(size, [&](size_t n) {
            std::vector<struct iovec> fit;
            for (int i = 0; i < count && n > 0; ++i) {
                const size_t len = std::min(n, parts[i].iov_len);
                fit.push_back({parts[i].iov_base, len});
                n -= len;
            }
            return ::writev(fd, fit.data(), static_cast<int>(fit.size()));
        });
    }
    ssize_t pwrite(int fd, const void* data, size_t size, off_t at) override
    {
        return take(size, [&](size_t n) { return ::pwrite(fd, data, n, at); });
    }
    long long free_;

private:
    template <typename Write>
    ssize_t take(size_t size, Write write)
    {
        if (free_ <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const size_t n = std::min<size_t>(size, static_cast<size_t>(free_));
        const ssize_t written = write(n);
        if (written > 0)
            free_ -= written;
        return written;
    }
};

// A root whose folders cannot be made (no write permission on it).
class NoWritePermission : public StoreIo {
public:
    int mkdir(const char*, mode_t) override
    {
        errno = EACCES;
        return -1;
    }
};

using StoreInterruption = StoreTest;

TEST_F(StoreInterruption, AFullDiskLeavesSingleFilesAsTheyWereAndTheRunAfterCompletesTheStore)
{
    // Twelve races, the first already stored with an older record that the feed replaces.
    std::vector<RecordBuilder> records;
    for (int race = 1; race <= 12; ++race)
        records.push_back(raceDayRecord("RA", "2", "20240115", 1270, "20240113", "06",
                                        (race < 10 ? "0" : "") + std::to_string(race)));
    const std::string old = raceDayRecord("RA", "2", "20240110", 1270, "20240113", "06", "01").bytes();
    put("RACE/2024/20240113/RA202401130601.txt", old);

    for (long long free : {0LL, 700LL, 1272LL * 5 + 300}) {
        reopen();
        store->files().setIo(std::make_unique<FullDisk>(free));
        DownloadRequest request(link, host);
        host.messages.clear();
        std::size_t filed = 0;
        for (; filed < records.size() && !request.stopped(); ++filed)
            request.noteFiling(store->FileRecord(records[filed].bytes(), P::Accumulated), "");
        EXPECT_TRUE(request.failed()) << free;
        ASSERT_EQ(host.messages.size(), 1u) << free;
        EXPECT_NE(host.messages[0].text.find("\r\nErr 61 ディスクの空き容量が不足しています。"), std::string::npos)
            << host.messages[0].text;
        EXPECT_EQ(host.messages[0].text.rfind(base.string() + "/RACE/2024/20240113/RA2024011306", 0), 0u) << free;
        // Every file is whole: the stored one or a new record, nothing cut short, no temporary file.
        for (const std::string& file : allFiles()) {
            const std::string bytes = contents(file);
            const bool whole =
                std::any_of(records.begin(), records.end(), [&](const RecordBuilder& r) { return r.bytes() == bytes; });
            EXPECT_TRUE(bytes == old || whole) << free << " " << file;
        }
    }

    // Space freed: the run again from the start completes the store.
    reopen();
    for (const RecordBuilder& r : records)
        EXPECT_FALSE(file(r, P::Accumulated).failed());
    EXPECT_EQ(allFiles().size(), records.size());
    for (const RecordBuilder& r : records) {
        const std::string race = r.bytes().substr(25, 2);
        EXPECT_EQ(contents("RACE/2024/20240113/RA2024011306" + race + ".txt"), r.bytes()) << race;
    }
}

TEST_F(StoreInterruption, AFailedAppendCutsTheGroupFileBackAndACutLineGoesBeforeTheNext)
{
    constexpr const char* kOdz = "ODDS/2024/20240113/ZO202401130611.odz";
    const auto snapshot = [](const char* time) {
        return raceDayRecord("O1", "1", "20240113", 962).put(28, 8, time).put(40, 1, "7");
    };
    ASSERT_EQ(note(store->fileOddsSeries(snapshot("01131000").bytes())).outcome, O::Created);
    const std::string before = contents(kOdz);

    // The disk fills in the middle of the next line: the file is as it was.
    store->files().setIo(std::make_unique<FullDisk>(500));
    const FilingResult full = store->fileOddsSeries(snapshot("01131010").bytes());
    EXPECT_EQ(full.outcome, O::Failed);
    EXPECT_EQ(full.message.rfind("ZO202401130611.odz\r\nErr 61 ", 0), 0u) << full.message;
    EXPECT_EQ(contents(kOdz), before);

    // A line cut short by a killed process goes before the next one is appended.
    store->files().setIo(std::make_unique<StoreIo>());
    put(kOdz, before + snapshot("01131010").bytes().substr(0, 300));
    EXPECT_EQ(note(store->fileOddsSeries(snapshot("01131020").bytes())).outcome, O::Appended);
    EXPECT_EQ(contents(kOdz), before + snapshot("01131020").bytes());

    // The first record of a race in a new request keeps none of a cut line either.
    put(kOdz, before + snapshot("01131010").bytes().substr(0, 300));
    reopen();
    EXPECT_EQ(note(store->fileOddsSeries(snapshot("01131030").bytes())).outcome, O::Created);
    EXPECT_EQ(contents(kOdz), before + snapshot("01131030").bytes());
    EXPECT_FALSE(anyFailed);
}

TEST_F(StoreInterruption, ARootWithoutWritePermissionSaysSo)
{
    store->files().setIo(std::make_unique<NoWritePermission>());
    const FilingResult r = file(raceDayRecord("RA", "2", "20240115"), P::Accumulated);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_EQ(r.message, (base / "RACE/2024/20240113/RA202401130611.txt").string() + "\r\nErr 70 書き込みできません。");
}

// The descriptors of this process that hold the file at `path` open.
std::vector<int> descriptorsOf(const fs::path& path)
{
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0)
        return {};
    std::vector<int> found;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(e.path().filename().string());
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino)
            found.push_back(fd);
    }
    return found;
}

TEST_F(StoreInterruption, ARunsMarkerIsLockedCloseOnExecAndNoDraftOfItStays)
{
    ASSERT_EQ(file(raceDayRecord("RA", "2", "20240110"), P::Accumulated).outcome, O::Created);
    std::vector<fs::path> markers, drafts;
    for (const fs::directory_entry& e : fs::directory_iterator(base / "RACE")) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(kRunMarkerPrefix))
            markers.push_back(e.path());
        if (name.starts_with(kRunMarkerDraftPrefix))
            drafts.push_back(e.path());
    }
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_TRUE(drafts.empty());
    // Held: another run cannot take its lock.
    const int other = ::open(markers[0].c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    // A program the application starts does not inherit the lock.
    const std::vector<int> held = descriptorsOf(markers[0]);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(::fcntl(held[0], F_GETFD) & FD_CLOEXEC, 0) << "the marker's descriptor survives an exec";
}

TEST_F(StoreInterruption, ADraftMarkerNobodyHoldsIsSweptAndOneStillHeldStays)
{
    put("RACE/.filing+AAAAAA", ""); // a run died while making its marker
    put("RACE/.filing+BBBBBB", ""); // another run is making its marker
    const int making = ::open((base / "RACE/.filing+BBBBBB").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(making, 0);
    ASSERT_EQ(::flock(making, LOCK_EX | LOCK_NB), 0);
    reopen();
    EXPECT_FALSE(exists("RACE/.filing+AAAAAA"));
    EXPECT_TRUE(exists("RACE/.filing+BBBBBB"));
    ::close(making);
}

// Sets a file's or folder's modification time to `secondsAgo` before now.
void age(const fs::path& path, int secondsAgo)
{
    const struct timespec when[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), when, 0);
}

TEST_F(StoreInterruption, TheNextRunSweepsWhatAKilledRunLeft)
{
    const std::string ra = raceDayRecord("RA", "2", "20240110").bytes();
    const std::string odds = raceDayRecord("O1", "1", "20240113", 962).put(40, 1, "7").bytes();
    // Stored before the killed run: an old folder with a file that happens to lack its line end
    // (the sweep looks only at what changed since the run began).
    put("RACE/2023/20231230/RA202312300611.txt", ra.substr(0, 100));
    age(base / "RACE/2023/20231230/RA202312300611.txt", 3600);
    age(base / "RACE/2023/20231230", 3600);
    put("RACE/2024/20240113/RA202401130610.txt", ra);
    age(base / "RACE/2024/20240113/RA202401130610.txt", 3600);

    // The killed run: its marker, then what it was writing when it died.
    put("RACE/.filing-AAAAAA", "");
    age(base / "RACE/.filing-AAAAAA", 10);
    put("RACE/2024/20240113/RA202401130611.txt", "");               // created, nothing written
    put("RACE/2024/20240113/RA202401130612.txt", ra.substr(0, 70)); // cut in the middle
    put("RACE/2024/20240113/.RA202401130610.txt.4242.tmp", ra);     // a replacement not renamed yet
    put("ODDS/.filing-BBBBBB", "");
    age(base / "ODDS/.filing-BBBBBB", 10);
    put("ODDS/2024/20240113/ZO202401130611.odz", odds + odds.substr(0, 50)); // an append cut short
    put("MASTER/UM/2021/2021104567/UM2021104567.txt", ra);                   // whole: stays

    reopen(); // the next run
    EXPECT_EQ(allFiles(), (std::set<std::string>{
                              "RACE/2023/20231230/RA202312300611.txt", "RACE/2024/20240113/RA202401130610.txt",
                              "ODDS/2024/20240113/ZO202401130611.odz", "MASTER/UM/2021/2021104567/UM2021104567.txt"}));
    EXPECT_EQ(contents("ODDS/2024/20240113/ZO202401130611.odz"), odds);
    EXPECT_FALSE(exists("RACE/.filing-AAAAAA"));
    EXPECT_FALSE(exists("ODDS/.filing-BBBBBB"));
}

TEST_F(StoreInterruption, NothingIsSweptWhileAnotherRunWrites)
{
    // A run of this process writes below the root: its marker is held.
    ASSERT_EQ(file(raceDayRecord("RA", "2", "20240110"), P::Accumulated).outcome, O::Created);
    put("RACE/.filing-AAAAAA", "");
    put("RACE/2024/20240113/RA202401130612.txt", "");
    RecordStore second(config(), host, &link);
    EXPECT_TRUE(exists("RACE/2024/20240113/RA202401130612.txt"));
    EXPECT_TRUE(exists("RACE/.filing-AAAAAA"));

    // Once it has ended, the next run sweeps.
    store.reset();
    RecordStore third(config(), host, &link);
    EXPECT_FALSE(exists("RACE/2024/20240113/RA202401130612.txt"));
    EXPECT_FALSE(exists("RACE/.filing-AAAAAA"));
    EXPECT_TRUE(exists("RACE/2024/20240113/RA202401130611.txt"));
}

// A folder the sweep cannot look through (no read permission): opendir fails there.
class UnreadableFolder : public StoreIo {
public:
    explicit UnreadableFolder(std::string folder) : folder_(std::move(folder)) {}
    DIR* opendir(const char* path) override
    {
        if (path == folder_) {
            errno = EACCES;
            return nullptr;
        }
        return ::opendir(path);
    }

private:
    std::string folder_;
};

// A file system without locks: flock fails.
class NoLocks : public StoreIo {
public:
    int flock(int, int) override
    {
        errno = ENOLCK;
        return -1;
    }
};

// What a run killed while filing left below RACE/: its marker, a record cut in the middle and
// a replacement not renamed yet.
class KilledRunTest : public StoreTest {
protected:
    void layOutKilledRun()
    {
        put("RACE/2024/20240113/RA202401130610.txt", ra);
        age(base / "RACE/2024/20240113/RA202401130610.txt", 3600);
        put("RACE/.filing-AAAAAA", "");
        age(base / "RACE/.filing-AAAAAA", 10);
        put("RACE/2024/20240113/RA202401130612.txt", ra.substr(0, 70));
        put("RACE/2024/20240113/.RA202401130610.txt.4242.tmp", ra);
    }
    // The next run with the real system calls sweeps what the killed run left and files.
    void expectTheNextRunCompletes()
    {
        store.reset();
        reopen();
        EXPECT_FALSE(exists("RACE/.filing-AAAAAA"));
        EXPECT_FALSE(exists("RACE/2024/20240113/RA202401130612.txt"));
        EXPECT_FALSE(exists("RACE/2024/20240113/.RA202401130610.txt.4242.tmp"));
        EXPECT_EQ(contents("RACE/2024/20240113/RA202401130610.txt"), ra);
        const RecordBuilder next = raceDayRecord("RA", "2", "20240112", 1270, "20240113", "06", "12");
        EXPECT_EQ(file(next, P::Accumulated).outcome, O::Created);
        EXPECT_EQ(contents("RACE/2024/20240113/RA202401130612.txt"), next.bytes());
    }

    const std::string ra = raceDayRecord("RA", "2", "20240110", 1270, "20240113", "06", "10").bytes();
};

TEST_F(KilledRunTest, AFolderTheSweepCannotLookThroughStopsTheFilingWithItsNameAndKeepsTheLeftovers)
{
    for (const char* unreadable : {"RACE/", "RACE/2024/20240113/"}) {
        SCOPED_TRACE(unreadable);
        store.reset();
        layOutKilledRun();
        const std::string folder = (base / unreadable).string();
        store = std::make_unique<RecordStore>(config(), host, &link, std::make_unique<UnreadableFolder>(folder));

        // Every filing fails, naming the folder and the system's error; nothing is written.
        const FilingResult result = file(raceDayRecord("RA", "2", "20240112", 1270, "20240114"), P::Accumulated);
        EXPECT_TRUE(result.writeFailed());
        EXPECT_EQ(result.message.rfind(folder + "\r\nErr 70 書き込みできません。", 0), 0u) << result.message;
        EXPECT_EQ(result.error.what, "cannot look through " + folder);
        EXPECT_TRUE(
            store->fileOddsSeries(raceDayRecord("O1", "1", "20240113", 962).put(40, 1, "7").bytes()).writeFailed());
        EXPECT_FALSE(exists("RACE/2024/20240114"));
        // The dead run's leftovers and its marker stay for the next run.
        EXPECT_TRUE(exists("RACE/.filing-AAAAAA"));
        EXPECT_EQ(contents("RACE/2024/20240113/RA202401130612.txt"), ra.substr(0, 70));

        expectTheNextRunCompletes();
    }
}

TEST_F(KilledRunTest, WithoutLocksTheRunFilesWholeRecordsAndLeavesTheSweepToARunThatHasThem)
{
    layOutKilledRun();
    store = std::make_unique<RecordStore>(config(), host, &link, std::make_unique<NoLocks>());
    // The dead run's marker cannot be told from a live one: nothing is swept.
    EXPECT_TRUE(exists("RACE/.filing-AAAAAA"));
    EXPECT_EQ(contents("RACE/2024/20240113/RA202401130612.txt"), ra.substr(0, 70));

    // This run files without a marker of its own, and leaves no draft of one.
    const RecordBuilder record = raceDayRecord("RA", "2", "20240112", 1270, "20240114");
    EXPECT_EQ(file(record, P::Accumulated).outcome, O::Created);
    EXPECT_EQ(contents("RACE/2024/20240114/RA202401140611.txt"), record.bytes());
    for (const fs::directory_entry& e : fs::directory_iterator(base / "RACE")) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == ".filing-AAAAAA" || !name.starts_with(".filing")) << name;
    }

    expectTheNextRunCompletes();
    EXPECT_EQ(contents("RACE/2024/20240114/RA202401140611.txt"), record.bytes());
}

} // namespace
} // namespace hoofline::testing
