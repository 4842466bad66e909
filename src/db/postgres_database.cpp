// The PostgreSQL back end: tables in the schema "hoofline", rows loaded with COPY.
//
// Rows are gathered per table in COPY's text format and sent when the batch commits (or before
// a removal needs them in place). They go through a temporary staging table of the same
// columns, from which one INSERT moves them: a record that comes again (the same race in two
// store files) replaces the row written before it, the last one written wins, as in the SQLite
// back end.
#include <libpq-fe.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/db_target.h"
#include "db/pg_copy_text.h"
#include "db/sql_text.h"

namespace hoofline::db {

namespace {

constexpr const char* kSchema = "hoofline";
// The staging tables' column telling rows apart in the order they were written.
constexpr const char* kSequenceColumn = "hoofline_seq";
// The advisory lock an exporting session holds ("HOOF" in ASCII).
constexpr std::int64_t kExportLock = 0x484f4f46;
// How long prepare waits for the export lock before giving up, sent to the server as the session's
// lock_timeout.
constexpr int kExportLockWaitSeconds = 60;
// Bytes of pending COPY text after which a table's rows are sent early.
constexpr std::size_t kFlushBytes = 8u << 20;

// A table's name quoted and qualified by the schema, so statements do not depend on the search
// path.
std::string qualified(const std::string& table) { return std::string(kSchema) + '.' + quotedName(table); }
// A table's staging table lives in the session's own temporary schema, so each connection has its
// own and it goes away when the session ends.
std::string staging(const std::string& table) { return "pg_temp." + quotedName("stage_" + table); }

// Each column comes with a leading ", ", so the list is written straight after the file id column;
// prefix goes before each name.
std::string joinedColumns(const Table& table, const std::string& prefix = {})
{
    std::string out;
    for (const Column& column : table.columns)
        out += ", " + prefix + quotedName(column.name);
    return out;
}

// The key columns joined by commas, used alike for DISTINCT ON, ORDER BY and ON CONFLICT.
std::string keyList(const Table& table)
{
    std::string out;
    for (const std::string& key : table.key)
        out += (out.empty() ? "" : ", ") + quotedName(key);
    return out;
}

// Strips the trailing newline and spaces that libpq leaves at the end of its error messages.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The statements that make the tables (in the schema first on the search path); their hash
// tells a database made by another version of the program.
std::string tablesSql()
{
    // The file list and the name/value table come first; each record table is followed by its
    // file-id index.
    std::string sql = "CREATE TABLE IF NOT EXISTS " + qualified(kFilesTable) +
                      " (file_id BIGSERIAL PRIMARY KEY, path TEXT NOT NULL UNIQUE, size BIGINT NOT NULL,"
                      " mtime_ns BIGINT NOT NULL);\n"
                      "CREATE TABLE IF NOT EXISTS " +
                      qualified(kExportTable) + " (name TEXT PRIMARY KEY, value TEXT);\n";
    for (const Table& table : tables())
        sql += createTableSql(table, SqlDialect::Postgres) + ";\n" + fileIndexSql(table) + ";\n";
    return sql;
}

std::string hashText(const std::string& text)
{
    // 64-bit FNV-1a over the text's bytes; the 16 hex digits, most significant first, are stored
    // as "schema" and compared in prepare.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int shift = 60; shift >= 0; shift -= 4)
        out += kHex[(hash >> shift) & 0xf];
    return out;
}

// Moves a table's staged rows into it, the last of equal keys winning over earlier ones and
// over the row already there.
std::string moveStagedSql(const Table& table)
{
    const std::string columns = quotedName(kFileIdColumn) + joinedColumns(table);
    std::string sql = "INSERT INTO " + qualified(table.name) + " (" + columns + ") SELECT ";
    // A table without a key keeps every staged row, inserted in the order written.
    if (table.key.empty())
        return sql + columns + " FROM " + staging(table.name) + " ORDER BY " + kSequenceColumn + ';';
    // DISTINCT ON keeps the first row of each key in this order, which with the sequence
    // descending is the last one written: staged rows (k=1, seq 3) and (k=1, seq 7) leave only seq
    // 7. ON CONFLICT then overwrites an existing row's file id and every column.
    sql += "DISTINCT ON (" + keyList(table) + ") " + columns + " FROM " + staging(table.name) + " ORDER BY " +
           keyList(table) + ", " + kSequenceColumn + " DESC ON CONFLICT (" + keyList(table) + ") DO UPDATE SET " +
           quotedName(kFileIdColumn) + " = EXCLUDED." + quotedName(kFileIdColumn);
    for (const Column& column : table.columns)
        sql += ", " + quotedName(column.name) + " = EXCLUDED." + quotedName(column.name);
    return sql + ';';
}

// Owns one PGresult and clears it when it goes out of scope; copying is deleted so each result is
// cleared exactly once.
class Result {
public:
    explicit Result(PGresult* result) : result_(result) {}
    ~Result() { PQclear(result_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return result_; }
    ExecStatusType status() const { return PQresultStatus(result_); }

private:
    PGresult* result_;
};

class PostgresDatabase final : public Database {
public:
    // One pending COPY buffer per table, at the table's position in tables(); the name map serves
    // Table objects that are not elements of that vector.
    explicit PostgresDatabase(PGconn* connection) : connection_(connection)
    {
        const auto& all = tables();
        pending_.resize(all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            tableIndex_[all[i].name] = i;
    }
    // The connection belongs to this object from construction on and is closed here.
    ~PostgresDatabase() override { PQfinish(connection_); }

    DbStatus startSession()
    {
        // Server notices are dropped instead of being printed by libpq.
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
        if (PQsetClientEncoding(connection_, "UTF8") != 0)
            return failed("setting the client encoding to UTF8");
        // ISO DateStyle makes dates read back as yyyy-mm-dd, and the search path puts the schema
        // first, as tablesSql expects.
        return exec("SET DateStyle TO ISO; SET extra_float_digits TO 1; SET client_min_messages TO warning;"
                    " SET search_path TO " +
                        std::string(kSchema) + ", pg_catalog;",
                    "starting the session");
    }

    DbStatus prepare(bool rebuild) override
    {
        const std::string ddl = tablesSql();
        // The hash covers the views as well as the tables, so a change to either makes prepare
        // rebuild.
        const std::string hash = hashText(ddl + decodedViewsSql());
        // One exporter at a time per database (the window's and the command line's could meet):
        // a lock of the session, let go when the connection ends however it ends. The next one
        // waits for it a while (a killed exporter's connection takes a moment to end).
        DbStatus status = exec("SET lock_timeout = '" + std::to_string(kExportLockWaitSeconds) + "s'", "waiting");
        if (status) {
            // pg_advisory_lock holds the lock for the session, not the transaction, so COMMIT and
            // ROLLBACK leave it held.
            Result result(
                PQexec(connection_, ("SELECT pg_advisory_lock(" + std::to_string(kExportLock) + ")").c_str()));
            if (result.status() != PGRES_TUPLES_OK) {
                const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
                // The one error state checked here gets the message about another export running;
                // any other failure carries the server's own message.
                return state && std::string(state) == "55P03"
                           ? DbStatus::failed("PostgreSQL: another export into this database is running")
                           : failed("waiting for another export");
            }
            // Zero lifts the timeout again, so later statements wait as long as they need.
            status = exec("SET lock_timeout = 0", "waiting");
        }
        if (status)
            status = exec("BEGIN", "starting to prepare the tables");
        if (status && !rebuild) {
            // Tables of another version of the program are made again, and everything exported anew.
            std::string stored;
            status = info("schema", stored);
            // An empty stored hash (a new database, or no name/value table yet) is not a mismatch;
            // only a different one forces a rebuild.
            if (status && !stored.empty() && stored != hash)
                rebuild = true;
        }
        // Dropping the schema with CASCADE removes all its tables and views, every exported row
        // and file entry with them, so every file is exported again.
        if (status && rebuild)
            status = exec("DROP SCHEMA IF EXISTS " + std::string(kSchema) + " CASCADE", "dropping the old tables");
        if (status)
            status = exec("CREATE SCHEMA IF NOT EXISTS " + std::string(kSchema) + ";\n" + ddl, "making the tables");
        // The old views go before the current ones are made, so a view whose definition changed is
        // not left as it was.
        if (status)
            status = dropViews();
        if (status)
            status = exec(decodedViewsSql(), "making the decoded views");
        if (status)
            status = setInfo("schema", hash);
        if (status)
            status = exec("COMMIT", "making the tables");
        // Any failure after BEGIN undoes the whole preparation; the export lock stays with the
        // session.
        if (!status)
            rollback();
        return status;
    }

    DbStatus exportedFiles(std::vector<ExportedFile>& out) override
    {
        out.clear();
        Result result(PQexec(connection_, ("SELECT path, size, mtime_ns FROM " + qualified(kFilesTable)).c_str()));
        if (result.status() != PGRES_TUPLES_OK)
            return failed("reading the exported files");
        const int rows = PQntuples(result.get());
        out.reserve(static_cast<std::size_t>(rows));
        // Size and mtime come back as text and are parsed with std::stoll.
        for (int r = 0; r < rows; ++r)
            out.push_back({PQgetvalue(result.get(), r, 0), std::stoll(PQgetvalue(result.get(), r, 1)),
                           std::stoll(PQgetvalue(result.get(), r, 2))});
        return DbStatus::ok();
    }

    DbStatus begin() override
    {
        // Rows still buffered from before are thrown away, so they never reach this batch.
        discardPending();
        return exec("BEGIN", "starting a batch");
    }

    DbStatus commit() override
    {
        // Buffered rows have to reach the tables before COMMIT; if sending or committing fails,
        // the batch is rolled back and its buffers emptied.
        DbStatus status = flushAll();
        if (status)
            status = exec("COMMIT", "committing a batch");
        if (!status)
            rollback();
        return status;
    }

    void rollback() override
    {
        discardPending();
        // The result is cleared at once; a failed ROLLBACK is not reported.
        Result(PQexec(connection_, "ROLLBACK"));
    }

    DbStatus removeFile(const std::string& path) override
    {
        // Rows of this batch still waiting may belong to the file.
        if (DbStatus status = flushAll(); !status)
            return status;
        std::string id;
        // With missingTableIsEmpty the look-up succeeds with an empty id when the file list does
        // not exist yet; an empty id, a file never exported, leaves nothing to remove.
        if (DbStatus status =
                scalar("SELECT file_id FROM " + qualified(kFilesTable) + " WHERE path = " + literal(path), id, true);
            !status || id.empty())
            return status;
        std::string sql;
        // The id comes from the database's own file_id column and is written into the statements
        // as it stands; the deletes from every table, then from the file list, go to the server as
        // one string.
        for (const Table& table : tables())
            sql += "DELETE FROM " + qualified(table.name) + " WHERE " + quotedName(kFileIdColumn) + " = " + id + ";\n";
        sql += "DELETE FROM " + qualified(kFilesTable) + " WHERE file_id = " + id + ';';
        return exec(sql, "removing the rows of " + path);
    }

    DbStatus addFile(const ExportedFile& file) override
    {
        std::string id;
        // The upsert keeps a file's file_id when its path is already listed and only updates its
        // size and mtime, so its earlier rows keep pointing at it.
        DbStatus status =
            scalar("INSERT INTO " + qualified(kFilesTable) + " (path, size, mtime_ns) VALUES (" + literal(file.path) +
                       ", " + std::to_string(file.size) + ", " + std::to_string(file.mtimeNs) +
                       ") ON CONFLICT (path) DO UPDATE SET size = EXCLUDED.size,"
                       " mtime_ns = EXCLUDED.mtime_ns RETURNING file_id",
                   id, false);
        if (status)
            fileId_ = id;
        return status;
    }

    DbStatus addRow(const Table& table, const std::vector<Value>& values) override
    {
        const std::size_t index = indexOf(table);
        if (index == kNoTable)
            return DbStatus::failed("PostgreSQL: no table " + table.name);
        std::string& data = pending_[index];
        // A row line is the file id, then each column's value after a tab, ending in a newline;
        // columns past the end of values get a default-constructed Value.
        data += fileId_;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            data += '\t';
            appendCopyValue(data, i < values.size() ? values[i] : Value(), table.columns[i].type);
        }
        data += '\n';
        // Once a table's buffer reaches kFlushBytes (8 MiB) it is sent at once, so a buffer never
        // grows much beyond that.
        if (data.size() >= kFlushBytes)
            return flush(index);
        return DbStatus::ok();
    }

