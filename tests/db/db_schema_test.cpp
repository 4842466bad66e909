// The schema's own rules: what a field becomes, which records give no rows and why, the shape
// of the tables, the decoded views run by SQLite, and SCHEMA.md kept equal to the code.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "base/sjis.h"
#include "db/db_schema.h"
#include "db/field_values.h"
#include "db/kind_specs.h"
#include "db/sql_text.h"
#include "records/code_tables.h"

namespace hoofline::db {
namespace {

// Collects every row rowsOfRecord hands over, in order, with its table's name, so a test can check
// both which tables a record filled and the width of each row.
struct Rows : RowSink {
    std::vector<std::pair<std::string, std::vector<Value>>> rows;
    void row(const Table& table, std::vector<Value>&& values) override
    {
        rows.emplace_back(table.name, std::move(values));
    }
};

// Throws rather than returning a fallback, so a misspelt or dropped table name fails the test that
// asked for it instead of reading some other table's columns.
const Table& tableNamed(const std::string& name)
{
    for (const Table& t : tables())
        if (t.name == name)
            return t;
    throw std::runtime_error("no table " + name);
}

// Gives the column's index in the table's column list, which is also its index in each row's value
// vector; an unknown name throws, as in tableNamed.
std::size_t columnOf(const Table& t, const std::string& name)
{
    for (std::size_t i = 0; i < t.columns.size(); ++i)
        if (t.columns[i].name == name)
            return i;
    throw std::runtime_error("no column " + name + " in " + t.name);
}

// A record of the kind and length (without CR LF), blank but for what `put` places at 1-based positions.
std::string record(const std::string& id, std::size_t length, std::initializer_list<std::pair<int, std::string>> put)
{
    std::string r(length, ' ');
    // The kind id always takes the first two bytes, so `put` entries start at position 3 or later.
    r.replace(0, 2, id);
    for (const auto& [pos, text] : put)
        r.replace(static_cast<std::size_t>(pos - 1), text.size(), text);
    return r;
}

TEST(FieldValues, EachConversionAndWhatItTakesForNone)
{
    struct Case {
        std::string bytes;
        Conversion conversion;
        Value expected;
    };
    // A double-byte (full-width) blank in Shift-JIS; Text drops it at the end of a field like an
    // ASCII blank, and a field of only such blanks gives no value.
    const std::string fullBlank = utf8ToSjis("　");
    // Worked numbers: Tenths reads 565 as 56.5; MinSecTenths reads 1345 as 1 minute plus 34.5
    // seconds, which is 94.5; MinSecHundredths reads 11049 as 60 plus 10.49, which is 70.49. Text
    // keeps leading blanks and drops trailing ones. Code keeps a leading blank but drops trailing
    // ones. A date of zeros, month 13 or a blank gives no value.
    const std::vector<Case> cases = {
        {"0123", Conversion::Integer, std::int64_t{123}},
        {" 12 ", Conversion::Integer, std::int64_t{12}},
        {"-05", Conversion::Integer, std::int64_t{-5}},
        {"    ", Conversion::Integer, Value{}},
        {"12a4", Conversion::Integer, Value{}},
        {"****", Conversion::Integer, Value{}},
        {"565", Conversion::Tenths, 56.5},
        {"0005", Conversion::Hundredths, 0.05},
        {"-012", Conversion::SignedTenths, -1.2},
        {"+015", Conversion::SignedTenths, 1.5},
        {"1345", Conversion::MinSecTenths, 94.5},
        {"0598", Conversion::MinSecTenths, 59.8},
        {"1690", Conversion::MinSecTenths, Value{}}, // 69 seconds is no time
        {"11049", Conversion::MinSecHundredths, 70.49},
        {"20240106", Conversion::Date, std::string("2024-01-06")},
        {"00000000", Conversion::Date, Value{}},
        {"20241301", Conversion::Date, Value{}},
        {"2024 106", Conversion::Date, Value{}},
        {utf8ToSjis("東京") + fullBlank + "  ", Conversion::Text, std::string("東京")},
        {"  ABC  ", Conversion::Text, std::string("  ABC")},
        {fullBlank + fullBlank, Conversion::Text, Value{}},
        {" 12", Conversion::Code, std::string(" 12")},
        {"Z  ", Conversion::Code, std::string("Z")},
    };
    // Each field is read from position 1 over the whole string, so the conversion alone decides
    // the value.
    for (const Case& c : cases)
        EXPECT_EQ(fieldValue(c.bytes, 1, static_cast<int>(c.bytes.size()), c.conversion), c.expected)
            << "\"" << sjisToUtf8(c.bytes) << "\" conversion " << static_cast<int>(c.conversion);
    // A field past the end of a short record holds nothing.
    EXPECT_EQ(fieldValue("RA12", 10, 4, Conversion::Integer), Value{});
}

TEST(RowsOfRecord, DamagedRecordsGiveNoRowsAndSayWhereAndWhy)
{
    // Byte offsets here are 0-based while faults report 1-based positions, so offset 99 is
    // expected as position 100, 1574 as 1575, 40 as 41 and 30 as 31.
    std::string badByte = record("RA", 1270, {});
    badByte[99] = '\xFF';
    std::string cutCharacter = record("UM", 1575, {});
    cutCharacter[1574] = '\x82'; // a lead byte with nothing after it
    std::string controlByte = record("SE", 553, {});
    controlByte[40] = '\n';
    std::string badTrail = record("HY", 121, {});
    // A lead byte followed by a blank makes a two-byte character with an invalid trail byte.
    badTrail.replace(30, 2, "\x82\x20");
    struct Case {
        std::string record;
        std::string what;
        int position;
    };
    // Faults about the whole record (too short, wrong length) report position 0; an unknown kind
    // points at position 1, where the id starts. The lengths in the messages are without CR LF,
    // matching what record() builds.
    const std::vector<Case> cases = {
        {"R", "record too short", 0},
        {record("XX", 100, {}), "unknown record kind \"XX\"", 1},
        {record("RA", 1269, {}), "wrong length 1269 for RA (1270 bytes)", 0},
        {record("UM", 1600, {}), "wrong length 1600 for UM (1575 or 1607 bytes)", 0},
        {badByte, "not Shift-JIS text", 100},
        {cutCharacter, "not Shift-JIS text", 1575},
        {controlByte, "not Shift-JIS text", 41},
        {badTrail, "not Shift-JIS text", 31},
    };
    for (const Case& c : cases) {
        Rows rows;
        RecordFault fault;
        // A damaged record must fail as a whole: no partial rows may reach the sink before the
        // fault is found.
        EXPECT_FALSE(rowsOfRecord(c.record, rows, fault)) << c.what;
        EXPECT_EQ(fault.what, c.what);
        EXPECT_EQ(fault.position, c.position) << c.what;
        EXPECT_TRUE(rows.rows.empty()) << c.what;
    }
}

TEST(RowsOfRecord, BothEditionsOfAHorseFillTheSameColumns)
{
    // Edition 1 (1577 with CR LF) and edition 2 (1609): the trainer code moves by 28 bytes.
    const std::string first = record("UM", 1575, {{3, "1"}, {4, "20240105"}, {12, "2019100392"}, {822, "01511"}});
    const std::string current =
        record("UM", 1607, {{3, "1"}, {4, "20240105"}, {12, "2019100392"}, {179, "1"}, {850, "01511"}});
    const Table& um = tableNamed("um");
    // The same values are placed in each edition, so any difference in the row can only come from
    // the field layouts.
    for (const std::string& r : {first, current}) {
        Rows rows;
        RecordFault fault;
        ASSERT_TRUE(rowsOfRecord(r, rows, fault)) << fault.what;
        ASSERT_EQ(rows.rows.size(), 1u);
        const std::vector<Value>& row = rows.rows[0].second;
        EXPECT_EQ(row[columnOf(um, "kettono")], Value{std::string("2019100392")});
        EXPECT_EQ(row[columnOf(um, "chokcode")], Value{std::string("01511")});
        EXPECT_EQ(row[columnOf(um, "makedate")], Value{std::string("2024-01-05")});
        // The in-stable flag only the current edition has.
        EXPECT_EQ(row[columnOf(um, "zaikyuflag")], r.size() == 1607 ? Value{std::string("1")} : Value{});
    }
}

TEST(RowsOfRecord, PayoutsAndOddsBecomeOneChildRowPerUsedEntry)
{
    // Two win entries (a dead heat) and a trifecta; every other entry blank or zero.
    std::string hr = record("HR", 717, {{3, "2"}, {12, "20240106"}, {20, "06"}, {26, "11"}});
    // Each 13-byte win entry splits as a 2-byte combination, a 9-digit payout and a 2-digit
    // popularity: 000001230 becomes 1230 and 05 becomes 5. Offset 102 is position 103.
    hr.replace(102, 13, "0300000123005");
    hr.replace(115, 13, "0700000123002");
    // An all-zero entry counts as unused and gives no child row.
    hr.replace(128, 13, "0000000000000");
    // The 19-byte trifecta entry splits as 6 + 9 + 4 bytes: combination 030712, payout 98765,
    // popularity 123.
    hr.replace(603, 19, "0307120000987650123");
    Rows rows;
    RecordFault fault;
    ASSERT_TRUE(rowsOfRecord(hr, rows, fault)) << fault.what;
    // One parent hr row plus two win rows plus one trifecta row; the zeroed entry adds nothing.
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[0].first, "hr");
    const Table& payout = tableNamed("hr_payout");
    const auto cell = [&](std::size_t r, const char* column) { return rows.rows[r].second[columnOf(payout, column)]; };
    EXPECT_EQ(cell(1, "bet_type"), Value{std::int64_t{1}});
    EXPECT_EQ(cell(1, "combination"), Value{std::string("03")});
    EXPECT_EQ(cell(1, "payout"), Value{std::int64_t{1230}});
    EXPECT_EQ(cell(1, "popularity"), Value{std::int64_t{5}});
    EXPECT_EQ(cell(2, "combination"), Value{std::string("07")});
    EXPECT_EQ(cell(3, "bet_type"), Value{std::int64_t{8}});
    EXPECT_EQ(cell(3, "combination"), Value{std::string("030712")});
    EXPECT_EQ(cell(3, "payout"), Value{std::int64_t{98765}});
    EXPECT_EQ(cell(3, "popularity"), Value{std::int64_t{123}});
    // Child rows carry the parent's key fields, here the race number 11 placed at position 26.
    EXPECT_EQ(cell(3, "race"), Value{std::int64_t{11}});

