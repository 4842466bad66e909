#pragma once
// Shift-JIS (code page 932) <-> UTF-8. Records stay as their exact bytes; these convert only
// the bytes a caller asks for.
#include <string>
#include <string_view>

namespace hoofline {

// Invalid or truncated sequences decode to U+FFFD; never throws.
std::string sjisToUtf8(std::string_view sjis);
// Characters with no CP932 form encode as "?"; never throws.
std::string utf8ToSjis(std::string_view utf8);
// Length in bytes of the CP932 character that starts with this byte (1 or 2).
inline int sjisCharWidth(unsigned char lead)
{
    return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
}

} // namespace hoofline
