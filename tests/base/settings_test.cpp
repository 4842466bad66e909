/*
 * Exercises Settings over a temporary INI file. load() either writes a fixed skeleton and keeps
 * first-run flags only in memory, or reads option values, race and flash kind flags, store roots
 * and the database pair from an existing file. Each save call writes only its own keys into the
 * skeleton's sections, matching section names in any case. A fresh Settings loaded from the same
 * file then reads them back. The two helpers turn the kind flags into index lists so that
 * expectations compare as vectors.
 */
#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/settings_file.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The exact bytes of a new file: CRLF lines, an empty Version key, and eight sections in a fixed
// order that later saves fill in place.
const std::string kSkeletonBytes =
    "[Hoofline]\r\nVersion=\r\n\r\n[Dir Directory]\r\n\r\n[Option]\r\n\r\n[RACE]\r\n\r\n[ODDS]\r\n\r\n"
    "[Open Form]\r\n\r\n[Printer]\r\n\r\n[Preview Window]\r\n";

// Lists each race kind index from 0 to kRaceKindCount - 1 whose flag is set; wantedFlashKinds
// below does the same for flash kinds.
std::vector<int> wantedRaceKinds(const Settings& s)
{
    std::vector<int> wanted;
    for (int i = 0; i < kRaceKindCount; ++i)
        if (s.raceKind(i))
            wanted.push_back(i);
    return wanted;
}

std::vector<int> wantedFlashKinds(const Settings& s)
{
    std::vector<int> wanted;
    for (int i = 0; i < kFlashKindCount; ++i)
        if (s.flashKind(i))
            wanted.push_back(i);
    return wanted;
}

TEST(Settings, FirstRunCreatesTheSkeletonOnlyAndSetsTheFirstRunFlagsInMemory)
{
    TempFolder dir;
    Settings settings(dir / "Hoofline.ini");
    ASSERT_TRUE(settings.load());
    EXPECT_TRUE(settings.firstRun());
    EXPECT_EQ(readBytes(settings.file()), kSkeletonBytes);

    // The first run sets ten race kinds and flash kinds 0 to 13 in memory, yet the file holds only
    // the skeleton.
    EXPECT_EQ(wantedRaceKinds(settings), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 11, 17}));
    EXPECT_EQ(wantedFlashKinds(settings), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    for (int i = 0; i < kSettingCount; ++i)
        EXPECT_EQ(settings.value(static_cast<Setting>(i)), 0) << settingKey(static_cast<Setting>(i));
    for (StoreRoot r : kStoreRoots)
        EXPECT_EQ(settings.root(r), "");

    // A second start reads the skeleton: no keys, so every flag is 0.
    Settings again(settings.file());
    // The skeleton now exists, so this load is no first run, and with no kind keys in the file
    // both lists come back empty.
    ASSERT_TRUE(again.load());
    EXPECT_FALSE(again.firstRun());
    EXPECT_TRUE(wantedRaceKinds(again).empty());
    EXPECT_TRUE(wantedFlashKinds(again).empty());
}

