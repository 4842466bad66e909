// The data file viewer without the window: what each kind lists, the files of a chosen
// folder, sorting, panels, relisting after a deletion.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"
#include "views/viewer/store_viewer.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each test gets its own temporary store. The three roots are set in the order RACE, MASTER, ODDS,
// each ending with a slash, because the expected paths are built by appending to them.
struct ViewerFixture : ::testing::Test {
    TempFolder store{"viewer"};
    StoreRoots roots;
    ViewerFixture() { roots.paths = {store.root() + "RACE/", store.root() + "MASTER/", store.root() + "ODDS/"}; }
    // The listing tests look only at names and folders, so every file gets the same one-line CR LF
    // content.
    void file(const std::string& relative) { store.write(relative, "XX\r\n"); }

    // Flattens rows to their names so a whole listing, order included, is compared in one
    // assertion.
    static std::vector<std::string> names(const std::vector<StoreViewer::Row>& rows)
    {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r.name);
        return out;
    }
};

TEST_F(ViewerFixture, EachKindListsTheFolderOfItsRootYearOrCourse)
{
    const std::string r = store.root();
    // Year 2024 is set once before the loop. Year-based kinds end in 2024/, kind 10 turns the
    // course into a two-digit folder (0 gives "00", 6 gives "06"), and the other master kinds
    // ignore both.
    const struct {
        int kind;
        int course;
        std::string path;
    } cases[] = {
        {0, 0, r + "RACE/2024/"},  {3, 0, r + "RACE/2024/"},     {5, 0, r + "MASTER/UM/2024/"},
        {6, 0, r + "MASTER/KS/"},  {7, 0, r + "MASTER/CH/"},     {8, 0, r + "MASTER/BR/"},
        {9, 0, r + "MASTER/BN/"},  {10, 0, r + "MASTER/RC/00/"}, {10, 6, r + "MASTER/RC/06/"},
        {11, 0, r + "MASTER/HN/"}, {12, 0, r + "MASTER/SK/"},    {13, 0, r + "MASTER/UM/2024/"},
        {14, 0, r + "MASTER/YS/"}, {15, 0, r + "ODDS/2024/"},
    };
    StoreViewer viewer(roots);
    viewer.setYear(2024);
    for (const auto& c : cases) {
        // Course is set for every case, so the course 6 of one case does not leak into the next
        // kind.
        viewer.setKind(c.kind);
        viewer.setCourse(c.course);
        EXPECT_EQ(viewer.kindPath(), c.path) << c.kind;
    }
    // Kinds are indexed 0-15, so index 15 (the odds kind above) is the last. Captions are compared
    // with the literal texts.
    EXPECT_EQ(viewerKinds().size(), 16u);
    EXPECT_STREQ(viewerKinds()[5].caption, "競走馬");
    EXPECT_STREQ(viewerCourses()[10], "小倉");
}

