#pragma once
// One narrow door to a database, with two back ends: SQLite (the default, a file) and
// PostgreSQL (schema "hoofline" of a database named by a libpq connection string, loaded with
// COPY). The exporter (store_export.h) is the only caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/db_schema.h"

namespace hoofline::db {

// Success, or what failed in words a user can act on ("Hoofline.db: attempt to write a
// readonly database", "connection to server ... failed: ...").
struct [[nodiscard]] DbStatus {
    std::string error;
    explicit operator bool() const { return error.empty(); }
    static DbStatus ok() { return {}; }
    static DbStatus failed(std::string what) { return {std::move(what)}; }
};

// The bookkeeping both back ends keep beside the record tables: every record table has a
// column kFileIdColumn (the state row of the file its row came from, indexed, to remove a
// file's rows); kFilesTable holds the exported files (file_id, path, size, mtime_ns);
// kExportTable the time of the last export.
inline constexpr const char* kFileIdColumn = "file_id";
inline constexpr const char* kFilesTable = "export_file";
inline constexpr const char* kExportTable = "export_run";

// One exported store file, as the state table holds it.
struct ExportedFile {
    std::string path; // relative to its store root, with the root's name in front
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
};

class Database {
public:
    virtual ~Database() = default;

    // Creates what is missing: every table of tables(), the state tables, the decoded views.
    // rebuild: drops everything first.
    virtual DbStatus prepare(bool rebuild) = 0;

    // Every file the state table holds.
    virtual DbStatus exportedFiles(std::vector<ExportedFile>& out) = 0;

    // A batch: its files' rows and state rows together, or nothing of it.
    virtual DbStatus begin() = 0;
    virtual DbStatus commit() = 0;
    virtual void rollback() = 0;

    // Inside a batch: removes a file's rows from every table and its state row.
    virtual DbStatus removeFile(const std::string& path) = 0;
    // Inside a batch: the file's state row; the rows added after it belong to that file (a
    // removeFile removes them).
    virtual DbStatus addFile(const ExportedFile& file) = 0;
    virtual DbStatus addRow(const Table& table, const std::vector<Value>& values) = 0;

    // Row count per table (name, count), and the time of the last export (ISO, or empty).
    virtual DbStatus tableCounts(std::vector<std::pair<std::string, std::int64_t>>& out) = 0;
    virtual DbStatus lastExport(std::string& out) = 0;
    virtual DbStatus setLastExport(const std::string& isoTime) = 0;

    // Every row of a record table, its values in the order of the table's columns (file_id
    // left out: it depends on the order files were exported in), in no particular order; for
    // dumps (db_dump.h). Integer and Real columns come back as such, Text and Date as text.
    virtual DbStatus readRows(const Table& table, const std::function<void(std::vector<Value>&&)>& each) = 0;
};

// Opens (creating when missing) an SQLite database file.
std::unique_ptr<Database> openSqlite(const std::string& file, DbStatus& status);
// Connects to PostgreSQL; tables go into the schema "hoofline".
std::unique_ptr<Database> openPostgres(const std::string& conninfo, DbStatus& status);

} // namespace hoofline::db