    DbStatus tableCounts(std::vector<std::pair<std::string, std::int64_t>>& out) override
    {
        out.clear();
        std::string sql;
        // One query counts all tables, each SELECT naming its table so the result rows can be
        // matched to names.
        for (const Table& table : tables())
            sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT " + literal(table.name) +
                   ", count(*) FROM " + qualified(table.name);
        Result result(PQexec(connection_, sql.c_str()));
        if (result.status() != PGRES_TUPLES_OK)
            return failed("counting the rows");
        for (int r = 0; r < PQntuples(result.get()); ++r)
            out.emplace_back(PQgetvalue(result.get(), r, 0), std::stoll(PQgetvalue(result.get(), r, 1)));
        return DbStatus::ok();
    }

    DbStatus lastExport(std::string& out) override { return info("last_export", out); }

    DbStatus setLastExport(const std::string& isoTime) override { return setInfo("last_export", isoTime); }

    DbStatus readRows(const Table& table, const std::function<void(std::vector<Value>&&)>& each) override
    {
        std::string columns;
        for (const Column& column : table.columns)
            columns += (columns.empty() ? "" : ", ") + quotedName(column.name);
        // Columns are selected in the table's order, so result column c is table.columns[c]; the
        // file id column is not read.
        Result result(PQexec(connection_, ("SELECT " + columns + " FROM " + qualified(table.name)).c_str()));
        if (result.status() != PGRES_TUPLES_OK)
            return failed("reading " + table.name);
        const int rows = PQntuples(result.get());
        const int fields = PQnfields(result.get());
        for (int r = 0; r < rows; ++r) {
            std::vector<Value> values;
            values.reserve(static_cast<std::size_t>(fields));
            for (int c = 0; c < fields; ++c) {
                // NULL becomes a default-constructed Value; integers and reals are parsed from
                // their text, and every other type is kept as a string.
                if (PQgetisnull(result.get(), r, c)) {
                    values.emplace_back();
                    continue;
                }
                const char* text = PQgetvalue(result.get(), r, c);
                switch (table.columns[static_cast<std::size_t>(c)].type) {
                case ColumnType::Integer: values.emplace_back(static_cast<std::int64_t>(std::stoll(text))); break;
                case ColumnType::Real: values.emplace_back(std::stod(text)); break;
                default: values.emplace_back(std::string(text));
                }
            }
            each(std::move(values));
        }
        return DbStatus::ok();
    }

private:
    static constexpr std::size_t kNoTable = static_cast<std::size_t>(-1);

