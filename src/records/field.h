#pragma once
// Field reads of a stored JV-Data record. The record is held as its exact Shift-JIS bytes;
// a field is a 1-based byte position and a byte length. Only the field's own bytes are
// decoded. A field reaching past the end of a short record yields the bytes that are there
// (possibly none); a position below 1 or a length below 1 yields nothing. Never throws.
// Invalid or truncated Shift-JIS decodes to U+FFFD.
#include <string>
#include <string_view>

namespace hoofline {

// The field's bytes as stored (Shift-JIS, not decoded), clipped to the record.
std::string_view fieldBytes(std::string_view record, int pos, int len);

// raw: the field decoded, nothing removed (code, number and date fields).
std::string fieldRaw(std::string_view record, int pos, int len);
// text: the same for fields holding double-byte text (names, titles, colours).
std::string fieldText(std::string_view record, int pos, int len);
// trimmed text: text without leading and trailing half-width blanks (full-width blanks stay).
std::string fieldTrimmed(std::string_view record, int pos, int len);
// number text of the field ("05" -> "5", blanks -> "0"); see numberText in text_ops.h.
std::string fieldNumber(std::string_view record, int pos, int len);

} // namespace hoofline
