// The special-registration, horse-weight and change-notice readers read back what the season
// generator writes: two independent statements of the same layouts must agree on a season.
#include <gtest/gtest.h>

#include "base/text_ops.h"
#include "generated_season.h"
#include "jvgen/race_records.h"
#include "jvgen/season_model.h"
#include "records/horse_weight_reader.h"
#include "records/notice_readers.h"
#include "records/special_registration_reader.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::TempFolder;

// Seed 11 is generated once and shared by every test in this file.
const jvgen::SeasonModel& season() { return testing::sixteenDaySeason(11); }

// This turns a weight in tenths into one decimal place, so 575 becomes "57.5".
std::string weightText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

TEST(GeneratedRecordsReadBack, SpecialRegistrations)
{
    const jvgen::SeasonModel& s = season();
    // An empty list of special registrations would let the loop pass without checking anything.
    ASSERT_FALSE(s.specials.empty());
    TempFolder folder;
    for (const jvgen::SpecialRegistration& sr : s.specials) {
        const jvgen::Race& r = s.races[static_cast<size_t>(sr.race)];
        auto tok = testing::openFile<vTok>(folder, "TK.txt", jvgen::tkRecord(s, sr, '2', sr.makeDate, true));
        ASSERT_TRUE(tok.File());
        EXPECT_EQ(tok.Hondai(), r.name);
        // The key is the date, the course and a two-digit race number: race 7 gives "07".
        EXPECT_EQ(tok.DateBabaRace(), r.date + r.course + (r.raceNo < 10 ? "0" : "") + std::to_string(r.raceNo));
        EXPECT_EQ(tok.Kyori(), std::to_string(r.distance));
        // The reader holds at most 300 horses, so any beyond that are not compared.
        const int count = std::min<int>(300, static_cast<int>(sr.horses.size()));
        EXPECT_EQ(integerValue(tok.Tosu()), count);
        for (int i = 0; i < count; ++i) {
            const jvgen::Horse& h = s.horses[static_cast<size_t>(sr.horses[static_cast<size_t>(i)])];
            EXPECT_EQ(integerValue(tok.UmaNo(i + 1)), i + 1);
            EXPECT_EQ(tok.UmaKetto(i + 1), h.kettoNo);
            EXPECT_EQ(std::string(trimBlanks(tok.UmaBamei(i + 1))), h.name);
            EXPECT_EQ(tok.UmaFutan(i + 1), weightText(sr.futan[static_cast<size_t>(i)])) << h.name;
            EXPECT_EQ(tok.UmaSyozoku(i + 1), h.tozai == 1 ? "美浦" : "栗東");
        }
        // The slot after the last horse reads as three blanks. When all 300 slots are used, slot
        // 301 does not exist and reads empty.
        EXPECT_EQ(tok.UmaNo(count + 1), count < 300 ? "   " : "");
    }
}

TEST(GeneratedRecordsReadBack, HorseWeightsOfEveryRaceRun)
{
    const jvgen::SeasonModel& s = season();
    TempFolder folder;
    int weighed = 0;
    for (const jvgen::Race& r : s.races) {
        // Only races that were run and have runners get a weight record.
        if (r.runners.empty() || !s.isRun(r))
            continue;
        auto wh =
            testing::openFile<vTkg>(folder, "WH.txt", jvgen::whRecord(s, r, r.date, jvgen::announceOf(r, "1205")));
        ASSERT_TRUE(wh.File());
        EXPECT_EQ(wh.HappyoTime(), "12:05");
        for (const jvgen::Runner& ru : r.runners) {
            // The weight record has slots for horse numbers 1 to 18 only.
            if (ru.umaban < 1 || ru.umaban > 18)
                continue;
            EXPECT_EQ(integerValue(wh.Uma(ru.umaban)), ru.umaban);
            EXPECT_EQ(wh.Bamei(ru.umaban), s.horses[static_cast<size_t>(ru.horse)].name);
            // A weight of 0 is a scratched horse, shown in half-width katakana with sign code "3";
            // 999 means the horse could not be weighed.
            if (ru.weight == 0) {
                EXPECT_EQ(wh.Batai(ru.umaban), "ﾄﾘｹｼ");
                EXPECT_EQ(wh.PlsMns(ru.umaban), "3");
            } else if (ru.weight == 999) {
                EXPECT_EQ(wh.Batai(ru.umaban), "計量不能");
            } else {
                ++weighed;
                EXPECT_EQ(integerValue(wh.Batai(ru.umaban)), ru.weight);
                // A debut horse has no earlier weight, so it has no change to compare.
                if (!ru.debut) {
                    // The reader gives the size of the change and its sign separately; here they
                    // are combined into one signed number.
                    const int signedChange =
                        integerValue(wh.ZogenSa(ru.umaban)) * (wh.ZogenFugo(ru.umaban) == "-" ? -1 : 1);
                    EXPECT_EQ(signedChange, ru.weightDiff);
                }
            }
        }
    }
    EXPECT_GT(weighed, 0);
}

