// The owner silks list and fetches without the window: rows of the stored owner records,
// prize and placing texts, the grid, marking and sorting; bitmaps of the listed owners and
// this meeting's owners, with and without filing their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "acquire/jv_request.h"
#include "jvgen/record_builder.h"
#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"
#include "support/temp_folder.h"
#include "views/silks/owner_list.h"
#include "views/silks/silks_fetch.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::ScriptedJvLink;
using testing::TempFolder;

// BN: code 12, name with legal form 18, name 82, kana 146, silks 296, set k at 356 + 60(k-1):
// year, prize 10 digits, added prize 10 digits, six placings of 6 digits.
std::string bn(const std::string& code, const std::string& name, const std::string& silks,
               const std::string& made = "20240110")
{
    // Record id BN, 477 bytes long; put takes a 1-based position and a byte width, as in the
    // layout above.
    jvgen::RecordBuilder b("BN", 477);
    // The name at 18 carries the legal form "株式会社"; the list shows the plain name at 82.
    b.put(3, 1, "1").put(4, 8, made).put(12, 6, code).put(18, 64, "株式会社" + name).put(82, 64, name);
    b.put(146, 50, "ｶﾌﾞ").put(296, 60, silks);
    // Set one: prize "0001234567" and added prize "0000000099"; only the first eight digits count,
    // so they show as "12345万" and "0万".
    b.put(356, 4, "2024").put(360, 10, "0001234567").put(370, 10, "0000000099");
    // Set one's six placings are 1 to 6, six digits each at 380, 386, … 410, rendered as
    // 000001-000004 and so on.
    for (int i = 1; i <= 6; ++i)
        b.putNumber(380 + 6 * (i - 1), 6, i);
    // Set two at 416: prize "0987654321" shows as "9876543万", a blank added prize as "0万", and
    // only its first placing is set (15); the others stay blank and show as six spaces.
    b.put(416, 4, "0000").put(420, 10, "0987654321").put(430, 10, "").putNumber(440, 6, 15);
    return b.bytes();
}

// Each test gets its own master folder; host keeps the status panel texts, their log and the
// messages the code under test posts.
struct OwnerFixture : ::testing::Test {
    TempFolder master{"owners"};
    ScriptedHost host;
    std::string root() const { return master.root(); }
    void owner(const std::string& code, const std::string& name, const std::string& silks)
    {
        // Owners are filed as BN/BN<code>.txt under the master root, where buildOwnerList looks
        // for them.
        master.write("BN/BN" + code + ".txt", bn(code, name, silks));
    }
};

TEST_F(OwnerFixture, WithoutOwnerFilesOnlyTheHeaderIsShownAndPanelTwoSaysSo)
{
    // A BN folder holding only a bitmap yields no rows: a bitmap is not an owner record.
    fs::create_directories(master / "BN");
    master.write("BN/BN000001.bmp", "BM");
    const std::vector<OwnerRow> rows = buildOwnerList(root(), host);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(host.status[1], "");
    EXPECT_EQ(host.status[2], "馬主データがありません。");
    const GridModel grid = ownerGrid(rows);
    // The header row stays even with no owners; the grid has twelve columns, column 10 headed
    // "服色表示".
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 12);
    EXPECT_EQ(grid.cell(0, 10).text, "服色表示");

    // No BN folder at all: the same.
    TempFolder empty;
    EXPECT_TRUE(buildOwnerList(empty.root(), host).empty());
    EXPECT_EQ(host.status[2], "馬主データがありません。");
}

TEST_F(OwnerFixture, PrizeColumnsShowTheValueOfTheFirstEightDigitsAndMan)
{
    // A blank field counts as zero, and all eight digits are kept when none are leading zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"00012345", "12345万"},
        {"00000000", "0万"},
        {"        ", "0万"},
        {"12345678", "12345678万"},
    };
    for (const auto& [field, text] : cases)
        EXPECT_EQ(prizeText(field), text) << field;

    owner("000001", "山田太郎", "赤，白山形一本輪，白袖赤一本輪");
    const std::vector<OwnerRow> rows = buildOwnerList(root(), host);
    ASSERT_EQ(rows.size(), 1u);
    // "0001234567": the first eight "00012345"; the last two digits are not shown.
    EXPECT_EQ(rows[0].cells[4], "12345万");
    EXPECT_EQ(rows[0].cells[5], "0万");
    EXPECT_EQ(rows[0].cells[7], "9876543万"); // "0987654321"
    EXPECT_EQ(rows[0].cells[8], "0万");
}

