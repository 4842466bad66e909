#include "records/field.h"

#include "base/sjis.h"
#include "base/text_ops.h"

namespace hoofline {

std::string_view fieldBytes(std::string_view record, int pos, int len)
{
    if (pos < 1 || len < 1)
        return {};
    const size_t begin = static_cast<size_t>(pos - 1);
    if (begin >= record.size())
        return {};
    return record.substr(begin, static_cast<size_t>(len));
}

std::string fieldRaw(std::string_view record, int pos, int len) { return sjisToUtf8(fieldBytes(record, pos, len)); }

// Names and titles are cut on field boundaries like any other field: the same read.
std::string fieldText(std::string_view record, int pos, int len) { return fieldRaw(record, pos, len); }

std::string fieldTrimmed(std::string_view record, int pos, int len)
{
    // 0x20 is never the second byte of a double-byte character, so blanks can be trimmed
    // before decoding and only the remaining bytes are converted.
    return sjisToUtf8(trimBlanks(fieldBytes(record, pos, len)));
}

std::string fieldNumber(std::string_view record, int pos, int len) { return numberText(fieldBytes(record, pos, len)); }

} // namespace hoofline
