/*
 * Converts UTF-8 text to Shift-JIS, keeps the longest run of whole characters that fits in len
 * bytes, pads with blanks to exactly len and writes it at pos.
 */
#include "jvgen/fitted_text.h"

#include <string>

#include "base/sjis.h"

namespace hoofline::jvgen {

void putFitted(RecordBuilder& r, int pos, int len, std::string_view text)
{
    std::string sjis = utf8ToSjis(text);
    size_t keep = 0;
    while (keep < sjis.size()) {
        size_t w = static_cast<size_t>(sjisCharWidth(static_cast<unsigned char>(sjis[keep])));
        if (keep + w > static_cast<size_t>(len))
            break;
        keep += w;
    }
    sjis.resize(keep);
    sjis.resize(static_cast<size_t>(len), ' ');
    r.putRaw(pos, sjis);
}

} // namespace hoofline::jvgen
