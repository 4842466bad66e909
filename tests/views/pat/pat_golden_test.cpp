// Golden files: the hand-built meeting day of pat_fixture.h written in each layout, every file
// compared byte by byte with its expected form, written out below from the layout tables of
// the PAT files (header fields, block forms, fillers, totals, trailers), not from the writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "base/sjis.h"
#include "pat_fixture.h"
#include "support/pat_file_check.h"
#include "support/scripted_host.h"
#include "views/pat/pat_run.h"
#include "views/pat/pat_writer.h"

namespace hoofline::testing::pat {
namespace {

namespace fs = std::filesystem;

// Builds the blank fillers and pads of every expected line; each width passed in is a byte count
// of the Shift JIS file.
std::string sp(long long n) { return std::string(static_cast<size_t>(n), ' '); }
// Pads on the left, so numbers end at the field's right edge; the text must not be wider than
// `width`.
std::string right(const std::string& ascii, int width) { return sp(width - static_cast<int>(ascii.size())) + ascii; }
std::string two(int n) { return right(std::to_string(n), 2); }
// Keeps the last n characters, which drops the leading pad of an odds field written one place
// wider than the file's field.
std::string lastChars(const std::string& ascii, int n) { return ascii.substr(ascii.size() - static_cast<size_t>(n)); }
// Strips leading and trailing spaces; an empty or all-space text gives an empty string.
std::string trimmed(const std::string& ascii)
{
    const size_t b = ascii.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : ascii.substr(b, ascii.find_last_not_of(' ') - b + 1);
}
// An odds field of w digits holding `tenths`, as the readers show it: the integer part
// right-aligned in w - 1 places, ".", the tenths digit.
std::string oddsText(long long tenths, int w)
{
    // Gives w + 1 characters: for example tenths 123 and w 4 give " 12" plus ".3", which is "
    // 12.3".
    return right(std::to_string(tenths / 10), w - 1) + "." + std::to_string(tenths % 10);
}
// Half-width text padded to `width` bytes (one byte per character here).
std::string narrowIn(const std::string& narrow, int width)
{
    // Counts the pad in Shift JIS bytes, so half-width katakana take one byte each, the same as in
    // the written file.
    return narrow + sp(width - static_cast<int>(utf8ToSjis(narrow).size()));
}

// Six full-width characters are twelve Shift JIS bytes, so sixteen spaces make the 28-byte name
// field; likewise five full-width characters plus four spaces make the 14-byte breed field.
const std::string kName28 = "スプリングＳ" + sp(16);
const std::string kBreed14 = "サラ系３歳" + sp(4);
// Identifying fields shared by the race, weight and odds files; they end with race number 11, the
// row's race.
const std::string kRaceIds = "20240302"
                             "中山"
                             "2024"
                             "02"
                             "03"
                             "11";

// Header that opens every odds file: identifiers, a two-character marker, the announce time
// `hhmm`, name, breed, grade "Ｇ２", a 46-space filler and the runner count 16.
std::string oddsHeader(const char* marker, const std::string& hhmm)
{
    return "20240302"
           "20240302"
           "00"
           "20240302"
           "00"
           "中山"
           "2024"
           "02"
           "03"
           "11" +
           std::string(marker) + hhmm + kName28 + kBreed14 + "Ｇ２" + sp(46) + "16";
}

// --- the expected files ---------------------------------------------------------------------

std::string meetingFile(int layout, const std::string& group, const std::string& patInfo)
{
    // Layouts 0 to 2 share one middle field; layout 3 writes its own.
    const std::string middle =
        layout == 3 ? "05000270000300000300000000000000000000000000000" : "900" + std::string(41, '0');
    // Each layout's trailing run of zeros makes up its own line length.
    const int zeros = layout <= 1 ? 583 : layout == 2 ? 597 : 607;
    // The meeting line: date, "0900", the middle field, the group number, "0", the row's PAT info,
    // then zeros.
    return "20240302"
           "0900" +
           middle + group + "0" + patInfo + std::string(static_cast<size_t>(zeros), '0');
}

std::string raceFileA()
{
    // Race header: identifiers, post time 15:25, surface, turn, distance 1800, the race title
    // padded to width, breed, grade and runner count.
    std::string s = kRaceIds +
                    "1525"
                    "芝"
                    "右"
                    "1800"
                    "第 61回 スプリングＳ" +
                    sp(8) + kBreed14 + "Ｇ２" + sp(10) + "16";
    // Each runner takes one fixed block; the bracket is (h + 1) / 2, so horses 1 and 2 are in
    // bracket 1 and horses 15 and 16 in bracket 8.
    for (int h = 1; h <= kRunners; ++h) {
        // bracket, horse, abnormal code (1 ran, 3 scratched), name, jockey, apprentice, "0", weight
        s += " " + std::to_string((h + 1) / 2) + two(h) + (h == kScratched ? "3" : "1") + " " +
             narrowIn(kRunnerTable[static_cast<size_t>(h - 1)].narrow, 18) + (h % 2 ? "横山武" : "戸崎圭") + sp(12) +
             (h == 4 ? "4" : "0") + "0" + (h % 2 ? "５７" : "56.5");
    }
    // The runner area ends with a 96-space filler and the closing "z".
    return s + sp(96) + "z";
}

std::string raceFileB()
{
    // Hanshin 1R written from its race record alone: no grade field, only the class text and a
    // runner count of 10.
    std::string s = "20240302"
                    "阪神"
                    "2024"
                    "01"
                    "03"
                    "01"
                    "1000"
                    "ダ"
                    "右"
                    "1200" +
                    sp(28) + "サラ系２歳" + sp(4) + "未勝利" + sp(8) + "10";
    // Each of the ten runner blocks is 48 bytes and stays blank because the store holds no runner
    // records.
    for (int h = 1; h <= 10; ++h)
        s += " " + sp(47); // no runner files
    // A longer trailer than in raceFileA, because only ten runner blocks come before it.
    return s + sp(384) + "z";
}

std::string winPlaceBracketFile(int layout, const std::string& hhmm)
{
    // Marker "00" marks the win/place/bracket file; the quinella, exacta, trio and trifecta files
    // use "0 ".
    std::string s = oddsHeader("00", hhmm);
    // Eighteen slots of 18 bytes each: "0", the horse number and three 5-character odds fields
    // (win, place low, place high); slots past the runners are spaces.
    for (int h = 1; h <= 18; ++h) {
        if (h > kRunners)
            s += sp(18);
        else if (h == kScratched)
            s += "0 9 ﾄﾘｹｼ ﾄﾘｹｼ ﾄﾘｹｼ";
        else
            s += "0" + two(h) + oddsText(winOdds(h), 4) + oddsText(placeLow(h), 4) + oddsText(placeHigh(h), 4);
    }
    // The 36 bracket pairs a-b with a <= b, in order; k numbers them 1 to 36 for the odds lookup.
    int k = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b)
            s += "0 " + std::to_string(a) + "-" + std::to_string(b) +
                 right(trimmed(oddsText(bracketOdds(++k), 5)), layout == 3 ? 6 : 5);
    // Only layouts 2 and 3 end the file with three totals, each five spaces and six digits.
    if (layout >= 2)
        s += sp(5) + "123456" + sp(5) + "345612" + sp(5) + "234561";
    return s + "z";
}

// withWide: a wide record was loaded; blankWide: the entry of the wide record without odds.
std::string quinellaFile(int layout, const std::string& hhmm, bool withWide = true, int blankWide = 0)
{
    // Every layout after the first puts "11" after the header, which makes the header 144 bytes
    // instead of 142.
    std::string s = oddsHeader("0 ", hhmm) + (layout >= 1 ? "11" : "");
    // Width of the quinella odds: six characters, or seven in layout 3.
    const int n = layout == 3 ? 7 : 6;
    // Block width: layout 0 is 1 + 5 + 6 = 12; layouts 1 and 2 add a leading "0" and two
    // 6-character wide fields, 2 + 5 + 6 + 12 = 25; layout 3 has 7-character odds, so 26.
    const int block = layout == 0 ? 12 : layout == 3 ? 26 : 25;
    // k indexes the full list of pairs over 18 horses, so skipped pairs do not shift the odds
    // index.
    const auto combos = pairs(false);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
        const Combo& c = combos[static_cast<size_t>(k - 1)];
        // Only pairs that runs() accepts get a block; the 16 runners give 120 blocks.
        if (!runs(c))
            continue;
        const std::string pair = two(c[0]) + "-" + two(c[1]);
        const std::string odds = lastChars(oddsText(quinellaOdds(k), 6), n);
        if (layout == 0)
            s += "0" + pair + odds;
        else
            s += "00" + pair + odds +
                 (withWide && k != blankWide ? oddsText(wideLow(k), 5) + oddsText(wideHigh(k), 5) : sp(12));
    }
    // The unused pair slots follow as blank blocks of the same width.
    s += sp(33 * block); // 153 - 16 * 15 / 2
    // Without a wide record, the second total becomes eleven spaces.
    if (layout >= 2)
        s += sp(5) + "234567" + (withWide ? sp(5) + "345678" : sp(11));
    return s + "z";
}