TEST_F(OwnerFixture, RowsHoldNamesPlacingsSilksAndWhetherTheBitmapIsThere)
{
    owner("000002", "鈴木花子", "青，黄縦縞，青袖");
    owner("000001", "山田太郎", "赤，白山形一本輪，白袖赤一本輪");
    // Only 000002 gets a bitmap; README.txt in BN is not counted, so panel 1 reads "データ：2".
    master.write("BN/BN000002.bmp", "BM");
    master.write("BN/README.txt", "not an owner");
    const std::vector<OwnerRow> rows = buildOwnerList(root(), host);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(host.status[1], "データ：2");
    EXPECT_EQ(host.status[2], "保存先：" + root());
    // statusLog keeps every post, so the owner line shown while loading is found though panel 2
    // ends showing the root.
    bool showedOwner = false;
    for (const auto& [panel, text] : host.statusLog)
        showedOwner = showedOwner || (panel == 2 && text == "鈴木花子　青，黄縦縞，青袖");
    EXPECT_TRUE(showedOwner);

    // Rows come back in code order though 000002 was filed first, numbered from 1 in cells[0].
    const OwnerRow& first = rows[0];
    EXPECT_EQ(first.cells[0], "1");
    EXPECT_EQ(first.code(), "000001");
    // Kana and name are joined by two CR LF pairs; the grid cell holds plain line feeds instead.
    EXPECT_EQ(first.cells[2], "ｶﾌﾞ\r\n\r\n山田太郎");
    // Six placings in three lines, pairing 1st with 4th, 2nd with 5th and 3rd with the rest.
    EXPECT_EQ(first.cells[6], "1着 4着　000001-000004\r\n2着 5着　000002-000005\r\n3着　外　000003-000006");
    EXPECT_EQ(first.cells[9], "1着 4着　000015-      \r\n2着 5着　      -      \r\n3着  外　      -      ");
    EXPECT_TRUE(first.cells[10].starts_with("赤，白山形一本輪，白袖赤一本輪"));
    EXPECT_EQ(first.cells[11], "");
    // bitmapPath is filled whether or not the file exists; hasBitmap and the "○" in cells[11]
    // follow whether it does.
    EXPECT_FALSE(first.hasBitmap);
    EXPECT_EQ(first.bitmapPath, root() + "BN/BN000001.bmp");
    EXPECT_EQ(rows[1].cells[11], "○");
    EXPECT_TRUE(rows[1].hasBitmap);

    const GridModel grid = ownerGrid(rows);
    // A header plus two data rows, each data row 780 twips high.
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.rowHeightTwips(1), 780);
    EXPECT_EQ(grid.cell(1, 2).text, "ｶﾌﾞ\n\n山田太郎");
    // The row without a bitmap has no picture (-1); the second data row's bitmap has id 2.
    EXPECT_EQ(grid.cell(1, 3).pictureId, -1);
    EXPECT_EQ(grid.cell(2, 3).pictureId, 2);
    EXPECT_EQ(grid.cell(2, 1).fontPointSize, 9.0);
    EXPECT_EQ(grid.alignmentOf(2, 4).h, HAlign::Right);
    EXPECT_EQ(grid.column(10).widthTwips, 3000);
}

TEST_F(OwnerFixture, MarkingAndHeaderSort)
{
    owner("000003", "Ｃ", "赤");
    owner("000001", "Ａ", "青");
    owner("000002", "Ｂ", "黄");
    std::vector<OwnerRow> rows = buildOwnerList(root(), host);
    // Prize texts are overwritten so that text order ("1200万" < "35万" < "900万") and value order
    // disagree.
    rows[0].cells[4] = "900万";
    rows[1].cells[4] = "1200万";
    rows[2].cells[4] = "35万";
    // Ascending by value: 35 (000003), 900 (000001), 1200 (000002).
    sortOwnerRows(rows, 4); // by value, not by text
    EXPECT_EQ(rows[0].code(), "000003");
    EXPECT_EQ(rows[1].code(), "000001");
    EXPECT_EQ(rows[2].code(), "000002");
    sortOwnerRows(rows, 1);
    EXPECT_EQ(rows[0].code(), "000001");
    EXPECT_EQ(ownerGrid(rows).cell(1, 0).text, "1");

    // toggleMark flips cells[11] between "○" and empty; two calls restore it.
    toggleMark(rows[1]);
    EXPECT_EQ(rows[1].cells[11], "○");
    toggleMark(rows[1]);
    EXPECT_EQ(rows[1].cells[11], "");
}