    // A quinella snapshot: its announcement time is part of every row's key.
    std::string o2 = record("O2", 2040, {{3, "1"}, {12, "20240106"}, {20, "06"}, {26, "11"}, {28, "01061030"}});
    // The 13 bytes split as combination 0102, odds 001234 in tenths (123.4) and popularity 003
    // (3), giving one parent row and one odds row.
    o2.replace(40, 13, "0102001234003");
    Rows odds;
    ASSERT_TRUE(rowsOfRecord(o2, odds, fault)) << fault.what;
    ASSERT_EQ(odds.rows.size(), 2u);
    const Table& o2odds = tableNamed("o2_odds");
    EXPECT_EQ(odds.rows[1].second[columnOf(o2odds, "happyotime")], Value{std::string("01061030")});
    EXPECT_EQ(odds.rows[1].second[columnOf(o2odds, "odds")], Value{123.4});
    EXPECT_EQ(odds.rows[1].second[columnOf(o2odds, "popularity")], Value{std::int64_t{3}});
    const std::vector<std::string> key = o2odds.key;
    EXPECT_NE(std::find(key.begin(), key.end(), "happyotime"), key.end());
}

// Records of every kind and length filled with random field bytes (digits, letters, signs,
// blanks, double-byte characters): each gives its rows, every row as wide as its table.
TEST(RowsOfRecord, EveryKindAndEditionGivesRowsAsWideAsTheirTables)
{
    // A fixed seed keeps the random records, and so any failure, the same on every run.
    std::mt19937 random(7);
    const std::string dbcs = utf8ToSjis("馬");
    const std::string pieces[] = {"0", "1", "9", " ", "A", "-", "+", "*", dbcs};
    for (const KindSpec& kind : kindSpecs()) {
        for (const KindLength& length : kind.lengths) {
            for (int n = 0; n < 5; ++n) {
                std::string r = kind.id;
                // Spec lengths include CR LF, while rowsOfRecord takes records without it.
                const std::size_t size = static_cast<std::size_t>(length.length - 2);
                while (r.size() < size) {
                    const std::string& p = pieces[random() % std::size(pieces)];
                    // When the two-byte character would run past the end, the rest is filled with
                    // blanks instead, so no character is cut and the record stays valid Shift-JIS.
                    r += r.size() + p.size() <= size ? p : std::string(size - r.size(), ' ');
                }
                Rows rows;
                RecordFault fault;
                ASSERT_TRUE(rowsOfRecord(r, rows, fault)) << kind.id << " " << length.length << ": " << fault.what;
                ASSERT_FALSE(rows.rows.empty());
                // The first row belongs to the table named by the kind id in lower case, e.g. UM
                // gives um.
                std::string name = kind.id;
                for (char& c : name)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_EQ(rows.rows[0].first, name);
                for (const auto& [table, values] : rows.rows)
                    EXPECT_EQ(values.size(), tableNamed(table).columns.size()) << table << " of " << length.length;
            }
        }
    }
}

TEST(Schema, EveryKindTheStoreFilesHasATableWithAUniqueKeyedShape)
{
    std::set<std::string> names;
    for (const Table& t : tables()) {
        // insert().second is false for a name already seen, which flags a duplicate.
        EXPECT_TRUE(names.insert(t.name).second) << "two tables " << t.name;
        std::set<std::string> columns;
        for (const Column& c : t.columns)
            EXPECT_TRUE(columns.insert(c.name).second) << t.name << " has two columns " << c.name;
        EXPECT_FALSE(t.key.empty()) << t.name;
        for (const std::string& k : t.key)
            EXPECT_TRUE(columns.count(k)) << t.name << " key " << k;
    }
    for (const char* kind :
         {"ra", "se",        "hr",     "o1",     "o2",     "o3",      "o4",       "o5",      "o6", "h1", "h6",
          "wf", "tk",        "um",     "ks",     "ch",     "br",      "bn",       "hn",      "sk", "rc", "hc",
          "ys", "hs",        "hy",     "ck",     "dm",     "tm",      "wh",       "we",      "av", "jc", "tc",
          "cc", "hr_payout", "o1_tan", "o1_fuk", "o1_wak", "o6_odds", "tk_horse", "wh_horse"})
        EXPECT_TRUE(names.count(kind)) << "no table " << kind;
    // Parents come before their children.
    EXPECT_LT(&tableNamed("hr") - &tables()[0], &tableNamed("hr_payout") - &tables()[0]);
}

// The views in an in-memory SQLite database with the tables the back ends make.
class DecodedViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh in-memory database, created in SetUp and closed in TearDown.
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        std::string ddl;
        for (const Table& t : tables())
            ddl += createTableSql(t, SqlDialect::Sqlite) + ";\n";
        exec(ddl);
        exec(decodedViewsSql());
    }
    void TearDown() override { sqlite3_close(db); }
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }
    std::string one(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // "(none)" marks no row or a failed prepare, and "NULL" marks an SQL NULL, so a test can
        // tell an empty view from a value that does not decode.
        std::string out = "(none)";
        if (s && sqlite3_step(s) == SQLITE_ROW)
            out = sqlite3_column_type(s, 0) == SQLITE_NULL ? "NULL"
                                                           : reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    sqlite3* db = nullptr;
};

