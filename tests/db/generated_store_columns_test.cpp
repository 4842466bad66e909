// Every column of the database against the readers: a generated season is set up into a store
// by hoofline-cli, and for every record kind in it twenty stored records chosen at random give
// their rows; each column must equal what the kind's reader (records/reader_registry.h, as
// `hoofline-cli read` uses it) answers for the member of that field. The fields and their
// members come from the records layer's layouts, the answers from the readers: nothing of the
// exporter's column tables decides what a column must hold, except which code table a code
// column names (the reader's decoded text must then be that table's text of the code).
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "db/db_schema.h"
#include "db/store_files_walk.h"
#include "records/reader_registry.h"
#include "records/record_fields.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline::db {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::TempFolder;

struct Rows : RowSink {
    std::vector<std::pair<const Table*, std::vector<Value>>> rows;
    void row(const Table& table, std::vector<Value>&& values) override { rows.emplace_back(&table, std::move(values)); }
};

std::string trimmed(std::string text)
{
    const auto blank = [&](bool front) {
        if (text.empty())
            return false;
        if ((front ? text.front() : text.back()) == ' ')
            return true;
        const std::string full = "\xE3\x80\x80";
        return text.size() >= 3 && (front ? text.starts_with(full) : text.ends_with(full));
    };
    while (blank(true))
        text.erase(0, text.front() == ' ' ? 1 : 3);
    while (blank(false))
        text.resize(text.size() - (text.back() == ' ' ? 1 : 3));
    return text;
}

std::string digitsOf(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// A reader's number text as a number: "1:34.5" in seconds, " +1.5", "056"; nullopt when it is
// none.
std::optional<double> readerNumber(const std::string& text)
{
    std::string t = trimmed(text);
    std::string compact;
    for (char c : t)
        if (c != ' ' && c != ',')
            compact += c;
    if (compact.empty())
        return std::nullopt;
    double scale = 1;
    if (compact.ends_with("万")) { // ten-thousands of yen
        compact.resize(compact.size() - std::string("万").size());
        scale = 10000;
    }
    // "1.10.49": minutes, seconds and hundredths
    if (const auto first = compact.find('.');
        first != std::string::npos && compact.find('.', first + 1) != std::string::npos)
        compact[first] = ':';
    double minutes = 0;
    if (const auto colon = compact.find(':'); colon != std::string::npos) {
        minutes = std::atof(compact.substr(0, colon).c_str());
        compact = compact.substr(colon + 1);
    }
    char* end = nullptr;
    const double v = std::strtod(compact.c_str(), &end);
    if (end == compact.c_str() || *end != '\0')
        return std::nullopt;
    return (minutes * 60 + v) * scale;
}

// A time the reader shows as its stored digits (m ss t): in seconds.
std::optional<double> storedTime(const std::string& text)
{
    const std::string t = trimmed(text);
    if (t.size() < 4 || digitsOf(t) != t)
        return std::nullopt;
    return std::atof(t.substr(0, t.size() - 3).c_str()) * 60 + std::atof(t.substr(t.size() - 3, 2).c_str()) +
           (t.back() - '0') / 10.0;
}

std::string shown(const Value& v)
{
    if (std::holds_alternative<std::monostate>(v))
        return "NULL";
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v))
        return std::to_string(*d);
    return "\"" + std::get<std::string>(v) + "\"";
}