    // A table from tables() is found by its address in constant time; any other Table object by
    // its name, and kNoTable when the name is unknown.
    std::size_t indexOf(const Table& table) const
    {
        const auto& all = tables();
        if (!all.empty() && &table >= &all.front() && &table <= &all.back())
            return static_cast<std::size_t>(&table - &all.front());
        const auto found = tableIndex_.find(table.name);
        return found == tableIndex_.end() ? kNoTable : found->second;
    }

    DbStatus failed(const std::string& what) const
    {
        return DbStatus::failed("PostgreSQL: " + what + ": " + trimmed(PQerrorMessage(connection_)));
    }

    // Statements that return rows count as success too; for a string of several statements PQexec
    // reports the last result, or the first failure.
    DbStatus exec(const std::string& sql, const std::string& what)
    {
        Result result(PQexec(connection_, sql.c_str()));
        if (result.status() == PGRES_COMMAND_OK || result.status() == PGRES_TUPLES_OK)
            return DbStatus::ok();
        return failed(what);
    }

    // The first value of the first row ("" for none or NULL). missingTableIsEmpty: a table not
    // made yet reads as no rows.
    DbStatus scalar(const std::string& sql, std::string& out, bool missingTableIsEmpty)
    {
        out.clear();
        if (missingTableIsEmpty) {
            // A savepoint keeps a failed look-up from spoiling the surrounding transaction.
            const bool inTransaction = PQtransactionStatus(connection_) == PQTRANS_INTRANS;
            if (inTransaction)
                Result(PQexec(connection_, "SAVEPOINT look_up"));
            Result result(PQexec(connection_, sql.c_str()));
            if (result.status() == PGRES_FATAL_ERROR) {
                const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
                // The two error states checked here count as the missing table of
                // missingTableIsEmpty: the savepoint is rolled back and out stays empty.
                if (state && (std::string(state) == "42P01" || std::string(state) == "3F000")) {
                    if (inTransaction)
                        Result(PQexec(connection_, "ROLLBACK TO SAVEPOINT look_up"));
                    return DbStatus::ok();
                }
                return failed("reading the database");
            }
            if (inTransaction)
                Result(PQexec(connection_, "RELEASE SAVEPOINT look_up"));
            return firstValue(result, out);
        }
        Result result(PQexec(connection_, sql.c_str()));
        // This path serves addFile's INSERT ... RETURNING, hence a failure is reported as writing.
        if (result.status() != PGRES_TUPLES_OK)
            return failed("writing the database");
        return firstValue(result, out);
    }