TEST_F(DecodedViews, RacesRunnersAndHorsesShowTheirCodesTexts)
{
    // Only some columns are set; the rest stay NULL, which is why jotaidirt_text is expected to be
    // NULL.
    exec("INSERT INTO ra (year, month, day, babano, race, tenki, jotaisiba, track, joken5, gradecd, file_id) VALUES "
         "(2024, 1, 6, '06', 11, '1', '3', '24', '703', 'A', 1);"
         "INSERT INTO se (year, month, day, babano, race, umano, sex, keiro, chakusa, file_id) VALUES "
         "(2024, 1, 6, '06', 11, 3, '2', '03', ' 12', 1);"
         "INSERT INTO um (kettono, sex, keiro, tozai, file_id) VALUES ('2019100392', '1', '01', '2', 1);");
    EXPECT_EQ(one("SELECT babano_text FROM v_ra"), courseName("06"));
    EXPECT_EQ(one("SELECT babano_text FROM v_ra"), "中山");
    EXPECT_EQ(one("SELECT tenki_text FROM v_ra"), "晴");
    EXPECT_EQ(one("SELECT jotaisiba_text FROM v_ra"), "重");
    EXPECT_EQ(one("SELECT jotaidirt_text FROM v_ra"), "NULL");
    EXPECT_EQ(one("SELECT track_text FROM v_ra"), trackText("24"));
    EXPECT_EQ(one("SELECT track_surface FROM v_ra"), "ダ");
    EXPECT_EQ(one("SELECT joken5_text FROM v_ra"), "未勝利");
    EXPECT_EQ(one("SELECT gradecd_text FROM v_ra"), "G1");
    EXPECT_EQ(one("SELECT sex_text FROM v_se"), "牝");
    EXPECT_EQ(one("SELECT keiro_text FROM v_se"), coatColourText("03"));
    EXPECT_EQ(one("SELECT chakusa_text FROM v_se"), "1/2馬身");
    // Concatenating three decoded columns checks sex, coat colour and tozai of um in one query.
    EXPECT_EQ(one("SELECT sex_text || keiro_text || tozai_text FROM v_um"), "牡栗毛西");
    // The view keeps every column of its table.
    EXPECT_EQ(one("SELECT kettono FROM v_um"), "2019100392");
}

