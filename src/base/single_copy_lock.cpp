#include "base/single_copy_lock.h"

#include "base/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hoofline {
namespace fs = std::filesystem;

namespace {

// A lock file that cannot be read yet may be one being written this moment; only an old one
// (its owner died between creating and writing it) is taken over.
constexpr int kUnreadableStaleSeconds = 10;

std::string hexOf(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// FNV-1a: a stable short name for a folder path.
std::uint64_t fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The same folder for the desktop session and for a command run from cron or a login without
// the session's environment: the user's runtime folder, which is /run/user/<uid> whether or
// not $XDG_RUNTIME_DIR says so ($TMPDIR, which differs more often, is not looked at).
fs::path runtimeFolder()
{
    std::error_code ec;
    if (const char* value = std::getenv("XDG_RUNTIME_DIR"); value && *value && fs::is_directory(value, ec))
        return value;
    const fs::path user = "/run/user/" + std::to_string(::getuid());
    if (fs::is_directory(user, ec))
        return user;
    return "/tmp";
}

std::string hostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string readLink(const std::string& path)
{
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// The file name of a process's executable; empty when it cannot be read.
std::string programOf(long long pid)
{
    std::string exe = readLink("/proc/" + std::to_string(pid) + "/exe");
    static const std::string deleted = " (deleted)"; // the program was replaced while running
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    return fs::path(exe).filename().string();
}

std::string readAllFrom(int fd)
{
    std::string bytes;
    char chunk[512];
    ::lseek(fd, 0, SEEK_SET);
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

// pid, program and host from the lines of a lock file (later lines, such as QLockFile's
// machine and boot ids, are not needed); nothing when the pid line is not a positive number.
std::optional<LockOwner> ownerFrom(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < bytes.size() && lines.size() < 3) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    if (lines.empty())
        return std::nullopt;
    char* rest = nullptr;
    errno = 0;
    const long long pid = std::strtoll(lines[0].c_str(), &rest, 10);
    if (errno != 0 || rest == lines[0].c_str() || *rest != '\0' || pid <= 0)
        return std::nullopt;
    LockOwner owner;
    owner.pid = pid;
    owner.program = lines.size() > 1 ? lines[1] : std::string();
    owner.host = lines.size() > 2 ? lines[2] : std::string();
    return owner;
}

} // namespace

fs::path singleCopyLockPath(const fs::path& programFolder)
{
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::absolute(programFolder, ec), ec);
    if (ec)
        folder = fs::absolute(programFolder, ec).lexically_normal();
    std::string key = folder.string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return runtimeFolder() / ("Hoofline-" + hexOf(fnv1a(key)) + ".lock");
}

std::string thisProgramName()
{
    const std::string name = programOf(static_cast<long long>(::getpid()));
    return name.empty() ? std::string("hoofline") : name;
}

SingleCopyLock::SingleCopyLock(fs::path file) : file_(std::move(file)) {}

SingleCopyLock::~SingleCopyLock() { unlock(); }

bool SingleCopyLock::stale(const LockOwner& owner, bool readable) const
{
    if (!readable) {
        struct stat st {};
        return ::stat(file_.c_str(), &st) == 0 && ::time(nullptr) - st.st_mtime > kUnreadableStaleSeconds;
    }
    if (!owner.host.empty() && owner.host != hostName())
        return false; // another computer's process: it cannot be checked from here
    if (::kill(static_cast<pid_t>(owner.pid), 0) == -1 && errno == ESRCH)
        return true;
    // The pid was given to another program since (or cannot be looked at: taken as gone).
    return programOf(owner.pid) != fs::path(owner.program).filename().string();
}

bool SingleCopyLock::removeStale()
{
    const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone meanwhile: try again
    // A live owner keeps its lock file flock()ed; with the flock ours, check the file once more
    // (it may have been replaced by a new owner since it was read) before removing it.
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const auto owner = ownerFrom(readAllFrom(fd));
        if (stale(owner.value_or(LockOwner{}), owner.has_value()))
            removed = ::unlink(file_.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

SingleCopyLock::Result SingleCopyLock::tryLock()
{
    if (locked())
        return Result::Locked;
    error_.clear();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB); // keeps others from removing it as stale
            const std::string lines = std::to_string(static_cast<long long>(::getpid())) + "\n" + thisProgramName() +
                                      "\n" + hostName() + "\n";
            if (!writeAll(fd, lines)) {
                error_ = std::strerror(errno ? errno : EIO);
                ::unlink(file_.c_str());
                ::close(fd);
                return Result::Error;
            }
            ::fdatasync(fd);
            fd_ = fd;
            owner_ = LockOwner{static_cast<long long>(::getpid()), thisProgramName(), hostName()};
            return Result::Locked;
        }
        if (errno != EEXIST) {
            error_ = std::strerror(errno);
            return Result::Error;
        }
        std::string bytes;
        if (const int rfd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC); rfd >= 0) {
            bytes = readAllFrom(rfd);
            ::close(rfd);
        }
        const auto owner = ownerFrom(bytes);
        owner_ = owner.value_or(LockOwner{});
        if (!stale(owner_, owner.has_value()) || !removeStale())
            return Result::HeldByOther;
    }
    return Result::HeldByOther;
}

void SingleCopyLock::unlock()
{
    if (fd_ < 0)
        return;
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace hoofline