    DbStatus firstValue(const Result& result, std::string& out) const
    {
        if (result.status() != PGRES_TUPLES_OK)
            return failed("reading the database");
        // out stays empty when there is no row or the value is NULL.
        if (PQntuples(result.get()) > 0 && !PQgetisnull(result.get(), 0, 0))
            out = PQgetvalue(result.get(), 0, 0);
        return DbStatus::ok();
    }

    // A value of the name/value table kExportTable ("" when there is none, or no table yet).
    DbStatus info(const std::string& name, std::string& out)
    {
        return scalar("SELECT value FROM " + qualified(kExportTable) + " WHERE name = " + literal(name), out, true);
    }

    DbStatus setInfo(const std::string& name, const std::string& value)
    {
        // An upsert, so a name keeps a single value and setting it again replaces it.
        return exec("INSERT INTO " + qualified(kExportTable) + " (name, value) VALUES (" + literal(name) + ", " +
                        literal(value) + ") ON CONFLICT (name) DO UPDATE SET value = EXCLUDED.value",
                    "writing " + std::string(kExportTable));
    }

    std::string literal(const std::string& text) const
    {
        // PQescapeLiteral adds the quotes and escapes what needs it; the memory it returns is
        // freed with PQfreemem once copied.
        char* escaped = PQescapeLiteral(connection_, text.data(), text.size());
        // When escaping fails the text is written as NULL.
        if (!escaped)
            return "NULL";
        std::string out(escaped);
        PQfreemem(escaped);
        return out;
    }

