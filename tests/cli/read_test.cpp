// hoofline-cli read on hand-made records (fields put at their record positions) and on the
// store filled from a generated season: the exact output lines, the JSON object, the class
// taken from the file's record id, stems resolved under the store roots of the settings file,
// and the exit codes of names it does not know.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "records/reader_registry.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

using testing::CliRun;
using testing::runCli;

// The padding expected after fields shorter than their width.
std::string blanks(size_t n) { return std::string(n, ' '); }

// A horse master record (1577 bytes): names, sex, sire.
std::string horseMaster()
{
    // The record starts with "UM", the id the read command uses to choose its reader class when
    // --class is not given.
    jvgen::RecordBuilder um("UM", 1577);
    um.put(3, 1, "1")
        .put(12, 10, "2019104321")
        .put(47, 36, "ハヤテ　ノ　カゼ") // full-width blanks inside the name
        .put(119, 80, "Hayate No Kaze")
        .put(201, 1, "2")
        .put(213, 36, "チチウマ")   // sire's name, KettoBamei(1)
        .putRaw(257, "A\tB\"C\\D"); // dam's name, KettoBamei(2), with bytes a name never has
    return um.bytes();
}

class ReadHandMadeRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is named UM plus the horse number and holds only the one record.
        umPath = (sandbox / "UM2019104321.txt").string();
        testing::writeBytes(umPath, horseMaster());
    }
    TempFolder sandbox;
    std::string umPath;
};