std::string exactaFile(int layout)
{
    std::string s = oddsHeader("0 ", "1524");
    // The width rule is the same as for the quinella: seven characters only in layout 3.
    const int n = layout == 3 ? 7 : 6;
    // Ordered pairs over 18 horses: 306 entries, of which the 16 runners use 240.
    const auto combos = pairs(true);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
        const Combo& c = combos[static_cast<size_t>(k - 1)];
        if (!runs(c))
            continue;
        std::string odds;
        // A pair that includes the scratched horse gets the marker, padded to the field width.
        if (withScratched(c))
            odds = layout == 3 ? "   ﾄﾘｹｼ" : "  ﾄﾘｹｼ";
        else if (k == 1)
            odds = layout == 3 ? "12345.6" : "9999.9"; // over the cap of six characters
        else
            odds = lastChars(oddsText(exactaOdds(k), 6), n);
        // Each block is n + 6 bytes: "0", two numbers and ">".
        s += "0" + two(c[0]) + ">" + two(c[1]) + odds;
    }
    // One 66-block filler covers the 306 - 240 unused ordered pairs.
    return s + sp(66 * (n + 6)) + sp(5) + "456789" + "z"; // 306 - 16 * 15
}

std::string trioFile(int layout)
{
    std::string s = oddsHeader("0 ", "1525"); // announced 00:00: the post time
    const int n = layout == 3 ? 7 : 6;
    const auto combos = triples(false);
    // k still starts from the first triple's index, so the odds index keeps matching the full
    // list; the 1-2-3 block is left out, not blanked.
    for (int k = 2; k <= static_cast<int>(combos.size()); ++k) { // 1-2-3 has no odds
        const Combo& c = combos[static_cast<size_t>(k - 1)];
        if (runs(c))
            s += "0" + two(c[0]) + "-" + two(c[1]) + "-" + two(c[2]) + lastChars(oddsText(trioOdds(k), 6), n);
    }
    // The filler covers only the 816 - 560 unused triples, so this line is one block shorter than
    // the others of its layout.
    return s + sp(256 * (n + 9)) + sp(5) + "567890" + "z"; // 816 - 560, the missing one not made up for
}

