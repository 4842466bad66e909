// The horse master, race-day statistics, breeding, market, breeder and name-origin readers
// read back what the season generator writes, in both editions: two independent statements
// of the same layouts must agree on a whole season.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "base/text_ops.h"
#include "generated_season.h"
#include "jvgen/master_builders.h"
#include "jvgen/master_ledger.h"
#include "jvgen/season_model.h"
#include "records/breeder_reader.h"
#include "records/breeding_reader.h"
#include "records/horse_reader.h"
#include "records/market_reader.h"
#include "records/name_origin_reader.h"
#include "records/race_day_stats_reader.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::TempFolder;

// Seed 29 is generated once for the whole test program by sixteenDaySeason, so every test of both
// editions reads the same horses, races and breeders.
const jvgen::SeasonModel& season() { return testing::sixteenDaySeason(29); }

// The record text of a block of counts, first to third place capped at 99.
std::string rec(const jvgen::PlacingCounts& c)
{
    const auto capped = [](int n) { return n > 99 ? 99 : n; };
    char buf[64];
    // The first three columns are each capped at 99 and printed two wide; the fourth is the sum of
    // n[3] to n[5], uncapped and three wide. For example, counts {8,3,1,0,0,1} give " 8- 3- 1-
    // 1".
    std::snprintf(buf, sizeof buf, "%2d-%2d-%2d-%3d", capped(c.n[0]), capped(c.n[1]), capped(c.n[2]),
                  c.n[3] + c.n[4] + c.n[5]);
    return buf;
}

// trimBlanks gives a view, which is copied into a string so that it compares directly with the
// model's names.
std::string trimmed(const std::string& text) { return std::string(trimBlanks(text)); }
// A breeding number or breeder code in the edition's width.
std::string widened(const std::string& number, int edition) { return edition == 2 ? "00" + number : number; }

// The parameter is the edition number, 1 or 2, supplied by the instantiation at the end of the
// file.
class GeneratedMasterReadBack : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedMasterReadBack, HorseMasterRecords)
{
    const int edition = GetParam();
    const jvgen::SeasonModel& s = season();
    const jvgen::MasterContext ctx = jvgen::makeMasterContext(s, edition);
    TempFolder folder;
    int read = 0, withHistory = 0;
    // Only registered horses are written, and the loop stops after 60 of them so that a large
    // season stays quick.
    for (int horse = 0; horse < static_cast<int>(s.horses.size()) && read < 60; ++horse) {
        if (!jvgen::isRegistered(ctx, horse))
            continue;
        const jvgen::Horse& h = s.horses[static_cast<size_t>(horse)];
        // The tally is the generator's own count for the horse, which is what umRecord writes and
        // what the reader must give back.
        const jvgen::CareerTally t = jvgen::tallyBefore(ctx, horse);
        auto uma = testing::openFile<JvUma>(folder, "UM.txt",
                                            jvgen::umRecord(ctx, horse, t, '1', jvgen::umMakeDate(ctx, horse)));
        ASSERT_TRUE(uma.File());
        ++read;
        // This counts horses with at least one start, so the check at the end ensures that some
        // comparisons ran on counts that are not all zero.
        withHistory += t.all.starts() > 0 ? 1 : 0;
        EXPECT_EQ(uma.edition(), edition);
        EXPECT_EQ(uma.KettoNo(), h.kettoNo);
        EXPECT_EQ(uma.Bamei(), h.name);
        // The model keeps the birth date as yyyymmdd; the reader shows it as yyyy/mm/dd.
        EXPECT_EQ(uma.BirthDay(),
                  h.birthDate.substr(0, 4) + "/" + h.birthDate.substr(4, 2) + "/" + h.birthDate.substr(6, 2));
        // A negative sire index means the model has no sire, and then there is nothing to compare.
        if (h.sire >= 0) {
            const jvgen::BreedingHorse& sire = s.breedingHorses[static_cast<size_t>(h.sire)];
            EXPECT_EQ(trimmed(uma.KettoBamei(1)), sire.name);
            EXPECT_EQ(uma.KettoHansyokuNo(1), widened(sire.hansyokuNo, edition));
        }
        EXPECT_EQ(uma.Sei_Total(), rec(t.all)) << h.name;
        EXPECT_EQ(uma.Sei_Chuo(), rec(t.central));
        // This compares as a number rather than as text, since Total_ALL is plain number text with
        // no fixed width.
        EXPECT_EQ(integerValue(uma.Total_ALL()), t.all.starts());
        // Sei_Siba is the sum of the first three track-kind tallies; index 6 is the jump table.
        jvgen::PlacingCounts turf = t.byTrack[0];
        turf += t.byTrack[1];
        turf += t.byTrack[2];
        EXPECT_EQ(uma.Sei_Siba(), rec(turf));
        EXPECT_EQ(uma.Sei_Jump(), rec(t.byTrack[6]));
        // Sei_T1600 combines distance tables 0 and 3, and Sei_Kyori_Dirt("長") reads table 5.
        jvgen::PlacingCounts shortRaces = t.byDistance[0];
        shortRaces += t.byDistance[3];
        EXPECT_EQ(uma.Sei_T1600(), rec(shortRaces));
        EXPECT_EQ(uma.Sei_Kyori_Dirt("長"), rec(t.byDistance[5]));
        EXPECT_EQ(uma.Sei_Baba_Yaya_OmoFuryo("ダ", "重"), rec(t.byGoing[6]));
        // Each running-style count is compared with the model's count, capped at 99.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(integerValue(uma.Kyakusitu(i)), std::min(99, t.styles[static_cast<size_t>(i - 1)]));
    }
    EXPECT_GT(read, 20);
    EXPECT_GT(withHistory, 0);
}

