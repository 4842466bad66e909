// The five-generation pedigree built from a hand-made family: conception-age values and their
// colour, ages 49 and 50 years apart, inbreeding colours and crosses, a repeated branch
// counted once, ancestors without breeding records, emphasis, heading and notes.
#include <gtest/gtest.h>

#include <map>

#include "support/race_store_fixture.h"
#include "views/race/jv_ped.h"
#include "views/race/pedigree_places.h"
#include "views/race/race_grids.h"

namespace hoofline {
namespace {

using namespace racetest;

// The family of the horse (born 2020), by breeding number:
//   sire S 2011 (n = 8: "0.00"), dam D 2010 (n = 9: "0.25");
//   W 2000 is the sire of both S and D (2 x 2 across: its whole branch repeats);
//   SD 2001 (S's dam) by Y 1985 out of Z 1992; DD 2002 (D's dam) by DDS 1990 out of DDD 1991;
//   DDS by X 1970 out of Z (Z: generation 3 on the sire side, 4 on the dam side);
//   DDD by X out of DDDD 1975 (X twice on the dam side);
//   W by WS 1990 out of WD 1991; WS by G 1941 (49 years) out of GD 1940 (50 years);
//   WD's parents 09000001 and 09000002 have no breeding records.
struct Family {
    std::map<std::string, BreedingSpec> horses;
    void add(BreedingSpec s) { horses[s.no] = s; }
};

Family family()
{
    Family f;
    f.add({.no = "10000001",
           .name = "エス",
           .year = "2011",
           .sire = "10000003",
           .dam = "10000004",
           .kettoNo = "2011100001"});
    f.add({.no = "10000002", .name = "ディー", .year = "2010", .sire = "10000003", .dam = "10000007"});
    f.add({.no = "10000003", .name = "ダブリュー", .year = "2000", .sire = "10000005", .dam = "10000006"});
    f.add({.no = "10000004", .name = "エスディー", .year = "2001", .sire = "10000008", .dam = "10000009"});
    f.add({.no = "10000005", .name = "ダブエス", .year = "1990", .sire = "10000013", .dam = "10000014"});
    f.add({.no = "10000006", .name = "ダブディー", .year = "1991", .sire = "09000001", .dam = "09000002"});
    f.add({.no = "10000007", .name = "ディーディー", .year = "2002", .sire = "10000010", .dam = "10000011"});
    f.add({.no = "10000008", .name = "ワイ", .year = "1985"});
    f.add({.no = "10000009", .name = "ゼット", .year = "1992", .sire = "10000015", .dam = "10000016"});
    f.add({.no = "10000010", .name = "ディーディーエス", .year = "1990", .sire = "10000012", .dam = "10000009"});
    f.add({.no = "10000011", .name = "ディーディーディー", .year = "1991", .sire = "10000012", .dam = "10000017"});
    f.add({.no = "10000012", .name = "エックス", .year = "1970"});
    f.add({.no = "10000013", .name = "ジー", .year = "1941"});
    f.add({.no = "10000014", .name = "ジーディー", .year = "1940"});
    f.add({.no = "10000015", .name = "ゼットエス", .year = "1980"});
    f.add({.no = "10000016", .name = "ゼットディー", .year = "1981"});
    f.add({.no = "10000017", .name = "ディーフォー", .year = "1975"});
    return f;
}

class Pedigree : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Family f = family();
        for (const auto& [no, spec] : f.horses)
            store.addBreeding(spec);
        // The horse master lists three generations, walked from the sire and the dam.
        HorseSpec h;
        h.kettoNo = "2020100009";
        h.birthDate = "20200301";
        h.name = "ホンバ";
        h.owner = "馬主の名";
        h.allRaces = {2, 1, 0, 0, 0, 3};
        std::array<std::string, 15> nos{};
        nos[1] = "10000001";
        nos[2] = "10000002";
        for (int k = 1; k <= 6; ++k) {
            const BreedingSpec& s = f.horses.at(nos[static_cast<size_t>(k)]);
            nos[static_cast<size_t>(2 * k + 1)] = s.sire;
            nos[static_cast<size_t>(2 * k + 2)] = s.dam;
        }
        for (int k = 1; k <= 14; ++k) {
            h.breedingNos[static_cast<size_t>(k)] = nos[static_cast<size_t>(k)];
            h.names[static_cast<size_t>(k)] = f.horses.at(nos[static_cast<size_t>(k)]).name;
        }
        store.addHorse(h);
        // The sire's own master: it raced.
        HorseSpec sire;
        sire.kettoNo = "2011100001";
        sire.birthDate = "20110420";
        sire.allRaces = {5, 2, 1, 0, 0, 4};
        store.addHorse(sire);
    }