std::string trifectaFile()
{
    std::string s = oddsHeader("0 ", "1524");
    const auto combos = triples(true);
    for (int k = 1; k <= static_cast<int>(combos.size()); ++k) {
        const Combo& c = combos[static_cast<size_t>(k - 1)];
        if (runs(c))
            s += "0" + two(c[0]) + ">" + two(c[1]) + ">" + two(c[2]) + oddsText(trifectaOdds(k), 7);
    }
    // Ordered triples: 18 × 17 × 16 = 4896 slots, of which the 16 runners fill 3360.
    return s + sp(1536 * 17) + sp(5) + "678901" + "z"; // 4896 - 3360
}

std::string weightFile()
{
    // Ten-byte entries, one for each of 18 slots; slot 9 and the two slots past the runners are
    // blank.
    const char* entries[18] = {" 1 481 21 ", " 2 472102 ", " 3 483 21 ", " 4 474102 ", " 5 485 21 ", " 6 476 07 ",
                               " 7 487 21 ", " 8 478102 ", "          ", "10 480102 ", "11 491 21 ", "12 482  7 ",
                               "13 493 21 ", "14 484102 ", "15 495 21 ", "16 486102 ", "          ", "          "};
    // Uses the same identifiers as the race file, then a different time, name, breed and grade,
    // and a two-space pad before the entries.
    std::string s = kRaceIds + "1425" + sp(4) + kName28 + kBreed14 + "Ｇ２" + sp(10) + sp(2);
    for (const char* e : entries)
        s += e;
    return s + " z";
}