TEST(GeneratedRecordsReadBack, ChangeNotices)
{
    const jvgen::SeasonModel& s = season();
    TempFolder folder;
    const jvgen::Race& r = s.races.front();
    ASSERT_FALSE(r.runners.empty());
    const jvgen::Runner& ru = r.runners.front();
    const std::string announce = jvgen::announceOf(r, "0930");
    // The course and two-digit race number form the key prefix that the notice KEYs share.
    const std::string raceKey = r.course + (r.raceNo < 10 ? "0" : "") + std::to_string(r.raceNo);
    const std::string mmdd = r.date.substr(4, 2) + "/" + r.date.substr(6, 2);

    auto jc = testing::openFile<vJokey>(folder, "JC.txt", jvgen::jcRecord(s, r, ru, r.date, announce));
    EXPECT_EQ(jc.Bamei(), s.horses[static_cast<size_t>(ru.horse)].name);
    EXPECT_EQ(jc.Futan(), weightText(ru.futan));
    EXPECT_EQ(jc.Kisi(), s.jockeys[static_cast<size_t>(ru.jockey)].name);
    // The jockey notice shows its announcement time after the race month and day.
    EXPECT_EQ(jc.HappyoTime(), mmdd + " 09:30");
    EXPECT_EQ(jc.KEY(), raceKey + announce);

    auto av = testing::openFile<vIjo>(folder, "AV.txt", jvgen::avRecord(s, r, ru, r.date, announce));
    EXPECT_EQ(integerValue(av.UmaNo()), ru.umaban);
    // Abnormality code 2 reads as race exclusion; any other code reads as a scratch.
    EXPECT_EQ(av.Ijyo(), ru.ijo == 2 ? "競走除外" : "出走取消");
    EXPECT_EQ(av.KEY(), raceKey + av.UmaNo() + announce);

    auto tc = testing::openFile<vHasso>(folder, "TC.txt", jvgen::tcRecord(r, r.date, announce));
    EXPECT_EQ(tc.HassoTime(), r.postTime.substr(0, 2) + ":" + r.postTime.substr(2, 2));

    auto cc = testing::openFile<vTrack>(folder, "CC.txt", jvgen::ccRecord(r, r.date, announce));
    EXPECT_EQ(cc.Kyori(), std::to_string(r.distance));
    EXPECT_EQ(cc.HappyoTime(), announce);

    vTenko we;
    // Two weather records are appended to one file. The KEY is expected to carry the second
    // announcement, at 11:00.
    we.Jv_Open(folder.write(
        "WE.txt", jvgen::weRecord(r, '1', r.date, announce, 1, {1, 1, 2}, {2, 2, 3}) +
                      jvgen::weRecord(r, '1', r.date, jvgen::announceOf(r, "1100"), 3, {0, 3, 0}, {1, 1, 2})));
    EXPECT_EQ(we.Label(), "晴 芝：重 ダ：稍");
    EXPECT_EQ(we.KEY(), r.course + jvgen::announceOf(r, "1100"));
}

} // namespace
} // namespace hoofline
