#include "acquire/record_check.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "acquire/record_id.h"

namespace hoofline {
namespace {

constexpr std::string_view kNotFiled = "保存しませんでした";

struct RecordLength {
    std::string_view id;
    std::size_t length; // with CR LF; where the editions differ, the shortest
};
// Older editions still arrive in copied files and older setups, with their keys where the
// current edition has them: UM 1577, HN 245, BR 537, HS 196 (the first edition), SK 178 (now
// 208) and CK 6864 (now 6870).
constexpr RecordLength kRecordLengths[] = {
    {"RA", 1272},  {"SE", 555},   {"HR", 719},   {"O1", 962},  {"O2", 2042},  {"O3", 2654},   {"O4", 4031},
    {"O5", 12293}, {"O6", 83285}, {"TK", 21657}, {"UM", 1577}, {"CK", 6864},  {"HN", 245},    {"BR", 537},
    {"BN", 477},   {"HS", 196},   {"HY", 123},   {"WH", 847},  {"WE", 42},    {"CC", 50},     {"JC", 161},
    {"AV", 78},    {"TC", 45},    {"KS", 4173},  {"CH", 3862}, {"RC", 501},   {"SK", 178},    {"HC", 60},
    {"YS", 382},   {"WF", 7215},  {"DM", 303},   {"TM", 141},  {"H1", 28955}, {"H6", 102890},
};

std::string byteRange(int pos, int len)
{
    return std::to_string(pos) + "～" + std::to_string(pos + len - 1) + "バイト目";
}

} // namespace

namespace {

// The position of the first CR or LF (npos when there is none), in one pass: 16 bytes at a
// time where the processor has SSE2.
std::size_t firstLineBreak(std::string_view bytes)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        if (const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))))
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    }
#endif
    for (; i < bytes.size(); ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n')
            return i;
    return std::string_view::npos;
}

std::string badIdText(std::string_view record)
{
    return "レコード種別が不正なため" + std::string(kNotFiled) +
           "\r\nレコード: " + printableBytes(record.substr(0, 40));
}

} // namespace

std::optional<std::string> receivedRecord(std::string_view buffer, std::string_view& record)
{
    const std::size_t brk = firstLineBreak(buffer);
    if (brk != std::string_view::npos && buffer.substr(brk, 2) != "\r\n") {
        // A bare CR or LF before the line end: the slow way, for its message.
        record = recordLine(buffer);
        return recordShapeProblem(record);
    }
    record = buffer.substr(0, brk);
    if (!isPlausibleRecordId(record.substr(0, 2)))
        return badIdText(record);
    return std::nullopt;
}

std::string_view recordLine(std::string_view buffer)
{
    const std::size_t end = buffer.find("\r\n");
    return end == std::string_view::npos ? buffer : buffer.substr(0, end);
}

std::optional<std::string> recordShapeProblem(std::string_view record)
{
    if (!isPlausibleRecordId(record.substr(0, 2)))
        return badIdText(record);
    // One record is one line of a store file; a break inside would forge a second one.
    if (std::memchr(record.data(), '\n', record.size()) || std::memchr(record.data(), '\r', record.size()))
        return "レコードに改行が含まれているため" + std::string(kNotFiled) +
               "\r\nレコード種別: " + std::string(record.substr(0, 2));
    return std::nullopt;
}

std::string keyProblemText(std::string_view record, const NamingResult& naming)
{
    std::string text;
    const std::string id(record.substr(0, 2));
    if (naming.status == NamingStatus::TooShort) {
        text = "レコードが短いため" + std::string(kNotFiled) + "\r\nレコード種別: " + id +
               "　長さ: " + std::to_string(record.size()) + "バイト（" + byteRange(naming.pos, naming.len) +
               "がありません）";
    } else {
        text = "レコードのキー項目が不正なため" + std::string(kNotFiled) + "\r\nレコード種別: " + id + "　" +
               byteRange(naming.pos, naming.len) + ": " +
               printableBytes(
                   record.substr(static_cast<std::size_t>(naming.pos - 1), static_cast<std::size_t>(naming.len)));
    }
    return text;
}

std::size_t deliveredRecordLength(std::string_view id)
{
    for (const RecordLength& r : kRecordLengths)
        if (r.id == id)
            return r.length - 2;
    return 0;
}

std::optional<std::string> wholeRecordProblem(std::string_view record, bool hasLineEnd)
{
    const std::string head = "\r\nレコード種別: " + printableBytes(record.substr(0, 2)) +
                             "　長さ: " + std::to_string(record.size()) + "バイト";
    if (!hasLineEnd)
        return "レコードの終わり（CR LF）がないため" + std::string(kNotFiled) + head;
    const std::size_t length = deliveredRecordLength(record.substr(0, 2));
    if (record.size() < length)
        return "レコードが短いため" + std::string(kNotFiled) + head + "（" + std::to_string(length) +
               "バイトに足りません）";
    return std::nullopt;
}

std::string printableBytes(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace hoofline
