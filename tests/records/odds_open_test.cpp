// Finding and loading the record of an odds file: the latest one, the one in force at a
// moment (also over out-of-order snapshots), and what short, empty or broken files give.
#include <gtest/gtest.h>

#include "records/odds_readers.h"
#include "records/reader_registry.h"
#include "support/odds_test_fixture.h"
#include "support/reader_test_files.h"

namespace hoofline {
namespace {

using testing::OddsHeader;
using testing::TempFolder;

class OddsFiles : public ::testing::Test {
protected:
    static std::string snapshot(const char* id, int length, const char* hhmm, const char* race = "11")
    {
        OddsHeader h;
        h.hour = std::string(hhmm, 2);
        h.minute = std::string(hhmm + 2, 2);
        h.race = race;
        return testing::oddsRecord(id, length, h).bytes();
    }
    // Several snapshots as one file's content, in the order given.
    static std::string series(const char* id, int length, std::initializer_list<const char*> times)
    {
        std::string out;
        for (const char* t : times)
            out += snapshot(id, length, t);
        return out;
    }
    void write(const std::string& root, const std::string& ext, const std::string& bytes)
    {
        folder.write(root + "/" + stem + ext, bytes);
    }

    TempFolder folder;
    StoreRoots roots = testing::oddsStoreRoots(folder);
    const std::string stem = "2024/20240526/SO2024052605"
                             "11";
};

TEST_F(OddsFiles, JvOpenLoadsTheLatestRecordOfTheRaceStoreFirst)
{
    write("RACE", ".txt", series("O4", 4031, {"1000", "1030", "1100"}));
    write("ODDS", ".odz", snapshot("O4", 4031, "1200"));
    vTan tan(roots);
    tan.Jv_Open(stem);
    EXPECT_TRUE(tan.File());
    EXPECT_EQ(tan.OddsTime(), "11:00");
    EXPECT_EQ(tan.Tosu(), "18");

    // Without the race store's file, the flash store's series.
    std::filesystem::remove(roots.race() + stem + ".txt");
    tan.Jv_Open(stem);
    EXPECT_EQ(tan.OddsTime(), "12:00");

    // Neither file: File false, the earlier record stays.
    tan.Jv_Open("2024/20240526/SO202405260512");
    EXPECT_FALSE(tan.File());
    EXPECT_EQ(tan.OddsTime(), "12:00");
}

TEST_F(OddsFiles, JvOpenTimeTakesTheRecordInForceAtTheMoment)
{
    struct Case {
        const char* moment;
        const char* loaded;
    };
    // In time order: the last record not later than the moment; the first when all are later.
    const Case inOrder[] = {
        {"202405261045", "10:30"}, {"202405260900", "10:00"}, {"202405261200", "11:00"},
        {"202405261030", "10:30"}, {"202405251500", "10:00"},
    };
    // Out of order (10:00, 11:00, 10:30): the scan stops at the first later record.
    const Case outOfOrder[] = {
        {"202405261045", "10:00"},
        {"202405261130", "10:30"},
        {"202405261100", "10:30"},
        {"202405260930", "10:00"},
    };
    write("ODDS", ".odz", series("O4", 4031, {"1000", "1030", "1100"}));
    vTan tan(roots);
    for (const auto& c : inOrder) {
        tan.Jv_Open_Time(stem, c.moment);
        EXPECT_TRUE(tan.File());
        EXPECT_EQ(tan.OddsTime(), c.loaded) << c.moment;
    }
    write("ODDS", ".odz", series("O4", 4031, {"1000", "1100", "1030"}));
    for (const auto& c : outOfOrder) {
        tan.Jv_Open_Time(stem, c.moment);
        EXPECT_EQ(tan.OddsTime(), c.loaded) << "out of order, " << c.moment;
    }

    // Trifecta series are text lines; the same rule holds, and GetOddsDate is the loaded line's.
    folder.write("ODDS/" + stem + ".odz", series("O6", 83285, {"1000", "1100", "1030"}));
    vTan3 tan3(roots);
    for (const auto& c : outOfOrder) {
        tan3.Jv_Open_Time(stem, c.moment);
        EXPECT_EQ(tan3.OddsTime(), c.loaded) << "trifecta, " << c.moment;
    }
    tan3.Jv_Open_Time(stem, "202405261130");
    EXPECT_EQ(tan3.GetOddsDate(), "202405261030");
    tan3.Jv_Open(stem);
    EXPECT_EQ(tan3.OddsTime(), "10:30");
}

TEST_F(OddsFiles, JvOpenTimeLooksInTheFilesOfEachReaderInTurn)
{
    // Win/place and quinella readers look at the time-series file first; the others start at
    // the flash store's series and fall back to the race store's file.
    write("ODDS", ".jra", snapshot("O1", 962, "0900"));
    write("ODDS", ".odz", snapshot("O1", 962, "0930"));
    write("RACE", ".txt", snapshot("O1", 962, "1000"));
    vWak wak(roots);
    wak.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(wak.OddsTime(), "09:00");
    std::filesystem::remove(roots.flash() + stem + ".jra");
    wak.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(wak.OddsTime(), "09:30");
    std::filesystem::remove(roots.flash() + stem + ".odz");
    wak.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(wak.OddsTime(), "10:00");

    write("ODDS", ".jra", snapshot("O2", 2042, "0900"));
    vUma uma(roots);
    uma.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(uma.OddsTime(), "09:00");

    write("ODDS", ".jra", snapshot("O3", 2654, "0900"));
    write("RACE", ".txt", snapshot("O3", 2654, "1000"));
    vWide wide(roots);
    wide.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(wide.OddsTime(), "10:00");

    vFuk fuk(roots);
    fuk.Jv_Open_Time("2024/20240526/none", "202405261200");
    EXPECT_FALSE(fuk.File());
}

TEST_F(OddsFiles, SeriesRecordsAreEveryRecordOfTheFilesJvOpenTimeLooksIn)
{
    // In the order Jv_Open_Time looks (time series, odds series, race store), each file's
    // records in file order, a series file's cut last record left out.
    const auto times = [](const OddsSeriesBytes& series) {
        std::vector<std::string> out;
        for (const auto& r : series.records)
            out.push_back(announcedMoment(r).substr(8));
        return out;
    };
    write("ODDS", ".jra", series("O1", 962, {"0930", "0900"}));
    write("ODDS", ".odz", series("O1", 962, {"0800", "1000"}) + snapshot("O1", 962, "1100").substr(0, 700));
    write("RACE", ".txt", snapshot("O1", 962, "1200"));
    vWak wak(roots);
    EXPECT_EQ(times(wak.seriesRecords(stem)), (std::vector<std::string>{"0930", "0900", "0800", "1000", "1200"}));
    EXPECT_FALSE(wak.File()); // nothing loaded

    // Exacta readers have no time series; trifecta lines skip blank lines and a cut last line.
    write("ODDS", ".jra", series("O4", 4031, {"0700"}));
    write("ODDS", ".odz", series("O4", 4031, {"0800", "1000"}));
    write("RACE", ".txt", snapshot("O4", 4031, "1200"));
    vTan tan(roots);
    EXPECT_EQ(times(tan.seriesRecords(stem)), (std::vector<std::string>{"0800", "1000", "1200"}));
    write("ODDS", ".odz",
          snapshot("O6", 83285, "1000") + "\r\n\r\n" + snapshot("O6", 83285, "1030") + "\r\n" +
              snapshot("O6", 83285, "1100").substr(0, 4000));
    write("RACE", ".txt", snapshot("O6", 83285, "1200") + "\r\n");
    vTan3 tan3(roots);
    const auto lines = tan3.seriesRecords(stem);
    EXPECT_EQ(times(lines), (std::vector<std::string>{"1000", "1030", "1200"}));
    ASSERT_EQ(lines.records.size(), 3u);
    EXPECT_EQ(lines.records[1].size(), 83283u); // without its line end
    // Loaded as it lies in the file's bytes, and as a copy that outlives them.
    tan3.loadRecordView(lines.records[1]);
    EXPECT_TRUE(tan3.File());
    EXPECT_EQ(tan3.OddsTime(), "10:30");
    EXPECT_EQ(tan3.recordBytes().data(), lines.records[1].data());
    vTan3 copy = tan3;
    copy.loadRecord(std::string(lines.records[0]));
    vTan3 moved = std::move(copy);
    EXPECT_EQ(moved.OddsTime(), "10:00");
    EXPECT_EQ(tan3.OddsTime(), "10:30");
}

TEST_F(OddsFiles, ShortEmptyAndBrokenFilesNeverCrash)
{
    const std::string whole = snapshot("O2", 2042, "1000");
    struct Case {
        const char* name;
        std::string bytes;
        bool file;
        const char* time; // OddsTime after Jv_Open
        const char* tosu;
    };
    const Case cases[] = {
        {"empty", "", false, "  :  ", "  "},
        {"shorter than half a record", whole.substr(0, 500), false, "  :  ", "  "},
        // A record count rounds to the nearest whole: a tail of half a record or more is a
        // partial record; its missing bytes read blank.
        {"whole record and a fragment", whole + snapshot("O2", 2042, "1100").substr(0, 300), true, "10:00", "18"},
        {"partial last record", whole + snapshot("O2", 2042, "1100").substr(0, 1500), true, "11:00", "18"},
        {"no line end", whole.substr(0, 2040), true, "10:00", "18"},
        {"invalid bytes in the header", std::string(whole).replace(31, 4, "\x81\xFF\x82\x7F"), true,
         "\xEF\xBF\xBD:\xEF\xBF\xBD", "18"},
    };
    for (const auto& c : cases) {
        write("RACE", ".txt", c.bytes);
        vUma uma(roots);
        uma.Jv_Open(stem);
        EXPECT_EQ(uma.File(), c.file) << c.name;
        EXPECT_EQ(uma.OddsTime(), c.time) << c.name;
        EXPECT_EQ(uma.Tosu(), c.tosu) << c.name;
        // Fields of a missing part read blank: the vote total, an entry, a combination.
        EXPECT_EQ(uma.HyoUma(), std::string(11, ' ')) << c.name;
        EXPECT_EQ(uma.zOdds(153), "") << c.name;
        EXPECT_EQ(uma.Odds(1, 2), c.file && std::string(c.tosu) == "18" ? "      " : "") << c.name;
    }

    // In a series file a last snapshot cut short while it was appended is no snapshot.
    std::filesystem::remove(roots.race() + stem + ".txt");
    write("ODDS", ".odz", whole + snapshot("O2", 2042, "1100").substr(0, 1500));
    vUma series(roots);
    series.Jv_Open(stem);
    EXPECT_EQ(series.OddsTime(), "10:00");
    series.Jv_Open_Time(stem, "202405261200");
    EXPECT_EQ(series.OddsTime(), "10:00");
    // The same for a series of trifecta lines; a lone cut line still reads.
    const std::string line = snapshot("O6", 83285, "1000") + "\r\n";
    write("ODDS", ".odz", line + snapshot("O6", 83285, "1100").substr(0, 4000));
    vTan3 cutSeries(roots);
    cutSeries.Jv_Open(stem);
    EXPECT_EQ(cutSeries.OddsTime(), "10:00");
    write("ODDS", ".odz", snapshot("O6", 83285, "1100").substr(0, 4000));
    cutSeries.Jv_Open(stem);
    EXPECT_EQ(cutSeries.OddsTime(), "11:00");
    std::filesystem::remove(roots.flash() + stem + ".odz");

    // Trifecta lines: blank lines hold no record; a file of nothing but line ends loads nothing.
    vTan3 tan3(roots);
    write("RACE", ".txt", "\r\n\r\n");
    tan3.Jv_Open(stem);
    EXPECT_FALSE(tan3.File());
    write("RACE", ".txt", snapshot("O6", 83285, "1000") + "\r\n");
    tan3.Jv_Open(stem);
    EXPECT_TRUE(tan3.File());
    EXPECT_EQ(tan3.OddsTime(), "10:00");
    // A folder where the file should be is no file.
    std::filesystem::remove(roots.race() + stem + ".txt");
    std::filesystem::create_directories(roots.race() + stem + ".txt");
    tan3.Jv_Open(stem);
    EXPECT_FALSE(tan3.File());
}

TEST_F(OddsFiles, ReadersMadeWithoutRootsTakeThemLater)
{
    write("ODDS", ".odz", series("O5", 12293, {"1000", "1030"}));
    vFuk fuk;
    fuk.Jv_Open_Time(stem, "202405261015");
    EXPECT_FALSE(fuk.File());
    fuk.setRoots(roots);
    fuk.Jv_Open_Time(stem, "202405261015");
    EXPECT_EQ(fuk.OddsTime(), "10:00");

    // The same through the read command's registry, members by name and arity.
    auto bound = readerRegistry().at("vFuk").make();
    ASSERT_TRUE(bound->open("Jv_Open_Time", {stem, "202405261045", roots}));
    EXPECT_EQ(bound->call("OddsTime", {}), "10:30");
    EXPECT_EQ(bound->call("File", {}), "True");
    EXPECT_EQ(bound->call("RenStr3", {"7", "3", "12"}), "030712");
    EXPECT_EQ(bound->call("Odds", {"1", "2"}), std::nullopt);
    // Snapshots without odds: every horse sums 0 and keeps its place.
    EXPECT_EQ(bound->call("Rank", {"1", "2"}), "2");
    EXPECT_EQ(bound->call("Rank", {"1", "19"}), "0");
    EXPECT_EQ(readerForRecordId("O6")->name, "vTan3");
}

} // namespace
} // namespace hoofline
