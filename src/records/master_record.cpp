/*
 * Reads back the last record of a stored master file, from disk or from a MemoryFiles set when one
 * is given. loadLastRecord picks the edition from the first line's length and leaves the cut to
 * FixedRecordFile. loadLastLine reads the file's tail and takes its last line that holds anything.
 * MasterRecord::openLastRecord joins loadLastRecord to the object: it updates the edition only for
 * a found file, then keep replaces the record and sets File.
 */
#include "records/master_record.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "records/field.h"
#include "records/record_file.h"

namespace hoofline {

namespace {
// The bytes from `offset` on, at most `count` of them; false when the file cannot be read.
bool readPart(const std::string& path, std::uintmax_t offset, std::size_t count, std::string& out,
              const MemoryFiles* memory)
{
    if (memory) {
        const std::string* held = memory->find(path);
        if (!held)
            return false;
        // An offset past the end counts as a readable file with nothing there: true and an empty
        // string.
        out = offset < held->size() ? held->substr(static_cast<size_t>(offset), count) : std::string();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    in.seekg(static_cast<std::streamoff>(offset));
    out.assign(count, '\0');
    in.read(out.data(), static_cast<std::streamsize>(count));
    // A file that ends early leaves only the bytes actually read.
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

std::uintmax_t sizeOf(const std::string& path, const MemoryFiles* memory)
{
    if (memory) {
        const std::string* held = memory->find(path);
        return held ? held->size() : 0;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// A statistics record is some 7 KB: the last line lies within this tail of any sound file.
constexpr std::size_t kLastLineWindow = 64 * 1024;
} // namespace

EditionRecord loadLastRecord(const std::string& path, EditionLengths lengths, const MemoryFiles* memory)
{
    EditionRecord out;
    if (!recordFileExists(path, memory))
        return out;
    out.found = true;
    // The first line's length tells the edition.
    std::string head;
    readPart(path, 0, static_cast<size_t>(std::max(lengths.first, lengths.current)), head, memory);
    const size_t lineEnd = head.find("\r\n");
    // Both lengths count the CR LF. With kHsLengths {196, 200}, a first CR LF at index 198 gives
    // 198 + 2 = 200, the current edition; any other place, or no CR LF in the bytes read, gives
    // the first edition.
    const int length = lineEnd != std::string::npos && static_cast<long long>(lineEnd) + 2 == lengths.current
                           ? lengths.current
                           : lengths.first;
    out.edition = length == lengths.first ? 1 : 2;
    FixedRecordFile file;
    // If FixedRecordFile cannot open the file, found is still true with no bytes, so keep clears
    // File.
    if (file.open(path, length, memory))
        out.bytes = file.read(file.count());
    return out;
}

LineRecord loadLastLine(const std::string& path, const MemoryFiles* memory)
{
    LineRecord out;
    if (!recordFileExists(path, memory))
        return out;
    out.found = true;
    const std::uintmax_t size = sizeOf(path, memory);
    // A 100,000-byte file is read from byte 34,464; a smaller one is read from its start.
    const std::uintmax_t from = size > kLastLineWindow ? size - kLastLineWindow : 0;
    std::string content;
    if (!readPart(path, from, static_cast<size_t>(size - from), content, memory))
        return out;
    // Empty lines after the last record are no record.
    size_t end = content.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return out;
    ++end;
    const size_t lineFeed = content.rfind('\n', end - 1);
    const size_t begin = lineFeed == std::string::npos ? 0 : lineFeed + 1;
    out.bytes = content.substr(begin, end - begin);
    // With content A, CR LF, BC, CR LF, CR LF, end stops after C and the line starts after the
    // first LF, giving BC plus CR LF; a line ended by LF alone gets nothing added.
    if (content.compare(end, 2, "\r\n") == 0)
        out.bytes += "\r\n";
    return out;
}

bool isEmptyBreedingNo(std::string_view number)
{
    return (number.size() == 8 || number.size() == 10) && number.find_first_not_of('0') == std::string_view::npos;
}

std::string_view MasterRecord::bytes(const FieldLayout& field) const
{
    return fieldBytes(record_, field.pos, field.len);
}

std::string MasterRecord::get(const FieldLayout& field) const { return fieldValue(record_, field); }

void MasterRecord::keep(bool found, std::string bytes)
{
    // File is cleared first, so a missing file leaves File false while record_ keeps its earlier
    // bytes.
    file_ = false;
    if (!found)
        return;
    record_ = std::move(bytes);
    file_ = !record_.empty();
}

bool MasterRecord::openLastRecord(const std::string& path, EditionLengths lengths)
{
    EditionRecord loaded = loadLastRecord(path, lengths, memory_);
    if (loaded.found)
        edition_ = loaded.edition;
    keep(loaded.found, std::move(loaded.bytes));
    return loaded.found;
}

} // namespace hoofline
