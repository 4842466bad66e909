// Preloaded (LD_PRELOAD) into hoofline-cli by the kill-and-resume tests: it counts the changes
// the process makes below one folder and kills the process with SIGKILL at a chosen one, the
// way a power cut or a kill -9 would stop it, without anything in the program knowing.
//
//   HOOFLINE_KILL_UNDER   the folder (the store); changes elsewhere are not counted
//   HOOFLINE_KILL_AT      the change to die at (1 = the first); unset or 0: never
//   HOOFLINE_KILL_MATCH   only changes whose path contains this text count
//   HOOFLINE_KILL_OP      only this kind of change counts: create, write, rename, unlink,
//                         truncate or link
//
// A write dies after half of its bytes reached the file; a creation dies right after the file
// is made; a rename, removal, truncation or link dies before it happens. Calls relative to a
// folder descriptor (openat, renameat, unlinkat) count by the folder's path joined with theirs.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Config {
    std::string under;
    std::string match;
    std::string op;
    long at = 0;
    long seen = 0;
    std::array<std::string, 4096> paths; // path of each descriptor opened below `under`
};

Config& config()
{
    static Config c = [] {
        Config c;
        if (const char* v = std::getenv("HOOFLINE_KILL_UNDER"))
            c.under = v;
        if (const char* v = std::getenv("HOOFLINE_KILL_MATCH"))
            c.match = v;
        if (const char* v = std::getenv("HOOFLINE_KILL_OP"))
            c.op = v;
        if (const char* v = std::getenv("HOOFLINE_KILL_AT"))
            c.at = std::atol(v);
        return c;
    }();
    return c;
}

template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool below(const char* path)
{
    const Config& c = config();
    return path && !c.under.empty() && std::strncmp(path, c.under.c_str(), c.under.size()) == 0;
}

// True when this change is the one to die at.
bool dueAt(const char* op, const std::string& path)
{
    Config& c = config();
    if (c.at <= 0 || path.empty())
        return false;
    if (!c.op.empty() && c.op != op)
        return false;
    if (!c.match.empty() && path.find(c.match) == std::string::npos)
        return false;
    return ++c.seen == c.at;
}

[[noreturn]] void die()
{
    ::kill(::getpid(), SIGKILL);
    ::_exit(137);
}

const std::string& pathOf(int fd)
{
    static const std::string none;
    return fd >= 0 && fd < 4096 ? config().paths[static_cast<std::size_t>(fd)] : none;
}

// The whole path of a name relative to a folder descriptor ("" when the folder is not known).
std::string resolved(int dir, const char* path)
{
    if (!path || path[0] == '/' || dir == AT_FDCWD)
        return path ? std::string(path) : std::string();
    const std::string& folder = pathOf(dir);
    if (folder.empty())
        return {};
    return folder + (folder.back() == '/' ? "" : "/") + path;
}

// The open calls carry a mode argument only when they create a file.
bool createsFile(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

int afterOpen(int fd, const char* path, int flags)
{
    if (fd < 0 || fd >= 4096)
        return fd;
    config().paths[static_cast<std::size_t>(fd)] = below(path) ? std::string(path) : std::string();
    if (below(path) && createsFile(flags) && dueAt("create", path))
        die();
    return fd;
}

// Declares `mode`, read from the variadic arguments of an open call when it carries one.
#define READ_OPEN_MODE(flags, mode)                                                                                    \
    mode_t mode = 0;                                                                                                   \
    if (createsFile(flags)) {                                                                                          \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        mode = static_cast<mode_t>(va_arg(args, int));                                                                 \
        va_end(args);                                                                                                  \
    }

using OpenAt = int (*)(int, const char*, int, ...);

int afterOpenAt(OpenAt next, int dir, const char* path, int flags, mode_t mode)
{
    const std::string full = resolved(dir, path);
    return afterOpen(next(dir, path, flags, mode), full.c_str(), flags);
}

template <typename Write>
ssize_t countedWrite(int fd, std::size_t size, Write write)
{
    if (dueAt("write", pathOf(fd))) {
        write(size / 2);
        die();
    }
    return write(size);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    READ_OPEN_MODE(flags, mode)
    static auto next = real<int (*)(const char*, int, ...)>("open");
    return afterOpen(next(path, flags, mode), path, flags);
}

int open64(const char* path, int flags, ...)
{
    READ_OPEN_MODE(flags, mode)
    static auto next = real<int (*)(const char*, int, ...)>("open64");
    return afterOpen(next(path, flags, mode), path, flags);
}

int openat(int dir, const char* path, int flags, ...)
{
    READ_OPEN_MODE(flags, mode)
    static auto next = real<OpenAt>("openat");
    return afterOpenAt(next, dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...)
{
    READ_OPEN_MODE(flags, mode)
    static auto next = real<OpenAt>("openat64");
    return afterOpenAt(next, dir, path, flags, mode);
}

int close(int fd)
{
    static auto next = real<int (*)(int)>("close");
    if (fd >= 0 && fd < 4096)
        config().paths[static_cast<std::size_t>(fd)].clear();
    return next(fd);
}

ssize_t write(int fd, const void* data, size_t size)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return countedWrite(fd, size, [&](size_t n) { return next(fd, data, n); });
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    static auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (dueAt("write", pathOf(fd))) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(static_cast<const char*>(parts[i].iov_base), parts[i].iov_len);
        static auto plain = real<ssize_t (*)(int, const void*, size_t)>("write");
        plain(fd, bytes.data(), bytes.size() / 2);
        die();
    }
    return next(fd, parts, count);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return countedWrite(fd, size, [&](size_t n) { return next(fd, data, n, at); });
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t at)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return countedWrite(fd, size, [&](size_t n) { return next(fd, data, n, at); });
}

int rename(const char* from, const char* to)
{
    static auto next = real<int (*)(const char*, const char*)>("rename");
    if (below(to) && dueAt("rename", to))
        die();
    return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    const std::string target = resolved(toDir, to);
    if (below(target.c_str()) && dueAt("rename", target))
        die();
    return next(fromDir, from, toDir, to);
}

int unlinkat(int dir, const char* path, int flags)
{
    static auto next = real<int (*)(int, const char*, int)>("unlinkat");
    const std::string target = resolved(dir, path);
    if (below(target.c_str()) && dueAt("unlink", target))
        die();
    return next(dir, path, flags);
}

int unlink(const char* path)
{
    static auto next = real<int (*)(const char*)>("unlink");
    if (below(path) && dueAt("unlink", path))
        die();
    return next(path);
}

int ftruncate(int fd, off_t length)
{
    static auto next = real<int (*)(int, off_t)>("ftruncate");
    if (dueAt("truncate", pathOf(fd)))
        die();
    return next(fd, length);
}

int truncate(const char* path, off_t length)
{
    static auto next = real<int (*)(const char*, off_t)>("truncate");
    if (below(path) && dueAt("truncate", path))
        die();
    return next(path, length);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (below(to) && dueAt("link", to))
        die();
    return next(fromDir, from, toDir, to, flags);
}

} // extern "C"
