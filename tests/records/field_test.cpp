#include <gtest/gtest.h>

#include <string>

#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "records/field.h"

namespace hoofline {
namespace {

// A 40-byte record (38 bytes and CR LF) with text, number and broken fields at known places.
std::string sampleRecord()
{
    jvgen::RecordBuilder b("RA", 40);
    b.put(3, 1, "7");
    b.put(5, 10, "東京優駿"); // 8 bytes and two blanks
    b.put(15, 4, "0012");
    b.put(19, 6, "  東 ");        // leading blanks, a double-byte character, trailing blanks
    b.put(25, 4, "　東");         // full-width blank first
    b.putRaw(29, "\x93 ");        // a lead byte with no second byte
    b.putRaw(31, "\x83\x41\x83"); // "ア" then a lead byte cut by the field's end at 33
    return b.bytes();
}

TEST(Field, ReadsDecodeOnlyTheFieldsBytes)
{
    const std::string record = sampleRecord();
    const struct {
        const char* name;
        int pos;
        int len;
        std::string raw;
        std::string trimmed;
    } cases[] = {
        {"record id", 1, 2, "RA", "RA"},
        {"data kind", 3, 1, "7", "7"},
        {"name with trailing blanks", 5, 10, "東京優駿  ", "東京優駿"},
        {"number", 15, 4, "0012", "0012"},
        {"blanks on both sides", 19, 6, "  東  ", "東"},
        {"full-width blank stays", 25, 4, "　東", "　東"},
        {"lone lead byte", 29, 2, "\xEF\xBF\xBD ", "\xEF\xBF\xBD"},
        {"field ends inside a character", 31, 3, "ア\xEF\xBF\xBD", "ア\xEF\xBF\xBD"},
        {"blank field", 34, 3, "   ", ""},
        {"closing CR LF", 39, 2, "\r\n", "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldRaw(record, c.pos, c.len), c.raw) << c.name;
        EXPECT_EQ(fieldText(record, c.pos, c.len), c.raw) << c.name;
        EXPECT_EQ(fieldTrimmed(record, c.pos, c.len), c.trimmed) << c.name;
    }
}

TEST(Field, BrokenBytesBeforeAFieldDoNotShiftIt)
{
    // A stray lead byte just before a name must not pair with the name's first byte.
    jvgen::RecordBuilder b("UM", 16);
    b.putRaw(3, "\x93");
    b.put(4, 4, "馬名");
    EXPECT_EQ(fieldText(b.bytes(), 4, 4), "馬名");
}

TEST(Field, ShortAndOutOfRangeReadsYieldWhatIsThere)
{
    const std::string shortRecord = "RA7";
    const struct {
        const char* name;
        int pos;
        int len;
        std::string expected;
    } cases[] = {
        {"runs past the end", 2, 5, "A7"}, {"starts at the end", 4, 2, ""},  {"far past the end", 1000, 4, ""},
        {"position zero", 0, 2, ""},       {"negative position", -3, 2, ""}, {"zero length", 1, 0, ""},
        {"negative length", 1, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldRaw(shortRecord, c.pos, c.len), c.expected) << c.name;
        EXPECT_EQ(fieldTrimmed(shortRecord, c.pos, c.len), c.expected) << c.name;
        EXPECT_EQ(fieldBytes(shortRecord, c.pos, c.len), c.expected) << c.name;
    }
    EXPECT_EQ(fieldRaw("", 1, 2), "");
    EXPECT_EQ(fieldNumber("", 1, 2), "0");
}

TEST(Field, BytesAreAViewOfTheRecordAndNumbersAreNumberText)
{
    const std::string record = sampleRecord();
    const std::string_view bytes = fieldBytes(record, 5, 10);
    EXPECT_EQ(bytes.data(), record.data() + 4);
    EXPECT_EQ(bytes, utf8ToSjis("東京優駿") + "  ");
    EXPECT_EQ(fieldNumber(record, 15, 4), "12");
    EXPECT_EQ(fieldNumber(record, 34, 3), "0");
    EXPECT_EQ(fieldNumber(record, 5, 10), "0"); // a name is not a number
}

} // namespace
} // namespace hoofline