TEST(Settings, ReadsAnExistingFileAndLeavesMissingKeysAtZero)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    // Section and key names appear in mixed case and each is still found; [ODDS] sets kinds 0 and
    // 13 and clears 7, and FormODDS is written as 0.
    writeBytes(file, "[dir directory]\r\nDenDir=/srv/race\r\nUmaDir=/srv/master/\r\n"
                     "[OPTION]\r\nDIFF=1\r\nmasterum=1\r\nMasterRC=1\r\nOdzTime=3\r\nOdzStart=12\r\n"
                     "OdzLast=2\r\nOdzSave=1\r\nDataType=1\r\n"
                     "[ODDS]\r\n0SIKI=1\r\n13siki=1\r\n7SIKI=0\r\n"
                     "[Open Form]\r\nFormDIFF=1\r\nFormODDS=0\r\nFormFILE=1\r\nFormDEN=1\r\n");
    Settings settings(file);
    ASSERT_TRUE(settings.load());
    EXPECT_FALSE(settings.firstRun());

    const std::pair<Setting, int> expected[] = {
        {Setting::DIFF, 1},      {Setting::MasterUM, 1}, {Setting::MasterRC, 1}, {Setting::OdzTime, 3},
        {Setting::OdzStart, 12}, {Setting::OdzLast, 2},  {Setting::OdzSave, 1},  {Setting::DataType, 1},
        {Setting::FormDIFF, 1},  {Setting::FormODDS, 0}, {Setting::FormFILE, 1}, {Setting::FormDEN, 1},
    };
    for (const auto& [setting, value] : expected)
        EXPECT_EQ(settings.value(setting), value) << settingKey(setting);
    // No [RACE] keys: no race kind is wanted (first-run values apply only without a file).
    EXPECT_TRUE(wantedRaceKinds(settings).empty());
    // Only 0SIKI and 13siki are 1, so the list is {0, 13}; 7SIKI=0 reads the same as a missing
    // key.
    EXPECT_EQ(wantedFlashKinds(settings), (std::vector<int>{0, 13}));
    EXPECT_EQ(settings.root(StoreRoot::Race), "/srv/race");
    EXPECT_EQ(settings.root(StoreRoot::Master), "/srv/master/");
    EXPECT_EQ(settings.root(StoreRoot::Flash), "");

    // completeRoots adds the separator to a root that lacks one and fills an empty root with the
    // default under the given home, here /home/u/Keiba/JRA-VAN/ODDS/.
    settings.completeRoots("/home/u");
    EXPECT_EQ(settings.roots().race(), "/srv/race/");
    EXPECT_EQ(settings.roots().master(), "/srv/master/");
    EXPECT_EQ(settings.roots().flash(), "/home/u/Keiba/JRA-VAN/ODDS/");
    // Completion is in memory only.
    EXPECT_EQ(ReadIni("Dir Directory", "DenDir", file), "/srv/race");
}

TEST(Settings, UnreadableFileBehavesAsEmptyAndIsNotReplaced)
{
    TempFolder dir;
    // A folder in place of the file makes reading fail. load still succeeds with every value at
    // zero, does not count it as a first run, and leaves the folder in place. save reports
    // failure.
    std::filesystem::create_directory(dir / "Hoofline.ini");
    Settings settings(dir / "Hoofline.ini");
    EXPECT_TRUE(settings.load());
    EXPECT_FALSE(settings.firstRun());
    EXPECT_TRUE(wantedRaceKinds(settings).empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Hoofline.ini"));
    EXPECT_FALSE(settings.save(Setting::DIFF));
}

TEST(Settings, SavesSingleKeysAndKindFlagsIntoTheSkeletonSections)
{
    TempFolder dir;
    Settings settings(dir / "Hoofline.ini");
    ASSERT_TRUE(settings.load());
    settings.setValue(Setting::OdzSave, 1);
    settings.setValue(Setting::MasterUM, 1); // changed but not saved: stays out of the file
    settings.setRaceKind(2, false);
    settings.setFlashKind(13, false);
    // A non-ASCII root is stored in the file as Shift JIS bytes and read back as UTF-8, as the
    // byte search and the reread below show.
    settings.setRoot(StoreRoot::Master, "/srv/マスタ/");
    ASSERT_TRUE(settings.save(Setting::OdzSave));
    ASSERT_TRUE(settings.saveFlashKinds());
    ASSERT_TRUE(settings.saveRaceKinds());
    ASSERT_TRUE(settings.saveRoot(StoreRoot::Master));

    const std::string bytes = readBytes(settings.file());
    // [Odds] is the skeleton's [ODDS]: no second section appears.
    EXPECT_EQ(bytes.find("[Odds]"), std::string::npos);
    EXPECT_NE(bytes.find("[ODDS]\r\n0SIKI=1\r\n"), std::string::npos);
    // Flash kind 13 is written as 0 and sits right before the blank line and the next section, so
    // saved keys go at the end of their own section.
    EXPECT_NE(bytes.find("12SIKI=1\r\n13SIKI=0\r\n\r\n[Open Form]"), std::string::npos);
    EXPECT_NE(bytes.find("[RACE]\r\n0SIKI=1\r\n1SIKI=1\r\n2SIKI=0\r\n"), std::string::npos);
    // Only OdzSave was saved, so [Option] holds that one key although MasterUM was changed too.
    EXPECT_NE(bytes.find("[Option]\r\nOdzSave=1\r\n\r\n[RACE]"), std::string::npos);
    EXPECT_NE(bytes.find("UmaDir=/srv/\x83\x7D\x83\x58\x83\x5E/\r\n"), std::string::npos);

    Settings reread(settings.file());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.value(Setting::OdzSave), 1);
    EXPECT_EQ(reread.value(Setting::MasterUM), 0);
    // The reread race list is the first-run set without kind 2. Since a missing key reads as 0,
    // saveRaceKinds must have written a key for each set kind, not only for the one that changed.
    EXPECT_EQ(wantedRaceKinds(reread), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 11, 17}));
    EXPECT_EQ(wantedFlashKinds(reread), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(reread.root(StoreRoot::Master), "/srv/マスタ/");
}

