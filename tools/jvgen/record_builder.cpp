/*
 * Fills fixed-length records field by field. The constructor lays down a blank body with the id
 * and a closing CR LF, and every writer first checks its field against that body through
 * checkRange, so the CR LF is never overwritten. Text is encoded to Shift-JIS and blank-padded,
 * numbers are zero-padded, and raw bytes are copied as given.
 */
#include "jvgen/record_builder.h"

#include <stdexcept>

#include "base/sjis.h"

namespace hoofline::jvgen {

RecordBuilder::RecordBuilder(std::string_view id, int length)
{
    if (length < 4 || id.size() > static_cast<size_t>(length - 2))
        throw std::out_of_range("record length too small for its id");
    bytes_.assign(static_cast<size_t>(length - 2), ' ');
    bytes_.replace(0, id.size(), id);
    bytes_ += "\r\n";
}

void RecordBuilder::checkRange(int pos, int len) const
{
    // Positions are 1-based, and a field's last byte, pos + len - 1, may reach length() - 2 at
    // most: in a 42-byte record, pos 40 with len 1 fits, while pos 40 with len 2 throws.
    if (pos < 1 || len < 0 || pos + len - 1 > length() - 2)
        throw std::out_of_range("field " + std::to_string(pos) + "/" + std::to_string(len) +
                                " outside a record of length " + std::to_string(length()));
}

RecordBuilder& RecordBuilder::put(int pos, int len, std::string_view text)
{
    checkRange(pos, len);
    std::string sjis = utf8ToSjis(text);
    // The limit counts the encoded Shift-JIS bytes, not characters.
    if (sjis.size() > static_cast<size_t>(len))
        throw std::length_error("value '" + std::string(text) + "' longer than " + std::to_string(len) + " bytes");
    sjis.resize(static_cast<size_t>(len), ' ');
    bytes_.replace(static_cast<size_t>(pos - 1), static_cast<size_t>(len), sjis);
    return *this;
}

RecordBuilder& RecordBuilder::putNumber(int pos, int len, long long value)
{
    checkRange(pos, len);
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // The sign takes one of the len places: len 4 and -5 give "-005".
    int width = len - (negative ? 1 : 0);
    if (static_cast<int>(digits.size()) > width)
        throw std::length_error("number " + std::to_string(value) + " wider than " + std::to_string(len));
    std::string text = (negative ? "-" : "") + std::string(static_cast<size_t>(width) - digits.size(), '0') + digits;
    bytes_.replace(static_cast<size_t>(pos - 1), static_cast<size_t>(len), text);
    return *this;
}

RecordBuilder& RecordBuilder::putRaw(int pos, std::string_view raw)
{
    checkRange(pos, static_cast<int>(raw.size()));
    bytes_.replace(static_cast<size_t>(pos - 1), raw.size(), raw);
    return *this;
}

} // namespace hoofline::jvgen
