#include "acquire/store_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoofline {
namespace {

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a delayed write error shows here).
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

bool isMissing(int err) { return err == ENOENT || err == ENOTDIR; }

} // namespace

StoreFiles::StoreFiles() : tempSuffix_("." + std::to_string(::getpid()) + ".tmp") {}

const std::string& StoreFiles::join(const std::string& folder, std::string_view name)
{
    path_.assign(folder);
    path_.append(name);
    return path_;
}

StoreError StoreFiles::read(const std::string& folder, std::string_view name, bool& exists, std::string& bytes)
{
    bytes.clear();
    Fd fd(::open(join(folder, name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        exists = false;
        return isMissing(errno) ? StoreError{} : StoreError::fromErrno(errno);
    }
    exists = true;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return StoreError::fromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return StoreError::fromErrno(EISDIR);
    // The size is a hint; the loop reads to the end whatever it is.
    std::size_t capacity = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(capacity);
        const ssize_t n = ::read(fd.get(), bytes.data() + used, capacity - used);
        if (n < 0) {
            bytes.resize(used);
            if (errno == EINTR)
                continue;
            return StoreError::fromErrno(errno);
        }
        bytes.resize(used + static_cast<std::size_t>(n));
        if (n == 0)
            return {};
        if (bytes.size() == capacity)
            capacity *= 2;
    }
}

int StoreFiles::openBeside(const std::string& folder, int flags, const std::string& path)
{
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The folder was removed behind our back (e.g. by the data viewer): make it again.
        knownFolders_.erase(folder);
        ensureFolder(folder);
        fd = ::open(path.c_str(), flags, 0644);
    }
    return fd;
}

StoreError StoreFiles::writeTemp(const std::string& folder, std::string_view name, std::string_view bytes)
{
    ensureFolder(folder);
    tempPath_.assign(folder).append(".").append(name).append(tempSuffix_);
    const int fdValue = openBeside(folder, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, tempPath_);
    if (fdValue < 0)
        return StoreError::fromErrno(errno);
    Fd fd(fdValue);
    int err = writeAll(fd.get(), bytes);
    if (!err && durableReplace && ::fdatasync(fd.get()) != 0)
        err = errno;
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    if (err) {
        ::unlink(tempPath_.c_str());
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::write(const std::string& folder, std::string_view name, std::string_view bytes)
{
    if (StoreError error = writeTemp(folder, name, bytes))
        return error;
    const std::string& target = join(folder, name);
    int err = beforePublish ? beforePublish(target) : 0;
    if (!err && ::rename(tempPath_.c_str(), target.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(tempPath_.c_str());
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::create(const std::string& folder, std::string_view name, std::string_view bytes, bool& existed)
{
    existed = false;
    ensureFolder(folder);
    const std::string& target = join(folder, name);
    const int fdValue = openBeside(folder, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target);
    if (fdValue < 0) {
        if (errno == EEXIST) {
            existed = true;
            return {};
        }
        return StoreError::fromErrno(errno);
    }
    Fd fd(fdValue);
    int err = writeAll(fd.get(), bytes);
    if (!err && beforePublish)
        err = beforePublish(target);
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    if (err) {
        ::unlink(target.c_str());  // the file is this call's own: no half record stays
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::append(const std::string& folder, std::string_view name, std::string_view bytes)
{
    ensureFolder(folder);
    Fd fd(::open(join(folder, name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        return StoreError::fromErrno(errno);
    int err = writeAll(fd.get(), bytes);
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    return err ? StoreError::fromErrno(err) : StoreError{};
}

StoreError StoreFiles::remove(const std::string& folder, std::string_view name)
{
    if (::unlink(join(folder, name).c_str()) != 0 && !isMissing(errno))
        return StoreError::fromErrno(errno);
    return {};
}

bool StoreFiles::exists(const std::string& folder, std::string_view name)
{
    return ::access(join(folder, name).c_str(), F_OK) == 0;
}

void StoreFiles::ensureFolder(const std::string& folder)
{
    if (knownFolders_.count(folder) == 0 && makeFolder(folder))
        knownFolders_.insert(folder);
}

bool StoreFiles::makeFolder(const std::string& folder)
{
    // Trailing "/" is fine for mkdir. Parents are made only when the folder itself cannot be.
    if (::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT)
        return false;
    std::size_t end = folder.size();
    while (end > 0 && folder[end - 1] == '/')
        --end;
    if (end == 0)
        return false;
    const std::size_t slash = folder.rfind('/', end - 1);
    if (slash == std::string::npos || slash == 0)
        return false;
    if (!makeFolder(folder.substr(0, slash + 1)))
        return false;
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

} // namespace hoofline