TEST_F(OwnerFixture, TheFilterKeepsOwnersWhoseCodeOrNameHoldsTheText)
{
    owner("000001", "山田太郎", "赤");
    owner("000002", "鈴木花子", "青");
    owner("123456", "ＡＢＣレーシング", "黄");
    const std::vector<OwnerRow> rows = buildOwnerList(root(), host);
    struct Case {
        const char* typed;
        std::vector<std::string> codes;
    } cases[] = {
        {"", {"000001", "000002", "123456"}},
        {"鈴木", {"000002"}},
        {"0000", {"000001", "000002"}},
        {"abc", {"123456"}},                      // a full-width name found by half-width, lower-case letters
        {"かぶ", {"000001", "000002", "123456"}}, // the kana name "ｶﾌﾞ" by hiragana
        {"赤", {}},                               // the silks description is not a name
    };
    for (const Case& c : cases) {
        // Gives indexes into rows in list order, not copies of the rows.
        const std::vector<std::size_t> shown = ownerRowsHolding(rows, c.typed);
        std::vector<std::string> codes;
        for (std::size_t i : shown)
            codes.push_back(rows[i].code());
        EXPECT_EQ(codes, c.codes) << c.typed;
    }
    // The grid of the shown rows only, in their order, each with its own picture id.
    const GridModel grid = ownerGrid(rows, ownerRowsHolding(rows, "鈴木"));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 1).text, "000002");
    EXPECT_EQ(grid.cell(1, 0).text, "2");
}

TEST(OwnerBitmapPath, OnlyAnOwnerCodeNamesABitmap)
{
    // A code is exactly six ASCII bytes, letters of either case, digits or a blank; five or seven
    // bytes, slashes, dots and full-width digits give an empty path.
    EXPECT_EQ(silksBitmapPath("/m/", "012345"), "/m/BN/BN012345.bmp");
    EXPECT_EQ(silksBitmapPath("/m/", "A1b2C3"), "/m/BN/BNA1b2C3.bmp");
    EXPECT_EQ(silksBitmapPath("/m/", "12 456"), "/m/BN/BN12 456.bmp"); // filed so by the store
    for (const char* bad : {"", "12345", "1234567", "../../", "1/3456", "０１２３"})
        EXPECT_EQ(silksBitmapPath("/m/", bad), "") << bad;
}

struct FetchFixture : OwnerFixture {
    ScriptedJvLink link;
    // Each fetch is built fresh on the shared link and host, for meeting date "20240113".
    SilksFetch fetch() { return SilksFetch(link, host, root(), "20240113"); }
    std::vector<std::string> requestedPaths() const
    {
        std::vector<std::string> paths;
        // The link keeps each silks request as a description and a target path; only the paths are
        // compared here.
        for (const auto& [description, path] : link.silksRequests)
            paths.push_back(path);
        return paths;
    }
};

TEST_F(FetchFixture, ListedOwnersGetTheirBitmapsAllOrTheUnmarkedOnes)
{
    owner("000001", "Ａ", "赤，白山形一本輪，白袖赤一本輪");
    owner("000002", "Ｂ", ""); // no silks: nothing to draw
    owner("000003", "Ｃ", "青");
    master.write("BN/BN000003.bmp", "BM");
    std::vector<OwnerRow> rows = buildOwnerList(root(), host);

    SilksFetch unmarked = fetch();
    // With true, 000003 is skipped for its existing bitmap and 000002 for its blank description,
    // leaving 000001 alone.
    unmarked.drawSilks(rows, true);
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{root() + "BN/BN000001.bmp"});
    ASSERT_EQ(link.silksRequests.size(), 1u);
    // The description sent is the stored 60-byte field in its Shift-JIS bytes, not decoded text.
    EXPECT_EQ(link.silksRequests[0].first.substr(0, 2), "\x90\xd4"); // the stored Shift-JIS bytes of "赤"
    EXPECT_EQ(link.silksRequests[0].first.size(), 60u);
    EXPECT_EQ(host.status[2], "");
    // After the rebuild the owner shows "○"; the user can unmark a row to fetch it again.
    rows = buildOwnerList(root(), host);
    EXPECT_EQ(rows[0].cells[11], "○");
    // Unmarking 000003 makes the next unmarked-only fetch request it although its file exists: the
    // choice rests on the row's mark, not on the folder.
    toggleMark(rows[2]);

    link.silksRequests.clear();
    fetch().drawSilks(rows, true);
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{root() + "BN/BN000003.bmp"});
    link.silksRequests.clear();
    SilksFetch all = fetch();
    // With false every row with a description is fetched, marked or not; the blank one is still
    // skipped.
    all.drawSilks(rows, false);
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{root() + "BN/BN000001.bmp", root() + "BN/BN000003.bmp"}));
    EXPECT_EQ(all.bitmapsWritten(), 2);
}

// Buttons 3 and 4 read the meeting's data: files of UM, KS and BN records.
struct MeetingFixture : FetchFixture {
    MeetingFixture()
    {
        // The script is read from the front: a UM file of two records ending in -1, then two BN
        // owners and a final 0; only the BN records are owners.
        link.readCount = 2;
        link.reads = {ScriptedJvLink::record("UM" + std::string(200, '1') + "\r\n"),
                      ScriptedJvLink::record("UM second record of the skipped file\r\n"),
                      ScriptedJvLink::result(-1),
                      ScriptedJvLink::record(bn("000011", "Ａ", "赤，白山形一本輪，白袖赤一本輪")),
                      ScriptedJvLink::record(bn("000012", "Ｂ", "")),
                      ScriptedJvLink::result(0)};
    }
};

