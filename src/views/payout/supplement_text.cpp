/*
 * Reads the supplement file from the program folder and returns its text. The bytes are kept as
 * they are when they form valid UTF-8 and are converted from Shift-JIS otherwise. Every line, the
 * last included, ends in CR LF in the result.
 */
#include "views/payout/supplement_text.h"

#include "base/atomic_file.h"
#include "base/sjis.h"

namespace hoofline {
namespace {

bool isUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx
        // 4); a stray continuation byte or any other lead byte gives 0, which fails the check.
        // Only the byte structure is checked.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
                return false;
        i += n;
    }
    return true;
}

} // namespace

std::string supplementText(const std::filesystem::path& programFolder)
{
    std::string bytes;
    if (readWholeFile(programFolder / kSupplementFile, bytes))
        return {};
    const std::string text = isUtf8(bytes) ? bytes : sjisToUtf8(bytes);
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Every line gets CR LF, and because the loop stops at the end of the text, a final LF
        // adds no empty line.
        out += line + "\r\n";
        start = end + 1;
    }
    return out;
}

} // namespace hoofline
