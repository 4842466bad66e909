#include "base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/whole_file.h"

namespace hoofline {
namespace {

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

StoreError writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, WriteDurability durability)
{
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
    if (fd < 0)
        return StoreError::fromErrno(errno, "cannot create a temporary file beside " + path.string());
    // Keep the mode of the file being replaced; new files get the usual rw-r--r--.
    struct stat st {};
    mode_t mode = (::stat(target.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    // The error of the failed step, taken before the clean-up calls that follow it.
    StoreError error;
    if (!writeAll(fd, bytes))
        error = StoreError::fromErrno(errno, "cannot write " + temp);
    const bool flush = durability == WriteDurability::Flushed;
    if (!error && flush && ::fsync(fd) != 0)
        error = StoreError::fromErrno(errno, "cannot flush " + temp);
    if (::close(fd) != 0 && !error)
        error = StoreError::fromErrno(errno, "cannot close " + temp);
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0)
        error = StoreError::fromErrno(errno, "cannot replace " + path.string());
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    if (flush)
        syncFolder(folder);
    return {};
}

StoreError readWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    const auto failed = [&path](int err) { return StoreError::fromErrno(err, "cannot read " + path.string()); };
    std::size_t size = 0;
    const int fd = openRegularFile(path.c_str(), &size);
    if (fd < 0)
        return failed(errno);
    std::string data;
    data.reserve(size);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return failed(err);
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    bytes = std::move(data);
    return {};
}

} // namespace hoofline