TEST_F(ViewerFixture, TheHorseKindShowsTheMasterItsDatedCopiesAndRacesButNotTheOtherHorseFiles)
{
    const std::string h = "MASTER/UM/2021/2021101234/";
    // The SE name is split over two adjacent literals that join into one. The .bak, HS, HY, HC and
    // CK files must stay out of kind 5.
    for (const char* name : {"UM2021101234.txt", "UM202110123420240112.txt",
                             "SE2021101234202401130611"
                             "05.txt",
                             "HS2021101234.txt", "HY2021101234.txt", "HC2021101234202401100630.txt",
                             "CK2021101234202401130611.txt", "UM2021101234.bak"})
        file(h + name);
    file("MASTER/UM/2021/2021105555/UM2021105555.txt");
    // The second horse folder adds a second folder row. The dot folder must not appear, as the
    // count of two shows.
    fs::create_directories(store / "MASTER/UM/2021/.hidden");

    StoreViewer viewer(roots);
    viewer.setKind(5);
    viewer.setYear(2021);
    ASSERT_TRUE(viewer.listKind());
    EXPECT_EQ(names(viewer.folders()), (std::vector<std::string>{"2021101234", "2021105555"}));
    // A folder row carries its parent, the year folder, while a file row carries the horse folder
    // itself.
    EXPECT_EQ(viewer.folders()[0].folder, store.root() + "MASTER/UM/2021/");
    EXPECT_EQ(viewer.panels()[0], "フォルダ数：2");
    EXPECT_EQ(viewer.panels()[1], "");
    ASSERT_TRUE(viewer.chooseFolder(0));
    // The expected order puts both UM files before the SE file, so files are not listed purely by
    // name.
    EXPECT_EQ(names(viewer.files()), (std::vector<std::string>{"UM2021101234.txt", "UM202110123420240112.txt",
                                                               "SE202110123420240113061105.txt"}));
    EXPECT_EQ(viewer.files()[0].folder, store.root() + h);
    EXPECT_EQ(viewer.panels()[1], "ファイル数：3");

    // The slope training kind of the same folders lists the HC files only.
    viewer.setKind(13);
    viewer.listKind();
    viewer.chooseFolder(0);
    EXPECT_EQ(names(viewer.files()), std::vector<std::string>{"HC2021101234202401100630.txt"});
}

TEST_F(ViewerFixture, FilePatternsOfTheDateKinds)
{
    const std::string d = "RACE/2024/20240113/";
    // RA202401140611.txt carries another date than its folder, so kind 0 must leave it out; WF
    // must appear under none of kinds 0-4.
    for (const char* name : {"RA202401130611.txt", "TK202401130611.txt", "SE20240113061105.txt", "HR202401130611.txt",
                             "HY202401130611.txt", "HQ202401130611.txt", "ZO202401130611.txt", "QO202401130611.txt",
                             "WF20240113.txt", "RA202401140611.txt"})
        file(d + name);
    const std::string o = "ODDS/2024/20240113/";
    // The .tmp1 file has a four-character extension and must stay out. The SE copy in the odds
    // folder shows that kind 15 takes any two letters.
    for (const char* name : {"WE2024011306.txt", "ZO202401130611.odz", "UO202401130611.jra", "SE20240113061105.txt",
                             "ZO202401130611.tmp1"})
        file(o + name);
    const struct {
        int kind;
        std::vector<std::string> files;
    } cases[] = {
        {0, {"RA202401130611.txt", "TK202401130611.txt"}},
        {1, {"SE20240113061105.txt"}},
        {2, {"HR202401130611.txt"}},
        {3, {"HY202401130611.txt", "HQ202401130611.txt"}},
        {4, {"QO202401130611.txt", "ZO202401130611.txt"}},
        {15, {"SE20240113061105.txt", "UO202401130611.jra", "WE2024011306.txt", "ZO202401130611.odz"}},
    };
    StoreViewer viewer(roots);
    viewer.setYear(2024);
    for (const auto& c : cases) {
        viewer.setKind(c.kind);
        ASSERT_TRUE(viewer.listKind());
        // Each root year holds a single date folder here, so index 0 is always 20240113.
        ASSERT_EQ(viewer.folders().size(), 1u) << c.kind;
        viewer.chooseFolder(0);
        EXPECT_EQ(names(viewer.files()), c.files) << c.kind;
    }
}

