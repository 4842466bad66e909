/*
 * Text helpers for fixed-width fields measured in Shift-JIS bytes, full-width/half-width
 * conversion, search folding and lenient number reading. Widths and slices convert UTF-8 to CP932
 * through sjis.h, work on those bytes and convert the result back, so a double-byte character
 * counts as two columns and is never split. ToWide and ToNarrow walk code points with
 * nextCodePoint and appendCodePoint, using the kWideKana table and the voiced-mark rules, and
 * foldForSearch builds on ToWide. The number functions all share parseNumber, which keeps digits
 * as text until the final conversion.
 */
#include "base/text_ops.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "base/sjis.h"

namespace hoofline {
namespace {

// Bytes [begin, end) of a Shift-JIS string, cut on character boundaries: a double-byte
// character split at either edge is replaced by one blank per byte kept of it, so the result
// always has end - begin bytes and never holds half a character.
std::string sjisSlice(std::string_view sjis, size_t begin, size_t end)
{
    // Callers keep begin <= end <= sjis.size(): fit slices only when the text is longer than the
    // width, and ByteMid clamps end first.
    std::string out;
    out.reserve(end - begin);
    size_t pos = 0;
    // The walk starts at byte 0 because a trail byte can have a lead byte's value, so a boundary
    // cannot be found from begin alone. Example: bytes 81 40 41 sliced from 1 to 3: pos jumps from
    // 0 to 2, past begin, so one blank stands for the kept half, then 41 follows, giving " A".
    while (pos < begin)
        pos += static_cast<size_t>(sjisCharWidth(static_cast<unsigned char>(sjis[pos])));
    // The min covers a character split on both edges: begin 1 and end 2 inside one double-byte
    // character give a single blank and nothing more.
    if (pos > begin)
        out.append(std::min(pos, end) - begin, ' ');
    while (pos < end) {
        size_t width = static_cast<size_t>(sjisCharWidth(static_cast<unsigned char>(sjis[pos])));
        if (pos + width <= end)
            out.append(sjis.substr(pos, width));
        else
            out.append(end - pos, ' ');
        pos += width;
    }
    return out;
}

enum class Align { Left, Right };

bool isValidUtf8(std::string_view text);

std::string fit(std::string_view value, int width, Align align)
{
    // A zero or negative width yields an empty field rather than padding.
    if (width <= 0)
        return {};
    // Blanks are trimmed before measuring, so FitRight(" 12 ", 5) gives "   12".
    const std::string_view text = trimBlanks(value);
    const size_t w = static_cast<size_t>(width);
    const std::string sjis = utf8ToSjis(text);
    // Width counts Shift-JIS bytes, so "ＡB" takes three columns. Overlong text is cut on a
    // character boundary, and the slice already has exactly w bytes, so no padding follows.
    if (sjis.size() > w)
        return sjisToUtf8(sjisSlice(sjis, 0, w));
    // Broken UTF-8 goes out in its Shift-JIS reading, so the width still holds.
    const std::string body = isValidUtf8(text) ? std::string(text) : sjisToUtf8(sjis);
    const std::string pad(w - sjis.size(), ' ');
    return align == Align::Left ? body + pad : pad + body;
}

// The number read by the fitting rule, kept as its digits so no precision is lost.
struct NumberParts {
    bool negative = false;
    std::string_view intDigits;  // without leading zeros
    std::string_view fracDigits; // without trailing zeros
};

// Blanks may sit anywhere, so the digits are first gathered into `buffer` without them.
NumberParts parseNumber(std::string_view text, std::string& buffer)
{
    // The returned views point into buffer, so the caller keeps that string alive and unchanged
    // while it uses the parts; numberText and integerValue hold it as a local for the whole call.
    // Example: "  -007.500" gives negative, "7" and "5".
    NumberParts parts;
    buffer.clear();
    size_t pointAt = std::string::npos;
    bool signAllowed = true;
    // A sign counts only before the first digit or point, and blanks do not end that window: "-
    // 12" reads -12, while "1-2" stops at the "-" and reads 1. Any other character, including a
    // second point, ends the number, so "1.2.3" reads 1.2.
    for (char c : text) {
        if (c == ' ')
            continue;
        if (signAllowed && (c == '+' || c == '-')) {
            parts.negative = c == '-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= '0' && c <= '9') {
            buffer.push_back(c);
        } else if (c == '.' && pointAt == std::string::npos) {
            pointAt = buffer.size();
        } else {
            break;
        }
    }
    if (pointAt == std::string::npos)
        pointAt = buffer.size();
    std::string_view all(buffer);
    std::string_view intPart = all.substr(0, pointAt);
    std::string_view fracPart = all.substr(pointAt);
    // For all zeros, find_first_not_of gives npos; the min turns it into the full length, so "000"
    // becomes empty, and numberText prints that as "0".
    intPart.remove_prefix(std::min(intPart.find_first_not_of('0'), intPart.size()));
    const size_t lastNonZero = fracPart.find_last_not_of('0');
    fracPart = lastNonZero == std::string_view::npos ? std::string_view() : fracPart.substr(0, lastNonZero + 1);
    parts.intDigits = intPart;
    parts.fracDigits = fracPart;
    if (intPart.empty() && fracPart.empty())
        parts.negative = false; // no "-0"
    return parts;
}

// --- UTF-8 code points ---------------------------------------------------------------------

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at text[pos] and advances pos; a malformed byte gives U+FFFD.
char32_t nextCodePoint(std::string_view text, size_t& pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Leads 0xC0, 0xC1 and anything above 0xF4 never start a valid UTF-8 sequence, and neither
    // does a stray continuation byte, so they all take the replacement branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // The last continuation byte must still be inside text: a three-byte lead at the
    // second-to-last byte gives U+FFFD here.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (size_t i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded again
            // as a character of its own.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

bool isValidUtf8(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t before = pos;
        // A malformed byte is replaced and consumed alone; a real U+FFFD takes three bytes.
        if (nextCodePoint(text, pos) == kReplacement && pos - before == 1)
            return false;
    }
    return true;
}

// Writes the 1- to 4-byte UTF-8 form chosen by the value's range; it does no validation of its
// own.
void appendCodePoint(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// --- Full-width and half-width pairs -------------------------------------------------------

constexpr char32_t kNarrowBlank = 0x20, kWideBlank = 0x3000;
// Adding 0xFEE0 moves ASCII 0x21..0x7E onto U+FF01..U+FF5E: "A" (0x41) becomes U+FF21.
constexpr char32_t kNarrowAsciiFirst = 0x21, kNarrowAsciiLast = 0x7E, kAsciiToWide = 0xFEE0;
constexpr char32_t kHalfKanaFirst = 0xFF61, kHalfKanaLast = 0xFF9F;
// The two half-width marks are the last entries of the half-width range, so a mark that stands
// alone maps through kWideKana to U+309B or U+309C.
constexpr char32_t kHalfVoiced = 0xFF9E, kHalfSemiVoiced = 0xFF9F;

// Full-width counterparts of U+FF61 ... U+FF9F, in that order (｡ to ﾟ).
constexpr char32_t kWideKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, // ｡｢｣､･ｦｧｨ
    0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, // ｩｪｫｬｭｮｯｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, // ｱｲｳｴｵｶｷｸ
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, // ｹｺｻｼｽｾｿﾀ
    0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,         // ﾙﾚﾛﾜﾝﾞﾟ
};
// With one entry per half-width kana, any index cp - kHalfKanaFirst taken inside that range is in
// bounds.
static_assert(std::size(kWideKana) == kHalfKanaLast - kHalfKanaFirst + 1);

// ヴ is the one voiced form that does not directly follow its plain kana, so voicedOf and ToNarrow
// treat it separately.
constexpr char32_t kWideU = 0x30A6, kWideVu = 0x30F4;

constexpr char32_t kWideKa = 0x30AB, kWideTo = 0x30C8, kWideSmallTsu = 0x30C3;
constexpr char32_t kWideHa = 0x30CF, kWideHo = 0x30DB;

char32_t halfKanaOf(char32_t wide);

// ハ ヒ フ ヘ ホ: each is followed by its voiced and semi-voiced forms (ハ バ パ).
bool isHaRow(char32_t wide) { return wide >= kWideHa && wide <= kWideHo && (wide - kWideHa) % 3 == 0; }
// Plain katakana whose voiced form follows them (カ -> ガ), and ウ (-> ヴ).
bool takesVoiced(char32_t wide)
{
    // The halfKanaOf check keeps only plain kana. Voiced forms between カ and ト (ガ, ギ, ...) and
    // small ッ have no half-width entry, so they never take a mark.
    const bool kaToTo = wide >= kWideKa && wide <= kWideTo && wide != kWideSmallTsu && halfKanaOf(wide) != 0;
    return kaToTo || isHaRow(wide) || wide == kWideU;
}
bool takesSemiVoiced(char32_t wide) { return isHaRow(wide); }

// Apart from ウ, each kana that takesVoiced accepts has its voiced form at the next code point: カ
// U+30AB gives ガ U+30AC.
char32_t voicedOf(char32_t wide) { return wide == kWideU ? kWideVu : wide + 1; }

// The half-width kana of a full-width one, or 0.
char32_t halfKanaOf(char32_t wide)
{
    // A linear search over 63 entries; 0 can mean "none" because no entry is U+0000.
    for (size_t i = 0; i < std::size(kWideKana); ++i)
        if (kWideKana[i] == wide)
            return kHalfKanaFirst + static_cast<char32_t>(i);
    return 0;
}

} // namespace

// Each character with a two-byte CP932 form counts 2, and one with no CP932 form becomes "?" and
// counts 1.
int ByteLen(std::string_view text) { return static_cast<int>(utf8ToSjis(text).size()); }

std::string ByteMid(std::string_view text, int start, int length)
{
    // start is 1-based: ByteMid("ABCDE", 2, 3) takes Shift-JIS bytes 1 to 3 and returns "BCD". A
    // start past the end gives "", and a length running past the end is clamped.
    if (start < 1 || length < 1)
        return {};
    const std::string sjis = utf8ToSjis(text);
    const size_t begin = static_cast<size_t>(start - 1);
    if (begin >= sjis.size())
        return {};
    const size_t end = std::min(sjis.size(), begin + static_cast<size_t>(length));
    return sjisToUtf8(sjisSlice(sjis, begin, end));
}

std::string FitLeft(std::string_view value, int width) { return fit(value, width, Align::Left); }
std::string FitLeft(long long value, int width) { return fit(std::to_string(value), width, Align::Left); }
std::string FitRight(std::string_view value, int width) { return fit(value, width, Align::Right); }
std::string FitRight(long long value, int width) { return fit(std::to_string(value), width, Align::Right); }
// The text is first normalised by numberText, so FitNumber(" 007.50", 4) gives " 7.5".
std::string FitNumber(std::string_view value, int width) { return fit(numberText(value), width, Align::Right); }
std::string FitNumber(long long value, int width) { return fit(std::to_string(value), width, Align::Right); }

std::string foldForSearch(std::string_view text)
{
    constexpr char32_t kHiraganaFirst = 0x3041, kHiraganaLast = 0x3096, kHiraganaToKatakana = 0x60;
    constexpr char32_t kWideAsciiFirst = 0xFF01, kWideAsciiLast = 0xFF5E;
    const std::string wide = ToWide(text); // half-width kana joined with their marks
    std::string out;
    out.reserve(wide.size());
    size_t pos = 0;
    while (pos < wide.size()) {
        char32_t cp = nextCodePoint(wide, pos);
        // Blanks of both widths are dropped, so "ab c" and "abc" fold alike.
        if (cp == kWideBlank || cp == kNarrowBlank)
            continue;
        // Full-width ASCII returns to narrow, undoing ToWide, and hiragana moves up 0x60 to
        // katakana before A-Z is lowered. For example, "が" and "ｶﾞ" both fold to ガ.
        if (cp >= kWideAsciiFirst && cp <= kWideAsciiLast)
            cp -= kAsciiToWide;
        else if (cp >= kHiraganaFirst && cp <= kHiraganaLast)
            cp += kHiraganaToKatakana;
        if (cp >= 'A' && cp <= 'Z')
            cp += 'a' - 'A';
        appendCodePoint(out, cp);
    }
    return out;
}

bool holdsTyped(std::string_view text, std::string_view typed)
{
    const std::string wanted = foldForSearch(typed);
    // A query that is empty or only blanks folds to "" and matches every text.
    return wanted.empty() || foldForSearch(text).find(wanted) != std::string::npos;
}

std::string ToWide(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = nextCodePoint(text, pos);
        if (cp == kNarrowBlank) {
            appendCodePoint(out, kWideBlank);
        } else if (cp >= kNarrowAsciiFirst && cp <= kNarrowAsciiLast) {
            appendCodePoint(out, cp + kAsciiToWide);
        } else if (cp >= kHalfKanaFirst && cp <= kHalfKanaLast) {
            char32_t wide = kWideKana[cp - kHalfKanaFirst];
            // A following voiced or semi-voiced mark joins the kana it follows.
            size_t after = pos;
            // The mark is decoded at a copy of pos, and pos moves past it only when it joins;
            // otherwise the mark is read next round as its own character. "ﾊﾟ" gives ハ + 2 = パ,
            // while "ｱﾞ" gives ア followed by U+309B.
            const char32_t mark = pos < text.size() ? nextCodePoint(text, after) : 0;
            if (mark == kHalfVoiced && takesVoiced(wide)) {
                wide = voicedOf(wide);
                pos = after;
            } else if (mark == kHalfSemiVoiced && takesSemiVoiced(wide)) {
                wide += 2;
                pos = after;
            }
            appendCodePoint(out, wide);
        } else {
            appendCodePoint(out, cp);
        }
    }
    return out;
}