    DbStatus dropViews()
    {
        Result result(PQexec(connection_, ("SELECT table_name FROM information_schema.views WHERE table_schema = '" +
                                           std::string(kSchema) + "'")
                                              .c_str()));
        if (result.status() != PGRES_TUPLES_OK)
            return failed("listing the decoded views");
        std::string sql;
        // Every view of the schema is dropped, CASCADE taking views that depend on it; no views
        // means no statement.
        for (int r = 0; r < PQntuples(result.get()); ++r)
            sql += "DROP VIEW IF EXISTS " + qualified(PQgetvalue(result.get(), r, 0)) + " CASCADE;";
        return sql.empty() ? DbStatus::ok() : exec(sql, "dropping the old decoded views");
    }

    void discardPending()
    {
        for (std::string& data : pending_)
            data.clear();
    }

    DbStatus flushAll()
    {
        for (std::size_t i = 0; i < pending_.size(); ++i)
            if (!pending_[i].empty())
                if (DbStatus status = flush(i); !status)
                    return status;
        return DbStatus::ok();
    }

    DbStatus flush(std::size_t index)
    {
        // index is a position in tables(), the layout pending_ shares.
        const Table& table = tables()[index];
        std::string& data = pending_[index];
        DbStatus status = ensureStaging(table);
        if (status)
            status = copyIn(table, data);
        // The buffer is emptied whether or not the copy worked, so its rows are not sent a second
        // time; the caller's rollback undoes the rest.
        data.clear();
        if (status)
            status = exec(moveStagedSql(table) + " DELETE FROM " + staging(table.name) + ';', "writing " + table.name);
        return status;
    }

