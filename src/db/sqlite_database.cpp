// The SQLite back end: one file, written through prepared statements kept for the whole run.
//
// Every table of the schema carries a column file_id, the id of the store file its row came
// from (the state table export_file numbers them), with an index, so that a file's rows are
// removed with one indexed delete per table; the state row names the tables the file wrote
// rows to, so that only those are searched (an update of a race day replaces thousands of
// files, each in one or two of the many tables). The database runs in WAL mode with
// synchronous=NORMAL: a batch's commit is atomic (a killed run leaves the last committed batch)
// and costs no flush of the whole file. A row whose key is already there replaces it: the store
// can hold a record twice (a race's flash copy beside its accumulated one), and the later file
// wins rather than the export failing.
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "db/database.h"
#include "db/sql_text.h"

namespace hoofline::db {
namespace {

constexpr const char* kStateTable = kFilesTable;
// Name and value pairs: the schema the tables were made with, the time of the last export.
constexpr const char* kInfoTable = kExportTable;

class Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* s) : s_(s) {}
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Statement& operator=(Statement&& o) noexcept
    {
        std::swap(s_, o.s_);
        return *this;
    }
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_ = nullptr;
};

class SqliteDatabase : public Database {
public:
    SqliteDatabase(sqlite3* db, std::string file) : db_(db), file_(std::move(file)) {}
    ~SqliteDatabase() override
    {
        if (inBatch_)
            (void)exec("ROLLBACK");
        inserts_.clear();
        statements_.clear();
        sqlite3_close(db_);
    }

    DbStatus prepare(bool rebuild) override;
    DbStatus exportedFiles(std::vector<ExportedFile>& out) override;
    DbStatus begin() override;
    DbStatus commit() override;
    void rollback() override;
    DbStatus removeFile(const std::string& path) override;
    DbStatus addFile(const ExportedFile& file) override;
    DbStatus addRow(const Table& table, const std::vector<Value>& values) override;
    DbStatus tableCounts(std::vector<std::pair<std::string, std::int64_t>>& out) override;
    DbStatus lastExport(std::string& out) override;
    DbStatus setLastExport(const std::string& isoTime) override;
    DbStatus readRows(const Table& table, const std::function<void(std::vector<Value>&&)>& each) override;

private:
    DbStatus failure(const std::string& doing) const
    {
        return DbStatus::failed(file_ + ": " + doing + ": " + sqlite3_errmsg(db_));
    }
    DbStatus exec(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
            return DbStatus::ok();
        const std::string what = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return DbStatus::failed(file_ + ": " + what);
    }
    // A statement prepared once and kept (by its text).
    sqlite3_stmt* statement(const std::string& sql)
    {
        auto it = statements_.find(sql);
        if (it == statements_.end()) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
                return nullptr;
            it = statements_.emplace(sql, Statement(s)).first;
        }
        sqlite3_reset(it->second.get());
        sqlite3_clear_bindings(it->second.get());
        return it->second.get();
    }
    DbStatus step(sqlite3_stmt* s, const std::string& doing)
    {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            return failure(doing);
        return DbStatus::ok();
    }
    DbStatus dropEverything();
    DbStatus createTables();
    // The text of the schema this program writes; a database made from another is rebuilt.
    static std::string schemaText();
    DbStatus storedSchema(std::string& out);
    DbStatus setInfo(const std::string& name, const std::string& value);
    DbStatus info(const std::string& name, std::string& out);

    sqlite3* db_;
    std::string file_;
    bool inBatch_ = false;
    // The file rows are added for, and the tables it wrote rows to (not yet in its state row).
    std::int64_t currentFile_ = 0;
    std::string currentTables_;
    std::uint64_t fileCount_ = 0; // files added so far
    struct Insert {
        Statement statement;
        std::uint64_t lastFile = 0; // fileCount_ when it inserted its last row (ids can come again)
    };
    std::map<const Table*, Insert> inserts_;
    // Writes currentTables_ into the state row of currentFile_.
    DbStatus finishFile();
    static std::string stateTablesSql();
    std::map<std::string, Statement> statements_;
};