TEST_F(ViewerFixture, RecordsOfACourseAndKindsWithoutFolders)
{
    // The XX file lies in the same course folder but must not be listed for kind 10.
    file("MASTER/RC/06/2400/RC0624001.txt");
    file("MASTER/RC/06/2400/XX0624001.txt");
    file("MASTER/RC/00/0000/RC0000001.txt");
    file("MASTER/KS/KS01001.txt");
    file("MASTER/KS/KS01002.txt");
    // The dot file, the .bmp file and the subfolder must all stay out of the kind 6 list.
    file("MASTER/KS/.KS01003.txt");
    file("MASTER/KS/notes.bmp");
    fs::create_directories(store / "MASTER/KS/sub");

    StoreViewer viewer(roots);
    viewer.setKind(10);
    viewer.setCourse(0); // "馬場": the folder "00"
    viewer.listKind();
    EXPECT_EQ(names(viewer.folders()), std::vector<std::string>{"0000"});
    viewer.setCourse(6);
    viewer.listKind();
    viewer.chooseFolder(0);
    EXPECT_EQ(names(viewer.files()), std::vector<std::string>{"RC0624001.txt"});

    // Kind 6 has no folder level, so listKind fills files() directly and leaves the folder panel
    // empty.
    viewer.setKind(6);
    viewer.listKind();
    EXPECT_TRUE(viewer.folders().empty());
    EXPECT_EQ(names(viewer.files()), (std::vector<std::string>{"KS01001.txt", "KS01002.txt"}));
    EXPECT_EQ(viewer.files()[0].path(), store.root() + "MASTER/KS/KS01001.txt");
    EXPECT_EQ(viewer.panels()[0], "");
    EXPECT_EQ(viewer.panels()[1], "ファイル数：2");
}

TEST_F(ViewerFixture, AFolderWithoutMatchingFilesShowsAnEmptyCountAndAMissingPathListsNothing)
{
    file("RACE/2024/20240113/SE20240113061105.txt");
    StoreViewer viewer(roots);
    viewer.setKind(2);
    viewer.setYear(2024);
    viewer.listKind();
    viewer.chooseFolder(0);
    EXPECT_TRUE(viewer.files().empty());
    // The count label stays but the number is empty, because a count of 0 is shown as an empty
    // text (see groupedCount).
    EXPECT_EQ(viewer.panels()[1], "ファイル数：");

    viewer.setYear(1999);
    // A year folder that does not exist still lists successfully, giving zero folders.
    EXPECT_TRUE(viewer.listKind());
    EXPECT_TRUE(viewer.folders().empty());
    EXPECT_EQ(viewer.panels()[0], "フォルダ数：");
}

TEST_F(ViewerFixture, DeletingTheLastFileOfAKindWithoutFoldersRelistsTheKind)
{
    file("MASTER/BN/BN000001.txt");
    StoreViewer viewer(roots);
    viewer.setKind(9);
    viewer.listKind();
    ASSERT_EQ(viewer.files().size(), 1u);
    fs::remove(viewer.files()[0].path());
    // An index of -1 means no folder is chosen, so the whole kind is listed again.
    viewer.relistAfterDelete(-1);
    EXPECT_TRUE(viewer.files().empty());
    EXPECT_EQ(viewer.panels()[1], "ファイル数：");

    // With folders, the selected folder's files are listed again.
    file("RACE/2024/20240106/HR202401060601.txt");
    file("RACE/2024/20240113/HR202401130601.txt");
    file("RACE/2024/20240113/HR202401130602.txt");
    viewer.setKind(2);
    viewer.setYear(2024);
    viewer.listKind();
    viewer.chooseFolder(1);
    fs::remove(viewer.files()[0].path());
    // With folder 1 chosen, only its files are read again and the folder list keeps both dates.
    viewer.relistAfterDelete(1);
    EXPECT_EQ(names(viewer.files()), std::vector<std::string>{"HR202401130602.txt"});
    EXPECT_EQ(viewer.folders().size(), 2u);
}

TEST_F(ViewerFixture, SortingIsByNameEitherWay)
{
    for (const char* name : {"HR202401130601.txt", "HR202401130603.txt", "HR202401130602.txt"})
        file(std::string("RACE/2024/20240113/") + name);
    fs::create_directories(store / "RACE/2024/20240106");
    StoreViewer viewer(roots);
    viewer.setKind(2);
    viewer.setYear(2024);
    viewer.listKind();
    // false sorts descending. The empty 20240106 folder is still listed.
    viewer.sortFolders(false);
    EXPECT_EQ(names(viewer.folders()), (std::vector<std::string>{"20240113", "20240106"}));
    viewer.chooseFolder(0);
    viewer.sortFiles(false);
    EXPECT_EQ(names(viewer.files()),
              (std::vector<std::string>{"HR202401130603.txt", "HR202401130602.txt", "HR202401130601.txt"}));
    // Sorting ascending again restores name order.
    viewer.sortFiles(true);
    EXPECT_EQ(viewer.files()[0].name, "HR202401130601.txt");
}

