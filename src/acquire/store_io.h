#pragma once
// The system calls the record store makes, behind one interface, so that tests can put a full
// disk, a failing device or a folder without write permission in place of the real calls.
// The real calls are the default; each answers as the system call does (-1 and errno set on
// failure).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace hoofline {

class StoreIo {
public:
    virtual ~StoreIo() = default;

    virtual int open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
    virtual int openat(int dir, const char* path, int flags, mode_t mode) { return ::openat(dir, path, flags, mode); }
    virtual ssize_t read(int fd, void* data, size_t size) { return ::read(fd, data, size); }
    virtual ssize_t pread(int fd, void* data, size_t size, off_t at) { return ::pread(fd, data, size, at); }
    virtual ssize_t pwrite(int fd, const void* data, size_t size, off_t at) { return ::pwrite(fd, data, size, at); }
    virtual ssize_t write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
    virtual ssize_t writev(int fd, const struct iovec* parts, int count) { return ::writev(fd, parts, count); }
    virtual int fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
    virtual int ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
    virtual int fdatasync(int fd) { return ::fdatasync(fd); }
    virtual int close(int fd) { return ::close(fd); }
    virtual int renameat(int fromDir, const char* from, int toDir, const char* to)
    {
        return ::renameat(fromDir, from, toDir, to);
    }
    virtual int unlink(const char* path) { return ::unlink(path); }
    virtual int unlinkat(int dir, const char* path, int flags) { return ::unlinkat(dir, path, flags); }
    virtual int truncate(const char* path, off_t length) { return ::truncate(path, length); }
    virtual int mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
    virtual int stat(const char* path, struct stat* st) { return ::stat(path, st); }
    virtual int lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
    virtual int access(const char* path, int mode) { return ::access(path, mode); }
    virtual int link(const char* from, const char* to) { return ::link(from, to); }
    virtual int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
    {
        return ::renameat2(fromDir, from, toDir, to, flags);
    }
    virtual int mkostemp(char* pattern, int flags) { return ::mkostemp(pattern, flags); }
    virtual int flock(int fd, int operation) { return ::flock(fd, operation); }
    // A folder's entries: nullptr with errno set when it cannot be opened.
    virtual DIR* opendir(const char* path) { return ::opendir(path); }
    virtual struct dirent* readdir(DIR* dir) { return ::readdir(dir); }
    virtual int closedir(DIR* dir) { return ::closedir(dir); }
};

} // namespace hoofline