std::string SqliteDatabase::stateTablesSql()
{
    return std::string("CREATE TABLE IF NOT EXISTS ") + kStateTable +
           " (file_id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, size INTEGER NOT NULL, mtime_ns INTEGER NOT "
           "NULL, tables TEXT NOT NULL DEFAULT '');\n" +
           "CREATE TABLE IF NOT EXISTS " + kInfoTable + " (name TEXT PRIMARY KEY, value TEXT);\n";
}

DbStatus SqliteDatabase::finishFile()
{
    if (currentFile_ == 0 || currentTables_.empty())
        return DbStatus::ok();
    sqlite3_stmt* s = statement(std::string("UPDATE ") + kStateTable + " SET tables = ? WHERE file_id = ?");
    if (!s)
        return failure("writing " + std::string(kStateTable));
    sqlite3_bind_text(s, 1, currentTables_.c_str(), int(currentTables_.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, currentFile_);
    currentTables_.clear();
    return step(s, "writing " + std::string(kStateTable));
}

std::string SqliteDatabase::schemaText()
{
    std::string sql = stateTablesSql();
    for (const Table& table : tables())
        sql += createTableSql(table, SqlDialect::Sqlite) + ";\n";
    return sql;
}

DbStatus SqliteDatabase::info(const std::string& name, std::string& out)
{
    out.clear();
    sqlite3_stmt* s = statement(std::string("SELECT value FROM ") + kInfoTable + " WHERE name = ?");
    if (!s)
        return failure("reading " + std::string(kInfoTable));
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        if (const auto* text = sqlite3_column_text(s, 0))
            out = reinterpret_cast<const char*>(text);
        return DbStatus::ok();
    }
    return rc == SQLITE_DONE ? DbStatus::ok() : failure("reading " + std::string(kInfoTable));
}

DbStatus SqliteDatabase::setInfo(const std::string& name, const std::string& value)
{
    sqlite3_stmt* s = statement(std::string("INSERT OR REPLACE INTO ") + kInfoTable + " (name, value) VALUES (?, ?)");
    if (!s)
        return failure("writing " + std::string(kInfoTable));
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    return step(s, "writing " + std::string(kInfoTable));
}

DbStatus SqliteDatabase::storedSchema(std::string& out)
{
    out.clear();
    sqlite3_stmt* s = statement("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!s)
        return failure("reading the schema");
    sqlite3_bind_text(s, 1, kInfoTable, -1, SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_ROW)
        return failure("reading the schema");
    if (sqlite3_column_int(s, 0) == 0)
        return DbStatus::ok();
    return info("schema", out);
}

DbStatus SqliteDatabase::dropEverything()
{
    // Views first: a table under a view cannot go while the view names it in some versions.
    std::vector<std::pair<std::string, std::string>> objects;
    sqlite3_stmt* s = statement("SELECT type, name FROM sqlite_master WHERE type IN ('view', 'table') AND name NOT "
                                "LIKE 'sqlite_%' ORDER BY type = 'table'");
    if (!s)
        return failure("listing the tables");
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                             reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    if (rc != SQLITE_DONE)
        return failure("listing the tables");
    // Statements on the tables about to go are prepared again later.
    statements_.clear();
    inserts_.clear();
    for (const auto& [type, name] : objects)
        if (DbStatus st =
                exec("DROP " + std::string(type == "view" ? "VIEW" : "TABLE") + " IF EXISTS " + quotedName(name));
            !st)
            return st;
    return DbStatus::ok();
}

DbStatus SqliteDatabase::createTables()
{
    std::string sql = stateTablesSql();
    for (const Table& table : tables()) {
        sql += createTableSql(table, SqlDialect::Sqlite) + ";\n";
        sql += fileIndexSql(table) + ";\n";
    }
    return exec(sql);
}

DbStatus SqliteDatabase::prepare(bool rebuild)
{
    if (sqlite3_db_readonly(db_, "main") == 1)
        return DbStatus::failed(file_ + ": the database file cannot be written (it is read-only)");
    // A larger page cache keeps the tables' and the file_id indices' upper pages in memory; the
    // log is folded back into the file every 64 MB rather than every 4 MB (each fold flushes
    // the file).
    if (DbStatus st = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536; "
                           "PRAGMA wal_autocheckpoint=16384;");
        !st)
        return st;
    // The tables and views this program makes; a database made by another program (an older
    // version) is rebuilt from nothing. When they are in place, nothing is written.
    const std::string wanted = schemaText() + decodedViewsSql();
    std::string stored;
    if (DbStatus st = storedSchema(stored); !st)
        return st;
    if (!rebuild && stored == wanted)
        return DbStatus::ok();
    if (DbStatus st = exec("BEGIN IMMEDIATE"); !st)
        return st;
    DbStatus st = dropEverything();
    if (st)
        st = createTables();
    if (st)
        st = exec(decodedViewsSql());
    if (st)
        st = setInfo("schema", wanted);
    if (st)
        st = exec("COMMIT");
    if (!st)
        (void)exec("ROLLBACK");
    return st;
}

