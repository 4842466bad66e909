#pragma once
// The database's shape: one table per record kind the store files (named by the kind in lower
// case), child tables for repeating groups (payouts, odds combinations), and the rows one stored
// record gives. Qt-free and database-free: the back ends (database.h) take these rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hoofline::db {

enum class ColumnType : std::uint8_t {
    Integer, // a number in the record's units
    Real,    // a value with a decimal point placed (odds, times, weights)
    Text,    // UTF-8, trailing half- and full-width blanks removed
    Date,    // ISO date text, yyyy-mm-dd
};

struct Column {
    std::string name; // the reader's member name in lower case
    ColumnType type = ColumnType::Text;
    std::string comment; // what the field holds, for SCHEMA.md
    // The code table of a code column (records/code_tables.h): its view shows the code's text.
    std::string (*decode)(std::string_view code) = nullptr;
};

struct Table {
    std::string name; // "ra", or a child table such as "hr_payout"
    std::string comment;
    std::vector<Column> columns;
    std::vector<std::string> key; // the primary key: the store's identity of the record
};

// NULL, an integer, a real, or a text (also dates).
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// Every table, parents before their children.
const std::vector<Table>& tables();

// Receives the rows of a record, in the order of the table's columns.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void row(const Table& table, std::vector<Value>&& values) = 0;
};

// Why a stored record gives no rows, and where (1-based byte position in the record; 0 for the
// whole record).
struct RecordFault {
    std::string what;
    int position = 0;
};

// The rows of one stored record (without its CR LF): the kind's row and its child rows, given
// to the sink. False with the fault when the record is of no known kind, of a wrong length or
// holds bytes that are not Shift-JIS; the sink then received nothing.
bool rowsOfRecord(std::string_view record, RowSink& sink, RecordFault& fault);

// A file the store keeps beside the file of a record's identity (the per-horse copy of a runner,
// a dated horse or record master): its records are in the database through that file, so the
// exporter passes it by. `path`: the file's path below its store root, "/"-separated.
bool isStoreCopy(std::string_view path);

// CREATE VIEW statements of the decoded views v_<kind>, in SQL that SQLite and PostgreSQL both take.
std::string decodedViewsSql();

// SCHEMA.md: every table and column with its type and meaning.
std::string schemaMarkdown();

} // namespace hoofline::db