// SCHEMA.md at the top of the tree is what schemaMarkdown() writes. To write it again after a
// change of the tables: HOOFLINE_WRITE_SCHEMA_MD=1 test_db --gtest_filter=SchemaMarkdown.*
TEST(SchemaMarkdown, TheCommittedFileIsTheGeneratedOne)
{
    const std::filesystem::path file = std::filesystem::path(HOOFLINE_SOURCE_DIR) / "SCHEMA.md";
    const std::string generated = schemaMarkdown();
    // With the variable set, the file is written first, so the same run then compares it with
    // itself and passes.
    if (std::getenv("HOOFLINE_WRITE_SCHEMA_MD")) {
        // The temporary stream is flushed and closed at the end of this statement, before the file
        // is read back.
        std::ofstream(file, std::ios::binary) << generated;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream committed;
    committed << in.rdbuf();
    // A plain == keeps the failure message to the file name, instead of printing both full texts.
    EXPECT_TRUE(committed.str() == generated)
        << file << " differs from schemaMarkdown(): write it again as the comment says";
    // Every table must have a section heading of its own name on a line by itself.
    for (const Table& t : tables())
        EXPECT_NE(generated.find("\n## " + t.name + "\n"), std::string::npos) << t.name;
}

} // namespace
} // namespace hoofline::db