DbStatus SqliteDatabase::exportedFiles(std::vector<ExportedFile>& out)
{
    out.clear();
    sqlite3_stmt* s = statement(std::string("SELECT path, size, mtime_ns FROM ") + kStateTable);
    if (!s)
        return failure("reading " + std::string(kStateTable));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        out.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_int64(s, 1),
                       sqlite3_column_int64(s, 2)});
    return rc == SQLITE_DONE ? DbStatus::ok() : failure("reading " + std::string(kStateTable));
}

DbStatus SqliteDatabase::begin()
{
    DbStatus st = exec("BEGIN IMMEDIATE");
    inBatch_ = bool(st);
    return st;
}

DbStatus SqliteDatabase::commit()
{
    if (DbStatus st = finishFile(); !st)
        return st;
    DbStatus st = exec("COMMIT");
    if (st)
        inBatch_ = false;
    return st;
}

void SqliteDatabase::rollback()
{
    currentFile_ = 0;
    currentTables_.clear();
    if (inBatch_)
        (void)exec("ROLLBACK");
    inBatch_ = false;
}

DbStatus SqliteDatabase::removeFile(const std::string& path)
{
    if (DbStatus st = finishFile(); !st)
        return st;
    sqlite3_stmt* s = statement(std::string("SELECT file_id, tables FROM ") + kStateTable + " WHERE path = ?");
    if (!s)
        return failure("reading " + std::string(kStateTable));
    sqlite3_bind_text(s, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE)
        return DbStatus::ok();
    if (rc != SQLITE_ROW)
        return failure("reading " + std::string(kStateTable));
    const std::int64_t id = sqlite3_column_int64(s, 0);
    const std::string names = " " + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))) + " ";
    sqlite3_reset(s);
    if (id == currentFile_)
        currentFile_ = 0;
    for (const Table& table : tables()) {
        if (names.find(" " + table.name + " ") == std::string::npos)
            continue;
        sqlite3_stmt* del = statement("DELETE FROM " + quotedName(table.name) + " WHERE file_id = ?");
        if (!del)
            return failure("removing the rows of " + path + " from " + table.name);
        sqlite3_bind_int64(del, 1, id);
        if (DbStatus st = step(del, "removing the rows of " + path + " from " + table.name); !st)
            return st;
    }
    sqlite3_stmt* state = statement(std::string("DELETE FROM ") + kStateTable + " WHERE file_id = ?");
    if (!state)
        return failure("removing " + path + " from " + kStateTable);
    sqlite3_bind_int64(state, 1, id);
    return step(state, "removing " + path + " from " + kStateTable);
}

DbStatus SqliteDatabase::addFile(const ExportedFile& file)
{
    if (DbStatus st = finishFile(); !st)
        return st;
    sqlite3_stmt* s =
        statement(std::string("INSERT OR REPLACE INTO ") + kStateTable + " (path, size, mtime_ns) VALUES (?, ?, ?)");
    if (!s)
        return failure("writing " + std::string(kStateTable));
    sqlite3_bind_text(s, 1, file.path.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, file.size);
    sqlite3_bind_int64(s, 3, file.mtimeNs);
    if (DbStatus st = step(s, "adding " + file.path + " to " + kStateTable); !st)
        return st;
    currentFile_ = sqlite3_last_insert_rowid(db_);
    ++fileCount_;
    return DbStatus::ok();
}