TEST_F(ReadHandMadeRecords, PrintsEachMemberAsAJsonStringAfterItsText)
{
    // "KettoBamei( 2 )" with spaces inside the parentheses is accepted and printed back as
    // "KettoBamei(2)".
    const CliRun r = runCli(sandbox, {"read", umPath, "head", "Bamei", "BameiEng", "Sex", "KettoNo", "KettoBamei(1)",
                                      "KettoBamei( 2 )", "File"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Bamei comes out without trailing blanks but keeps its inner full-width blanks, and Sex "2"
    // reads as 牝. KettoBamei keeps its padding: four full-width characters take 8 of 36 bytes,
    // hence 28 blanks. The dam's 7 bytes leave 29, and its tab, quote and backslash are printed
    // escaped.
    EXPECT_EQ(r.out, "head: \"UM\"\n"
                     "Bamei: \"ハヤテ　ノ　カゼ\"\n"
                     "BameiEng: \"Hayate No Kaze\"\n"
                     "Sex: \"牝\"\n"
                     "KettoNo: \"2019104321\"\n"
                     "KettoBamei(1): \"チチウマ" +
                         blanks(28) +
                         "\"\n"
                         "KettoBamei(2): \"A\\tB\\\"C\\\\D" +
                         blanks(29) +
                         "\"\n"
                         "File: \"True\"\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(ReadHandMadeRecords, JsonPrintsOneObjectKeyedByTheMemberTexts)
{
    const CliRun r = runCli(sandbox, {"read", "--json", umPath, "Bamei", "KettoBamei(1)", "Sex"});
    ASSERT_EQ(r.status, 0) << r.err;
    // One object with two-space indentation and keys in the order the members were asked for.
    EXPECT_EQ(r.out, "{\n"
                     "  \"Bamei\": \"ハヤテ　ノ　カゼ\",\n"
                     "  \"KettoBamei(1)\": \"チチウマ" +
                         blanks(28) +
                         "\",\n"
                         "  \"Sex\": \"牝\"\n"
                         "}\n");
}

TEST_F(ReadHandMadeRecords, WithoutMembersPrintsEveryMemberWithoutArgumentsInTheReadersOrder)
{
    const CliRun r = runCli(sandbox, {"read", "--json", umPath});
    ASSERT_EQ(r.status, 0) << r.err;
    // ordered_json keeps the printed key order so it can be compared with the reader's own member
    // order.
    const auto object = nlohmann::ordered_json::parse(r.out);

    std::vector<std::string> expected;
    const auto reader = readerRegistry().at("JvUma").make();
    // Only members taking no argument are printed, so KettoBamei, which takes an index, is absent.
    for (const auto& m : reader->members())
        if (m.arity == 0)
            expected.push_back(m.name);
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(object.at("Bamei"), "ハヤテ　ノ　カゼ");
    EXPECT_EQ(object.at("KettoNo"), "2019104321");
    EXPECT_FALSE(object.contains("KettoBamei"));
}

TEST_F(ReadHandMadeRecords, NamesItDoesNotKnowExitWithCodeTwoAndPrintNothing)
{
    struct Case {
        std::vector<std::string> args;
        const char* complaint;
    };
    // Each bad class, member, arity, unclosed parenthesis or open member must exit 2 with nothing
    // on stdout.
    const Case cases[] = {
        {{"read", "--class", "JvNothing", umPath, "Bamei"}, "unknown class JvNothing"},
        {{"read", umPath, "Bamei", "Hondai"}, "unknown member Hondai of JvUma"},
        {{"read", umPath, "KettoBamei"}, "member KettoBamei of JvUma takes 1 argument(s), not 0"},
        {{"read", umPath, "Bamei(1)"}, "member Bamei of JvUma takes 0 argument(s), not 1"},
        {{"read", umPath, "KettoBamei(1"}, "cannot read the member KettoBamei(1"},
        {{"read", "--open", "Jv_Open_Time", umPath, "Bamei"}, "JvUma has no open member Jv_Open_Time"},
    };
    for (const auto& c : cases) {
        const CliRun r = runCli(sandbox, c.args);
        EXPECT_EQ(r.status, 2) << c.complaint;
        EXPECT_EQ(r.out, "") << c.complaint;
        EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
    }
}

TEST_F(ReadHandMadeRecords, TheClassComesFromTheFirstTwoBytesOfTheFile)
{
    // a horse master record read by the race-day statistics class when named
    const CliRun named = runCli(sandbox, {"read", "--class", "JvSYU", umPath, "head"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, "head: \"UM\"\n");

    const std::string unknownId = (sandbox / "ZZ.txt").string();
    testing::writeBytes(unknownId, "ZZ1\r\n");
    // An id no class reads is a naming error and exits 2.
    const CliRun unknown = runCli(sandbox, {"read", unknownId, "head"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no reader class reads records of id \"ZZ\""), std::string::npos) << unknown.err;

    testing::writeBytes(sandbox / "one-byte.txt", "U");
    const std::string oneByte = (sandbox / "one-byte.txt").string();
    // A file too short to hold a two-byte id exits 1, like a missing file, not 2.
    const CliRun tooShort = runCli(sandbox, {"read", oneByte, "Bamei"});
    EXPECT_EQ(tooShort.status, 1);
    EXPECT_NE(tooShort.err.find("cannot read the record id of " + oneByte), std::string::npos) << tooShort.err;

    // a path that names no file (with the class named or not) is said to be missing
    const std::string missingPath = (sandbox / "missing.txt").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", missingPath, "Bamei"},
          std::vector<std::string>{"read", "--class", "JvUma", missingPath, "File"}}) {
        const CliRun missing = runCli(sandbox, args);
        EXPECT_EQ(missing.status, 1);
        EXPECT_NE(missing.err.find("read: " + missingPath + ": no such file"), std::string::npos) << missing.err;
        EXPECT_EQ(missing.out, "");
    }
}

// Win odds (O1, 962 bytes) announced at hh:mm, entry 1 horse 1 at the given odds and
// bracket pair 1-2 at 12.3.
std::string winOdds(const char* hour, const char* winOddsTenths)
{
    // winOddsTenths is in tenths: "0015" reads back as 1.5 and "0020" as 2.0. The hour argument
    // sets the announcement time, with minutes "00".
    jvgen::RecordBuilder o1("O1", 962);
    o1.put(3, 1, "1")
        .put(12, 4, "2024")
        .put(16, 2, "01")
        .put(18, 2, "13")
        .put(20, 2, "05")
        .put(26, 2, "11")
        .put(28, 2, "01")
        .put(30, 2, "13")
        .put(32, 2, hour)
        .put(34, 2, "00")
        .put(36, 2, "03")
        .put(38, 2, "03")
        .put(44, 8, std::string("01") + winOddsTenths + "01")
        .put(613, 9,
             "12001230"
             "2");
    return o1.bytes();
}

TEST(ReadOdds, StemsResolveUnderTheRootsOfTheSettingsFileAndTheMomentReachesTheOpen)
{
    TempFolder sandbox;
    // The stem is resolved under DenDir. OdzDir must exist but holds nothing here.
    const fs::path race = sandbox / "store-race", flash = sandbox / "store-flash";
    fs::create_directories(race / "2024" / "20240113");
    fs::create_directories(flash);
    fs::create_directories(sandbox / "home");
    testing::writeBytes(sandbox / "home" / "Hoofline.ini",
                        "[Dir Directory]\r\nDenDir=" + race.string() + "/\r\nOdzDir=" + flash.string() + "/\r\n");
    // Both snapshots sit in one file, the 10:00 one first and the 15:00 one second.
    testing::writeBytes(race / "2024" / "20240113" / "ZO2024011305000011.txt",
                        winOdds("10", "0015") + winOdds("15", "0020"));
    const std::string stem = "2024/20240113/ZO2024011305000011";

    // Without an open member the latest snapshot is read: 15:00, win odds 2.0.
    const CliRun latest = runCli(sandbox, {"read", stem, "File", "Tan(1)", "Odds(1,2)", "GetOddsDate"});
    ASSERT_EQ(latest.status, 0) << latest.err;
    EXPECT_EQ(latest.out, "File: \"True\"\n"
                          "Tan(1): \"  2.0\"\n"
                          "Odds(1,2): \"  12.3\"\n"
                          "GetOddsDate: \"202401131500\"\n");

    // At 12:00 the 15:00 snapshot is not yet announced, so the 10:00 one is read: 1.5 and
    // 202401131000.
    const CliRun atNoon =
        runCli(sandbox, {"read", "--open", "Jv_Open_Time", "--moment", "202401131200", stem, "Tan(1)", "GetOddsDate"});
    ASSERT_EQ(atNoon.status, 0) << atNoon.err;
    EXPECT_EQ(atNoon.out, "Tan(1): \"  1.5\"\nGetOddsDate: \"202401131000\"\n");

    // A moment written with dashes is refused.
    EXPECT_NE(runCli(sandbox, {"read", "--moment", "2024-01-13", stem, "Tan(1)"}).status, 0);
}

// A generated season, imported into the store: every stored record reads through the
// command with its class taken from the file, and the fields it prints are the record's.
TEST(ReadGeneratedSeason, EveryStoredRecordKindReadsBack)
{
    TempFolder sandbox;
    const std::string feed = (sandbox / "feed").string();
    CliRun gen = runCli(sandbox, {"gen", "--out", feed, "--from", "2024", "--days", "1", "--today", "20240110",
                                  "--seed", "5", "--edition", "2"});
    ASSERT_EQ(gen.status, 0) << gen.err;

    std::vector<std::string> importArgs{"import"};
    // Every .jvd of the feed is imported except those under the top folders week and rt.
    for (const auto& e : fs::recursive_directory_iterator(feed))
        if (e.is_regular_file() && e.path().extension() == ".jvd" &&
            e.path().lexically_relative(feed).begin()->string() != "week" &&
            e.path().lexically_relative(feed).begin()->string() != "rt")
            importArgs.push_back(e.path().string());
    ASSERT_GT(importArgs.size(), 1u);
    const CliRun imported = runCli(sandbox, importArgs);
    ASSERT_EQ(imported.status, 0) << imported.err;

    // one stored file of every record id
    std::map<std::string, fs::path> byId;
    // There is no settings file in this sandbox, and the imported store is looked for under Keiba.
    // emplace keeps the first file found for each id, whichever the iteration meets first.
    for (const auto& e : fs::recursive_directory_iterator(sandbox / "Keiba"))
        if (e.is_regular_file() && e.path().extension() == ".txt") {
            const std::string bytes = testing::readBytes(e.path());
            if (bytes.size() >= 2)
                byId.emplace(bytes.substr(0, 2), e.path());
        }
    for (const char* id : {"RA", "SE", "HR", "UM"})
        ASSERT_TRUE(byId.count(id)) << "no " << id << " file stored";

    for (const auto& [id, path] : byId) {
        const ReaderClassInfo* cls = readerForRecordId(id);
        // Ids without a reader class are skipped, as are ids starting with O.
        if (!cls || id[0] == 'O') // odds readers open stems, not files
            continue;
        const CliRun r = runCli(sandbox, {"read", "--json", path.string()});
        ASSERT_EQ(r.status, 0) << id << ": " << r.err;
        const auto object = nlohmann::ordered_json::parse(r.out);
        if (object.contains("File")) {
            EXPECT_EQ(object.at("File"), "True") << id;
        }
        const std::string record = testing::readBytes(path);
        if (id == "RA" || id == "SE" || id == "HR") {
            // Year is bytes 11 to 14 of the record, counted from zero.
            EXPECT_EQ(object.at("Year"), record.substr(11, 4)) << id;
        }
        if (id == "RA") {
            // Hondai is bytes 32 to 91 converted from Shift JIS and trimmed of blanks at both
            // ends; an all-blank name ends up empty.
            std::string name = sjisToUtf8(record.substr(32, 60));
            name.erase(name.find_last_not_of(' ') + 1);
            name.erase(0, name.find_first_not_of(' '));
            EXPECT_EQ(object.at("Hondai"), name);
        }
        if (id == "UM") {
            // KettoNo is bytes 11 to 20 of the horse master record.
            EXPECT_EQ(object.at("KettoNo"), record.substr(11, 10));
        }
    }
}

} // namespace
} // namespace hoofline