TEST_P(GeneratedMasterReadBack, RaceDayStatistics)
{
    const int edition = GetParam();
    const jvgen::SeasonModel& s = season();
    const jvgen::MasterContext ctx = jvgen::makeMasterContext(s, edition);
    const jvgen::PeopleLedgers ledgers = jvgen::buildLedgers(ctx);
    TempFolder folder;
    int read = 0, withHistory = 0;
    // The latest races first: their runners have the longest records.
    for (size_t ri = s.races.size(); ri-- > 0 && read < 120;) {
        const jvgen::Race& race = s.races[ri];
        if (!jvgen::inStatisticsWindow(ctx, race))
            continue;
        // The course code is a number in text form; only codes 1 to 10 have their own course
        // tables, checked below.
        const int course = std::atoi(race.course.c_str());
        for (size_t k = 0; k < race.runners.size(); ++k) {
            const int horse = race.runners[k].horse;
            // A negative horse index marks a runner slot with no horse, and it is skipped.
            if (horse < 0)
                continue;
            const jvgen::Horse& h = s.horses[static_cast<size_t>(horse)];
            // The tally stops before the race date, so the record shows the statistics as they
            // stood on that race day.
            const jvgen::CareerTally t = jvgen::tallyBefore(ctx, horse, race.date);
            JvSYU syu;
            syu.Jv_Open(folder.write(
                "CK.txt", jvgen::ckRecord(ctx, ledgers, {static_cast<int>(ri), static_cast<int>(k)}, race.date)));
            ASSERT_TRUE(syu.File());
            ++read;
            withHistory += t.all.starts() > 0 ? 1 : 0;
            EXPECT_EQ(syu.KettoNo(), h.kettoNo);
            EXPECT_EQ(syu.Bamei(), h.name);
            EXPECT_EQ(syu.Sei_Total(), rec(t.all)) << h.name;
            EXPECT_EQ(syu.Sei_Jump(), rec(t.byTrack[6]));
            // Both the turf and dirt distance tables are picked by the same fine band of the race
            // distance.
            const int band = jvgen::fineDistanceBand(race.distance);
            EXPECT_EQ(syu.Sei_Kyori_Siba(std::to_string(race.distance), 0), rec(t.turfBand[static_cast<size_t>(band)]));
            EXPECT_EQ(syu.Sei_Kyori_Dirt(std::to_string(race.distance), 0), rec(t.dirtBand[static_cast<size_t>(band)]));
            if (course >= 1 && course <= 10) {
                EXPECT_EQ(syu.Sei_Jyo("芝", race.course, 0), rec(t.turfCourse[static_cast<size_t>(course - 1)]));
                EXPECT_EQ(syu.Sei_Jyo("ダ", race.course, 0), rec(t.dirtCourse[static_cast<size_t>(course - 1)]));
                EXPECT_EQ(syu.Sei_Jyo("障", race.course, 0), rec(t.jumpCourse[static_cast<size_t>(course - 1)]));
            }
        }
    }
    EXPECT_GT(read, 20);
    EXPECT_GT(withHistory, 0);
}