// Whether a column's value is what the reader answers. `divisor`: the reader gives the leading
// digits of the field only (money in ten-thousands of a field in hundreds of yen); `width`: the
// field's bytes, to give a code table the code as stored.
bool agrees(const Value& v, const Column& c, const std::string& reader, double divisor, int width)
{
    const std::string t = trimmed(reader);
    const std::optional<double> n = readerNumber(reader);
    // NULL: the reader shows nothing, something that is no number, or a zero (its "none").
    if (std::holds_alternative<std::monostate>(v))
        return t.empty() || (c.type != ColumnType::Text && !n) || (n && *n == 0);
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return n && std::fabs(*n - std::floor(static_cast<double>(*i) / divisor)) < 1e-9;
    if (const auto* d = std::get_if<double>(&v)) {
        const std::optional<double> time = storedTime(reader);
        const bool storedTenths = n && digitsOf(t) == t && std::fabs(*n - *d * 10) < 1e-6; // "117": 11.7 s
        return (n && std::fabs(*n - *d) < 1e-6) || (time && std::fabs(*time - *d) < 1e-6) || storedTenths;
    }
    const std::string& s = std::get<std::string>(v);
    if (c.type == ColumnType::Date)
        return digitsOf(t) == digitsOf(s);
    if (c.decode) {
        std::string code = s;
        code.resize(std::max<std::size_t>(code.size(), static_cast<std::size_t>(width)), ' ');
        if (trimmed(c.decode(code)) == t)
            return true;
    }
    return trimmed(s) == t;
}

