#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(IniDocument, FindsSectionsAndKeysWithoutRegardToCaseAndTrimsBlanks)
{
    const auto doc = IniDocument::parse("[Option]\r\n  diff = 1 \r\nMasterUM=\t7\t\r\n[Odds]\r\n0SIKI=1\r\n");
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Option", "DIFF", "1"},        {"OPTION", "diff", "1"},
        {" option ", "Diff", "1"},      {"option", "masterum", "7"},
        {"ODDS", "0siki", "1"},         {"Option", "0SIKI", std::nullopt}, // a key of another section
        {"Odds", "DIFF", std::nullopt}, {"Missing", "DIFF", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST(IniDocument, FirstSectionAndFirstKeyWin)
{
    const auto doc = IniDocument::parse("[A]\r\nk=first\r\nK=second\r\n[a]\r\nk=third\r\nonly=4\r\n");
    EXPECT_EQ(doc.value("A", "k"), "first");
    // A key that lives only in a later duplicate section is not seen.
    EXPECT_EQ(doc.value("A", "only"), std::nullopt);
}

TEST(IniDocument, DoubleByteNamesAreNotFoldedByteWise)
{
    // "ア" is 83 41 and "ヂ" is 83 61: folding bytes would make them one name.
    // "ゾ" is 83 5D: its second byte is "]" and must not end the section name.
    const auto doc = IniDocument::parse("[\x83\x5D]\r\n\x83\x41=a\r\n\x83\x61=b\r\n");
    EXPECT_EQ(doc.value("ゾ", "ア"), "a");
    EXPECT_EQ(doc.value("ゾ", "ヂ"), "b");
    EXPECT_EQ(doc.sections(), std::vector<std::string>{"ゾ"});
}

TEST(IniDocument, KeepsUnknownAndGarbageLinesAndEndsEveryLineWithCrLf)
{
    const std::string garbage = "\xFF\xFE not a key\x01";
    auto doc = IniDocument::parse("; note\n[A]\r" + garbage + "\r\nk=1\r\n[broken\r\n");
    EXPECT_EQ(doc.value("A", "k"), "1");
    ASSERT_TRUE(doc.set("A", "k", "2"));
    EXPECT_EQ(doc.serialize(), "; note\r\n[A]\r\n" + garbage + "\r\nk=2\r\n[broken\r\n");
}

TEST(IniDocument, WriteReplacesAddsWithinTheSectionOrAddsTheSection)
{
    auto doc = IniDocument::parse("[Option]\r\nDIFF=1\r\n\r\n[RACE]\r\n\r\n[Printer]\r\n");
    ASSERT_TRUE(doc.set("option", "diff", "0"));       // replaced in place, key keeps new spelling
    ASSERT_TRUE(doc.set("Option", "MasterUM", "1"));   // added after the last non-blank line
    ASSERT_TRUE(doc.set("RACE", "0SIKI", "1"));        // first key of an empty section
    ASSERT_TRUE(doc.set("NewsPED", "SeiViewer", "1")); // a new section at the end
    EXPECT_EQ(doc.serialize(), "[Option]\r\ndiff=0\r\nMasterUM=1\r\n\r\n"
                               "[RACE]\r\n0SIKI=1\r\n\r\n"
                               "[Printer]\r\n"
                               "[NewsPED]\r\nSeiViewer=1\r\n");
}

TEST(IniDocument, RefusesNamesThatCouldNotBeReadBackAndKeepsValuesOnOneLine)
{
    IniDocument doc;
    EXPECT_FALSE(doc.set("", "k", "v"));
    EXPECT_FALSE(doc.set("A", "", "v"));
    EXPECT_FALSE(doc.set("A]x", "k", "v"));
    EXPECT_FALSE(doc.set("A", "k=x", "v"));
    EXPECT_FALSE(doc.set("A", "[k", "v"));
    EXPECT_FALSE(doc.set("A\r\n[B", "k", "v"));
    // No CP932 form: the path would come back as another path.
    EXPECT_FALSE(doc.set("Dir Directory", "DenDir", "/data/\U0001F40E/"));
    EXPECT_FALSE(doc.set("Dir Directory", "DenDir", "/data/\xFF/")); // not UTF-8
    EXPECT_TRUE(doc.serialize().empty());
    ASSERT_TRUE(doc.set("A", "q", "why?〜①"));
    EXPECT_EQ(doc.serialize(), "[A]\r\nq=why?\x81\x60\x87\x40\r\n");

    doc = IniDocument();
    ASSERT_TRUE(doc.set("A", "k", "one\r\n[B]\r\nx=two"));
    EXPECT_EQ(doc.value("A", "k"), "one  [B]  x=two");
    EXPECT_EQ(doc.sections(), std::vector<std::string>{"A"});
}

TEST(IniDocument, RemoveTakesOnlyTheFirstMatchingKey)
{
    auto doc = IniDocument::parse("[Open Form]\r\nFormTOKU=1\r\nFormUMA=1\r\n");
    EXPECT_TRUE(doc.remove("open form", "formtoku"));
    EXPECT_FALSE(doc.remove("Open Form", "FormTOKU"));
    EXPECT_FALSE(doc.remove("Missing", "FormUMA"));
    EXPECT_EQ(doc.serialize(), "[Open Form]\r\nFormUMA=1\r\n");
    EXPECT_EQ(doc.keys("OPEN FORM"), std::vector<std::string>{"FormUMA"});
}

TEST(IniFile, WritesJapaneseTextAsCp932AndReadsItBack)
{
    TempFolder dir;
    const IniFile ini(dir / "Hoofline.ini");
    ASSERT_TRUE(ini.write("Dir Directory", "DenDir", "/data/競馬/"));
    // 競 = 8B A3, 馬 = 94 6E
    EXPECT_EQ(readBytes(ini.path()), "[Dir Directory]\r\nDenDir=/data/\x8B\xA3\x94\x6E/\r\n");
    EXPECT_EQ(ini.value("dir directory", "denDir"), "/data/競馬/");
}

TEST(IniFile, AByteOrderMarkBeforeTheFirstSectionIsSkipped)
{
    TempFolder dir;
    const IniFile ini(dir / "Hoofline.ini");
    writeBytes(ini.path(), "\xEF\xBB\xBF[Hoofline]\r\nVersion=0.1.0\r\n[Option]\r\nDIFF=1\r\n");
    EXPECT_EQ(ini.value("Hoofline", "Version"), "0.1.0");
    ASSERT_TRUE(ini.write("Hoofline", "Version", "0.2.0"));
    // The section is found, not added again; the mark stays, and with it the file's encoding
    // (UTF-8: a Japanese value is written as UTF-8).
    EXPECT_EQ(readBytes(ini.path()), "\xEF\xBB\xBF[Hoofline]\r\nVersion=0.2.0\r\n[Option]\r\nDIFF=1\r\n");
    ASSERT_TRUE(ini.write("Option", "Dir", "競馬"));
    EXPECT_EQ(readBytes(ini.path()), "\xEF\xBB\xBF[Hoofline]\r\nVersion=0.2.0\r\n[Option]\r\nDIFF=1\r\nDir=競馬\r\n");
    // Only a mark at the very start is one.
    EXPECT_EQ(IniDocument::parse("[A]\r\n\xEF\xBB\xBF[B]\r\nk=1\r\n").value("B", "k"), std::nullopt);
}

// A settings file that a Linux editor saved as UTF-8 reads as UTF-8 and is written back as
// UTF-8; one in CP932 stays CP932.
TEST(IniFile, KeepsTheEncodingTheFileHad)
{
    TempFolder dir;
    const IniFile ini(dir / "Hoofline.ini");
    // "【" ends in byte 90, a CP932 lead byte: read as CP932 the "]" after it would be lost.
    const std::string utf8 = "; 設定\n[Dir Directory]\nDenDir=/home/u/競馬/RACE/\n[【保存先】]\nk=ウマ\n";
    writeBytes(ini.path(), utf8);
    EXPECT_EQ(ini.value("Dir Directory", "DenDir"), "/home/u/競馬/RACE/");
    EXPECT_EQ(ini.value("【保存先】", "k"), "ウマ");
    ASSERT_TRUE(ini.write("Dir Directory", "UmaDir", "/home/u/競馬/MASTER/"));
    // Unknown lines stay as they were; every line ends with CR LF as always.
    EXPECT_EQ(readBytes(ini.path()), "; 設定\r\n[Dir Directory]\r\nDenDir=/home/u/競馬/RACE/\r\n"
                                     "UmaDir=/home/u/競馬/MASTER/\r\n[【保存先】]\r\nk=ウマ\r\n");
    EXPECT_EQ(IniDocument::parse(readBytes(ini.path())).encoding(), IniDocument::Encoding::Utf8);

    // CP932 Japanese is not valid UTF-8: the file stays CP932.
    writeBytes(ini.path(), "[Dir Directory]\r\nDenDir=/data/\x8B\xA3\x94\x6E/\r\n");
    EXPECT_EQ(ini.value("Dir Directory", "DenDir"), "/data/競馬/");
    ASSERT_TRUE(ini.write("Dir Directory", "UmaDir", "/data/馬/"));
    EXPECT_EQ(readBytes(ini.path()), "[Dir Directory]\r\nDenDir=/data/\x8B\xA3\x94\x6E/\r\nUmaDir=/data/\x94\x6E/\r\n");

    // Text that is nearly UTF-8 (a cut character, an overlong form, a surrogate) is CP932.
    for (const char* bytes : {"k=\xE7\xAB\r\n", "k=\xC0\xAF\r\n", "k=\xED\xA0\x80\r\n", "k=abc\r\n"})
        EXPECT_EQ(IniDocument::parse(bytes).encoding(), IniDocument::Encoding::Cp932) << bytes;
}

TEST(IniFile, ReplacesTheFileWithoutLeavingTemporaryFiles)
{
    TempFolder dir;
    const IniFile ini(dir / "Hoofline.ini");
    writeBytes(ini.path(), "[A]\r\nx=1\r\n");
    ASSERT_TRUE(ini.write("A", "y", "2"));
    ASSERT_TRUE(ini.remove("A", "x"));
    ASSERT_TRUE(ini.remove("A", "missing"));
    EXPECT_EQ(readBytes(ini.path()), "[A]\r\ny=2\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Hoofline.ini"});
}

TEST(IniFile, MissingFileReadsEmptyAndRemoveDoesNotCreateIt)
{
    TempFolder dir;
    const IniFile ini(dir / "none.ini");
    EXPECT_EQ(ini.value("A", "k"), std::nullopt);
    EXPECT_TRUE(ini.remove("A", "k"));
    EXPECT_FALSE(ini.exists());
}

TEST(IniFile, FailsWithoutHarmWhenThePathCannotHoldTheFile)
{
    TempFolder dir;
    // Something that is not a readable file stands at the path: it is neither read as empty
    // and overwritten, nor replaced.
    std::filesystem::create_directory(dir / "Hoofline.ini");
    writeBytes(dir / "Hoofline.ini" / "inside", "keep");
    EXPECT_FALSE(IniFile(dir / "Hoofline.ini").write("A", "k", "v"));
    EXPECT_EQ(readBytes(dir / "Hoofline.ini" / "inside"), "keep");
    // A folder that does not exist.
    EXPECT_FALSE(IniFile(dir / "no" / "Hoofline.ini").write("A", "k", "v"));
}

} // namespace
} // namespace hoofline