TEST_P(GeneratedMasterReadBack, BreedingMarketBreederAndNameOriginRecords)
{
    const int edition = GetParam();
    const jvgen::SeasonModel& s = season();
    const jvgen::MasterContext ctx = jvgen::makeMasterContext(s, edition);
    const jvgen::PeopleLedgers ledgers = jvgen::buildLedgers(ctx);
    TempFolder folder;

    // Only the first 60 breeding horses are checked.
    for (size_t i = 0; i < s.breedingHorses.size() && i < 60; ++i) {
        const jvgen::BreedingHorse& b = s.breedingHorses[i];
        auto han =
            testing::openFile<JvHan>(folder, "HN.txt", jvgen::hnRecord(ctx, static_cast<int>(i), '1', "20240101"));
        ASSERT_TRUE(han.File());
        EXPECT_EQ(han.edition(), edition);
        EXPECT_EQ(han.HansyokuNo(), widened(b.hansyokuNo, edition));
        EXPECT_EQ(han.Bamei(), b.name);
        EXPECT_EQ(integerValue(han.BirthYear()), b.birthYear);
        // With no sire in the model, the reader must give the empty breeding number, not a
        // zero-padded one.
        if (b.sire >= 0)
            EXPECT_EQ(han.HansyokuNumF(), widened(s.breedingHorses[static_cast<size_t>(b.sire)].hansyokuNo, edition));
        else
            EXPECT_TRUE(isEmptyBreedingNo(han.HansyokuNumF())) << han.HansyokuNumF();
    }

    int sales = 0, origins = 0;
    for (size_t horse = 0; horse < s.horses.size(); ++horse) {
        const jvgen::Horse& h = s.horses[horse];
        // Only horses with both a positive price and a sale date have a market record; at most 40
        // are read.
        if (h.salePrice > 0 && !h.saleDate.empty() && sales < 40) {
            auto market =
                testing::openFile<vMarket>(folder, "HS.txt", jvgen::hsRecord(ctx, static_cast<int>(horse), h.saleDate));
            ASSERT_TRUE(market.File());
            ++sales;
            EXPECT_EQ(market.KettoNo(), h.kettoNo);
            // The price text in units of ten thousand yen, back to yen.
            std::string money = market.GetMoney();
            std::string digits;
            for (char c : money)
                if ((c >= '0' && c <= '9') || c == '.')
                    digits += c;
            EXPECT_NEAR(numberValue(digits) * 10000, static_cast<double>(h.salePrice), 500.0) << money;
        }
        if (!h.nameMeaning.empty() && origins < 40) {
            // This reader is opened directly and File() is not checked before its fields are read.
            vOrigin origin;
            origin.Jv_Open(
                folder.write("HY.txt", jvgen::hyRecord(ctx, static_cast<int>(horse), '1', "20240101", h.nameMeaning)));
            ++origins;
            EXPECT_EQ(origin.KettoNo(), h.kettoNo);
            EXPECT_EQ(trimmed(origin.Bamei()), h.name);
            EXPECT_EQ(trimmed(origin.Yurai()), h.nameMeaning);
        }
    }
    // Each loop must have found at least one horse, or its checks would have passed on nothing.
    EXPECT_GT(sales, 0);
    EXPECT_GT(origins, 0);

    for (size_t i = 0; i < s.breeders.size() && i < 40; ++i) {
        auto breeder = testing::openFile<JvBreeder>(folder, "BR.txt",
                                                    jvgen::brRecord(ctx, ledgers, static_cast<int>(i), "20240330"));
        ASSERT_TRUE(breeder.File());
        EXPECT_EQ(breeder.edition(), edition);
        EXPECT_EQ(breeder.BreederCode(), widened(s.breeders[i].code, edition));
        EXPECT_EQ(trimmed(breeder.BreederName()), s.breeders[i].name);
        EXPECT_EQ(trimmed(breeder.Address()), s.breeders[i].address);
        // Week gives the weekday of the make date passed to brRecord, in parentheses.
        EXPECT_EQ(breeder.Week(), "(土)");
    }
}

// The two instances are named Edition1 and Edition2 after the parameter.
INSTANTIATE_TEST_SUITE_P(BothEditions, GeneratedMasterReadBack, ::testing::Values(1, 2),
                         [](const auto& info) { return "Edition" + std::to_string(info.param); });

} // namespace
} // namespace hoofline
