/*
 * Checks the INI helpers against files written byte for byte. ReadIni matches section and key
 * names in any case, trims blanks around the value, stops at a NUL or after 254 characters, and
 * returns UTF-8 from the file's Shift JIS bytes. IniNumber and ReadIniNumber turn that text into a
 * rounded number held to 16 bits. WriteIni and DeleteIniKey change one key in place. Missing
 * files, sections and keys read as empty text or 0.
 */
#include <gtest/gtest.h>

#include "base/settings_file.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(ReadIni, ReturnsTheValueOrEmptyTextWhenKeyOrFileIsMissing)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    EXPECT_EQ(ReadIni("Dir Directory", "DenDir", file), "");
    writeBytes(file, "[Dir Directory]\r\nDenDir = /srv/race/ \r\nUmaDir=\r\n");
    EXPECT_EQ(ReadIni("DIR DIRECTORY", "dendir", file), "/srv/race/");
    EXPECT_EQ(ReadIni("Dir Directory", "UmaDir", file), "");
    EXPECT_EQ(ReadIni("Dir Directory", "OdzDir", file), "");
}

// The cap counts characters, not bytes: 300 two-byte characters come back as 254 characters, not
// as 127.
TEST(ReadIni, CutsAtTheFirstNulAndAfter254Characters)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    const std::string ascii(300, 'a');
    std::string kanji;
    for (int i = 0; i < 300; ++i)
        kanji += "\x8B\xA3"; // 競
    std::string kanjiUtf8;
    for (int i = 0; i < 254; ++i)
        kanjiUtf8 += "競";
    writeBytes(file, "[S]\r\nascii=" + ascii + "\r\nexact=" + std::string(254, 'b') + "\r\nkanji=" + kanji +
                         "\r\nnul=ab" + std::string(1, '\0') + "cd\r\n");
    EXPECT_EQ(ReadIni("S", "ascii", file), std::string(254, 'a'));
    // Exactly 254 characters come through whole, so the cap includes the 254th character.
    EXPECT_EQ(ReadIni("S", "exact", file), std::string(254, 'b'));
    EXPECT_EQ(ReadIni("S", "kanji", file), kanjiUtf8);
    // The value ends at the embedded NUL even though the line goes on to "cd".
    EXPECT_EQ(ReadIni("S", "nul", file), "ab");
}

TEST(IniNumber, ReadsTheLeadingDecimalNumberRoundedAndSaturatedTo16Bits)
{
    struct Case {
        const char* text;
        std::int16_t expected;
    };
    // Rounding is half away from zero (12.5 gives 13, -2.5 gives -3), and 32767.5 still gives
    // 32767, so the result never leaves the 16-bit range. Only a leading number in ASCII digits
    // counts; an exponent, a second word or full-width digits end it.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"1", 1},
        {"  42", 42},
        {"+7", 7},
        {"-15", -15},
        {"12abc", 12},
        {"3 4", 3},
        {"12.4", 12},
        {"12.5", 13},
        {"12.99", 13},
        {"-2.5", -3},
        {"-0.4", 0},
        {".6", 1},
        {"1e3", 1},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", 32767},
        {"32767.5", 32767},
        {"-32769", -32768},
        {"57600", 32767},
        {"99999999999999999999999", 32767},
        {"-99999999999999999999999", -32768},
        {"０", 0}, // full-width digits are not a number
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ReadIniNumber, ReadsMissingKeysAndFilesAsZero)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    EXPECT_EQ(ReadIniNumber("Option", "DIFF", file), 0);
    writeBytes(file, "[Preview Window]\r\nMainWidth=70000\r\nMainTop=-120\r\n");
    // 70000 does not fit 16 bits and is held at 32767, while -120 in a differently cased section
    // and key reads back as it is.
    EXPECT_EQ(ReadIniNumber("Preview Window", "MainWidth", file), 32767);
    EXPECT_EQ(ReadIniNumber("preview window", "maintop", file), -120);
    EXPECT_EQ(ReadIniNumber("Preview Window", "MainLeft", file), 0);
}

TEST(WriteIni, CreatesFileAndSectionThenReplacesAndDeletes)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    ASSERT_TRUE(WriteIni("Option", "DIFF", "1", file));
    ASSERT_TRUE(WriteIni("Option", "OdzSave", "1", file));
    // A write in other case replaces the existing key rather than adding a second one; the final
    // bytes show the key taking the new spelling while the section keeps its first one.
    ASSERT_TRUE(WriteIni("OPTION", "diff", "0", file));
    EXPECT_EQ(ReadIniNumber("Option", "DIFF", file), 0);
    ASSERT_TRUE(DeleteIniKey("option", "ODZSAVE", file));
    EXPECT_EQ(readBytes(file), "[Option]\r\ndiff=0\r\n");
    // Deleting a key that is already gone still reports success.
    EXPECT_TRUE(DeleteIniKey("Option", "OdzSave", file));
}

} // namespace
} // namespace hoofline