TEST_F(MeetingFixture, OwnerAndSilksButtonFilesTheOwnersAndWritesTheBitmaps)
{
    SilksFetch f = fetch();
    f.meetingOwners(true);
    EXPECT_FALSE(f.failed());
    // A blank silks description gets no bitmap; its owner is filed all the same.
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{root() + "BN/BN000011.bmp"});
    EXPECT_TRUE(fs::exists(master / "BN/BN000011.txt"));
    EXPECT_TRUE(fs::exists(master / "BN/BN000012.txt"));
    EXPECT_EQ(f.ownersFiled(), 2);
    // The UM file is left with exactly one skipFile.
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "skipFile"), 1);
    EXPECT_EQ(host.status[1], "JvRead EndOfFile :0");
    EXPECT_EQ(host.status[2], "データ読込み終了．．．(1/2)");
    // The busy state is cleared and the link closed last.
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(link.calls.back(), "JVClose");
}

TEST_F(MeetingFixture, TheStatusWaitPausesBetweenPollsAndEndsBeyondTheCount)
{
    // The status stalls below the count, then overshoots it; later answers would complete it.
    link.downloadCount = 2;
    // With a download count of 2, the answers 1, 1, 5 end the wait at the third poll; the 50
    // further answers are never asked for.
    link.statusResults = {1, 1, 5};
    link.statusResults.insert(link.statusResults.end(), 50, 5);
    SilksFetch f = fetch();
    f.meetingOwners(true);
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "JVStatus"), 3);
    // Two pauses for three polls: no pause after the final poll.
    EXPECT_EQ(host.sleptMs, 2 * kStatusPollMs);
    EXPECT_EQ(f.ownersFiled(), 2);
    EXPECT_FALSE(f.failed());
}

TEST_F(MeetingFixture, SilksOnlyButtonWritesTheBitmapsAndFilesNothing)
{
    SilksFetch f = fetch();
    f.meetingOwners(false);
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{root() + "BN/BN000011.bmp"});
    // The bitmap is still written, but no owner file is made and none is counted.
    EXPECT_FALSE(fs::exists(master / "BN/BN000011.txt"));
    EXPECT_FALSE(fs::exists(master / "BN/BN000012.txt"));
    EXPECT_EQ(f.ownersFiled(), 0);
}

TEST_F(MeetingFixture, AFilingErrorEndsTheReadingBeforeTheNextRecord)
{
    // The owner file's write fails because a folder already takes its path.
    fs::create_directories(master / "BN/BN000011.txt"); // a folder where the owner file goes
    SilksFetch f = fetch();
    f.meetingOwners(true);
    EXPECT_TRUE(f.failed());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("BN000011.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(master / "BN/BN000012.txt"));
    // Four of the six scripted reads were taken, so reading stopped right after the failing
    // record.
    EXPECT_EQ(link.reads.size(), 2u); // the second owner and the end were never read
}

TEST_F(FetchFixture, MeetingFetchErrors)
{
    // The master store root missing.
    SilksFetch missing(link, host, (master / "nowhere").string(), "20240113");
    missing.meetingOwners(true);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, (master / "nowhere").string() + "/フォルダが見つかりません");
    EXPECT_TRUE(link.calls.empty());

    // The open refused.
    link.openResult = -504;
    host.messages.clear();
    SilksFetch refused = fetch();
    refused.meetingOwners(false);
    EXPECT_TRUE(refused.failed());
    EXPECT_EQ(host.status[2], "JvOpenエラー:-504");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(link.calls, (std::vector<std::string>{"JVOpen", "JVClose"}));

    // A damaged file is deleted and ends the reading.
    link.openResult = 0;
    link.calls.clear();
    host.messages.clear();
    // A read answering -403 with a file name has that file deleted; the owner read after it is
    // never filed.
    link.reads = {ScriptedJvLink::Read{-403, {}, "RCVNBAD.jvd"}, ScriptedJvLink::record(bn("000011", "Ａ", "赤"))};
    SilksFetch damaged = fetch();
    damaged.meetingOwners(true);
    EXPECT_EQ(link.deletedFiles, std::vector<std::string>{"RCVNBAD.jvd"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "JvReadエラー:-403 RCVNBAD.jvd 異常ファイルを削除");
    EXPECT_FALSE(fs::exists(master / "BN/BN000011.txt"));
}

} // namespace
} // namespace hoofline