std::string ToNarrow(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = nextCodePoint(text, pos);
        if (cp == kWideBlank) {
            out.push_back(' ');
        } else if (cp >= kNarrowAsciiFirst + kAsciiToWide && cp <= kNarrowAsciiLast + kAsciiToWide) {
            appendCodePoint(out, cp - kAsciiToWide);
        } else if (char32_t half = halfKanaOf(cp)) {
            appendCodePoint(out, half);
        } else if (cp == kWideVu) {
            appendCodePoint(out, halfKanaOf(kWideU));
            appendCodePoint(out, kHalfVoiced);
        } else if (takesVoiced(cp - 1) && cp - 1 != kWideU) {
            appendCodePoint(out, halfKanaOf(cp - 1));
            appendCodePoint(out, kHalfVoiced);
        } else if (takesSemiVoiced(cp - 2)) {
            appendCodePoint(out, halfKanaOf(cp - 2));
            appendCodePoint(out, kHalfSemiVoiced);
        } else {
            appendCodePoint(out, cp);
        }
    }
    return out;
}

std::string numberText(std::string_view text)
{
    std::string buffer;
    const NumberParts parts = parseNumber(text, buffer);
    std::string out;
    if (parts.negative)
        out.push_back('-');
    // An empty integer part prints as "0", so ".5" gives "0.5", and text with no digits gives "0".
    if (parts.intDigits.empty())
        out.push_back('0');
    else
        out.append(parts.intDigits);
    if (!parts.fracDigits.empty()) {
        out.push_back('.');
        out.append(parts.fracDigits);
    }
    return out;
}

