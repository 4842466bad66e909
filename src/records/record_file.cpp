#include "records/record_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hoofline {

bool recordFileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

long recordCountFor(std::uintmax_t size, int recordLength)
{
    if (recordLength <= 0)
        return 0;
    const auto len = static_cast<std::uintmax_t>(recordLength);
    return static_cast<long>((size + len / 2) / len);
}

FixedRecordFile::FixedRecordFile(const FixedRecordFile& other)
{
    *this = other;
}

FixedRecordFile& FixedRecordFile::operator=(const FixedRecordFile& other)
{
    if (this == &other)
        return *this;
    close();
    if (other.isOpen())
        open(other.path_, other.length_);
    return *this;
}

bool FixedRecordFile::open(const std::string& path, int recordLength)
{
    close();
    if (!recordFileExists(path) || recordLength <= 0)
        return false;
    std::error_code ec;
    size_ = std::filesystem::file_size(path, ec);
    if (ec)
        return false;
    in_.open(path, std::ios::binary);
    if (!in_.is_open())
        return false;
    path_ = path;
    length_ = recordLength;
    count_ = recordCountFor(size_, recordLength);
    return true;
}

void FixedRecordFile::close()
{
    if (in_.is_open())
        in_.close();
    in_.clear();
    path_.clear();
    size_ = 0;
    length_ = 0;
    count_ = 0;
}

std::string FixedRecordFile::read(long index)
{
    if (!in_.is_open() || index < 1 || index > count_)
        return {};
    const std::uintmax_t start = static_cast<std::uintmax_t>(index - 1) * static_cast<std::uintmax_t>(length_);
    if (start >= size_)
        return {};
    const std::uintmax_t available = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(length_), size_ - start);
    std::string bytes(static_cast<size_t>(available), '\0');
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(start));
    in_.read(bytes.data(), static_cast<std::streamsize>(available));
    bytes.resize(static_cast<size_t>(in_.gcount()));
    return bytes;
}

LoadedRecord loadRecord(const std::string& path, int recordLength, WhichRecord which)
{
    LoadedRecord out;
    FixedRecordFile file;
    if (!file.open(path, recordLength))
        return out;
    out.found = true;
    out.count = file.count();
    out.bytes = file.read(which == WhichRecord::First ? 1 : file.count());
    return out;
}

} // namespace hoofline