DbStatus SqliteDatabase::addRow(const Table& table, const std::vector<Value>& values)
{
    auto it = inserts_.find(&table);
    if (it == inserts_.end()) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = insertSql(table, "INSERT OR REPLACE INTO ");
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            return failure("preparing the rows of " + table.name);
        it = inserts_.emplace(&table, Insert{Statement(s), 0}).first;
    }
    sqlite3_stmt* s = it->second.statement.get();
    if (it->second.lastFile != fileCount_) {
        it->second.lastFile = fileCount_;
        currentTables_ += (currentTables_.empty() ? "" : " ") + table.name;
    }
    if (values.size() != table.columns.size())
        return DbStatus::failed(file_ + ": a row of " + table.name + " holds " + std::to_string(values.size()) +
                                " values for " + std::to_string(table.columns.size()) + " columns");
    int index = 1;
    for (const Value& value : values) {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            sqlite3_bind_int64(s, index, *i);
        else if (const auto* d = std::get_if<double>(&value))
            sqlite3_bind_double(s, index, *d);
        else if (const auto* t = std::get_if<std::string>(&value))
            sqlite3_bind_text(s, index, t->data(), int(t->size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(s, index);
        ++index;
    }
    sqlite3_bind_int64(s, index, currentFile_);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        return failure("writing a row of " + table.name);
    return DbStatus::ok();
}

DbStatus SqliteDatabase::tableCounts(std::vector<std::pair<std::string, std::int64_t>>& out)
{
    out.clear();
    for (const Table& table : tables()) {
        sqlite3_stmt* s = statement("SELECT count(*) FROM " + quotedName(table.name));
        if (!s || sqlite3_step(s) != SQLITE_ROW)
            return failure("counting the rows of " + table.name);
        out.emplace_back(table.name, sqlite3_column_int64(s, 0));
    }
    return DbStatus::ok();
}

DbStatus SqliteDatabase::lastExport(std::string& out)
{
    std::string schema;
    if (DbStatus st = storedSchema(schema); !st)
        return st;
    if (schema.empty()) {
        out.clear();
        return DbStatus::ok();
    }
    return info("last_export", out);
}

DbStatus SqliteDatabase::setLastExport(const std::string& isoTime) { return setInfo("last_export", isoTime); }

DbStatus SqliteDatabase::readRows(const Table& table, const std::function<void(std::vector<Value>&&)>& each)
{
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        sql += (i ? ", " : "") + quotedName(table.columns[i].name);
    sqlite3_stmt* s = statement(sql + " FROM " + quotedName(table.name));
    if (!s)
        return failure("reading " + table.name);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<Value> values;
        values.reserve(table.columns.size());
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const int column = int(i);
            if (sqlite3_column_type(s, column) == SQLITE_NULL)
                values.emplace_back(std::monostate{});
            else if (table.columns[i].type == ColumnType::Integer)
                values.emplace_back(std::int64_t(sqlite3_column_int64(s, column)));
            else if (table.columns[i].type == ColumnType::Real)
                values.emplace_back(sqlite3_column_double(s, column));
            else
                values.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                                std::size_t(sqlite3_column_bytes(s, column))));
        }
        each(std::move(values));
    }
    return rc == SQLITE_DONE ? DbStatus::ok() : failure("reading " + table.name);
}

} // namespace

std::unique_ptr<Database> openSqlite(const std::string& file, DbStatus& status)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        status = DbStatus::failed(file + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        return nullptr;
    }
    // Another program reading the file (a user's sqlite3 shell) holds it for a moment only.
    sqlite3_busy_timeout(db, 10000);
    status = DbStatus::ok();
    return std::make_unique<SqliteDatabase>(db, file);
}

} // namespace hoofline::db
