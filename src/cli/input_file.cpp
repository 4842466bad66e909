#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoofline::cli {
namespace {

std::string problemOf(int errnoValue)
{
    if (errnoValue == ENOENT || errnoValue == ENOTDIR)
        return "no such file";
    if (errnoValue == EISDIR)
        return "is a folder, not a file";
    return std::string("cannot be read (") + std::strerror(errnoValue) + ")";
}

// Opens a regular file for reading: the descriptor, or -1 with errno set.
int openRegular(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;
    else if (!S_ISREG(st.st_mode))
        err = EINVAL;  // a device or a pipe is no JV-Data file
    if (err == 0)
        return fd;
    ::close(fd);
    errno = err;
    return -1;
}

} // namespace

std::string inputFileProblem(const std::string& path)
{
    const int fd = openRegular(path);
    if (fd < 0)
        return problemOf(errno);
    ::close(fd);
    return {};
}

std::string readInputFile(const std::string& path, WholeFileReader& reader, std::string_view& bytes)
{
    const int err = reader.read(path.c_str(), bytes);
    return err == 0 ? std::string() : problemOf(err);
}

} // namespace hoofline::cli
