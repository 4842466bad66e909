// The meeting dates of a year and month, the year box and the month selector, on a generated
// season filed into a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season_fixture.h"
#include "views/race/date_selection.h"
#include "views/race/meeting_dates.h"
#include "views/race/race_rows.h"
#include "views/race/special_registrations.h"

namespace hoofline {
namespace {
namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::season;

TEST(MeetingDates, AllMonthsListEveryDateFolderOfTheYearLatestFirst)
{
    ScriptedHost host;
    const auto& s = season();
    const auto dates = LoadMeetingDates(s.roots.race(), 2024, 0, {host});
    ASSERT_TRUE(dates);
    // Every date folder of the generated year holds races; listed latest first, each once.
    std::vector<std::string> folders = testing::namesIn(s.roots.race() + "2024", true);
    std::vector<std::string> listed = dates->raceDates;
    ASSERT_GE(folders.size(), 4u);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), std::greater<>()));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, folders);
    // This week's special registrations sit in the folders of their race dates.
    ASSERT_FALSE(dates->registrationDates.empty());
    for (const std::string& d : dates->registrationDates) {
        EXPECT_TRUE(std::find(folders.begin(), folders.end(), d) != folders.end()) << d;
        EXPECT_FALSE(testing::namesIn(s.roots.race() + "2024/" + d, false).empty());
    }
    // Each folder name was shown while listing, and the status is clear at the end.
    std::set<std::string> shown;
    for (const auto& [panel, text] : host.statusLog)
        shown.insert(text);
    for (const std::string& f : folders)
        EXPECT_TRUE(shown.count(f)) << f;
    EXPECT_EQ(host.status[1], "");
}

TEST(MeetingDates, AMonthListsOnlyItsOwnFolders)
{
    ScriptedHost host;
    const auto& s = season();
    const auto all = LoadMeetingDates(s.roots.race(), 2024, 0, {host});
    ASSERT_TRUE(all);
    for (int month : {1, 2}) {
        const auto dates = LoadMeetingDates(s.roots.race(), 2024, month, {host});
        ASSERT_TRUE(dates);
        std::vector<std::string> expected;
        for (const std::string& d : all->raceDates)
            if (d.substr(4, 2) == monthCode(month))
                expected.push_back(d);
        EXPECT_EQ(dates->raceDates, expected) << month;
    }
    // A year without folders, and the first year looked at, list nothing but do clear.
    const auto none = LoadMeetingDates(s.roots.race(), 1985, 0, {host});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->raceDates.empty() && none->registrationDates.empty());
}

TEST(MeetingDates, YearsOutsideTheStoreDoNothing)
{
    ScriptedHost host;
    EXPECT_FALSE(LoadMeetingDates(season().roots.race(), 1984, 0, {host}));
    EXPECT_FALSE(LoadMeetingDates(season().roots.race(), 0, 0, {host}));
    EXPECT_FALSE(LoadMeetingDates(season().roots.race(), 10000, 0, {host}));
    EXPECT_TRUE(host.statusLog.empty());
}

TEST(MeetingDates, ADateFolderHoldingOnlyNamesEndingIn00AddsNoRacesOrRegistrations)
{
    const auto& s = season();
    testing::TempFolder store("race-00");
    StoreRoots roots = s.roots;
    roots[StoreRoot::Race] = store.root();
    // A race file and a registration file of the season, stored under race number "00" only.
    const std::string day = "20240301";
    std::string ra, tk;
    for (const auto& e : fs::recursive_directory_iterator(s.roots.race() + "2024")) {
        const std::string name = e.path().filename().string();
        if (ra.empty() && name.starts_with("RA"))
            ra = testing::readBytes(e.path());
        if (tk.empty() && name.starts_with("TK"))
            tk = testing::readBytes(e.path());
    }
    ASSERT_FALSE(ra.empty());
    ASSERT_FALSE(tk.empty());
    store.write("2024/" + day + "/RA" + day + "0600.txt", ra);
    store.write("2024/" + day + "/TK" + day + "0600.txt", tk);
    store.write("2024/" + day + "/SE" + day + "060001.txt", "");

    ScriptedHost host;
    const RaceDay races = LoadRaces(roots, day, true, {host});
    EXPECT_EQ(races.files, 0);
    EXPECT_TRUE(races.races.empty());
    EXPECT_TRUE(races.runners.empty());
    const RegistrationRows regs = LoadSpecialRegistrations(roots, day, {host});
    EXPECT_EQ(regs.files, 0);
    EXPECT_TRUE(regs.rows.empty());
}

TEST(YearBox, ArrowsStepTheYearAndPutTheCurrentYearInPlaceOfLetters)
{
    struct Case {
        const char* text;
        int step;
        const char* after;
    } cases[] = {
        {"2024", -1, "2023"},                                                  // up arrow: one less
        {"2024", +1, "2025"},                                                  // down arrow: one more
        {"２０２４", +1, "2025"}, {" 1999 ", -1, "1998"}, {"abc", -1, "2030"}, // no number: the current year
        {"20a4", +1, "2030"},     {"", +1, "2030"},       {"-5", -1, "2030"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(yearAfterArrow(c.text, c.step, 2030), c.after) << c.text << " " << c.step;
}

TEST(YearBox, OnlyFourDigitYearsFrom1985AreLoaded)
{
    EXPECT_TRUE(meetingYear("1985"));
    EXPECT_TRUE(meetingYear("２０２４"));
    EXPECT_FALSE(meetingYear("1984"));
    EXPECT_FALSE(meetingYear("2024x"));
    EXPECT_FALSE(meetingYear("../.."));
    EXPECT_FALSE(meetingYear(""));
    EXPECT_FALSE(meetingYear("10000"));
}

TEST(MonthSelector, AllMonthsThenTwelveMonthsAndTheirCodes)
{
    const std::vector<std::string> items = monthItems();
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[0], "全月");
    EXPECT_EQ(items[1], "01月分");
    EXPECT_EQ(items[12], "12月分");
    EXPECT_EQ(monthCode(0), "00");
    EXPECT_EQ(monthCode(9), "09");
    EXPECT_EQ(monthCode(12), "12");
}

} // namespace
} // namespace hoofline