    const GridCell& nameOf(const GridModel& g, int k)
    {
        const CellPlace p = nameCell(k);
        return g.cell(p.row, p.column);
    }
    const GridCell& yearOf(const GridModel& g, int k)
    {
        const CellPlace p = yearLineCell(k);
        return g.cell(p.row, p.column);
    }

    RaceStore store;
};

TEST_F(Pedigree, PlacesOfTheGenerations)
{
    EXPECT_EQ(nameCell(1).row, 8);
    EXPECT_EQ(nameCell(2).row, 24);
    EXPECT_EQ(nameCell(3).row, 4);
    EXPECT_EQ(nameCell(6).row, 28);
    EXPECT_EQ(nameCell(7).row, 2);
    EXPECT_EQ(nameCell(14).row, 30);
    EXPECT_EQ(nameCell(15).row, 1);
    EXPECT_EQ(yearLineCell(15).row, 2);
    EXPECT_EQ(nameCell(30).row, 31);
    EXPECT_EQ(nameCell(31).row, 1);
    EXPECT_EQ(yearLineCell(62).column, 5);
    EXPECT_EQ(yearLineCell(62).row, 32);
    EXPECT_TRUE(onSireSide(46));
    EXPECT_FALSE(onSireSide(47));
    EXPECT_FALSE(onSireSide(5));
}

TEST_F(Pedigree, ConceptionAgeValuesAndAges)
{
    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100009", g));
    EXPECT_EQ(nameOf(g, 1).text, "エス");
    // n = 8: "0.00", drawn green.
    EXPECT_EQ(yearOf(g, 1).text, "2011  8才 0.00 鹿毛");
    EXPECT_EQ(yearOf(g, 1).foreColour, kConceptionGreen);
    // n = 9: "0.25", black.
    EXPECT_EQ(yearOf(g, 2).text, "2010  9才 0.25 鹿毛");
    EXPECT_FALSE(yearOf(g, 2).foreColour);
    // Entry 15 (W's sire's sire G, 49 years before WS): age 48, no value; 16: 50 years, neither.
    EXPECT_EQ(nameOf(g, 15).text, "ジー");
    EXPECT_EQ(yearOf(g, 15).text, "1941 48才      鹿毛");
    EXPECT_EQ(yearOf(g, 16).text, "1940           鹿毛");
    EXPECT_EQ(g.cell(10, 0).text, "2011/04/20");      // the sire's birth date from its own master
    EXPECT_EQ(g.cell(1, 0).text.substr(0, 4), "短 "); // it raced: its distance lines
    EXPECT_TRUE(g.cell(17, 0).text.empty());          // the dam has no master: none
}

TEST_F(Pedigree, InbreedingColoursAndCrosses)
{
    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100009", g));
    // W: sire's sire (3) and dam's sire (5), across the sides: blue, listed "２×２".
    EXPECT_EQ(nameOf(g, 3).foreColour, kInbreedingBlue);
    EXPECT_EQ(nameOf(g, 5).foreColour, kInbreedingBlue);
    // Its branch repeats only because W does: not marked again.
    for (int k : {7, 8, 11, 12, 15, 16, 23, 24})
        EXPECT_FALSE(nameOf(g, k).foreColour) << k;
    // Z: generation 3 on the sire side (10), 4 on the dam side (28): blue, "３×４"; its parents
    // below both places repeat with it.
    EXPECT_EQ(nameOf(g, 10).foreColour, kInbreedingBlue);
    EXPECT_EQ(nameOf(g, 28).foreColour, kInbreedingBlue);
    for (int k : {21, 22, 57, 58})
        EXPECT_FALSE(nameOf(g, k).foreColour) << k;
    // X: twice on the dam side (27, 29): red, not listed.
    EXPECT_EQ(nameOf(g, 27).foreColour, kInbreedingRed);
    EXPECT_EQ(nameOf(g, 29).foreColour, kInbreedingRed);
    EXPECT_EQ(ped.crossLines(), (std::vector<std::string>{"２×２  ダブリュー", "３×４  ゼット"}));
    EXPECT_EQ(ped.Label2(), "２×２  ダブリュー\n３×４  ゼット");
}

