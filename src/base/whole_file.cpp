#include "base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace hoofline {

int openRegularFile(const char* path, std::size_t* size)
{
    // Without O_NONBLOCK the open of a named pipe would wait for a writer; a regular file
    // reads the same with it.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;
    else if (!S_ISREG(st.st_mode))
        err = EINVAL; // a device or a pipe is no file to read whole
    if (err == 0) {
        if (size)
            *size = static_cast<std::size_t>(st.st_size);
        return fd;
    }
    ::close(fd);
    errno = err;
    return -1;
}

int WholeFileReader::read(const char* path, std::string_view& bytes)
{
    bytes = {};
    std::size_t size = 0;
    const int fd = openRegularFile(path, &size);
    if (fd < 0)
        return errno;
    int err = 0;
    // One byte more than the size: a read that fills the buffer shows a file that grew since.
    std::size_t used = 0;
    std::size_t want = size + 1;
    while (err == 0) {
        if (buffer_.size() < want)
            buffer_.resize(want);
        const ssize_t n = ::read(fd, buffer_.data() + used, buffer_.size() - used);
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
            continue;
        }
        used += static_cast<std::size_t>(n);
        // A read of a regular file comes back short only at its end.
        if (n == 0 || used < buffer_.size())
            break;
        want = buffer_.size() * 2;
    }
    ::close(fd);
    if (err == 0)
        bytes = std::string_view(buffer_.data(), used);
    return err;
}

} // namespace hoofline
