// The race newspaper built from a small hand-made store: which past races count, the rows of
// the runners, marks, pedigree blocks, colours, separators and title.
#include <gtest/gtest.h>

#include "support/race_store_fixture.h"
#include "views/race/jv_news.h"
#include "views/race/race_grids.h"
#include "views/race/runner_cells.h"

namespace hoofline {
namespace {

using namespace racetest;

// Row of horse number j in a newspaper whose brackets are all different (one bar each).
int rowOf(const GridModel& g, int horse)
{
    // Row 0 is the header, so the search starts at 1; separator bars are skipped because they hold
    // no horse number, and the first row whose column 1 reads the number wins.
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.row(r).separator && g.cell(r, 1).text == std::to_string(horse))
            return r;
    // -1 means the horse has no row; tests that index with the result check it with ASSERT_GT
    // first, or rely on it being present.
    return -1;
}

// Splits on '\n' and keeps empty pieces: "ab\nc" gives {"ab", "c"}, "a\n" gives {"a", ""}, and an
// empty text gives one empty line, so size checks count blank trailing lines too.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The loop runs up to i == size so the last piece is pushed even when the text has no trailing
    // newline.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

// The bracket is set equal to the number, so each horse gets its own bracket and its own bar,
// which is what rowOf expects; tests that need shared brackets overwrite it.
RunnerSpec runnerOf(const RaceSpec& race, int number, const std::string& ketto)
{
    RunnerSpec r;
    r.race = race;
    r.number = number;
    r.bracket = number;
    r.kettoNo = ketto;
    return r;
}

// Copies today's runner, so the horse key and number carry over; kind '7' is the kind the tests
// treat as final, and the default course is the one the expected texts show as 東京.
RunnerSpec pastRun(const RunnerSpec& today, const std::string& date, const std::string& course = "05")
{
    RunnerSpec p = today;
    p.kind = '7';
    p.race.date = date;
    p.race.course = course;
    return p;
}

// Each test gets a fresh store; SetUp files the fixture's race with four runners, and tests that
// change the race spec must add it again before calling build.
class Newspaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        race.runners = "4";
        store.addRace(race);
    }
    GridModel build(bool compact = false)
    {
        GridModel grid;
        JvNews news(store.roots());
        // EXPECT rather than ASSERT so a failed build still returns the grid; the entries are
        // copied into built so tests can check runner values that the grid does not show directly.
        EXPECT_TRUE(news.RACE_VIEW(race.folder(), race.key(), compact, grid));
        built = news.entries();
        return grid;
    }

    RaceStore store;
    RaceSpec race;
    RaceEntries built;
};