TEST(Settings, DatabaseExportAndTargetAreReadWholeAndSavedTogether)
{
    TempFolder dir;
    const auto file = dir / "Hoofline.ini";
    // A connection string longer than the other texts may be.
    const std::string target = "postgres:host=/run/postgresql dbname=race password=" + std::string(400, 'p');
    // The 400-character password takes Target past the 254-character cap ReadIni applies, and
    // database() still returns it whole.
    writeBytes(file, "[Database]\r\nExport=1\r\nTarget=" + target + "\r\n");
    Settings settings(file);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.database(), (DatabaseSettings{true, target}));

    // Each reload on the same object replaces the earlier pair: Export counts as set only for 1 (2
    // reads as false), and a file without [Database] gives false and empty text.
    for (const auto& [bytes, expected] : std::vector<std::pair<std::string, DatabaseSettings>>{
             {"[Database]\r\nExport=2\r\n", {false, ""}},
             {"[database]\r\nexport=1\r\n", {true, ""}},
             {"[Option]\r\nDIFF=1\r\n", {false, ""}},
         }) {
        writeBytes(file, bytes);
        ASSERT_TRUE(settings.load());
        EXPECT_EQ(settings.database(), expected) << bytes;
    }

    settings.setDatabase({true, "sqlite:/srv/データ/Hoofline.db"});
    // saveDatabase writes Export and Target together into a new [Database] section and keeps the
    // other keys, as the reread DIFF of 1 shows.
    ASSERT_TRUE(settings.saveDatabase());
    EXPECT_NE(readBytes(file).find("[Database]\r\nExport=1\r\nTarget=sqlite:/srv/"), std::string::npos);
    Settings reread(file);
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.database(), (DatabaseSettings{true, "sqlite:/srv/データ/Hoofline.db"}));
    EXPECT_EQ(reread.value(Setting::DIFF), 1);
}

TEST(Settings, KindIndexesOutsideTheirRangeAreIgnored)
{
    TempFolder dir;
    Settings settings(dir / "Hoofline.ini");
    ASSERT_TRUE(settings.load());
    // Both setters drop indexes outside their range and both getters read them as false; a caption
    // for an index past the end is empty text.
    settings.setRaceKind(18, true);
    settings.setFlashKind(-1, true);
    EXPECT_FALSE(settings.raceKind(18));
    EXPECT_FALSE(settings.flashKind(14));
    EXPECT_FALSE(settings.flashKind(-1));
    EXPECT_EQ(raceKindCaption(17), "出走別着度数");
    EXPECT_EQ(flashKindCaption(4), "オッズ（単複枠馬ワ）");
    EXPECT_EQ(flashKindCaption(14), "");
}

} // namespace
} // namespace hoofline
