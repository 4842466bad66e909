#pragma once
// Whole files read one after another into one buffer: a file that does not change while it is
// read costs one open, one fstat and one read, and the buffer is neither allocated nor
// zero-filled again for every file.
#include <cstddef>
#include <string>
#include <string_view>

namespace hoofline {

// Opens a regular file for reading: its descriptor (and its size when asked), or -1 with errno
// set (EISDIR for a folder, EINVAL for a device or a pipe) and nothing left open. A named pipe
// is not waited on for a writer.
int openRegularFile(const char* path, std::size_t* size = nullptr);

class WholeFileReader {
public:
    // Reads a regular file whole: 0 and its bytes (valid until the next read), or the errno
    // value of the failure (EISDIR for a folder, EINVAL for a device or a pipe).
    int read(const char* path, std::string_view& bytes);

private:
    std::string buffer_; // only grows; the bytes of the file read last are its first ones
};

} // namespace hoofline
