#include <gtest/gtest.h>

#include "acquire/horse_name_index.h"
#include "support/store_test_fixture.h"

namespace hoofline::testing {
namespace {

struct Horse {
    const char* ketto;
    const char* name;
    const char* kana;
    const char* latin;
    const char* sire;
    const char* dam;
};

// A horse master of either edition, built at the layout's positions.
jvgen::RecordBuilder umRecord(const Horse& h, int edition = 2, const char* made = "20240115")
{
    const bool current = edition == 2;
    jvgen::RecordBuilder b("UM", current ? 1609 : 1577);
    b.put(3, 1, "1").put(4, 8, made).put(12, 10, h.ketto).put(39, 4, std::string_view(h.ketto).substr(0, 4));
    b.put(47, 36, h.name).put(83, 36, h.kana).put(119, current ? 60 : 80, h.latin);
    b.put(current ? 215 : 213, 36, h.sire).put(current ? 261 : 257, 36, h.dam);
    return b;
}

const Horse kHorses[] = {
    {"2019101234", "サクラハナミチ", "ｻｸﾗﾊﾅﾐﾁ", "Sakura Hanamichi", "キタノカゼ", "ハルノユメ"},
    {"2020104567", "ハナサクラ", "ﾊﾅｻｸﾗ", "Hana Sakura", "ヤマノカゼ", "ユキノハナ"},
    {"2020109999", "ドウテイオー", "ﾄﾞｳﾃｲｵｰ", "Doutei O", "キタノカゼ", "アキノソラ"},
};

std::vector<std::string> names(const std::vector<const HorseNameEntry*>& found)
{
    std::vector<std::string> out;
    for (const HorseNameEntry* e : found)
        out.push_back(e->bamei);
    return out;
}

TEST(HorseNameIndex, EntryOfAHorseMasterOfEitherEdition)
{
    for (int edition : {1, 2}) {
        const auto entry = horseNameEntryOf(umRecord(kHorses[0], edition).bytes());
        ASSERT_TRUE(entry) << edition;
        EXPECT_EQ(*entry, (HorseNameEntry{"2019101234", "2019", "サクラハナミチ", "ｻｸﾗﾊﾅﾐﾁ", "Sakura Hanamichi",
                                          "キタノカゼ", "ハルノユメ"}))
            << edition;
    }
    EXPECT_FALSE(horseNameEntryOf(jvgen::RecordBuilder("UM", 1609).put(12, 10, "20190A1234").bytes()));
    EXPECT_FALSE(horseNameEntryOf(jvgen::RecordBuilder("SE", 555).put(12, 10, "2019101234").bytes()));
}

TEST(HorseNameIndex, FindsANameTypedInAnyWidthOrKanaNamesBeginningWithItFirst)
{
    HorseNameIndex index;
    for (const Horse& h : kHorses)
        index.add(*horseNameEntryOf(umRecord(h).bytes()));
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"サクラ", {"サクラハナミチ", "ハナサクラ"}}, // begins with it first, then holds it
        {"ｻｸﾗ", {"サクラハナミチ", "ハナサクラ"}},    // half-width katakana
        {"さくら", {"サクラハナミチ", "ハナサクラ"}}, // hiragana
        {"ﾄﾞｳﾃｲ", {"ドウテイオー"}},                  // voiced mark joined
        {"hana", {"ハナサクラ", "サクラハナミチ"}},   // Latin name, case and blanks ignored
        {"ＳＡＫＵＲＡＨＡＮＡ", {"サクラハナミチ"}},
        {"カゼ", {}}, // the sire's name is not searched
        {"", {}},
        {"　", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(index.search(c.typed)), c.found) << c.typed;
    EXPECT_EQ(index.search("サクラ", 1).size(), 1u);
}

TEST(HorseNameIndex, ALaterEntryOfAHorseSupersedesTheEarlierOne)
{
    HorseNameIndex index;
    index.add(*horseNameEntryOf(umRecord(kHorses[1]).bytes()));
    Horse renamed = kHorses[1];
    renamed.name = "モモイロ";
    renamed.kana = "ﾓﾓｲﾛ";
    index.add(*horseNameEntryOf(umRecord(renamed).bytes()));
    EXPECT_EQ(index.size(), 1u);
    EXPECT_TRUE(index.search("ハナサクラ").empty());
    EXPECT_EQ(names(index.search("もも")), std::vector<std::string>{"モモイロ"});
}

class HorseNameIndexStore : public StoreTest {
protected:
    std::string master() const { return config().masterRoot; }
    std::string indexFile() const { return HorseNameIndex::filePath(master()); }
    void fileHorse(const Horse& h, int edition = 2, const char* made = "20240115")
    {
        ASSERT_FALSE(file(umRecord(h, edition, made), FilingProfile::Accumulated).failed());
    }
};

TEST_F(HorseNameIndexStore, BuiltFromTheStoreOnceThenReadFromItsFile)
{
    fileHorse(kHorses[0], 1);
    fileHorse(kHorses[1]);
    // Filing does not make the index: it is built from the store when first needed.
    EXPECT_FALSE(fs::exists(indexFile()));
    HorseNameIndex index;
    ASSERT_TRUE(index.load(master()));
    EXPECT_TRUE(index.builtFromStore());
    EXPECT_EQ(index.size(), 2u);
    ASSERT_TRUE(fs::exists(indexFile()));

    HorseNameIndex again;
    ASSERT_TRUE(again.load(master()));
    EXPECT_FALSE(again.builtFromStore());
    EXPECT_EQ(names(again.search("ｻｸﾗ")), (std::vector<std::string>{"サクラハナミチ", "ハナサクラ"}));
}

TEST_F(HorseNameIndexStore, FilingAHorseMasterAppendsItAndARefreshReadsIt)
{
    fileHorse(kHorses[0]);
    ASSERT_TRUE(HorseNameIndex().load(master())); // makes the file
    HorseNameIndex index;
    ASSERT_TRUE(index.load(master()));
    ASSERT_FALSE(index.builtFromStore());
    const auto before = fs::file_size(indexFile());
    fileHorse(kHorses[2]);
    EXPECT_GT(fs::file_size(indexFile()), before);
    // A record that is not newer than the stored one changes nothing.
    fileHorse(kHorses[2], 2, "20240101");
    index.refresh();
    EXPECT_FALSE(index.builtFromStore());
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(names(index.search("どうてい")), std::vector<std::string>{"ドウテイオー"});
    // A new name of a known horse replaces the old one.
    Horse renamed = kHorses[0];
    renamed.name = "サクラモンゲン";
    fileHorse(renamed, 2, "20240201");
    index.refresh();
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(names(index.search("サクラ")), std::vector<std::string>{"サクラモンゲン"});
}

TEST_F(HorseNameIndexStore, ADamagedOrMissingFileIsBuiltAgain)
{
    fileHorse(kHorses[0]);
    fileHorse(kHorses[1]);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no header", "2019101234\t2019\tX\tX\tX\tX\tX\n"},
        {"a line cut off", "HooflineBamei 1\n2019101234\t2019\tサクラ"},
        {"a line with too few fields", "HooflineBamei 1\n2019101234\t2019\n"},
        {"a registration number that is not one", "HooflineBamei 1\n20191012\t2019\ta\tb\tc\td\te\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        put("MASTER/UM/Bamei.idx", c.bytes);
        HorseNameIndex index;
        ASSERT_TRUE(index.load(master())) << c.what;
        EXPECT_TRUE(index.builtFromStore()) << c.what;
        EXPECT_EQ(index.size(), 2u) << c.what;
    }
    // Removed while in use: the next refresh builds it again.
    HorseNameIndex index;
    ASSERT_TRUE(index.load(master()));
    fs::remove(indexFile());
    index.refresh();
    EXPECT_TRUE(index.builtFromStore());
    EXPECT_TRUE(fs::exists(indexFile()));
    EXPECT_EQ(index.size(), 2u);
}

// A run killed after a horse master was stored and before its line was appended: the next
// run that sweeps the dead run's leftovers discards the index, and the next load finds the
// horse. An append that fails does the same.
TEST_F(HorseNameIndexStore, AHorseStoredWithoutItsLineIsFoundAfterTheNextRun)
{
    fileHorse(kHorses[0]);
    ASSERT_TRUE(HorseNameIndex().load(master()));
    store.reset();
    put("MASTER/UM/2020/2020104567/UM2020104567.txt", umRecord(kHorses[1]).bytes() + "\r\n");
    put("MASTER/.filing-killedrun", "");
    HorseNameIndex stale;
    ASSERT_TRUE(stale.load(master()));
    EXPECT_TRUE(stale.search("ハナサクラ").empty()); // the line never written

    reopen();
    HorseNameIndex index;
    ASSERT_TRUE(index.load(master()));
    EXPECT_TRUE(index.builtFromStore());
    EXPECT_EQ(names(index.search("ハナサクラ")), std::vector<std::string>{"ハナサクラ"});

    // An index file that cannot be written (a link to a folder in its place).
    fs::remove(indexFile());
    fs::create_symlink(master(), indexFile());
    fileHorse(kHorses[2]);
    EXPECT_FALSE(fs::exists(fs::symlink_status(indexFile())));
    HorseNameIndex after;
    ASSERT_TRUE(after.load(master()));
    EXPECT_EQ(names(after.search("どうてい")), std::vector<std::string>{"ドウテイオー"});
}

TEST_F(HorseNameIndexStore, AStoreWithoutHorsesSaysSo)
{
    HorseNameIndex index;
    std::string error;
    EXPECT_FALSE(index.load(master(), &error));
    EXPECT_NE(error.find("UM"), std::string::npos);
    EXPECT_TRUE(index.search("サクラ").empty());
}

} // namespace
} // namespace hoofline::testing