std::string resultsFile(int layout)
{
    // The results header spells out year, month and day, then the course and the same race
    // identifiers as kRaceIds.
    std::string s = "2024"
                    "03"
                    "02"
                    "中山"
                    "2024"
                    "02"
                    "03"
                    "11" +
                    sp(12) + kName28 + kBreed14 + "Ｇ２" + sp(10);
    // The first five by placing; the sixth and seventh rows stay blank.
    s += "1 "
         " 7" +
         narrowIn("ｷｷｮｳ", 18) + "1:47.2" + sp(12);
    s += "2 "
         " 3" +
         narrowIn("ｳﾗﾗ", 18) + "  クビ" + sp(12);
    s += "3 "
         "12" +
         narrowIn("ｼｽﾞｶ", 18) + " 1.1/2" + sp(12);
    s += "4 "
         " 1" +
         narrowIn("ｱｶﾈ", 18) + "     2" + sp(12);
    s += "5 "
         "16" +
         narrowIn("ﾀﾁﾊﾞﾅ", 18) + "  ハナ" + sp(12);
    s += sp(80);

    // Per-layout values indexed by layout: how many "1" flags, how many wide slots, the filler
    // after the wide area, and the trailer length.
    const int marks[] = {4, 5, 7, 8}, wides[] = {0, 6, 7, 7}, gaps[] = {14, 14, 42, 45}, trailers[] = {23, 78, 19, 20};
    // Payout fields: mw for win, place and bracket, ow for the combination bets; each is one wider
    // in layout 3.
    const int mw = layout == 3 ? 9 : 8, ow = layout == 3 ? 8 : 7;
    s += std::string(static_cast<size_t>(marks[layout]), '1');
    // Win: one paid entry plus two blank entries of 2 + mw bytes.
    s += " 7" + right("450", mw) + sp(2 * (2 + mw));
    s += " 7" + right("170", mw) + " 3" + right("230", mw) + "12" + right("510", mw) + sp(2 * (2 + mw));
    // The bracket entry uses a 4-character pair " 2-4", so its blank entries are 4 + mw wide.
    s += " 2-4" + right("1230", mw) + sp(2 * (4 + mw));
    s += " ";
    // The quinella entry is " 3- 7 ", the payout and a space, which is 7 + ow bytes, followed by
    // two blank entries.
    s += " 3- 7 " + right("1560", ow) + " " + sp(2 * (7 + ow));
    // Layout 0 has no wide area; the others pay three wide pairs and blank the rest of their
    // slots.
    if (wides[layout] > 0)
        s += " 3- 7 " + right("560", ow) + " " + " 7-12 " + right("1230", ow) + " " + " 3-12 " + right("2450", ow) +
             " " + sp((wides[layout] - 3) * (7 + ow));
    s += sp(gaps[layout]);
    // Exacta (one of six entries) and trio (one of three) payouts appear only from layout 2 on.
    if (layout >= 2) {
        s += " 7> 3 " + right("2890", ow) + " " + sp(5 * (7 + ow));
        s += " 3- 7-12 " + right("5670", ow) + " " + sp(2 * (10 + ow));
    }
    // Trifecta payouts appear only in layout 3: one entry of 10 + ow bytes, then five blank ones.
    if (layout == 3)
        s += " 7> 3>12 " + right("31230", ow) + " " + sp(5 * (10 + ow));
    if (layout >= 2)
        s += sp(17);
    return s + sp(trailers[layout]) + "z";
}

// "" when equal; else where the first difference is, with the bytes around it.
std::string firstDifference(const std::string& actual, const std::string& expected)
{
    // When one line is a prefix of the other, `at` stops at the shorter length and the sizes show
    // the gap.
    if (actual == expected)
        return {};
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    // Shows 70 bytes starting up to 30 bytes before the difference, converted back to UTF-8 so the
    // failure message is readable.
    const size_t from = at < 30 ? 0 : at - 30;
    return "sizes " + std::to_string(actual.size()) + "/" + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(at) + "\n  actual:   [" +
           sjisToUtf8(actual.substr(from, 70)) + "]\n  expected: [" + sjisToUtf8(expected.substr(from, 70)) + "]";
}

