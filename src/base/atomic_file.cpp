#include "base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoofline {
namespace {

void setError(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
}

// Makes the rename itself durable; failure here does not undo a completed replacement.
void syncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void removeLeftoverTemporaries(const std::filesystem::path& path)
{
    // The same pattern as the mkstemp template below: the name, a dot and six characters.
    const std::string prefix = "." + path.filename().string() + ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && it->is_regular_file(typeError))
            std::filesystem::remove(it->path(), typeError);
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                         WriteDurability durability, int* errorNumber)
{
    // The error of the failed step, kept before the clean-up calls that follow it.
    const auto failedWith = [errorNumber](int number) {
        if (errorNumber)
            *errorNumber = number;
    };
    // A symbolic link stays a link: the file it points to is the one replaced.
    std::filesystem::path target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    const std::filesystem::path folder = target.parent_path();
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        failedWith(errno);
        setError(error, "cannot create a temporary file beside " + path.string());
        return false;
    }
    // Keep the mode of the file being replaced; new files get the usual rw-r--r--.
    struct stat st {};
    mode_t mode = (::stat(target.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    bool ok = writeAll(fd, bytes);
    if (!ok) {
        failedWith(errno);
        setError(error, "cannot write " + temp);
    }
    const bool flush = durability == WriteDurability::Flushed;
    if (ok && flush && ::fsync(fd) != 0) {
        failedWith(errno);
        setError(error, "cannot flush " + temp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        failedWith(errno);
        setError(error, "cannot close " + temp);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        failedWith(errno);
        setError(error, "cannot replace " + path.string());
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (flush)
        syncFolder(folder);
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // Only a regular file has content to read; a folder or a device at the path does not.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

} // namespace hoofline
