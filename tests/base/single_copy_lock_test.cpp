// The single-copy lock of a program folder: one holder at a time, within a process and across
// processes; a lock left by a program that died (or whose pid now runs another program) is
// taken over; a lock being written this moment is not; the file QLockFile writes is read.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/single_copy_lock.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeBytes;

std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// The pid of a process that has ended (and been reaped): no process has it for a while.
long long deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int st = 0;
    ::waitpid(child, &st, 0);
    return child;
}

TEST(SingleCopyLock, OneHolderAtATimeAndTheFileSaysWho)
{
    TempFolder dir("lock");
    const fs::path file = dir / "Hoofline.lock";
    SingleCopyLock first(file), second(file);
    ASSERT_EQ(first.tryLock(), SingleCopyLock::Result::Locked);
    EXPECT_EQ(testing::readBytes(file),
              std::to_string(::getpid()) + "\n" + thisProgramName() + "\n" + hostName() + "\n");
    EXPECT_EQ(second.tryLock(), SingleCopyLock::Result::HeldByOther);
    EXPECT_EQ(second.owner().pid, ::getpid());
    EXPECT_EQ(second.owner().program, thisProgramName());
    first.unlock();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(second.tryLock(), SingleCopyLock::Result::Locked);
}

TEST(SingleCopyLock, AnotherLiveProcessHoldsItUntilItDies)
{
    TempFolder dir("lock");
    const fs::path file = dir / "Hoofline.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        SingleCopyLock lock(file);
        const char c = lock.tryLock() == SingleCopyLock::Result::Locked ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause(); // killed by the test: the lock file stays, as after a crash
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    SingleCopyLock mine(file);
    EXPECT_EQ(mine.tryLock(), SingleCopyLock::Result::HeldByOther);
    EXPECT_EQ(mine.owner().pid, holder);
    ::kill(holder, SIGKILL);
    int st = 0;
    ::waitpid(holder, &st, 0);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(mine.tryLock(), SingleCopyLock::Result::Locked);
    EXPECT_EQ(mine.owner().pid, ::getpid());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SingleCopyLock, LeftoverLockFilesAreTakenOverOnlyWhenTheirOwnerIsGone)
{
    TempFolder dir("lock");
    const fs::path file = dir / "Hoofline.lock";
    const std::string self = std::to_string(::getpid());
    struct Case {
        const char* what;
        std::string bytes;
        bool takenOver;
    } cases[] = {
        {"a program that died", std::to_string(deadPid()) + "\nhoofline\n" + hostName() + "\n", true},
        {"QLockFile's five lines, its program dead",
         std::to_string(deadPid()) + "\nhoofline\n" + hostName() + "\nmachine-id\nboot-id\n", true},
        {"this pid, but now another program", self + "\nsome-other-program\n" + hostName() + "\n", true},
        {"this program alive", self + "\n" + thisProgramName() + "\n" + hostName() + "\n", false},
        {"no host line (older lock files)", self + "\n" + thisProgramName() + "\n", false},
        {"another computer's program", std::to_string(deadPid()) + "\nhoofline\nanother-host\n", false},
        {"being written this moment", "", false},
        {"no pid in it, this moment", "garbage\n", false},
    };
    for (const Case& c : cases) {
        writeBytes(file, c.bytes);
        SingleCopyLock lock(file);
        EXPECT_EQ(lock.tryLock(), c.takenOver ? SingleCopyLock::Result::Locked : SingleCopyLock::Result::HeldByOther)
            << c.what;
        lock.unlock();
    }
    // A lock file nobody finished writing long ago: its owner died while making it.
    writeBytes(file, "");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    SingleCopyLock lock(file);
    EXPECT_EQ(lock.tryLock(), SingleCopyLock::Result::Locked);
}

TEST(SingleCopyLock, AFolderThatCannotHoldTheFileIsAnError)
{
    TempFolder dir("lock");
    SingleCopyLock lock(dir / "missing/Hoofline.lock");
    EXPECT_EQ(lock.tryLock(), SingleCopyLock::Result::Error);
    EXPECT_FALSE(lock.error().empty());
    EXPECT_FALSE(lock.locked());
}

TEST(SingleCopyLock, OneLockPathPerProgramFolderInTheRuntimeFolder)
{
    TempFolder dir("lock");
    const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", dir.str().c_str());
    fs::create_directories(dir / "home/a");
    const fs::path a = singleCopyLockPath(dir / "home/a");
    EXPECT_EQ(a.parent_path(), dir.path());
    EXPECT_EQ(a.filename().string().rfind("Hoofline-", 0), 0u);
    EXPECT_EQ(a.extension(), ".lock");
    // The same folder however it is written.
    EXPECT_EQ(singleCopyLockPath(dir / "home/a/"), a);
    EXPECT_EQ(singleCopyLockPath(dir / "home/./b/../a"), a);
    fs::create_directory_symlink(dir / "home/a", dir / "link");
    EXPECT_EQ(singleCopyLockPath(dir / "link"), a);
    // Another folder, another lock.
    EXPECT_NE(singleCopyLockPath(dir / "home/b"), a);
}

} // namespace
} // namespace hoofline