TEST_F(ViewerFixture, TheFilterKeepsTheFilesWhoseNameHoldsTheText)
{
    for (const char* name : {"RA202401130601.txt", "RA202401130611.txt", "TK202401130611.txt"})
        file(std::string("RACE/2024/20240113/") + name);
    StoreViewer viewer(roots);
    viewer.setYear(2024);
    viewer.listKind();
    viewer.chooseFolder(0);
    ASSERT_EQ(viewer.files().size(), 3u);
    // Cases give the typed text and the indexes into files() that should remain. Empty text keeps
    // every file, and case and full-width letters are folded.
    struct Case {
        const char* typed;
        std::vector<std::size_t> shown;
    } cases[] = {
        {"", {0, 1, 2}},          {"0611", {1, 2}}, {"ｔｋ", {2}}, // full-width, lower case
        {"ra2024011306", {0, 1}}, {"SE", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewer.filesHolding(c.typed), c.shown) << c.typed;
}

TEST(ViewerTexts, PatternsCountsAndCaret)
{
    const struct {
        const char* pattern;
        const char* folder;
        const char* name;
        bool matches;
    } patterns[] = {
        {"?O{}*.txt", "20240113", "ZO202401130611.txt", true},  {"?O{}*.txt", "20240113", "ZZ202401130611.txt", false},
        {"?O{}*.txt", "20240113", "ZO20240113.txt", true},      {"?O{}*.txt", "20240113", "ZO2024011.txt", false},
        {"??{}*.???", "20240113", "WE2024011306.txt", true},    {"??{}*.???", "20240113", "WE2024011306.tx", false},
        {"RA{}*.txt", "20240113", "ra202401130611.TXT", true},  {"RC*.txt", "2400", "RC0624001.txt", true},
        {"UM{}*.txt", "2021101234", "UM2021101235.txt", false},
    };
    for (const auto& p : patterns)
        EXPECT_EQ(matchesPattern(p.pattern, p.folder, p.name), p.matches) << p.pattern << " " << p.name;

    // Zero gives an empty text, and thousands are grouped with commas every three digits.
    const std::pair<long long, const char*> counts[] = {
        {0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const auto& [n, text] : counts)
        EXPECT_EQ(groupedCount(n), text);

    // The first argument is a zero-based column shown one higher and grouped, so 1271 shows as
    // 1,272. The total is shown as given, and zero shows as "0" here.
    EXPECT_EQ(caretTexts(0, 0), (std::array<std::string, 2>{"現在桁 : 1", "計 : 0"}));
    EXPECT_EQ(caretTexts(1271, 25), (std::array<std::string, 2>{"現在桁 : 1,272", "計 : 25"}));
}

TEST(ViewerTexts, AFileReadsAsItsLinesDecoded)
{
    TempFolder folder;
    // The raw bytes after RA are expected to decode into the text that the assertion compares.
    const std::string path = folder.write("a.txt", "RA\x83\x65\x83\x58\x83\x67\r\nSECOND\r\n");
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(readFileLines(path, lines, error));
    EXPECT_EQ(lines, (std::vector<std::string>{"RAテスト", "SECOND"}));
    // A missing file returns false and leaves an error text that starts with "Err ".
    EXPECT_FALSE(readFileLines((folder / "missing.txt").string(), lines, error));
    EXPECT_TRUE(error.starts_with("Err ")) << error;
}

} // namespace
} // namespace hoofline
