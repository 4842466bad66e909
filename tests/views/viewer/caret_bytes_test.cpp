// The caret's byte position in Shift-JIS record lines: the byte of a field after kanji, and
// agreement with the decoder on every prefix of lines holding any bytes.
#include <gtest/gtest.h>

#include <random>

#include "base/sjis.h"
#include "views/viewer/caret_bytes.h"

namespace hoofline {
namespace {

std::size_t codePoints(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

TEST(CaretBytes, CharactersOfAShiftJisLineToBytes)
{
    // An owner record's start: "BN", data kind, date, code, then a kanji name ("馬主" and
    // full-width blanks) and a half-width kana; two bytes per kanji, one per kana.
    const std::string line = "BN120241222123456" + utf8ToSjis("馬主　") + "\xB1" + "X";
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 0}, {17, 17}, {18, 19}, {20, 23}, {21, 24}, {22, 25}, {40, 25},
    };
    for (const auto& [characters, bytes] : cases)
        EXPECT_EQ(sjisByteOffset(line, characters), bytes) << characters;

    // Invalid bytes count as the decoder reads them: a lead byte before a digit (no second
    // byte of any character) or at the end stands alone; before "A" it is "ア".
    EXPECT_EQ(sjisByteOffset("\x83"
                             "1\x83",
                             1),
              1u);
    EXPECT_EQ(sjisByteOffset("\x83"
                             "1\x83",
                             2),
              2u);
    EXPECT_EQ(sjisByteOffset("\x83"
                             "1\x83",
                             3),
              3u);
    EXPECT_EQ(sjisByteOffset("\x83"
                             "A\x83",
                             1),
              2u);

    // Over lines: each line end is CR LF.
    const std::vector<std::string> lines{line, "AB" + utf8ToSjis("テ") + "C"};
    EXPECT_EQ(textByteOffset(lines, 0, 21), 24);
    EXPECT_EQ(textByteOffset(lines, 1, 0), static_cast<long long>(line.size()) + 2);
    EXPECT_EQ(textByteOffset(lines, 1, 3), static_cast<long long>(line.size()) + 2 + 4);
}

TEST(CaretBytes, EveryPrefixDecodesToThatManyCharacters)
{
    // Lines of random bytes weighted towards lead bytes, half-width kana and control bytes:
    // the bytes of the first k characters decode to exactly the first k decoded characters.
    std::mt19937 random(24);
    const unsigned char pool[] = {0x20, 0x30, 0x41, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x85, 0x88, 0x9F, 0xA0, 0xB1,
                                  0xDF, 0xE0, 0xEA, 0xEF, 0xF0, 0xFC, 0xFD, 0xFF, 0x40, 0x65, 0x9E, 0x3F};
    for (int round = 0; round < 300; ++round) {
        std::string line;
        const int length = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            line += static_cast<char>(pool[random() % std::size(pool)]);
        const std::string decoded = sjisToUtf8(line);
        const std::size_t total = codePoints(decoded);
        for (std::size_t k = 0; k <= total; ++k) {
            const std::string prefix = sjisToUtf8(line.substr(0, sjisByteOffset(line, k)));
            ASSERT_EQ(codePoints(prefix), k) << "round " << round << " k " << k;
            ASSERT_EQ(decoded.compare(0, prefix.size(), prefix), 0) << "round " << round << " k " << k;
        }
        EXPECT_EQ(sjisByteOffset(line, total), line.size());
    }
}

} // namespace
} // namespace hoofline
