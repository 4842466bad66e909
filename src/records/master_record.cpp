#include "records/master_record.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "records/field.h"
#include "records/record_file.h"

namespace hoofline {

namespace {
// The whole file; master files hold a record or a few.
bool readWhole(const std::string& path, std::string& out)
{
    if (!recordFileExists(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
} // namespace

EditionRecord loadLastRecord(const std::string& path, EditionLengths lengths)
{
    EditionRecord out;
    std::string content;
    if (!readWhole(path, content))
        return out;
    out.found = true;
    int length = lengths.first;
    const size_t lineEnd = content.find("\r\n");
    if (lineEnd != std::string::npos && static_cast<long long>(lineEnd) + 2 == lengths.current) {
        length = lengths.current;
        out.edition = 2;
    }
    const long count = recordCountFor(content.size(), length);
    if (count < 1)
        return out;
    const size_t start = static_cast<size_t>(count - 1) * static_cast<size_t>(length);
    if (start < content.size())
        out.bytes = content.substr(start, static_cast<size_t>(length));
    return out;
}

LineRecord loadLastLine(const std::string& path)
{
    LineRecord out;
    std::string content;
    if (!readWhole(path, content))
        return out;
    out.found = true;
    // Empty lines after the last record are no record.
    size_t end = content.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return out;
    ++end;
    const size_t lineFeed = content.rfind('\n', end - 1);
    const size_t begin = lineFeed == std::string::npos ? 0 : lineFeed + 1;
    out.bytes = content.substr(begin, end - begin);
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

std::string MasterRecord::get(const FieldLayout& field) const
{
    if (field.decode)
        return field.decode(bytes(field));
    if (field.read == FieldRead::Trimmed)
        return fieldTrimmed(record_, field.pos, field.len);
    return fieldRaw(record_, field.pos, field.len);
}

void MasterRecord::keep(bool found, std::string bytes)
{
    file_ = false;
    if (!found)
        return;
    record_ = std::move(bytes);
    file_ = !record_.empty();
}

bool MasterRecord::openLastRecord(const std::string& path, EditionLengths lengths)
{
    EditionRecord loaded = loadLastRecord(path, lengths);
    if (loaded.found)
        edition_ = loaded.edition;
    keep(loaded.found, std::move(loaded.bytes));
    return loaded.found;
}

} // namespace hoofline
