#pragma once
// Whole files read one after another into one buffer: a file that does not change while it is
// read costs one open, one fstat and one read, and the buffer is neither allocated nor
// zero-filled again for every file.
#include <string>
#include <string_view>

namespace hoofline {

class WholeFileReader {
public:
    // Reads a regular file whole: 0 and its bytes (valid until the next read), or the errno
    // value of the failure (EISDIR for a folder, EINVAL for a device or a pipe).
    int read(const char* path, std::string_view& bytes);

private:
    std::string buffer_;  // only grows; the bytes of the file read last are its first ones
};

} // namespace hoofline
