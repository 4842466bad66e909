#pragma once
// Makes reading one folder fail part way, the way a disk or network error does: the test
// program's own readdir stands in front of the C library's (include this header in exactly one
// file of a program). Only the folder a test names is affected; every other read passes through.
#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace hoofline::testing {

struct FailingReaddir {
    dev_t device = 0;
    ino_t inode = 0;
    int entriesBeforeFailure = -1; // -1: nothing fails
};

inline FailingReaddir& failingReaddir()
{
    static FailingReaddir armed;
    return armed;
}

// Reading `folder` gives `entries` entries (besides "." and ".."), then fails with EIO.
// Lasts until the returned guard ends.
class FailFolderReads {
public:
    FailFolderReads(const std::filesystem::path& folder, int entries)
    {
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0)
            failingReaddir() = {st.st_dev, st.st_ino, entries};
    }
    ~FailFolderReads() { failingReaddir() = {}; }
    FailFolderReads(const FailFolderReads&) = delete;
    FailFolderReads& operator=(const FailFolderReads&) = delete;
};

// The stream last read and the entries it gave (besides "." and ".."); closing it starts the
// count again for the next open.
struct ReadStream {
    DIR* dir = nullptr;
    int given = 0;
};

inline ReadStream& readStream()
{
    static thread_local ReadStream stream;
    return stream;
}

// True when the next entry of the armed folder must fail.
inline bool failHere(DIR* dir, int& given)
{
    const FailingReaddir& armed = failingReaddir();
    if (armed.entriesBeforeFailure < 0)
        return false;
    struct stat st {};
    if (::fstat(::dirfd(dir), &st) != 0 || st.st_dev != armed.device || st.st_ino != armed.inode)
        return false;
    return given >= armed.entriesBeforeFailure;
}

template <typename Entry>
Entry* readArmed(DIR* dir, Entry* (*real)(DIR*))
{
    ReadStream& stream = readStream();
    if (dir != stream.dir)
        stream = {dir, 0};
    if (failHere(dir, stream.given)) {
        errno = EIO;
        return nullptr;
    }
    Entry* e = real(dir);
    if (e && std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        ++stream.given;
    return e;
}

} // namespace hoofline::testing

extern "C" struct dirent* readdir(DIR* dir)
{
    using Real = struct dirent* (*)(DIR*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "readdir"));
    return hoofline::testing::readArmed(dir, real);
}

extern "C" struct dirent64* readdir64(DIR* dir)
{
    using Real = struct dirent64* (*)(DIR*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "readdir64"));
    return hoofline::testing::readArmed(dir, real);
}

extern "C" int closedir(DIR* dir)
{
    using Real = int (*)(DIR*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "closedir"));
    if (hoofline::testing::readStream().dir == dir)
        hoofline::testing::readStream() = {};
    return real(dir);
}
