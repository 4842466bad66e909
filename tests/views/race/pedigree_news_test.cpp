// The pedigree newspaper: the female-line marker and the parent marks by their values, and a
// race's rows built from a hand-made store.
#include <gtest/gtest.h>

#include "support/race_store_fixture.h"
#include "views/race/jv_ped2.h"
#include "views/race/news_runner.h"
#include "views/race/pedigree_news_texts.h"

namespace hoofline {
namespace {

using namespace racetest;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

TEST(PedigreeNewsTexts, FemaleLineMarker)
{
    // Years: runner 2020; dam (2) 2010 gives 0.25. Each case sets the dam's sire (5), the dam's
    // dam (6) and their parents (11 ... 14) so that their values match the dam's or not.
    struct Case {
        const char* damsSire; // 5, against the dam (2010)
        const char* damsDam;  // 6
        const char* y12;      // the dam's sire's dam, against 5
        const char* y13;      // the dam's dam's sire, against 6
        const char* y14;      // the dam's dam's dam, against 6
        const char* marker;
    } cases[] = {
        {"2001", "2000", "", "", "", "<母母>"},           // 6: 2010-2000-1 = 9 -> 0.25, as the dam
        {"2001", "2000", "", "", "1990", "<母母母>"},     // 14: 2000-1990-1 = 9
        {"2001", "2000", "", "1990", "1991", "<母母父>"}, // 13 matches, 14 does not
        {"2000", "2003", "", "", "", "<母父>"},           // 5: 0.25, 6: 2010-2003-1 = 6 -> 1.50
        {"2000", "2003", "1990", "", "", "<母父母>"},     // 12: 2000-1990-1 = 9
        {"2001", "2003", "", "", "", ""},                 // neither matches
        {"2000", "", "", "", "", ""},                     // a value missing: no marker
    };
    for (const Case& c : cases) {
        NewsRunner r;
        r.birthYear = "2020";
        r.ancestorYears[2] = "2010";
        r.ancestorYears[5] = c.damsSire;
        r.ancestorYears[6] = c.damsDam;
        r.ancestorYears[12] = c.y12;
        r.ancestorYears[13] = c.y13;
        r.ancestorYears[14] = c.y14;
        EXPECT_EQ(femaleLineMarker(r), c.marker) << c.damsSire << " " << c.damsDam << " " << c.marker;
    }
}

TEST(PedigreeNewsTexts, ParentMarks)
{
    EXPECT_EQ(parentMarks("0.50", "0.25"), (std::array<std::string, 2>{"+", "-"}));
    EXPECT_EQ(parentMarks("0.25", "0.50"), (std::array<std::string, 2>{"-", "+"}));
    EXPECT_EQ(parentMarks("0.25", "0.25"), (std::array<std::string, 2>{"-", "+"})); // the dam's when not lower
    EXPECT_EQ(parentMarks("    ", "0.25"), (std::array<std::string, 2>{"", ""}));
}

TEST(PedigreeNewspaper, RowsOfARace)
{
    RaceStore store;
    RaceSpec race;
    race.runners = "3";
    store.addRace(race);
    RunnerSpec s;
    s.race = race;
    s.number = 2;
    s.bracket = 2;
    s.kettoNo = "2020100009";
    s.name = "ホンバ";
    s.ownerCode = "000777";
    store.addRunner(s);
    store.addSilks("000777");
    HorseSpec h;
    h.kettoNo = s.kettoNo;
    h.name = s.name;
    h.money = {1500, 0, 0, 0, 1600, 0};
    h.allRaces = {2, 1, 0, 0, 0, 3};
    h.turfLeft = h.allRaces;
    h.runningStyles = {1, 4, 1, 0};
    const char* names[] = {"", "チチ", "ハハ", "チチチチ", "チチハハ", "ハハチチ", "ハハハハ"};
    const char* years[] = {"", "2011", "2010", "2000", "2001", "2000", "2003"};
    for (int k = 1; k <= 6; ++k) {
        h.breedingNos[static_cast<size_t>(k)] = "1000000" + std::to_string(k);
        h.names[static_cast<size_t>(k)] = names[k];
        store.addBreeding({.no = h.breedingNos[static_cast<size_t>(k)], .name = names[k], .year = years[k]});
    }
    store.addHorse(h);

    JvPED2 news(store.roots());
    GridModel g;
    ASSERT_TRUE(news.RACE_VIEW(race.folder(), race.key(), g));
    // Header, bars before brackets 1, 2, 3 and the three runners.
    ASSERT_EQ(g.rowCount(), 1 + 3 + 3);
    const int row = 4;
    EXPECT_EQ(g.cell(row, 1).text, "2");
    EXPECT_EQ(g.row(row).heightTwips, 1300);
    const auto horse = linesOf(g.cell(row, 2).text);
    ASSERT_EQ(horse.size(), 6u);
    EXPECT_EQ(horse[0], "                     <母父>"); // 5: 2010-2000-1 = 9 -> 0.25, as the dam
    EXPECT_EQ(horse[1], "    チチ");
    EXPECT_EQ(horse[2].substr(0, 9), "ホンバ");
    EXPECT_EQ(g.cell(row, 3).pictureId, silksPicture(2));
    EXPECT_EQ(linesOf(g.cell(row, 3).text)[1], " 1- 4- 1- 0");
    EXPECT_EQ(linesOf(g.cell(row, 3).text)[2], "250.0万"); // 1500 / 6 starts
    EXPECT_EQ(linesOf(g.cell(row, 4).text)[4], "1,600万"); // earned prize
    EXPECT_EQ(linesOf(g.cell(row, 5).text)[4], "1,500万"); // main prize
    EXPECT_EQ(linesOf(g.cell(row, 6).text)[0], "全  2- 1- 0-  3");
    const auto block = linesOf(g.cell(row, 7).text);
    ASSERT_EQ(block.size(), 6u);
    EXPECT_EQ(block[0], "   チチチチ             0.50");  // 2011-2000-1 = 10
    EXPECT_EQ(block[1], " チチ                   0.00-"); // 2020-2011-1 = 8
    EXPECT_EQ(block[4], " ハハ                   0.25+"); // 9
    EXPECT_EQ(block[5], "   ハハハハ             1.50");  // 2010-2003-1 = 6
    // Rows of horses without records: bracket and number only.
    EXPECT_EQ(g.cell(2, 1).text, "1");
    EXPECT_TRUE(g.cell(2, 2).text.empty());
    EXPECT_FALSE(g.texts.title.empty());
    EXPECT_FALSE(buildPedigreeNewspaper({store.roots(), "202405120512", false, true}).built);
}

} // namespace
} // namespace hoofline
