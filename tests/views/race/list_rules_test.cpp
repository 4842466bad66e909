// The list rules of the race information window: sort directions, previous/next, bulk-print
// check marks, the race line and the tooltips; and its own settings.
#include <gtest/gtest.h>

#include "base/settings_file.h"
#include "support/temp_folder.h"
#include "views/race/list_rules.h"
#include "views/race/race_window_settings.h"

namespace hoofline {
namespace {

TEST(SortState, EachColumnFlipsOnItsOwnAndResetsToAscending)
{
    ColumnSortState s(3);
    EXPECT_FALSE(s.click(1)); // ascending first
    EXPECT_TRUE(s.click(1));  // the same header again: reversed
    EXPECT_FALSE(s.click(2)); // another column keeps its own direction
    EXPECT_FALSE(s.click(1));
    EXPECT_FALSE(s.click(7)); // outside the list: ascending, nothing kept
    s.click(0);
    s.reset();
    EXPECT_FALSE(s.click(0));
}

TEST(SortState, DateListsFlipOnEveryClickWhateverTheColumn)
{
    ListSortToggle t;
    EXPECT_FALSE(t.click());
    EXPECT_TRUE(t.click());
    EXPECT_FALSE(t.click());
}

TEST(PreviousNext, ClampedToTheListAndStartingAtTheFirstRow)
{
    struct Case {
        int current, step, rows, expected;
    } cases[] = {
        {0, +1, 5, 1},                               // before any double-click: next gives the first row
        {0, -1, 5, 1},                               // and so does previous
        {1, -1, 5, 1},                               // previous on the first stays
        {5, +1, 5, 5},                               // next on the last stays
        {3, +1, 5, 4}, {3, -1, 5, 2}, {9, -1, 5, 5}, // a list that shrank
        {2, +1, 0, 0},                               // an empty list
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepRow(c.current, c.step, c.rows), c.expected) << c.current << " " << c.step << " " << c.rows;
}

TEST(BulkPrint, ClearsTheCheckOfPrintedRowsOnlyAndVisitsTickedRowsInOrder)
{
    std::vector<bool> ticks{true, false, true, true, false};
    std::vector<int> visited;
    const int printed = printTicked(ticks, [&](int row) {
        visited.push_back(row);
        return row != 2; // row 2: no master record, nothing printed
    });
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(ticks, (std::vector<bool>{false, false, true, false, false}));
}

TEST(RowTexts, RaceLinesAndTooltips)
{
    ListRow ra3(40);
    ra3[0] = "中山";
    ra3[1] = "11";
    ra3[2] = "OP";
    ra3[3] = "京成杯";
    ra3[5] = "3";
    ra3[6] = "05";
    ra3[8] = "サンプルホース";
    ra3[38] = "2024/01/14";
    EXPECT_EQ(raceLineOfRunner(ra3), "中山 11R 3枠 05番 OP 京成杯 2024/01/14");
    const ListRow view1{"中山", "11", "サンプルホース", "OP", "京成杯", "3", "05", "2021100001", "2024/01/14"};
    EXPECT_EQ(raceLineOfPedigreeRow(view1), raceLineOfRunner(ra3));
    EXPECT_EQ(runnerTooltip(view1), "中山　１１Ｒ　ＯＰ　京成杯　３枠　０５番　サンプルホース");

    ListRow tk2(18);
    tk2[1] = "東京";
    tk2[2] = "11";
    tk2[3] = "G1";
    tk2[4] = "芝1600";
    tk2[5] = "安田記念    ";
    tk2[16] = "2024/06/02";
    EXPECT_EQ(raceLineOfRegistration(tk2), "東京 11R G1 芝1600 安田記念 2024/06/02");

    const ListRow view3{"中山", "11", "OP", "京成杯", "202401140611", "20240114", "16", "芝2000"};
    EXPECT_EQ(raceTooltip(view3), "中山 11R OP 京成杯");
    EXPECT_EQ(pedigreeNewsTooltip(view3, "2000"), "中山 11R OP 京成杯 2000m 16頭");
    EXPECT_EQ(dateTooltip("20240114"), "2024/01/14 (日)");
    EXPECT_EQ(dateTooltip("2024011"), "");
    EXPECT_EQ(raceLineOfRunner(ListRow(3)), "");
}

TEST(RaceWindowSettings, TheCheckBoxesAndPrintingOptionsRoundTrip)
{
    testing::TempFolder folder("race-ini");
    const auto ini = folder / "Hoofline.ini";
    EXPECT_EQ(readRaceWindowSettings(ini).seiViewer, 0); // no file: everything 0
    RaceWindowSettings s;
    s.print.set(PrinterOption::Zoom, 6);
    s.print.set(PrinterOption::Fukusyoku, 1);
    s.seiViewer = 1;
    s.newsSeiseki = 1;
    ASSERT_TRUE(writeRaceWindowSettings(s, ini));
    EXPECT_EQ(ReadIni("NewsPED", "SeiViewer", ini), "1");
    EXPECT_EQ(ReadIni("NewsPED", "NewsSeiseki", ini), "1");
    EXPECT_EQ(ReadIni("Printer", "PrnZoom", ini), "6");
    const RaceWindowSettings r = readRaceWindowSettings(ini);
    EXPECT_EQ(r.seiViewer, 1);
    EXPECT_EQ(r.newsSeiseki, 1);
    EXPECT_EQ(r.print.value(PrinterOption::Zoom), 6);
    EXPECT_FALSE(r.print.drawSilks());
    // Anything but 1 leaves a check box clear.
    WriteIni("NewsPED", "SeiViewer", "2", ini);
    WriteIni("NewsPED", "NewsSeiseki", "yes", ini);
    EXPECT_EQ(readRaceWindowSettings(ini).seiViewer, 0);
    EXPECT_EQ(readRaceWindowSettings(ini).newsSeiseki, 0);
}

} // namespace
} // namespace hoofline
