#include "base/sjis.h"

#include <cerrno>
#include <iconv.h>

namespace hoofline {
namespace {

// One converter per direction and thread: opening iconv costs far more than a field.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on a byte that cannot be converted appends `replacement` and skips
    // `skipWidth(byte)` input bytes.
    template <typename SkipWidth>
    std::string run(std::string_view in, std::string_view replacement, SkipWidth skipWidth)
    {
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(in.size() * 3 + 4);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        while (srcLeft > 0) {
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                size_t used = static_cast<size_t>(dst - out.data());
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = out.size() - used;
                continue;
            }
            // EILSEQ or EINVAL (truncated at the end): replace and move on.
            size_t skip = skipWidth(static_cast<unsigned char>(*src));
            if (skip > srcLeft)
                skip = srcLeft;
            // A two-byte lead followed by an ASCII byte: only the lead is bad.
            if (skip == 2 && static_cast<unsigned char>(src[1]) < 0x40)
                skip = 1;
            size_t used = static_cast<size_t>(dst - out.data());
            if (dstLeft < replacement.size() + 1) {
                out.resize(out.size() * 2 + replacement.size());
                dst = out.data() + used;
                dstLeft = out.size() - used;
            }
            for (char c : replacement)
                *dst++ = c;
            dstLeft -= replacement.size();
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(static_cast<size_t>(dst - out.data()));
        return out;
    }

private:
    iconv_t cd_;
};

size_t utf8Width(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string sjisToUtf8(std::string_view sjis)
{
    // Plain ASCII (digits, codes, blanks) needs no conversion.
    bool ascii = true;
    for (char c : sjis)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return std::string(sjis);
    thread_local Converter conv("UTF-8", "CP932");
    return conv.run(sjis, "\xEF\xBF\xBD", [](unsigned char b) -> size_t { return sjisCharWidth(b); });
}

std::string utf8ToSjis(std::string_view utf8)
{
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return std::string(utf8);
    thread_local Converter conv("CP932", "UTF-8");
    return conv.run(utf8, "?", utf8Width);
}

} // namespace hoofline
