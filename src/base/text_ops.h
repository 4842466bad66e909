#pragma once
// Byte-wise text operations shared by the readers, the newspapers and the fixed-layout exports.
// Texts in and out are UTF-8; every length and position is a Shift-JIS (CP932) byte count,
// because the columns they fill are measured in the bytes of the Shift-JIS form.
#include <string>
#include <string_view>

namespace hoofline {

// Number of bytes of the text's Shift-JIS form (a character CP932 lacks counts as one byte "?").
int ByteLen(std::string_view text);

// Bytes start ... start+length-1 (start 1-based) of the text's Shift-JIS form, decoded back.
// A range running past the end stops at the end; a start below 1 or a length below 1 gives "".
// A double-byte character cut in half at either edge is replaced by one blank, so the result
// is exactly as many bytes as the clipped range.
std::string ByteMid(std::string_view text, int start, int length);

// The value with blanks trimmed, left-aligned in width bytes: blanks fill the rest; a longer
// text keeps its first width bytes (a cut double-byte character becomes a blank). Always
// exactly width bytes (nothing for width <= 0).
std::string FitLeft(std::string_view value, int width);
std::string FitLeft(long long value, int width);
// As FitLeft, but right-aligned (a longer text still keeps its FIRST width bytes).
std::string FitRight(std::string_view value, int width);
std::string FitRight(long long value, int width);
// The value's number (see numberText: "007" -> "7", "12.50" -> "12.5", "" -> "0"),
// right-aligned in width bytes; a longer number keeps its first width bytes.
std::string FitNumber(std::string_view value, int width);
std::string FitNumber(long long value, int width);

// Full-width form: ASCII letters, digits, symbols, the blank and half-width katakana (voiced
// marks joined: "ｶﾞ" -> "ガ") become their double-byte counterparts; other characters stay.
std::string ToWide(std::string_view text);
// Half-width form: the reverse of ToWide where a single-byte counterpart exists ("ガ" -> "ｶﾞ").
std::string ToNarrow(std::string_view text);

// The form names are compared in by a search, so that one name typed in any of its usual
// forms finds it: half-width katakana become full-width (voiced marks joined), hiragana
// become katakana, full-width letters, digits and symbols become ASCII, letters lower case,
// and blanks (half- and full-width) are left out. "ﾃﾞｨｰﾌﾟ", "でぃーぷ" and "ディープ" fold
// alike, as do "Deep Impact" and "ＤＥＥＰＩＭＰＡＣＴ".
std::string foldForSearch(std::string_view text);
// Whether a text holds what was typed into a filter field, both folded for search; nothing
// typed (or only blanks) is held by every text.
bool holdsTyped(std::string_view text, std::string_view typed);

// Number text: blanks anywhere are ignored; an optional sign, digits and one decimal point
// are read up to the first other character; no digits gives 0. Works on UTF-8 texts and on
// the raw Shift-JIS bytes of a field alike (numbers are ASCII).
// numberText writes the number in its shortest decimal form: "05" -> "5", "-3.50" -> "-3.5",
// "" -> "0", "-0" -> "0".
std::string numberText(std::string_view text);
// The same number as a value ("12.50" -> 12.5).
double numberValue(std::string_view text);
// Its integer part, truncated toward zero ("12.9" -> 12, "-3.5" -> -3, "" -> 0).
long long integerValue(std::string_view text);

// The text without leading and trailing half-width blanks (full-width blanks stay).
std::string_view trimBlanks(std::string_view text);

// The digit root of the digits of a text (0 only when there are no digits other than 0).
int digitRoot(std::string_view digits);

} // namespace hoofline
