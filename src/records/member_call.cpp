/*
 * Parses a member as typed on the command line and quotes answers as JSON. parseMemberCall takes
 * the longest run of name characters, then requires the rest to be one parenthesised list with no
 * inner parentheses, split on commas and trimmed. jsonQuoted walks the text one UTF-8 sequence at
 * a time: it copies sound multibyte sequences whole, escapes ASCII specials and puts U+FFFD for
 * each byte that starts no sound sequence.
 */
#include "records/member_call.h"

#include <cstdio>

namespace hoofline {

namespace {

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string trimBlanks(std::string_view s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// Length of the well-formed UTF-8 sequence at s[i] (shortest forms, no surrogates), or 0.
size_t utf8SequenceLength(std::string_view s, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        // The bounds set below reject overlong forms (after E0 and F0), the surrogates U+D800-DFFF
        // (after ED) and anything above U+10FFFF (after F4).
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text is not well-formed.
    if (i + n > s.size() || byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    for (size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}

} // namespace

std::optional<MemberCall> parseMemberCall(std::string_view text)
{
    MemberCall call;
    size_t i = 0;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    if (i == 0)
        return std::nullopt;
    call.name = std::string(text.substr(0, i));
    if (i == text.size())
        return call;
    // "Odds(3,1)x" and "Odds(" fail here; since text[i] is "(" and the last byte is ")", the inner
    // span below cannot have a negative length.
    if (text[i] != '(' || text.back() != ')')
        return std::nullopt;
    const std::string_view inner = text.substr(i + 1, text.size() - i - 2);
    if (inner.find_first_of("()") != std::string_view::npos)
        return std::nullopt;
    // "Name( )" has no arguments, but "Name(,)" has two empty ones.
    if (trimBlanks(inner).empty() && inner.find(',') == std::string_view::npos)
        return call;
    size_t begin = 0;
    for (;;) {
        const size_t comma = inner.find(',', begin);
        call.args.push_back(
            trimBlanks(inner.substr(begin, comma == std::string_view::npos ? inner.npos : comma - begin)));
        if (comma == std::string_view::npos)
            break;
        begin = comma + 1;
    }
    return call;
}

std::string jsonQuoted(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const size_t n = utf8SequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so the next byte is tried again as the start of a
            // sequence.
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

} // namespace hoofline