TEST_F(Newspaper, PastRacesAreFinalEarlierRacesLatestFirstAtMostEight)
{
    RunnerSpec today = runnerOf(race, 1, "2020100001");
    today.kind = '2'; // race card only
    store.addRunner(today);
    store.addPastRun(pastRun(today, "20240512", "08")); // the current date folder: left out
    store.addPastRun(pastRun(today, "20240519"));       // later: left out
    RunnerSpec provisional = pastRun(today, "20240505");
    provisional.kind = '5'; // not final: left out
    store.addPastRun(provisional);
    RunnerSpec numberZero = pastRun(today, "20240428");
    numberZero.number = 0; // a name ending "00.txt": not listed
    store.addPastRun(numberZero);
    const char* dates[] = {"20240421", "20240407", "20240324", "20240310", "20240225",
                           "20240211", "20240128", "20240114", "20231224", "20231210"};
    for (const char* d : dates)
        store.addPastRun(pastRun(today, d));

    const GridModel g = build();
    const NewsRunner& r = built.runner(1);
    // 14 runs are stored and 13 listed: only the number-zero file is not listed, while the
    // current, later and provisional runs are listed but then dropped.
    EXPECT_EQ(r.pastFilesListed, 13);
    // Of the 13 listed, three are dropped, leaving the ten dates below; the cap keeps the latest
    // eight, so 20231224 and 20231210 fall off.
    ASSERT_EQ(r.pastRaces.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(r.pastRaces[i].xDate, dates[i]) << i;
    EXPECT_EQ(r.pastRaces[0].interval.text, "2週"); // 21 days from 2024/04/21 to the race on 2024/05/12
    EXPECT_EQ(r.pastRaces[1].interval.text, "1週"); // 14 days to the race after it

    const int row = rowOf(g, 1);
    ASSERT_GT(row, 0);
    // The first fifteen bytes are 東京 (six bytes in UTF-8), three blanks and the six-digit date.
    EXPECT_EQ(linesOf(g.cell(row, 9).text)[0].substr(0, 15), "東京   240421");
    // The interval cell writes the number in full-width digits with the unit on its own line.
    EXPECT_EQ(g.cell(row, 8).text, "２\n週");
    EXPECT_EQ(g.cell(row, 9).pictureId, positionPicture(1)); // placed first: its picture, top right
    // Past races go into every other column from 9, so columns 11 and 13 hold the second and
    // third.
    EXPECT_EQ(linesOf(g.cell(row, 11).text)[0].substr(0, 15), "東京   240407");
    EXPECT_EQ(linesOf(g.cell(row, 13).text)[0].substr(0, 15), "東京   240324");
}

TEST_F(Newspaper, PastRaceTextCarriesTheRaceAndTheRun)
{
    RunnerSpec today = runnerOf(race, 1, "2020100001");
    store.addRunner(today);
    RaceSpec earlier = race;
    earlier.date = "20240428";
    earlier.runners = "14";
    earlier.track = "23"; // dirt left
    earlier.distance = "1400";
    earlier.goingTurf = " ";
    // The earlier race is on dirt, so its dirt going code is the one the second line is checked
    // for.
    earlier.goingDirt = "3";
    store.addRace(earlier);
    RunnerSpec run = pastRun(today, "20240428");
    run.number = 7;
    run.popularity = 5;
    run.finish = 12;
    run.arrival = 12;
    // The zero first corner leaves no circled number; only ⑩-⑪-⑫ appear in the fifth line.
    run.corners = {0, 10, 11, 12};
    store.addPastRun(run);

    const GridModel g = build();
    const auto lines = linesOf(g.cell(rowOf(g, 1), 9).text);
    ASSERT_EQ(lines.size(), 6u);
    // Course (6 bytes), a blank, the date, a blank, the race's short name.
    EXPECT_EQ(lines[0], "東京   240428 テストＳ");
    EXPECT_NE(lines[1].find("重"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("14ﾄ  7ﾜ  5人"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].substr(0, 8), "ダ1400 ");
    EXPECT_EQ(lines[3].substr(0, 6), "1:34.5");
    EXPECT_NE(lines[4].find("先 ⑩-⑪-⑫"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("ライバルホ １２"), std::string::npos) << lines[5];
    // The position picture follows the finish of 12, not the popularity of 5.
    EXPECT_EQ(g.cell(rowOf(g, 1), 9).pictureId, positionPicture(12));
    // Six lines are written small enough to fit the row; the interval keeps its 9 points.
    EXPECT_EQ(g.cell(rowOf(g, 1), 9).fontPointSize, kSixLinePoints);
    EXPECT_EQ(g.cell(rowOf(g, 1), 8).fontPointSize, 9.0);
    EXPECT_FALSE(g.cell(rowOf(g, 1), 4).fontPointSize); // five lines: the grid's size
}

// A stored run whose race key is no race key (letters in its date) is passed over: no race
// record is read for it, even where a record of that key was planted.
TEST_F(Newspaper, PastRaceWithAMalformedKeyReadsNoRaceRecord)
{
    RunnerSpec today = runnerOf(race, 1, "2020100001");
    store.addRunner(today);
    RaceSpec planted = race;
    planted.date = "2023ab28";
    planted.shortName = "偽レース";
    store.addRace(planted);
    store.addPastRun(pastRun(today, "2023ab28"));
    store.addPastRun(pastRun(today, "20230101"));

    build();
    const NewsRunner& r = built.runner(1);
    // Both stored files are listed; only the one with a proper date yields a past race.
    EXPECT_EQ(r.pastFilesListed, 2);
    ASSERT_EQ(r.pastRaces.size(), 1u);
    EXPECT_EQ(r.pastRaces[0].xDate, "20230101");
    // The planted record's short name must not reach the past race, which proves its record was
    // never read.
    EXPECT_EQ(r.pastRaces[0].raceShortName.find("偽"), std::string::npos);
}

TEST_F(Newspaper, EqualPrizeIndexesShareAMarkAndTheNextSkips)
{
    // Index = prize / starts / age: 1200/8/3 = 50, the same, 900/6/5 = 30, none.
    struct Horse {
        const char* ketto;
        int age;
        long prize;
        int starts;
    } horses[] = {
        {"2021100001", 3, 1200, 8}, {"2021100002", 3, 1200, 8}, {"2019100003", 5, 900, 6}, {"2021100004", 3, 0, 2}};
    for (int j = 1; j <= 4; ++j) {
        const Horse& h = horses[j - 1];
        RunnerSpec s = runnerOf(race, j, h.ketto);
        s.age = h.age;
        store.addRunner(s);
        HorseSpec m;
        m.kettoNo = h.ketto;
        m.money = {h.prize, 0, 0, 0, h.prize, 0};
        // The six counts add up to the starts (1 + 1 + 6 = 8 for the first horse), and that total
        // divides the prize in the index.
        m.allRaces = {1, 1, 0, 0, 0, h.starts - 2};
        m.turfLeft = m.allRaces;
        store.addHorse(m);
    }
    const GridModel g = build();
    auto lastLine = [&](int j, int column) { return linesOf(g.cell(rowOf(g, j), column).text).back(); };
    // Horses 1 and 2 tie at 50 and share ◎; horse 3 at 30 gets ▲, passing over the mark a second
    // distinct index would have had.
    EXPECT_EQ(lastLine(1, 4), "◎");
    EXPECT_EQ(lastLine(2, 4), "◎");
    EXPECT_EQ(lastLine(3, 4), "▲");
    // With no prize there is no index, so neither the mark nor the index line is appended and both
    // cells keep five lines.
    EXPECT_EQ(linesOf(g.cell(rowOf(g, 4), 4).text).size(), 5u); // no index, no mark
    EXPECT_EQ(linesOf(g.cell(rowOf(g, 4), 5).text).size(), 5u);
    EXPECT_EQ(lastLine(1, 5), "50");
    EXPECT_EQ(lastLine(3, 5), "30");
    EXPECT_EQ(linesOf(g.cell(rowOf(g, 1), 5).text)[4], "1,200"); // the main prize
}

TEST_F(Newspaper, StatisticsRecordWinsOverTheMaster)
{
    RunnerSpec s = runnerOf(race, 1, "2021100001");
    s.age = 3;
    store.addRunner(s);
    HorseSpec m;
    m.kettoNo = s.kettoNo;
    m.money = {300, 0, 0, 0, 300, 0};
    m.allRaces = {1, 0, 0, 0, 0, 0};
    m.turfLeft = m.allRaces;
    m.runningStyles = {0, 4, 1, 0};
    store.addHorse(m);
    HorseSpec asOfRace = m;
    asOfRace.money = {600, 0, 0, 0, 600, 0};
    // The as-of-race counts total 4 starts, the divisor behind the 50.0 checked below.
    asOfRace.allRaces = {2, 0, 0, 0, 0, 2};
    asOfRace.turfLeft = asOfRace.allRaces;
    asOfRace.runningStyles = {3, 1, 0, 0};
    store.addStatistics(asOfRace, race);

    const GridModel g = build();
    const NewsRunner& r = built.runner(1);
    EXPECT_EQ(r.prize.mainPrize, 600);
    EXPECT_DOUBLE_EQ(r.prizeIndex, 50.0); // 600 / 4 / 3
    // These are the statistics record's counts, not the master's {0, 4, 1, 0}; the first, highest
    // slot gives 逃げ.
    EXPECT_EQ(r.runningStyleCounts, " 3- 1- 0- 0");
    EXPECT_EQ(r.runningStyleText, "逃げ");
    // The statistics block comes from the master (its all-races record), the going block from
    // the statistics record.
    EXPECT_EQ(linesOf(r.statisticsBlock)[0], "全  1- 0- 0-  0");
    EXPECT_NE(g.cell(rowOf(g, 1), 7).text.find("稍 "), std::string::npos);
    EXPECT_EQ(g.cell(rowOf(g, 1), 6).pictureId, coursePicture(r.coursePicture));
}

TEST_F(Newspaper, DebutRunnerShowsItsPedigreeWithConceptionAgeValues)
{
    RunnerSpec s = runnerOf(race, 2, "2021100002");
    store.addRunner(s);
    HorseSpec m;
    m.kettoNo = s.kettoNo;
    m.birthDate = "20210402";
    m.origin = "新ひだか町";
    const char* names[] = {"", "チチ", "ハハ", "チチノチチ", "チチノハハ", "ハハノチチ", "ハハノハハ"};
    const char* years[] = {"", "2012", "2011", "2000", "2002", "1995", "1998"};
    for (int k = 1; k <= 6; ++k) {
        m.breedingNos[k] = "1100000" + std::to_string(k);
        m.names[k] = names[k];
        // Indexes 1 and 2 are the parents, 3 and 4 the sire's parents, 5 and 6 the dam's parents;
        // each breeding record supplies the year used in the gaps below.
        store.addBreeding({.no = m.breedingNos[k], .name = names[k], .year = years[k]});
    }
    store.addHorse(m);

    const GridModel g = build();
    const int row = rowOf(g, 2);
    const auto personal = linesOf(g.cell(row, 11).text);
    ASSERT_EQ(personal.size(), 4u);
    EXPECT_EQ(personal[0], " 誕生 2021/04/02");
    // Twenty-three bytes cover the leading blank, the two-character label (six bytes), a blank and
    // the five-character place name (fifteen bytes).
    EXPECT_EQ(personal[1].substr(0, 23), " 産地 新ひだか町");
    const auto ancestors = linesOf(g.cell(row, 13).text);
    ASSERT_EQ(ancestors.size(), 6u);
    // The block lists the sire's parents, the sire, the dam, then the dam's parents; parents are
    // measured against the runner's birth year from birthDate, grandparents against their child's
    // year.
    EXPECT_EQ(ancestors[0], "   チチノチチ       0.75"); // 2012 - 2000 - 1 = 11
    EXPECT_EQ(ancestors[1], "   チチノハハ       0.25"); // 2012 - 2002 - 1 = 9
    EXPECT_EQ(ancestors[2], " チチ               0.00"); // 2021 - 2012 - 1 = 8
    EXPECT_EQ(ancestors[3], " ハハ               0.25"); // 2021 - 2011 - 1 = 9
    EXPECT_EQ(ancestors[4], "   ハハノチチ       1.75"); // 2011 - 1995 - 1 = 15
    EXPECT_EQ(ancestors[5], "   ハハノハハ       1.00"); // 2011 - 1998 - 1 = 12
    // A debut runner has no past race, so the first past-race column stays empty.
    EXPECT_TRUE(g.cell(row, 9).text.empty());
}

TEST_F(Newspaper, HorseWithThreePastRaceFilesShowsNoConceptionAgeValues)
{
    RunnerSpec s = runnerOf(race, 2, "2021100002");
    store.addRunner(s);
    for (const char* d : {"20240428", "20240414", "20240331"}) {
        RunnerSpec p = pastRun(s, d);
        // Kind '2' files are listed but never count as past races.
        p.kind = '2'; // none of them final, so none counts and the pedigree block shows
        store.addPastRun(p);
    }
    HorseSpec m;
    m.kettoNo = s.kettoNo;
    for (int k = 1; k <= 6; ++k) {
        m.breedingNos[k] = "1100000" + std::to_string(k);
        m.names[k] = "ソセン" + std::to_string(k);
        store.addBreeding({.no = m.breedingNos[k], .name = m.names[k], .year = "2010"});
    }
    store.addHorse(m);

    const GridModel g = build();
    const auto ancestors = linesOf(g.cell(rowOf(g, 2), 13).text);
    ASSERT_EQ(ancestors.size(), 6u);
    for (const auto& line : ancestors)
        EXPECT_EQ(line.substr(line.size() - 4), "    ") << line;
}

TEST_F(Newspaper, FilliesRaceHasNoSexColours)
{
    for (const char* symbol : {"000", "020"}) {
        // Each pass files the race again under the new symbol and rebuilds; with "020" the filly
        // and gelding colours are dropped, with "000" they show.
        race.symbol = symbol;
        store.addRace(race);
        RunnerSpec filly = runnerOf(race, 1, "2021100001");
        filly.sex = "2";
        store.addRunner(filly);
        RunnerSpec gelding = runnerOf(race, 2, "2021100002");
        gelding.sex = "3";
        store.addRunner(gelding);
        const GridModel g = build();
        const GridCell& f = g.cell(rowOf(g, 1), 1);
        const GridCell& s = g.cell(rowOf(g, 2), 1);
        if (race.symbol == "020") {
            EXPECT_FALSE(f.foreColour);
            EXPECT_FALSE(f.bold);
            EXPECT_FALSE(s.foreColour);
        } else {
            EXPECT_EQ(f.foreColour, (Rgb{255, 0, 0}));
            EXPECT_TRUE(f.bold);
            EXPECT_EQ(s.foreColour, (Rgb{0, 0, 255}));
        }
        // The sex pictures appear in both passes; only the colour and bold of the number cell
        // depend on the symbol.
        EXPECT_EQ(g.cell(rowOf(g, 1), 2).pictureId, sexPicture(2));
        EXPECT_EQ(g.cell(rowOf(g, 2), 2).pictureId, sexPicture(3));
    }
}

TEST_F(Newspaper, ScratchedRunnerShowsBracketAndNumberOnly)
{
    race.runners = "10";
    store.addRace(race);
    for (int j : {1, 2, 8, 9}) {
        RunnerSpec s = runnerOf(race, j, "202110000" + std::to_string(j));
        // Ten runners: horses 1 to 6 have their own brackets, 7 and 8 share 7, 9 and 10 share 8;
        // horses 3 to 7 and 10 get no record.
        s.bracket = j <= 6 ? j : (j <= 8 ? 7 : 8);
        store.addRunner(s);
    }
    const GridModel g = build();
    // Horse 7 has no record: bracket 7 of ten runners (the race's bracket rule), its colour.
    const int row = rowOf(g, 7);
    ASSERT_GT(row, 0);
    EXPECT_EQ(g.cell(row, 0).text, "7");
    // Horse 7 has no record, yet its bracket cell is still filled and coloured from the race's
    // bracket rule.
    EXPECT_EQ(g.cell(row, 0).backColour, (Rgb{255, 128, 0}));
    for (int c = 2; c < g.columnCount(); ++c) {
        EXPECT_TRUE(g.cell(row, c).text.empty()) << c;
        EXPECT_EQ(g.cell(row, c).pictureId, -1) << c;
    }
    // Horse 8 has a record, so its row is filled even though it shares horse 7's bracket.
    EXPECT_FALSE(g.cell(rowOf(g, 8), 2).text.empty());
    // Brackets 1 ... 8 each start after a bar; horses 7 and 8 share bracket 7, 9 and 10 bracket 8.
    int bars = 0;
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.row(r).separator) {
            ++bars;
            EXPECT_EQ(g.row(r).heightTwips, 40);
        }
    EXPECT_EQ(bars, 8);
    // One header, ten horse rows and eight bars make 19 rows.
    EXPECT_EQ(g.rowCount(), 1 + 10 + 8);
    EXPECT_TRUE(g.row(rowOf(g, 1) - 1).separator);
    // Horse 8 follows horse 7 in the same bracket, so no bar sits between them.
    EXPECT_FALSE(g.row(rowOf(g, 8) - 1).separator);
}

TEST_F(Newspaper, HeadersTitleAndCompactForm)
{
    RunnerSpec s = runnerOf(race, 1, "2020100001");
    store.addRunner(s);
    const char* dates[] = {"20240421", "20240407", "20240324", "20240310", "20240225"};
    for (const char* d : dates) {
        store.addPastRun(pastRun(s, d));
        // Each past date gets its own race record, so the past-race cells and the compact summary
        // have race data to show.
        RaceSpec earlier = race;
        earlier.date = d;
        store.addRace(earlier);
    }

    GridModel g = build();
    // The title begins with six blanks and the ten-character date, hence the sixteen bytes
    // compared.
    EXPECT_EQ(g.texts.title.substr(0, 6 + 10), "      2024/05/12");
    EXPECT_NE(g.texts.title.find("東京 11R　テストステークス オープン 馬齢 芝1600"), std::string::npos)
        << g.texts.title;
    EXPECT_NE(g.texts.title.find("\n      発走 15:40"), std::string::npos) << g.texts.title;
    EXPECT_EQ(g.texts.heading, g.texts.title);
    EXPECT_EQ(g.texts.notesOffsetTwips, 15600);
    EXPECT_EQ(linesOf(g.cell(0, 6).text)[0], "東京　　芝");
    EXPECT_EQ(linesOf(g.cell(0, 6).text)[2], "芝１６００");
    EXPECT_EQ(linesOf(g.cell(0, 7).text)[3], "芝　稍重不");
    EXPECT_EQ(linesOf(g.cell(0, 13).text)[0], "１着  6,000万円");
    EXPECT_EQ(linesOf(g.cell(0, 13).text)[2], "前々走　３着  1,500万円");
    // The full form's column 13 is 2630 twips wide; the compact form below widens it to 2710.
    EXPECT_EQ(g.column(13).widthTwips, 2630);
    EXPECT_EQ(g.row(rowOf(g, 1)).heightTwips, 1330);

    g = build(true);
    EXPECT_EQ(g.column(13).widthTwips, 2710);
    EXPECT_EQ(linesOf(g.cell(0, 9).text)[2], "前　走　３着  1,500万円");
    EXPECT_EQ(linesOf(g.cell(0, 13).text)[2], "３～８走前        ");
    const int row = rowOf(g, 1);
    const auto summary = linesOf(g.cell(row, 13).text);
    // In the compact form column 13 sums up races three to eight, and with five stored runs only
    // three lines are left.
    ASSERT_EQ(summary.size(), 3u); // races 3, 4 and 5
    EXPECT_EQ(summary[0], "3東京芝16   ＯＰ  4- 2- 1");
    EXPECT_EQ(g.cell(row, 13).pictureId, -1);
    EXPECT_EQ(g.cell(row, 11).pictureId, positionPicture(1));
}

TEST_F(Newspaper, MissingRaceLeavesTheGridUnchanged)
{
    GridModel grid = newspaperGrid();
    grid.setText(0, 0, "unchanged");
    JvNews news(store.roots());
    // A key with no stored race and a folder of "../" both fail, and neither call may touch the
    // grid.
    EXPECT_FALSE(news.RACE_VIEW(race.folder(), "202405120512", false, grid));
    EXPECT_FALSE(news.RACE_VIEW("../", race.key(), false, grid));
    EXPECT_EQ(grid.cell(0, 0).text, "unchanged");
    // A key in the wrong shape is not built, while the fixture's own key is.
    EXPECT_FALSE(buildNewspaper({store.roots(), "2024/0512/051", false, true}).built);
    EXPECT_TRUE(buildNewspaper({store.roots(), race.key(), false, true}).built);
}

TEST_F(Newspaper, SilksPictureUnlessLeftOut)
{
    RunnerSpec s = runnerOf(race, 1, "2020100001");
    s.ownerCode = "000777";
    store.addRunner(s);
    store.addSilks("000777");
    // The last field of the request decides whether silks are drawn; with it set, the owner code's
    // bitmap under the master root is registered for horse 1.
    RaceView view = buildNewspaper({store.roots(), race.key(), false, true});
    const int row = rowOf(view.grid, 1);
    EXPECT_EQ(view.grid.cell(row, 3).pictureId, silksPicture(1));
    EXPECT_EQ(view.pictures.at(silksPicture(1)), store.roots().master() + "BN/BN000777.bmp");
    view = buildNewspaper({store.roots(), race.key(), false, false});
    // With silks left out, the cell has no picture and no picture path is registered.
    EXPECT_EQ(view.grid.cell(row, 3).pictureId, -1);
    EXPECT_TRUE(view.pictures.empty());
}

} // namespace
} // namespace hoofline
