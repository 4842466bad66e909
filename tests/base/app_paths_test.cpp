/*
 * Checks where the program keeps its files. programFolder chooses HOOFLINE_HOME, then
 * XDG_DATA_HOME/Hoofline, then HOME/.local/share/Hoofline. ensureProgramFolder creates that
 * folder, and the fixed file names resolve inside it. softwareId builds the id from the Sid key of
 * the settings file, falling back when the key is unusable.
 */
#include <gtest/gtest.h>

#include "base/app_paths.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;
using testing::writeBytes;

TEST(programFolder, HooflineHomeThenXdgDataHomeThenHome)
{
    TempFolder dir;
    const std::string home = (dir / "home").string();
    // HOME is set for all three blocks, so the last fallback is known.
    ScopedEnv h("HOME", home.c_str());
    {
        ScopedEnv a("HOOFLINE_HOME", (dir / "app").c_str());
        ScopedEnv x("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(programFolder(), dir / "app");
    }
    {
        ScopedEnv a("HOOFLINE_HOME", nullptr);
        ScopedEnv x("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(programFolder(), dir / "xdg" / "Hoofline");
    }
    {
        // An empty HOOFLINE_HOME and a relative XDG_DATA_HOME are both passed over, leaving the
        // HOME fallback.
        ScopedEnv a("HOOFLINE_HOME", "");
        ScopedEnv x("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(programFolder(), dir / "home" / ".local" / "share" / "Hoofline");
        EXPECT_EQ(userHome(), dir / "home");
    }
}

TEST(programFolder, IsCreatedAndHoldsTheProgramFiles)
{
    TempFolder dir;
    const auto folder = dir / "a" / "b";
    // Missing parents (a) are created too.
    EXPECT_TRUE(ensureProgramFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(settingsFilePath(folder), folder / "Hoofline.ini");
    EXPECT_EQ(logFilePath(folder), folder / "Hoofline.log");
    EXPECT_EQ(logCopyFilePath(folder), folder / "Hoofline.txt");
    EXPECT_EQ(raceListFilePath(folder), folder / "Jvinfo.txt");
    EXPECT_EQ(defaultPatDir("/opt/h"), "/opt/h/JRA-VAN/PAT/");

    writeBytes(dir / "file", "x");
    // A file standing at the path makes the call fail.
    EXPECT_FALSE(ensureProgramFolder(dir / "file"));
}

TEST(ApplicationValues, ProductAndVersion)
{
    EXPECT_EQ(productName(), "Hoofline");
    EXPECT_EQ(versionString(), HOOFLINE_VERSION);
}

TEST(softwareId, TakesTheLeadingPartFromTheSettingsFileWhenValid)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    const std::string fallback = "UNKNOWN/Hoofline/Ver.3.0.0";
    // A missing settings file gives the fallback.
    EXPECT_EQ(softwareId(file), fallback);

    struct Case {
        std::string sid;
        std::string expected;
    };
    // The id may be at most 64 bytes, so 45 A's plus the 19-byte suffix fit exactly and 46 fall
    // back.
    const std::string longest(64 - 19, 'A'); // 19 bytes of "/Hoofline/Ver.3.0.0"
    const Case cases[] = {
        {"AB123456", "AB123456/Hoofline/Ver.3.0.0"},
        {longest, longest + "/Hoofline/Ver.3.0.0"},
        {longest + "A", fallback}, // 65 bytes
        {"", fallback},
        {"競馬", fallback}, // not ASCII
    };
    for (const auto& c : cases) {
        // The section and key are written in lower case and still found.
        writeBytes(file, "[hoofline]\r\nsid=" + c.sid + "\r\n");
        EXPECT_EQ(softwareId(file), c.expected) << c.sid;
    }
    EXPECT_EQ(softwareIdFrom(" X"), fallback); // a leading blank is refused by the service
}

} // namespace
} // namespace hoofline
