// The race window's name search without the window: the index built once (and said so), the
// rows of the horses found, the status text, a store without horses.
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "support/temp_folder.h"
#include "views/race/horse_search.h"

namespace hoofline {
namespace {

void horse(const testing::TempFolder& master, const std::string& ketto, const std::string& name)
{
    jvgen::RecordBuilder b("UM", 1609);
    b.put(3, 1, "1").put(4, 8, "20240110").put(12, 10, ketto).put(39, 4, ketto.substr(0, 4)).put(47, 36, name);
    b.put(119, 60, "Roman").put(215, 36, "チチ").put(261, 36, "ハハ");
    master.write("UM/" + ketto.substr(0, 4) + "/" + ketto + "/UM" + ketto + ".txt", b.bytes());
}

TEST(HorseSearch, BuildsTheIndexOnceAndListsTheHorsesFound)
{
    testing::TempFolder master("search");
    for (int i = 0; i < 205; ++i)
        horse(master, "2020" + std::to_string(100000 + i), "サクラ" + std::to_string(i));
    horse(master, "2019100001", "ハナコ");
    HorseSearch search;
    int builds = 0;
    const auto building = [&builds] { ++builds; };

    const std::vector<ListRow> rows = search.find(master.root(), "ﾊﾅ", building);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (ListRow{"ハナコ", "2019", "チチ", "ハハ", "Roman", "2019100001"}));
    EXPECT_EQ(search.status(), "馬名検索 1 頭");
    EXPECT_EQ(builds, 1);

    // Too many to list: the first ones, and the status says there are more.
    EXPECT_EQ(search.find(master.root(), "さくら", building).size(), HorseSearch::kMaxRows);
    EXPECT_EQ(search.status(), "馬名検索 200 頭以上");
    EXPECT_EQ(builds, 1); // built once; a new search object reads the file
    HorseSearch again;
    EXPECT_EQ(again.find(master.root(), "ハナコ", building).size(), 1u);
    EXPECT_EQ(builds, 1);
}

TEST(HorseSearch, AStoreWithoutHorsesSaysWhy)
{
    testing::TempFolder master("search-empty");
    HorseSearch search;
    EXPECT_TRUE(search.find(master.root(), "サクラ").empty());
    EXPECT_NE(search.status().find("UM"), std::string::npos);
}

} // namespace
} // namespace hoofline