// Indexed by the test parameter; it gives each instantiation its name.
const char* kLayoutNames[] = {"PAT95", "PAT98", "PAT50", "PAT60"};

class PatGoldenTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        // The source store is built once for the whole suite and shared by every test and layout;
        // each test gets its own output folder.
        store = new TempFolder("pat-store");
        writeMeetingDay(*store);
    }
    static void TearDownTestSuite()
    {
        delete store;
        store = nullptr;
    }
    // Points the race, master and flash roots at the folders of the shared store.
    static StoreRoots roots()
    {
        StoreRoots r;
        r[StoreRoot::Race] = store->root() + "RACE/";
        r[StoreRoot::Master] = store->root() + "MASTER/";
        r[StoreRoot::Flash] = store->root() + "ODDS/";
        return r;
    }
    // Runs one output pass in the parameter's layout with meeting files on, writing into this
    // test's own folder.
    PatRunResult run(std::vector<PatRaceRow>& rows, PatMoment moment = {})
    {
        PatRunOptions options;
        options.type = patTypeOfIndex(GetParam());
        options.meetingFiles = true;
        options.moment = moment;
        options.folder = out.root();
        // `host` collects messages, so a test can check that a run raised none.
        return runPatOutput(rows, options, roots(), host, std::chrono::system_clock::now());
    }
    std::string written(const std::string& name) const { return readBytes(out / name); }

    static TempFolder* store;
    TempFolder out{"pat-out"};
    ScriptedHost host;
};
TempFolder* PatGoldenTest::store = nullptr;

TEST_P(PatGoldenTest, EveryFileOfTheDayIsItsHandWrittenForm)
{
    const int layout = GetParam();
    // The day lists two rows: the Nakayama race with its full set of records, and the Hanshin
    // race.
    std::vector<PatRaceRow> rows = patRaceRows(roots().race(), kDate);
    ASSERT_EQ(rows.size(), 2u);
    const PatRunResult result = run(rows);
    ASSERT_TRUE(result.ran);
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(host.messages.empty());

    // name, expected line
    std::vector<std::pair<std::string, std::string>> expected{{"UY-A.JRA", meetingFile(layout, "1", "06202402037")},
                                                              {"DE-63B.JRA", raceFileA()},
                                                              {"ZO-63B.JRA", winPlaceBracketFile(layout, "1524")},
                                                              {"UO-63B.JRA", quinellaFile(layout, "1524")}};
    // Exacta and trio files exist only in layouts 2 and 3, trifecta only in layout 3.
    if (layout >= 2) {
        expected.push_back({"SO-63B.JRA", exactaFile(layout)});
        expected.push_back({"YO-63B.JRA", trioFile(layout)});
    }
    if (layout == 3)
        expected.push_back({"QO-63B.JRA", trifectaFile()});
    expected.push_back({"UT-63B.JRA", weightFile()});
    expected.push_back({"KS-6423B.JRA", resultsFile(layout)});
    // Hanshin 1R has a race record only: its race file and nothing else.
    expected.push_back({"UY-B.JRA", meetingFile(layout, "2", "09202401037")});
    expected.push_back({"DE-931.JRA", raceFileB()});

    std::vector<std::string> names;
    for (const auto& [name, line] : expected) {
        names.push_back(name);
        // Each file is one Shift JIS line ending in CRLF.
        EXPECT_EQ(firstDifference(written(name), utf8ToSjis(line) + "\r\n"), "") << name;
        // The trio file is one block short, because one triple has no odds; the length check
        // allows for that.
        const long long missing = name.starts_with("YO") ? 1 : 0;
        EXPECT_EQ(patFileProblem(out / name, patLineLength(name.substr(0, 2), layout, missing)), "");
    }
    EXPECT_EQ(result.written, names);
    std::set<std::string> inFolder;
    for (const auto& e : fs::directory_iterator(out.path()))
        inFolder.insert(e.path().filename().string());
    // The folder holds exactly the expected files and nothing else.
    EXPECT_EQ(inFolder, std::set<std::string>(names.begin(), names.end()));
    // patRaceRows returns rows checked, so this asserts that the run clears every row it wrote.
    for (const PatRaceRow& row : rows)
        EXPECT_FALSE(row.checked) << row.key;
}