double numberValue(std::string_view text)
{
    // from_chars ignores the locale, so a decimal comma setting cannot change the result.
    const std::string normal = numberText(text);
    double value = 0;
    // The result of from_chars is not looked at; numberText yields an optional "-", digits, and
    // optionally "." with more digits, a form from_chars reads in full.
    std::from_chars(normal.data(), normal.data() + normal.size(), value);
    return value;
}

long long integerValue(std::string_view text)
{
    std::string buffer;
    const NumberParts parts = parseNumber(text, buffer);
    long long value = 0;
    // The fraction is dropped, not rounded: "12.9" gives 12. The check before each step stops at
    // the first digit that would pass LLONG_MAX and saturates, so 19 nines give LLONG_MAX.
    for (char c : parts.intDigits) {
        if (value > (LLONG_MAX - (c - '0')) / 10)
            return parts.negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + (c - '0');
    }
    return parts.negative ? -value : value;
}

std::string_view trimBlanks(std::string_view text)
{
    // Only the ASCII blank is trimmed; U+3000 stays. The result is a view into text and lives only
    // as long as the caller's string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

int digitRoot(std::string_view digits)
{
    int sum = 0;
    // Non-digits are skipped, and the sum is summed again until one digit remains: "9875" gives
    // 29, then 11, then 2. Text without digits gives 0.
    for (char c : digits)
        if (c >= '0' && c <= '9')
            sum += c - '0';
    while (sum > 9) {
        int next = 0;
        for (; sum > 0; sum /= 10)
            next += sum % 10;
        sum = next;
    }
    return sum;
}

} // namespace hoofline
