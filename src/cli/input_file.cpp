/*
 * Turns errno values from opening or reading a named file into one short explanation shared by the
 * subcommands; an empty string means the file is usable.
 */
#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace hoofline::cli {
namespace {

std::string problemOf(int errnoValue)
{
    // ENOTDIR also reads as missing: a path that runs through a regular file, such as "a.txt/b",
    // names no file.
    if (errnoValue == ENOENT || errnoValue == ENOTDIR)
        return "no such file";
    if (errnoValue == EISDIR)
        return "is a folder, not a file";
    return std::string("cannot be read (") + std::strerror(errnoValue) + ")";
}

} // namespace

std::string inputFileProblem(const std::string& path)
{
    // The file is only opened and closed to test it; nothing is read.
    const int fd = openRegularFile(path.c_str());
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
