/*
 * Turns the viewer's character positions into Shift-JIS byte positions: first within one line,
 * then across the whole stored text with its CR LF line ends.
 */
#include "views/viewer/caret_bytes.h"

#include "base/sjis.h"

namespace hoofline {

std::size_t sjisByteOffset(std::string_view sjisLine, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < characters && at < sjisLine.size(); ++n) {
        std::size_t width = static_cast<std::size_t>(sjisCharWidth(static_cast<unsigned char>(sjisLine[at])));
        // A lead byte at the line's end or before an ASCII byte decodes alone.
        if (width == 2 && (at + 1 >= sjisLine.size() || static_cast<unsigned char>(sjisLine[at + 1]) < 0x40))
            width = 1;
        at += width;
    }
    return at;
}

long long textByteOffset(const std::vector<std::string>& sjisLines, std::size_t line, std::size_t characters)
{
    long long bytes = 0;
    for (std::size_t i = 0; i < line && i < sjisLines.size(); ++i)
        bytes += static_cast<long long>(sjisLines[i].size()) + 2;
    if (line < sjisLines.size())
        bytes += static_cast<long long>(sjisByteOffset(sjisLines[line], characters));
    return bytes;
}

} // namespace hoofline