TEST_P(PatGoldenTest, QuinellaAreaHoldsTheSixteenRunnersPairsThenBlanks)
{
    const int layout = GetParam();
    std::vector<PatRaceRow> rows = patRaceRows(roots().race(), kDate);
    run(rows);
    const std::string line = written("UO-63B.JRA");
    // The header is 142 bytes, plus the "11" in every layout after the first.
    const size_t header = layout == 0 ? 142 : 144;
    const size_t block = layout == 0 ? 12 : layout == 3 ? 26 : 25;
    // Each of the 120 runner-pair blocks starts with its marker, "0" or "00".
    for (size_t k = 0; k < 120; ++k)
        EXPECT_EQ(line.substr(header + k * block, layout == 0 ? 1 : 2), layout == 0 ? "0" : "00") << "block " << k;
    // The 33 remaining pair slots are all spaces.
    EXPECT_EQ(line.substr(header + 120 * block, 33 * block), sp(static_cast<long long>(33 * block)));
}

TEST_P(PatGoldenTest, BeforePostReadsTheOddsInForceTwentyMinutesBefore)
{
    const int layout = GetParam();
    std::vector<PatRaceRow> rows = patRaceRows(roots().race(), kDate);
    // 15:25 less 20 minutes is 15:05: the win/place/bracket series holds 14:50, 15:00 and
    // 15:10, the quinella series 15:00; the other bet types have their final record only.
    run(rows, PatMoment{PatMomentMode::BeforePost, 0, 0, 20});
    // The file keeps the 15:00 record, the last one at or before 15:05.
    EXPECT_EQ(firstDifference(written("ZO-63B.JRA"), utf8ToSjis(winPlaceBracketFile(layout, "1500")) + "\r\n"), "");
    EXPECT_EQ(firstDifference(written("UO-63B.JRA"), utf8ToSjis(quinellaFile(layout, "1500")) + "\r\n"), "");

    rows = patRaceRows(roots().race(), kDate);
    // A fixed time of 14:55 selects the 14:50 record.
    run(rows, PatMoment{PatMomentMode::SetTime, 14, 55, 0});
    EXPECT_EQ(firstDifference(written("ZO-63B.JRA"), utf8ToSjis(winPlaceBracketFile(layout, "1450")) + "\r\n"), "");
}

TEST_P(PatGoldenTest, QuinellaWithoutWideOddsKeepsItsWidths)
{
    const int layout = GetParam();
    TempFolder noWide("pat-nowide");
    writeMeetingDay(noWide);
    StoreRoots r;
    r[StoreRoot::Race] = noWide.root() + "RACE/";
    r[StoreRoot::Flash] = noWide.root() + "ODDS/";
    // Uses the writer directly on a copy of the day that has no master root.
    auto writer = makePatWriter(patTypeOfIndex(layout), r);
    const auto quinella = [&] {
        return writer->PAT_UMA(out.root(), kDay + "UO" + kKey, "", "スプリングＳ", "サラ系３歳", "Ｇ２", "1525",
                               kDay + "WO" + kKey);
    };
    // Pair 1-3 (entry 2) has quinella odds but none in the wide record: twelve blanks.
    std::string wide = wideRecord();
    // Zeros ten bytes starting at offset 61 of the wide record, the entry the expected file blanks
    // as entry 2.
    wide.replace(41 + 17 + 4 - 1, 10, "0000000000");
    noWide.write("RACE/" + kDay + "WO" + kKey + ".txt", wide);
    ASSERT_TRUE(quinella());
    // Only entry 2's wide fields turn to spaces; the width of every block stays the same.
    EXPECT_EQ(firstDifference(written("UO-63B.JRA"), utf8ToSjis(quinellaFile(layout, "1524", true, 2)) + "\r\n"), "");

    // No wide record at all.
    fs::remove(noWide / ("RACE/" + kDay + "WO" + kKey + ".txt"));
    ASSERT_TRUE(quinella());
    // With no wide record, every wide field is blank and the second total is eleven spaces.
    EXPECT_EQ(firstDifference(written("UO-63B.JRA"), utf8ToSjis(quinellaFile(layout, "1524", false)) + "\r\n"), "");
}

// Runs every test once for each of the four layouts.
INSTANTIATE_TEST_SUITE_P(Layouts, PatGoldenTest, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kLayoutNames[info.param]);
                         });

} // namespace
} // namespace hoofline::testing::pat
