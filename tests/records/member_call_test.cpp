// Member texts as typed for `hoofline-cli read`, and the JSON string form of the answers.
#include <gtest/gtest.h>

#include "records/member_call.h"

namespace hoofline {
namespace {

TEST(MemberCall, SplitsNameAndArguments)
{
    struct Case {
        const char* text;
        const char* name;
        std::vector<std::string> args;
    };
    // Only ASCII blanks around an argument inside the brackets are dropped. Arguments stay text,
    // so empty ones and ones beyond int range are kept as written.
    const Case cases[] = {
        {"Bamei", "Bamei", {}},
        {"Bamei()", "Bamei", {}},
        {"Bamei( )", "Bamei", {}},
        {"Odds(3,1)", "Odds", {"3", "1"}},
        {"Odds( 3 , 1 )", "Odds", {"3", "1"}},
        {"Seiseki_Chaku(芝,05,右,1600)", "Seiseki_Chaku", {"芝", "05", "右", "1600"}},
        // the full-width comma and full-width blanks belong to the argument
        {"Sei_Baba(芝，ダ)", "Sei_Baba", {"芝，ダ"}},
        {"Sei_Baba(　芝)", "Sei_Baba", {"　芝"}},
        {"Odds(,)", "Odds", {"", ""}},
        {"Odds(-1,2147483648)", "Odds", {"-1", "2147483648"}},
        {"Sei_T1600", "Sei_T1600", {}},
    };
    for (const auto& c : cases) {
        const auto call = parseMemberCall(c.text);
        // ASSERT_TRUE ends the whole test at the first text that fails to parse, so the cases
        // after it are then not checked.
        ASSERT_TRUE(call) << c.text;
        EXPECT_EQ(call->name, c.name) << c.text;
        EXPECT_EQ(call->args, c.args) << c.text;
    }
}

TEST(MemberCall, RefusesTextsThatAreNoMember)
{
    // Refused here are empty text, a missing name, a blank outside the brackets, unbalanced,
    // repeated or nested brackets, text after the closing bracket, a Japanese name, a hyphen in
    // the name and square brackets.
    for (const char* text : {"", "(1)", " Bamei", "Bamei ", "Odds(3,1", "Odds 3,1)", "Odds(3)(1)", "Odds((3))",
                             "Odds(3)x", "馬名", "Bamei-1", "Odds[3]"})
        EXPECT_FALSE(parseMemberCall(text)) << text;
}

TEST(JsonQuoted, EscapesWhatJsonNeedsAndKeepsJapaneseReadable)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"ディープ　インパクト  ", "\"ディープ　インパクト  \""},
        {"ﾄﾘｹｼ", "\"ﾄﾘｹｼ\""},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        {"\r\n\t\b\f", "\"\\r\\n\\t\\b\\f\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"\x7f", "\"\x7f\""},
        {"\xF0\x9F\x90\x8E", "\"\xF0\x9F\x90\x8E\""}, // four-byte character
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonQuoted(c.text), c.quoted) << c.text;
}

// Each byte of an invalid sequence becomes one U+FFFD, whose UTF-8 bytes are held in fffd. The cut
// character gives two, one for each of its bytes, the surrogate gives three and the value above
// U+10FFFF gives four. A valid byte after a bad one is kept.
TEST(JsonQuoted, BytesThatAreNotUtf8BecomeReplacementCharacters)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"\x82\xa0", "\"" + fffd + fffd + "\""},                       // Shift-JIS, not decoded
        {"a\xE3\x81", "\"a" + fffd + fffd + "\""},                     // cut three-byte character
        {"\xC0\xAF", "\"" + fffd + fffd + "\""},                       // over-long form of "/"
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},            // surrogate
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""}, // above U+10FFFF
        {"\xFF"
         "b",
         "\"" + fffd + "b\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonQuoted(c.text), c.quoted);
}

} // namespace
} // namespace hoofline
