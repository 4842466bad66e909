/*
 * Tests the fixed-width text helpers, which measure and cut UTF-8 text by its Shift JIS byte
 * count. ByteLen, ByteMid and the Fit functions pad or cut to an exact byte width and blank each
 * half of a split double-byte character. The file also checks number parsing from text, blank
 * trimming, conversion between half-width and full-width forms, and the search fold that makes
 * every typed form of a name compare alike.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "base/text_ops.h"

namespace hoofline {
namespace {

TEST(TextOps, ByteLenCountsShiftJisBytes)
{
    const struct {
        std::string text;
        int bytes;
    } cases[] = {
        {"", 0},
        {"RA1 2024", 8},
        {"東京", 4},
        {"ｱｲ", 2},               // half-width katakana are single bytes
        {"東a　", 5},            // the full-width blank is double-byte
        {"\xF0\x9F\x90\x8E", 1}, // a character CP932 lacks counts as its "?"
    };
    for (const auto& c : cases)
        EXPECT_EQ(ByteLen(c.text), c.bytes) << c.text;
}

TEST(TextOps, ByteMidCutsBytesAndBlanksSplitCharacters)
{
    // ByteMid counts bytes of the Shift JIS form from 1. In 東京優駿 each character takes two bytes,
    // so start 3, length 4 covers bytes 3 to 6, which is 京優. Start 2 splits 東 and 優, and each half
    // becomes a blank. Start 0, a zero or negative length, and a start past the end all give empty
    // text.
    const struct {
        const char* name;
        std::string text;
        int start;
        int length;
        std::string expected;
    } cases[] = {
        {"first two characters", "東京優駿", 1, 4, "東京"},
        {"middle on boundaries", "東京優駿", 3, 4, "京優"},
        {"both edges split", "東京優駿", 2, 4, " 京 "},
        {"only a trail byte", "東京優駿", 8, 1, " "},
        {"runs past the end", "東京優駿", 7, 10, "駿"},
        {"starts past the end", "東京優駿", 9, 2, ""},
        {"mixed widths", "aｱ東", 2, 2, "ｱ "},
        {"ascii", "JRA-VAN", 5, 3, "VAN"},
        {"start zero", "abc", 0, 2, ""},
        {"negative length", "abc", 1, -1, ""},
        {"zero length", "abc", 2, 0, ""},
        {"empty text", "", 1, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ByteMid(c.text, c.start, c.length), c.expected) << c.name;
}

using FitFn = std::function<std::string(std::string_view, int)>;

TEST(TextOps, FittingTrimsPadsAndCuts)
{
    const FitFn left = [](std::string_view v, int w) { return FitLeft(v, w); };
    const FitFn right = [](std::string_view v, int w) { return FitRight(v, w); };
    const FitFn number = [](std::string_view v, int w) { return FitNumber(v, w); };
    // Cutting 東京 at 3 bytes keeps 東 and turns the lone lead byte into a blank, so the width stays
    // 3. FitLeft trims half-width blanks only, so a leading full-width blank stays. FitNumber
    // passes the text through numberText first, so 007 becomes 7 and empty becomes 0, then
    // right-aligns it. Every fit that is too wide keeps the first bytes.
    const struct {
        const char* name;
        FitFn fit;
        std::string value;
        int width;
        std::string expected;
    } cases[] = {
        {"left empty", left, "", 4, "    "},
        {"left blanks only", left, "   ", 2, "  "},
        {"left trims then pads", left, "  ab  ", 4, "ab  "},
        {"left double-byte exact", left, "東京", 4, "東京"},
        {"left two bytes too long", left, "東京優", 4, "東京"},
        {"left cut inside a character", left, "東京", 3, "東 "},
        {"left keeps full-width blanks", left, "　東", 4, "　東"},
        {"left width zero", left, "abc", 0, ""},
        {"left negative width", left, "abc", -2, ""},
        {"right pads before", right, "ab", 4, "  ab"},
        {"right double-byte", right, "東京", 6, "  東京"},
        {"right too long keeps the first bytes", right, "12345", 3, "123"},
        {"right empty", right, "", 2, "  "},
        {"number leading zeros", number, "007", 3, "  7"},
        {"number empty is zero", number, "", 3, "  0"},
        {"number blanks are zero", number, "   ", 2, " 0"},
        {"number trailing decimal zero", number, "12.50", 6, "  12.5"},
        {"number negative", number, "-05", 3, " -5"},
        {"number too wide", number, "123456", 3, "123"},
        {"number stops at a letter", number, "12R", 4, "  12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fit(c.value, c.width), c.expected) << c.name;
}

TEST(TextOps, FittingNumbersGivenAsIntegers)
{
    // The integer forms format the number in decimal and fit it the same way, so 12345 at width 3
    // also keeps 123.
    EXPECT_EQ(FitLeft(7LL, 3), "7  ");
    EXPECT_EQ(FitRight(-12LL, 4), " -12");
    EXPECT_EQ(FitNumber(5LL, 3), "  5");
    EXPECT_EQ(FitNumber(12345LL, 3), "123");
}

TEST(TextOps, FittedTextIsAlwaysExactlyWidthBytes)
{
    const std::string values[] = {"",      "a",    "東",   "東京優駿",  "aｱ東京",      "ｱ東ｲ京ｳ",
                                  "12345", "　　", "\xEB", "a\xE3\x81", "\xEF\xBF\xBD"}; // broken UTF-8 and U+FFFD
    // For each value and each width from 0 to 10, all three fits yield exactly width bytes,
    // including broken UTF-8 and U+FFFD.
    for (const auto& value : values) {
        for (int width = 0; width <= 10; ++width) {
            EXPECT_EQ(ByteLen(FitLeft(value, width)), width) << value << " left " << width;
            EXPECT_EQ(ByteLen(FitRight(value, width)), width) << value << " right " << width;
            EXPECT_EQ(ByteLen(FitNumber(value, width)), width) << value << " number " << width;
        }
    }
}

TEST(TextOps, NumberTextAndValues)
{
    // numberText drops blanks anywhere, one leading sign, leading zeros and trailing decimal
    // zeros. It stops at any other character or a second point, and without digits it gives 0, as
    // also for -0. numberValue reads the same number, and integerValue truncates it toward zero,
    // so -3.5 gives -3.
    const struct {
        std::string text;
        std::string numberText;
        double value;
        long long integer;
    } cases[] = {
        {"007", "7", 7, 7},
        {"05", "5", 5, 5},
        {"12.50", "12.5", 12.5, 12},
        {"", "0", 0, 0},
        {"   ", "0", 0, 0},
        {"-3.50", "-3.5", -3.5, -3},
        {"+42", "42", 42, 42},
        {" 1 2 ", "12", 12, 12}, // blanks anywhere are ignored
        {"- 5", "-5", -5, -5},
        {"-0", "0", 0, 0},
        {"-0.00", "0", 0, 0},
        {".5", "0.5", 0.5, 0},
        {"5.", "5", 5, 5},
        {"12.5.3", "12.5", 12.5, 12}, // a second point ends the number
        {"1a2", "1", 1, 1},
        {"abc", "0", 0, 0},
        {"--5", "0", 0, 0}, // only one sign
        {"5-", "5", 5, 5},
        {"0010.0100", "10.01", 10.01, 10},
        {"１２", "0", 0, 0}, // full-width digits are not digits
        {"000123456789012", "123456789012", 123456789012.0, 123456789012LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.text), c.numberText) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(numberValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(integerValue(c.text), c.integer) << '"' << c.text << '"';
    }
    // Digits beyond the range of an integer saturate rather than wrap.
    EXPECT_EQ(integerValue("99999999999999999999"), LLONG_MAX);
    EXPECT_EQ(integerValue("-99999999999999999999"), LLONG_MIN);
    EXPECT_EQ(numberText("99999999999999999999"), "99999999999999999999");
}

TEST(TextOps, TrimBlanksRemovesHalfWidthBlanksOnly)
{
    // Only half-width blanks are trimmed, so full-width blanks around 東 stay.
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("    "), "");
    EXPECT_EQ(trimBlanks(""), "");
    EXPECT_EQ(trimBlanks("　東　"), "　東　");
}

TEST(TextOps, WideAndNarrowForms)
{
    const struct {
        std::string narrow;
        std::string wide;
    } pairs[] = {
        {"AZaz09", "ＡＺａｚ０９"},
        {" !~\\", "　！～＼"},
        {"ｶﾞﾝﾊﾞﾚ", "ガンバレ"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        {"ﾂﾞ", "ヅ"},
        {"ｳﾞｨ", "ヴィ"},
        {"｡｢｣､･ｰ", "。「」、・ー"},
        {"ｧｯｮｦ", "ァッョヲ"},
        {"東京ひらがな", "東京ひらがな"}, // double-byte characters stay as they are
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(ToWide(p.narrow), p.wide) << p.narrow;
        EXPECT_EQ(ToNarrow(p.wide), p.narrow) << p.wide;
    }
    // Marks that cannot join the kana before them stay separate characters.
    EXPECT_EQ(ToWide("ｱﾞ"), "ア゛");
    EXPECT_EQ(ToWide("ｯﾞ"), "ッ゛");
    EXPECT_EQ(ToWide("ﾞｶ"), "゛カ");
    EXPECT_EQ(ToWide("ﾏﾟ"), "マ゜");
    // Full-width characters without a single-byte counterpart stay.
    EXPECT_EQ(ToNarrow("ヵヶヰ漢"), "ヵヶヰ漢");
    // Broken UTF-8 becomes U+FFFD rather than failing.
    EXPECT_EQ(ToWide("a\xFF"), "ａ\xEF\xBF\xBD");
    EXPECT_EQ(ToNarrow("\xE3\x83"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextOps, NarrowOfWideRestoresEverySingleByteCharacter)
{
    std::string all;
    for (char c = 0x20; c < 0x7F; ++c)
        all.push_back(c);
    // Every half-width katakana U+FF61 ... U+FF9F, each in its three-byte UTF-8 form.
    for (unsigned cp = 0xFF61; cp <= 0xFF9F; ++cp) {
        // Builds the three-byte UTF-8 form: 0xE0 with the top four bits, then two continuation
        // bytes carrying six bits each; for U+FF61 that gives EF BD A1.
        all.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        all.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        all.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    const std::string wide = ToWide(all);
    // Nothing in this order joins (ﾝ takes no mark), so every character becomes double-byte.
    EXPECT_EQ(ByteLen(wide), 2 * ByteLen(all));
    EXPECT_EQ(ToNarrow(wide), all);
}

TEST(TextOps, SearchFoldMakesEveryFormOfANameAlike)
{
    // foldForSearch turns half-width kana and hiragana into full-width katakana with the marks
    // joined, turns full-width letters into lower-case ASCII, and leaves out half-width and
    // full-width blanks, while kanji stay.
    struct Case {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"ディープインパクト", "ディープインパクト"},
        {"ﾃﾞｨｰﾌﾟｲﾝﾊﾟｸﾄ", "ディープインパクト"},       // half-width, voiced and semi-voiced marks joined
        {"でぃーぷいんぱくと", "ディープインパクト"}, // hiragana
        {"ｳﾞｪﾙﾄ", "ヴェルト"},
        {"ゔぇると", "ヴェルト"},
        {"Deep Impact", "deepimpact"},            // blanks left out, lower case
        {"ＤＥＥＰ　ＩＭＰＡＣＴ", "deepimpact"}, // full-width letters and blank
        {"Ｎｏ．１２", "no.12"},
        {"桜花　賞", "桜花賞"}, // kanji stay
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldForSearch(c.typed), c.folded) << c.typed;

    // holdsTyped folds both sides before searching, so hiragana finds half-width katakana and case
    // does not matter; a typed blank folds to empty text and matches anything.
    EXPECT_TRUE(holdsTyped("ｻﾝﾃﾞｰﾚｰｼﾝｸﾞ", "れーしんぐ"));
    EXPECT_TRUE(holdsTyped("RA202401130611.txt", "ra2024"));
    EXPECT_TRUE(holdsTyped("anything", " "));
    EXPECT_FALSE(holdsTyped("RA202401130611.txt", "SE"));
}

} // namespace
} // namespace hoofline