    DbStatus ensureStaging(const Table& table)
    {
        // Made once per session and reused afterwards; the bigserial column numbers the rows in
        // the order COPY reads them, the order moveStagedSql sorts by.
        std::string sql = "CREATE TEMP TABLE IF NOT EXISTS " + quotedName("stage_" + table.name) + " (" +
                          quotedName(kFileIdColumn) + " bigint";
        for (const Column& column : table.columns)
            sql += ", " + quotedName(column.name) + ' ' + columnTypeSql(column.type, SqlDialect::Postgres);
        sql += ", " + std::string(kSequenceColumn) + " bigserial) ON COMMIT DELETE ROWS";
        return exec(sql, "making the staging table of " + table.name);
    }

    DbStatus copyIn(const Table& table, const std::string& data)
    {
        const std::string sql =
            "COPY " + staging(table.name) + " (" + quotedName(kFileIdColumn) + joinedColumns(table) + ") FROM STDIN";
        {
            Result start(PQexec(connection_, sql.c_str()));
            if (start.status() != PGRES_COPY_IN)
                return failed("starting to copy into " + table.name);
        }
        // The whole buffer goes in one call; if it fails, PQputCopyEnd is given an error message,
        // which makes the server abandon the COPY.
        bool sent = PQputCopyData(connection_, data.data(), static_cast<int>(data.size())) == 1;
        sent = PQputCopyEnd(connection_, sent ? nullptr : "the rows could not be sent") == 1 && sent;
        DbStatus status = DbStatus::ok();
        // Every pending result is read so the connection is ready for the next command; only the
        // first error is kept.
        while (PGresult* raw = PQgetResult(connection_)) {
            Result result(raw);
            if (result.status() != PGRES_COMMAND_OK && status)
                status = DbStatus::failed("PostgreSQL: copying into " + table.name + ": " +
                                          trimmed(PQresultErrorMessage(result.get())));
        }
        // Sending failed yet the server reported nothing, so the connection's own message is used.
        if (status && !sent)
            return failed("copying into " + table.name);
        return status;
    }

    PGconn* connection_;
    // Rows added before any addFile carry file id 0.
    std::string fileId_ = "0";
    // COPY text waiting to be sent, one string per table in tables() order.
    std::vector<std::string> pending_;
    std::unordered_map<std::string, std::size_t> tableIndex_;
};

} // namespace

std::unique_ptr<Database> openPostgres(const std::string& conninfo, DbStatus& status)
{
    // A server that does not answer is given up after a while (the connection string may say
    // otherwise); the connection string itself may be a URI or key=value pairs.
    const char* keywords[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
    // With expand_dbname set to 1 the dbname value is parsed as a full connection string or URI,
    // and its settings win over the keywords listed before it.
    const char* values[] = {"10", "hoofline", conninfo.c_str(), nullptr};
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    // libpq returns null only when it cannot allocate the connection object.
    if (!connection) {
        status = DbStatus::failed("PostgreSQL: out of memory");
        return nullptr;
    }
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message shows the connection string through maskedConninfo, not as given.
        status =
            DbStatus::failed("PostgreSQL " + maskedConninfo(conninfo) + ": " + trimmed(PQerrorMessage(connection)));
        PQfinish(connection);
        return nullptr;
    }
    // The database takes the connection over; if starting the session fails, dropping it closes
    // the connection.
    auto database = std::make_unique<PostgresDatabase>(connection);
    status = database->startSession();
    if (!status)
        return nullptr;
    return database;
}

} // namespace hoofline::db
