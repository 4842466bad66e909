#pragma once
// Stored files read as a sequence of fixed-length records (the length includes the closing
// CR LF). The record count is the file length divided by the record length, to the nearest
// whole number, so a trailing fragment of less than half a record is ignored and one of half
// a record or more counts as a (partial) record whose missing bytes read as absent.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace hoofline {

// Files held in memory by path, read in place of the disk by a reader handed them: the fuzz
// targets and tests feed readers whole stores this way without writing a file. A path it does
// not hold is a missing file. The functions and classes below take an optional pointer to one;
// without it (the default) they read the disk.
class MemoryFiles {
public:
    void put(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }
    void clear() { files_.clear(); }
    // The bytes held for the path, or nullptr.
    const std::string* find(const std::string& path) const
    {
        const auto it = files_.find(path);
        return it == files_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::string, std::less<>> files_;
};

// True when the path names an existing regular file (a folder is no record file).
bool recordFileExists(const std::string& path, const MemoryFiles* memory = nullptr);

// Records in a file of `size` bytes.
long recordCountFor(std::uintmax_t size, int recordLength);

// A record file kept open for reading records by number. A copy opens the file anew, so
// readers that hold one stay copyable. The file is opened once and its type and size taken
// from the open file (one path lookup: a year's simulation opens tens of thousands of files).
class FixedRecordFile {
public:
    FixedRecordFile() = default;
    ~FixedRecordFile();
    FixedRecordFile(const FixedRecordFile& other);
    FixedRecordFile& operator=(const FixedRecordFile& other);
    FixedRecordFile(FixedRecordFile&& other) noexcept;
    FixedRecordFile& operator=(FixedRecordFile&& other) noexcept;

    // False (and nothing open) when the file is missing, is no regular file or cannot be opened.
    bool open(const std::string& path, int recordLength, const MemoryFiles* memory = nullptr);
    void close();
    bool isOpen() const { return fd_ >= 0 || held_; }
    long count() const { return count_; }
    // The bytes of record `index` (1-based), clipped to the end of the file; empty when the
    // index lies outside 1 ... count() or nothing is open.
    std::string read(long index);
    // For a group file, appended record by record: a last record without its line end was cut
    // short while it was appended and is no record. The only record of a file still counts.
    void ignoreCutLastRecord();

private:
    int fd_ = -1;
    const MemoryFiles* memory_ = nullptr; // where the file was opened from when not the disk
    const std::string* held_ = nullptr;   // its bytes there
    std::string path_;
    std::uintmax_t size_ = 0;
    int length_ = 0;
    long count_ = 0;
};

// One record of a file read in one go. `found` is false when the file is missing; `bytes`
// is empty when the file holds no record (empty, or shorter than half a record).
struct LoadedRecord {
    bool found = false;
    long count = 0;
    std::string bytes;
};
enum class WhichRecord { First, Last };
LoadedRecord loadRecord(const std::string& path, int recordLength, WhichRecord which,
                        const MemoryFiles* memory = nullptr);

} // namespace hoofline
