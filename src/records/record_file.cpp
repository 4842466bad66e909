/*
 * Reads stored files as numbered fixed-length records, either from the disk or from a MemoryFiles
 * map handed in. open fixes the path, size, record length and count, and read then fetches one
 * record by number, from the held string or with pread on the kept descriptor. A copy reopens the
 * same path while a move hands the descriptor over, so a given descriptor is closed by one object
 * only. loadRecord wraps one open and one read for callers that need only the first or last
 * record.
 */
#include "records/record_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "base/whole_file.h"

namespace hoofline {

bool recordFileExists(const std::string& path, const MemoryFiles* memory)
{
    // With a MemoryFiles the disk is never consulted, so a path the map lacks counts as missing
    // even when a file exists there.
    if (memory)
        return memory->find(path) != nullptr;
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts; the empty-path test returns
    // false before stat is called.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long recordCountFor(std::uintmax_t size, int recordLength)
{
    if (recordLength <= 0)
        return 0;
    const auto len = static_cast<std::uintmax_t>(recordLength);
    // Rounds to the nearest count: with length 300, 1000 bytes give (1000 + 150) / 300 = 3 and
    // 1050 bytes give 4; with an odd length of 301 the half is 150, so a 150-byte file gives 0 and
    // a 151-byte file gives 1.
    return static_cast<long>((size + len / 2) / len);
}

FixedRecordFile::~FixedRecordFile() { close(); }

// Members start at their defaults before the assignment runs, so its close() finds nothing open.
FixedRecordFile::FixedRecordFile(const FixedRecordFile& other) { *this = other; }

FixedRecordFile& FixedRecordFile::operator=(const FixedRecordFile& other)
{
    if (this == &other)
        return *this;
    close();
    if (other.isOpen())
        open(other.path_, other.length_, other.memory_);
    return *this;
}

FixedRecordFile::FixedRecordFile(FixedRecordFile&& other) noexcept { *this = std::move(other); }

FixedRecordFile& FixedRecordFile::operator=(FixedRecordFile&& other) noexcept
{
    if (this == &other)
        return *this;
    // Closing first releases any descriptor this object held before it takes the other's.
    close();
    fd_ = std::exchange(other.fd_, -1);
    memory_ = std::exchange(other.memory_, nullptr);
    held_ = std::exchange(other.held_, nullptr);
    path_ = std::move(other.path_);
    size_ = std::exchange(other.size_, 0);
    length_ = std::exchange(other.length_, 0);
    count_ = std::exchange(other.count_, 0);
    // A moved-from string is left in an unspecified state, so it is cleared to leave the other
    // object fully closed.
    other.path_.clear();
    return *this;
}

bool FixedRecordFile::open(const std::string& path, int recordLength, const MemoryFiles* memory)
{
    // Closing first means a failed open leaves nothing open rather than the previous file.
    close();
    if (path.empty() || recordLength <= 0)
        return false;
    if (memory) {
        // held_ points at the string inside the MemoryFiles, so that object must outlive this one.
        held_ = memory->find(path);
        if (!held_)
            return false;
        memory_ = memory;
        path_ = path;
        size_ = held_->size();
        length_ = recordLength;
        count_ = recordCountFor(size_, recordLength);
        return true;
    }
    std::size_t size = 0;
    const int fd = openRegularFile(path.c_str(), &size);
    if (fd < 0)
        return false;
    fd_ = fd;
    path_ = path;
    size_ = size;
    length_ = recordLength;
    count_ = recordCountFor(size_, recordLength);
    return true;
}

void FixedRecordFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    memory_ = nullptr;
    held_ = nullptr;
    path_.clear();
    size_ = 0;
    length_ = 0;
    count_ = 0;
}

std::string FixedRecordFile::read(long index)
{
    if (!isOpen() || index < 1 || index > count_)
        return {};
    // Computed in uintmax_t so the product of index and length cannot overflow long or int; record
    // 3 of length 300 starts at offset 600.
    const std::uintmax_t start = static_cast<std::uintmax_t>(index - 1) * static_cast<std::uintmax_t>(length_);
    if (start >= size_)
        return {};
    // Clips the last, partial record: with 1050 bytes and length 300, record 4 starts at 900 and
    // gets 150 bytes.
    const std::uintmax_t available = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(length_), size_ - start);
    if (held_)
        return held_->substr(static_cast<size_t>(start), static_cast<size_t>(available));
    std::string bytes(static_cast<size_t>(available), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(start + got));
        // A read interrupted by a signal is retried; end of file or any other error stops the
        // loop, and the result is cut to the bytes actually read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

void FixedRecordFile::ignoreCutLastRecord()
{
    // A file of one record is never shortened; only the last record is checked, so one call drops
    // at most one record.
    if (count_ > 1 && !read(count_).ends_with("\r\n"))
        --count_;
}

LoadedRecord loadRecord(const std::string& path, int recordLength, WhichRecord which, const MemoryFiles* memory)
{
    LoadedRecord out;
    FixedRecordFile file;
    if (!file.open(path, recordLength, memory))
        return out;
    // found is set once open succeeds, even when the count is 0; read then returns empty for index
    // 1 (First) and for index 0 (Last) alike.
    out.found = true;
    out.count = file.count();
    out.bytes = file.read(which == WhichRecord::First ? 1 : file.count());
    return out;
}

} // namespace hoofline
