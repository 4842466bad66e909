#pragma once
// Byte positions of a caret in the viewer's text: the text shows records decoded from
// Shift-JIS, one character per decoded character, while the record layouts count bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

// Bytes that the first `characters` characters of a Shift-JIS line take, the characters
// counted as sjisToUtf8 decodes them (a two-byte character, a half-width kana or an invalid
// byte is one character each); the line's length when it has fewer characters.
std::size_t sjisByteOffset(std::string_view sjisLine, std::size_t characters);

// Bytes before character `characters` of line `line` in the whole text of `sjisLines`, each
// line end counted as the CR LF the stored file holds.
long long textByteOffset(const std::vector<std::string>& sjisLines, std::size_t line, std::size_t characters);

} // namespace hoofline
