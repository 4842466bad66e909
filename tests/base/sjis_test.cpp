/*
 * Checks the CP932 conversions. sjisToUtf8 decodes single-byte, double-byte and NEC special
 * characters and puts U+FFFD for each byte it cannot decode. utf8ToSjis encodes back, turning a
 * character CP932 lacks into "?".
 */
#include <gtest/gtest.h>

#include "base/sjis.h"

namespace hoofline {
namespace {

struct DecodeCase {
    const char* name;
    std::string sjis;
    std::string utf8;
};

TEST(Sjis, DecodesValidAndReplacesInvalidBytes)
{
    // A blank is no valid trail byte, so only the lead becomes U+FFFD and the blank survives,
    // while an ASCII letter can be a trail and the pair decodes as one kanji.
    const DecodeCase cases[] = {
        {"ascii", "RA1 2024", "RA1 2024"},
        {"kanji", "\x93\x8C\x8B\x9E", "東京"},
        {"half-width kana", "\xB1\xB2", "ｱｲ"},
        {"full-width blank", "\x81\x40", "　"},
        {"NEC special (circled 1)", "\x87\x40", "①"},
        {"truncated lead byte at end", "A\x93", "A\xEF\xBF\xBD"},
        {"lead byte before a blank", "\x93 A", "\xEF\xBF\xBD A"},
        {"lead with a valid ascii trail",
         "\x93"
         "A",
         "鄭"},
        {"undefined lead 0xFD",
         "\xFD"
         "B",
         "\xEF\xBF\xBD"
         "B"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sjisToUtf8(c.sjis), c.utf8) << c.name;
}

TEST(Sjis, EncodesAndRoundTrips)
{
    EXPECT_EQ(utf8ToSjis("東京"), "\x93\x8C\x8B\x9E");
    EXPECT_EQ(utf8ToSjis("ｱｲ"), "\xB1\xB2");
    const std::string text = "ディープインパクト　①～";
    EXPECT_EQ(sjisToUtf8(utf8ToSjis(text)), text);
    // A character that CP932 lacks becomes "?" rather than failing.
    EXPECT_EQ(utf8ToSjis("a\xF0\x9F\x90\x8E"
                         "b"),
              "a?b");
}

} // namespace
} // namespace hoofline