// An ancestor met three times lists one cross per pair whose two cells both take their colour
// from it: X (entries 7, 11, 13) once across the sides; Y twice on the sire side (8, 10, red
// first) and once on the dam side (14), once across.
TEST(PedigreeCrosses, ListedOnlyWhenBothCellsTakeTheirColour)
{
    RaceStore store;
    const std::map<int, std::pair<std::string, std::string>> third{
        {7, {"20000001", "エックス"}},  {8, {"20000002", "ワイ"}},      {9, {"20000003", "サン"}},
        {10, {"20000002", "ワイ"}},     {11, {"20000001", "エックス"}}, {12, {"20000004", "シー"}},
        {13, {"20000001", "エックス"}}, {14, {"20000002", "ワイ"}}};
    HorseSpec h;
    h.kettoNo = "2020100011";
    for (int k = 1; k <= 6; ++k) {
        h.breedingNos[static_cast<size_t>(k)] = "2100000" + std::to_string(k);
        h.names[static_cast<size_t>(k)] = "オヤ" + std::to_string(k);
    }
    for (const auto& [k, horse] : third) {
        h.breedingNos[static_cast<size_t>(k)] = horse.first;
        h.names[static_cast<size_t>(k)] = horse.second;
    }
    store.addHorse(h);
    for (const auto& [k, horse] : third)
        store.addBreeding({.no = horse.first, .name = horse.second, .year = "1990"});

    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100011", g));
    for (int k : {7, 8, 10, 11, 13, 14}) {
        const CellPlace p = nameCell(k);
        EXPECT_EQ(g.cell(p.row, p.column).foreColour, kInbreedingBlue) << k;
    }
    EXPECT_EQ(ped.crossLines(), (std::vector<std::string>{"３×３  エックス", "３×３  ワイ"}));
}

TEST_F(Pedigree, MissingBreedingRecordsStillBuild)
{
    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100009", g));
    // WD's parents (17, 18 and again 25, 26) have no records: their breeding numbers stand in.
    EXPECT_EQ(nameOf(g, 17).text, "09000001");
    EXPECT_EQ(nameOf(g, 26).text, "09000002");
    EXPECT_TRUE(yearOf(g, 17).text.empty());
    // Y has no parents: entries 19 and 20 stay empty; so does everything past generation 5.
    EXPECT_TRUE(nameOf(g, 19).text.empty());
    EXPECT_TRUE(nameOf(g, 40).text.empty());
}

TEST_F(Pedigree, EmphasisWhereParentAndGrandparentValuesMatch)
{
    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100009", g));
    // The dam's value 0.25 (2010 against 2020) equals W's against the dam (2000 against 2010).
    EXPECT_TRUE(g.cell(24, 0).bold);
    EXPECT_TRUE(g.cell(20, 1).bold);
    // The sire's 0.00 matches neither W's 0.50 nor SD's 0.25; the dam's dam has 1.75.
    EXPECT_FALSE(g.cell(8, 0).bold);
    EXPECT_FALSE(g.cell(4, 1).bold);
    EXPECT_FALSE(g.cell(12, 1).bold);
    EXPECT_FALSE(g.cell(28, 1).bold);
}

TEST_F(Pedigree, HeadingNotesAndLabels)
{
    const PedigreeView view = buildPedigree(store.roots(), "2020100009", "東京 11R 1枠 1番");
    ASSERT_TRUE(view.built);
    EXPECT_EQ(view.grid.texts.heading, "      ホンバ  牡 鹿毛  2020/03/01      東京 11R 1枠 1番");
    EXPECT_EQ(view.grid.texts.title, "ホンバ  牡 鹿毛  2020/03/01");
    EXPECT_EQ(view.grid.texts.notesOffsetTwips, 10800);
    const std::string& notes = view.grid.texts.notes;
    // The horse has run: the notes are full-width; the crosses follow.
    EXPECT_EQ(notes.substr(0, notes.find('\n')), "産地：浦河町");
    EXPECT_NE(notes.find("馬主：馬主の名"), std::string::npos);
    EXPECT_NE(notes.find("　２－　１－　０－　　３　全成績（１２３着外）"), std::string::npos) << notes;
    EXPECT_NE(notes.find("\n\n２×２  ダブリュー\n３×４  ゼット"), std::string::npos);
    EXPECT_EQ(view.label1.substr(0, view.label1.find('\n')), view.grid.texts.title);
    // The fixed colours of the halves stay.
    EXPECT_EQ(view.grid.cell(20, 0).backColour, pedigreeCellColour(20, 0));
}

TEST_F(Pedigree, HorseWithoutMasterLeavesTheGridCleared)
{
    JvPED ped(store.roots());
    GridModel g;
    ASSERT_TRUE(ped.Ketto_VIEW("2020100009", g));
    EXPECT_FALSE(ped.Ketto_VIEW("2020100008", g));
    for (int r = 1; r <= 32; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_TRUE(g.cell(r, c).text.empty());
            EXPECT_FALSE(g.cell(r, c).foreColour);
            EXPECT_FALSE(g.cell(r, c).bold);
        }
    EXPECT_FALSE(ped.Ketto_VIEW("../../x", g));
    EXPECT_FALSE(buildPedigree(store.roots(), "2020100008").built);
}

} // namespace
} // namespace hoofline