int columnOf(const Table& t, const std::string& name)
{
    for (std::size_t i = 0; i < t.columns.size(); ++i)
        if (t.columns[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string lowered(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string firstLine(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

struct Tally {
    long columns = 0, unchecked = 0, childRows = 0;
    std::set<std::string> uncheckedMembers;
    std::set<std::string> readerTables; // code columns the reader decodes with a table of its own
};

// A date the reader gives as its year, month and day ("MakeDate": MakeYear, MakeMonth,
// MakeDay; "RegDate": RegDateYear ...), joined; nullopt when it has no such members.
std::optional<std::string> dateInParts(const BoundReader& reader, const std::string& member)
{
    for (std::string stem : {member, member.substr(0, member.size() - (member.ends_with("Date") ? 4 : 0))}) {
        const auto year = reader.call(stem + "Year", {});
        const auto month = reader.call(stem + "Month", {});
        const auto day = reader.call(stem + "Day", {});
        if (year && month && day)
            return *year + *month + *day;
    }
    return std::nullopt;
}

class GeneratedStoreColumns : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void writeSettings()
    {
        fs::create_directories(sandbox / "home");
        roots.paths = {(sandbox / "store/RACE").string() + "/", (sandbox / "store/MASTER").string() + "/",
                       (sandbox / "store/ODDS").string() + "/"};
        std::ofstream ini(sandbox / "home/Hoofline.ini", std::ios::binary);
        ini << "[Dir Directory]\r\nDenDir=" << roots.race() << "\r\nUmaDir=" << roots.master()
            << "\r\nOdzDir=" << roots.flash() << "\r\n[RACE]\r\n";
        for (int i = 0; i < 18; ++i)
            ini << i << "SIKI=1\r\n";
    }
    void run(const std::vector<std::string>& args)
    {
        std::vector<std::string> all{"--feed", (sandbox / "feed").string()};
        all.insert(all.end(), args.begin(), args.end());
        const CliRun r = runCli(sandbox.path(), all);
        ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    }
    void generate(int edition, const std::string& days, const std::string& today)
    {
        const CliRun gen =
            runCli(sandbox.path(), {"gen", "--out", (sandbox / "feed").string(), "--from", "2024", "--days", days,
                                    "--today", today, "--edition", std::to_string(edition), "--seed", "11"});
        ASSERT_EQ(gen.status, 0) << gen.err;
    }
    // A season set up: the race days, their odds and payouts, the masters.
    void setUpSeason(int edition)
    {
        writeSettings();
        ASSERT_NO_FATAL_FAILURE(generate(edition, "2", "20240301"));
        ASSERT_NO_FATAL_FAILURE(run({"setup"}));
    }
    // A race week as it happens: this week's races, the change notices and horse weights, the
    // real-time data of every spec (odds series, votes, data mining) of the week's first race.
    void setUpRaceWeek(int edition)
    {
        writeSettings();
        ASSERT_NO_FATAL_FAILURE(generate(edition, "3", "20240106"));
        ASSERT_NO_FATAL_FAILURE(run({"setup"}));
        ASSERT_NO_FATAL_FAILURE(run({"week", "RACE"}));
        ASSERT_NO_FATAL_FAILURE(run({"notices", "update", "--today", "20240106"}));
        for (const auto& spec : fs::directory_iterator(sandbox / "feed/rt")) {
            std::vector<std::string> keys;
            for (const auto& key : fs::directory_iterator(spec.path()))
                keys.push_back(key.path().filename().string());
            std::sort(keys.begin(), keys.end());
            ASSERT_FALSE(keys.empty());
            ASSERT_NO_FATAL_FAILURE(run({"rt", "--all", spec.path().filename().string(), keys.front()}));
        }
    }

    // The reader of a stored file, opened as `hoofline-cli read` opens it.
    std::unique_ptr<BoundReader> openReader(const std::string& kind, const fs::path& file) const
    {
        const ReaderClassInfo* info = readerForRecordId(kind);
        if (!info)
            return nullptr;
        auto reader = info->make();
        if (kind[0] == 'O') { // the odds readers open a stem under the store roots
            const std::string& root = file.string().starts_with(roots.race()) ? roots.race() : roots.flash();
            const std::string relative = fs::relative(file, root).replace_extension().string();
            reader->open("Jv_Open", OpenArgs(relative, "", roots));
        } else {
            reader->open("Jv_Open", OpenArgs(file.string(), "", roots));
        }
        return reader;
    }

    void checkParent(const std::string& kind, const std::string& record, const Table& table,
                     const std::vector<Value>& row, const BoundReader& reader, const std::string& where, Tally& tally)
    {
        const int edition = recordEdition(kind, record.size() + 2);
        for (const RecordField& f : recordFields(kind, edition)) {
            const std::string member = f.member;
            for (int i = f.count > 1 ? 1 : 0; i <= (f.count > 1 ? f.count : 0); ++i) {
                const int col = columnOf(table, lowered(member) + (i ? std::to_string(i) : ""));
                if (col < 0)
                    continue; // a field of a child table, or a reserved one
                const Args args = i ? Args{std::to_string(i)} : Args{};
                std::optional<std::string> answer = reader.call(member, args);
                if (!answer && table.columns[static_cast<std::size_t>(col)].type == ColumnType::Date)
                    answer = dateInParts(reader, member);
                if (!answer) {
                    ++tally.unchecked;
                    tally.uncheckedMembers.insert(kind + "." + member);
                    continue;
                }
                ++tally.columns;
                const double divisor = f.readLen > 0 ? std::pow(10.0, f.len - f.readLen) : 1;
                const Column& c = table.columns[static_cast<std::size_t>(col)];
                const Value& v = row[static_cast<std::size_t>(col)];
                if (readerOwnCode(table, c, v, *answer, divisor, f.len, where, tally))
                    continue;
                EXPECT_TRUE(agrees(v, c, *answer, divisor, f.len))
                    << where << ": " << table.name << "." << c.name << " = "
                    << shown(row[static_cast<std::size_t>(col)]) << ", reader " << member
                    << (i ? "(" + std::to_string(i) + ")" : "") << " = \"" << *answer << "\"";
            }
        }
    }

    // A child row against the reader's members of its entry.
    void checkChild(const std::string& kind, int edition, const Table& table, const std::vector<Value>& row,
                    const BoundReader& reader, const std::string& where, Tally& tally)
    {
        if (columnOf(table, "combination") < 0) {
            checkEntry(kind, edition, table, row, reader, where, tally);
            return;
        }
        static const std::map<int, std::string> betMembers{{1, "Tan"},  {2, "Fuk"},  {3, "Wak"},  {4, "Uma"},
                                                           {5, "Wide"}, {6, "Tan2"}, {7, "Fuk3"}, {8, "Tan3"}};
        const auto value = [&](const std::string& name) {
            return row[static_cast<std::size_t>(columnOf(table, name))];
        };
        const std::string combination = std::get<std::string>(value("combination"));
        // Bracket combinations are one digit a bracket, horse combinations two a horse.
        const bool brackets =
            table.name == "o1_wak" || (table.name == "hr_payout" && std::get<std::int64_t>(value("bet_type")) == 3);
        const std::size_t step = brackets ? 1 : 2;
        Args horses;
        for (std::size_t i = 0; i + step <= combination.size(); i += step)
            horses.push_back(std::to_string(std::atoi(combination.substr(i, step).c_str())));
        // (column, reader member, arguments)
        std::vector<std::tuple<std::string, std::string, Args>> checks;
        if (table.name == "hr_payout") {
            // Payout rows follow the entries: find the entry by its combination.
            const std::string bet = betMembers.at(static_cast<int>(std::get<std::int64_t>(value("bet_type"))));
            for (int i = 1; i <= 8; ++i) {
                const Args at{std::to_string(i)};
                const std::optional<std::string> combo = reader.call(bet, at);
                if (!combo)
                    break;
                std::string readerHorses;
                for (std::size_t p = 0; p < combo->size();) {
                    const std::size_t q = combo->find_first_of("0123456789", p);
                    if (q == std::string::npos)
                        break;
                    const std::size_t e = combo->find_first_not_of("0123456789", q);
                    readerHorses += std::to_string(std::atoi(combo->substr(q, e - q).c_str())) + ",";
                    p = e == std::string::npos ? combo->size() : e;
                }
                std::string ours;
                for (const std::string& h : horses)
                    ours += h + ",";
                if (readerHorses == ours) {
                    checks.push_back({"payout", bet + "Pay", at});
                    checks.push_back({"popularity", bet + "Ninki", at});
                    break;
                }
            }
            EXPECT_FALSE(checks.empty()) << where << ": no " << bet << " entry of the reader is " << combination;
        } else if (table.name == "o1_tan") {
            checks = {{"odds", "Tan", horses}, {"popularity", "TanNinki", horses}};
        } else if (table.name == "o1_fuk") {
            checks = {{"odds_low", "FukL", horses}, {"odds_high", "FukH", horses}, {"popularity", "FukNinki", horses}};
        } else if (table.name == "o3_odds") {
            checks = {{"odds_low", "WideL", horses}, {"odds_high", "WideH", horses}, {"popularity", "Ninki", horses}};
        } else if (table.name == "o1_wak" || table.name.ends_with("_odds")) {
            checks = {{"odds", "Odds", horses}, {"popularity", "Ninki", horses}};
        }
        for (const auto& [column, member, args] : checks) {
            const std::optional<std::string> answer = reader.call(member, args);
            if (!answer) {
                ++tally.unchecked;
                tally.uncheckedMembers.insert(table.name + "." + member);
                continue;
            }
            ++tally.columns;
            const Column& c = table.columns[static_cast<std::size_t>(columnOf(table, column))];
            EXPECT_TRUE(agrees(value(column), c, *answer, 1, 0))
                << where << ": " << table.name << "." << column << " of " << combination << " = "
                << shown(value(column)) << ", reader " << member << " = \"" << *answer << "\"";
        }
        tally.childRows += checks.empty() ? 0 : 1;
    }

    // A row of the registered or weighed horses: the reader's entry of the same horse number,
    // every repeated field of the layout against the member of its name.
    void checkEntry(const std::string& kind, int edition, const Table& table, const std::vector<Value>& row,
                    const BoundReader& reader, const std::string& where, Tally& tally)
    {
        const std::span<const RecordField> fields = recordFields(kind, edition);
        // The block's first field numbers its horse.
        const auto first = std::find_if(fields.begin(), fields.end(), [&](const RecordField& f) {
            return f.count > 1 && columnOf(table, lowered(f.member)) >= 0;
        });
        ASSERT_NE(first, fields.end());
        const int umano = columnOf(table, lowered(first->member));
        ASSERT_GE(umano, 0) << table.name;
        int at = 0;
        for (int i = 1; i <= first->count && !at; ++i) {
            const std::optional<std::string> n = reader.call(first->member, {std::to_string(i)});
            if (n &&
                agrees(row[static_cast<std::size_t>(umano)], table.columns[static_cast<std::size_t>(umano)], *n, 1, 0))
                at = i;
        }
        ASSERT_GT(at, 0) << where << ": no entry of the reader has the horse of " << table.name << " row "
                         << shown(row[static_cast<std::size_t>(umano)]);
        ++tally.childRows;
        for (const RecordField& f : fields) {
            const int col = columnOf(table, lowered(f.member));
            if (f.count <= 1 || col < 0)
                continue;
            const std::optional<std::string> answer = reader.call(f.member, {std::to_string(at)});
            if (!answer) {
                ++tally.unchecked;
                tally.uncheckedMembers.insert(table.name + "." + f.member);
                continue;
            }
            ++tally.columns;
            const Column& c = table.columns[static_cast<std::size_t>(col)];
            if (readerOwnCode(table, c, row[static_cast<std::size_t>(col)], *answer, 1, f.len, where, tally))
                continue;
            EXPECT_TRUE(agrees(row[static_cast<std::size_t>(col)], c, *answer, 1, f.len))
                << where << ": " << table.name << "." << c.name << " of entry " << at << " = "
                << shown(row[static_cast<std::size_t>(col)]) << ", reader " << f.member << "(" << at << ") = \""
                << *answer << "\"";
        }
    }

    // A code column the reader decodes with a table of its own (not one of records/code_tables.h):
    // the same code must always read as the same text. False when the column is no such code.
    bool readerOwnCode(const Table& table, const Column& c, const Value& v, const std::string& answer, double divisor,
                       int width, const std::string& where, Tally& tally)
    {
        if (agrees(v, c, answer, divisor, width) || c.type != ColumnType::Text || c.decode ||
            std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v))
            return false;
        const std::string code = std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "";
        const auto [at, added] = readerCodes[table.name + "." + c.name].emplace(code, answer);
        EXPECT_EQ(at->second, answer) << where << ": " << table.name << "." << c.name << " = " << shown(v);
        tally.readerTables.insert(table.name + "." + c.name);
        return true;
    }

    std::map<std::string, std::map<std::string, std::string>> readerCodes;
    TempFolder sandbox{"dbcolumns"};
    StoreRoots roots;
};

TEST_P(GeneratedStoreColumns, TwentyRecordsOfEveryKindEqualTheirReaders)
{
    const auto [edition, raceWeek] = GetParam();
    if (raceWeek) {
        ASSERT_NO_FATAL_FAILURE(setUpRaceWeek(edition));
    } else {
        ASSERT_NO_FATAL_FAILURE(setUpSeason(edition));
    }

    // Every single-record file of the store, by the kind of its record; the files of several
    // records (odds series, the weather of a meeting day) give rows for each of their lines.
    std::map<std::string, std::vector<fs::path>> byKind;
    long seriesLines = 0;
    for (const auto& e : fs::recursive_directory_iterator(sandbox / "store")) {
        if (!e.is_regular_file())
            continue;
        const std::string path = e.path().string();
        const StoreRoot root = path.starts_with(roots.race())     ? StoreRoot::Race
                               : path.starts_with(roots.master()) ? StoreRoot::Master
                                                                  : StoreRoot::Flash;
        if (!isExportedStoreFile(fs::relative(e.path(), roots[root]).generic_string()))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            Rows rows;
            RecordFault fault;
            EXPECT_TRUE(rowsOfRecord(line, rows, fault)) << path << ": " << fault.position << ": " << fault.what;
            ++lines;
        }
        if (lines == 1 && e.path().extension() == ".txt")
            byKind[firstLine(e.path()).substr(0, 2)].push_back(e.path());
        else
            seriesLines += lines;
    }
    const std::vector<std::string> expected =
        raceWeek
            ? std::vector<std::string>{"RA", "SE", "HR", "O1", "O2", "O3", "O4", "O5", "O6", "H1",
                                       "H6", "WH", "WE", "AV", "JC", "TC", "CC", "DM", "TM"}
            : std::vector<std::string>{"RA", "SE", "HR", "O1", "O2", "O3", "O4", "O5", "O6", "UM", "CK", "HN", "HS",
                                       "HY", "BR", "BN", "KS", "CH", "SK", "RC", "HC", "YS", "H1", "H6", "TK"};
    for (const std::string& kind : expected)
        EXPECT_TRUE(byKind.count(kind)) << "the generated store has no " << kind << " file";
    if (raceWeek) {
        EXPECT_GT(seriesLines, 0) << "no odds series or weather file";
    }

    std::mt19937 random(20240106u + static_cast<unsigned>(edition) * 2 + (raceWeek ? 1 : 0));
    for (auto& [kind, files] : byKind) {
        std::shuffle(files.begin(), files.end(), random);
        if (files.size() > 20)
            files.resize(20);
        Tally tally;
        for (const fs::path& file : files) {
            const std::string record = firstLine(file);
            const std::string where = fs::relative(file, sandbox.path()).string();
            Rows rows;
            RecordFault fault;
            ASSERT_TRUE(rowsOfRecord(record, rows, fault)) << where << ": " << fault.position << ": " << fault.what;
            ASSERT_FALSE(rows.rows.empty());
            const Table& table = *rows.rows.front().first;
            EXPECT_EQ(table.name, lowered(kind));
            const std::unique_ptr<BoundReader> reader = openReader(kind, file);
            if (!reader) {
                // No reader reads the kind: the record itself, where the table keeps it, must be
                // the stored line, and a race-day record's key the race its file is named by
                // (id, date, course, race number).
                const std::vector<Value>& row = rows.rows.front().second;
                if (const int data = columnOf(table, "data"); data >= 0) {
                    EXPECT_EQ(std::get<std::string>(row[static_cast<std::size_t>(data)]), trimmed(sjisToUtf8(record)))
                        << where;
                    ++tally.columns;
                }
                const std::string name = file.filename().string();
                if (columnOf(table, "race") >= 0) {
                    const auto number = [&](const char* column) {
                        return std::get<std::int64_t>(row[static_cast<std::size_t>(columnOf(table, column))]);
                    };
                    EXPECT_EQ(number("year"), std::stoll(name.substr(2, 4))) << where;
                    EXPECT_EQ(number("month"), std::stoll(name.substr(6, 2))) << where;
                    EXPECT_EQ(number("day"), std::stoll(name.substr(8, 2))) << where;
                    EXPECT_EQ(std::get<std::string>(row[static_cast<std::size_t>(columnOf(table, "babano"))]),
                              name.substr(10, 2))
                        << where;
                    EXPECT_EQ(number("race"), std::stoll(name.substr(12, 2))) << where;
                    tally.columns += 5;
                }
                tally.childRows += static_cast<long>(rows.rows.size()) - 1;
                continue;
            }
            ASSERT_EQ(reader->call("File", {}).value_or("True"), "True") << where;
            checkParent(kind, record, table, rows.rows.front().second, *reader, where, tally);
            for (std::size_t r = 1; r < rows.rows.size(); ++r)
                checkChild(kind, recordEdition(kind, record.size() + 2), *rows.rows[r].first, rows.rows[r].second,
                           *reader, where, tally);
        }
        std::string unchecked;
        for (const std::string& m : tally.uncheckedMembers)
            unchecked += " " + m;
        for (const std::string& m : tally.readerTables)
            unchecked += " (" + m + ": the reader's own code texts)";
        std::cout << (raceWeek ? "race week" : "season") << ", edition " << edition << " " << kind << ": "
                  << files.size() << " records, " << tally.columns
                  << " columns checked (by the reader; without one by the file name and line), " << tally.childRows
                  << " child rows, " << tally.unchecked << " fields without a reader member"
                  << (unchecked.empty() ? "" : ":" + unchecked) << std::endl;
        EXPECT_GT(tally.columns, 0) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditionsSeasonAndRaceWeek, GeneratedStoreColumns,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()));

} // namespace
} // namespace hoofline::db
