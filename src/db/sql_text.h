#pragma once
// SQL texts both back ends build from the schema's tables: the CREATE TABLE with its key and
// the column file_id (which store file a row came from), the index on file_id, the INSERT.
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/db_schema.h"

namespace hoofline::db {

enum class SqlDialect { Sqlite, Postgres };

// A name in double quotes (a column may be named like an SQL word), quotes inside doubled.
std::string quotedName(std::string_view name);

// The column type of the dialect: INTEGER/BIGINT, REAL/DOUBLE PRECISION, TEXT, TEXT/DATE.
std::string columnTypeSql(ColumnType type, SqlDialect dialect);

// CREATE TABLE IF NOT EXISTS name (columns..., file_id, PRIMARY KEY (key...)).
std::string createTableSql(const Table& table, SqlDialect dialect);
// CREATE INDEX IF NOT EXISTS name_file_id ON name (file_id).
std::string fileIndexSql(const Table& table);
// verb + name (columns..., file_id) VALUES (?, ...): verb is "INSERT INTO " or the like.
std::string insertSql(const Table& table, std::string_view verb);

} // namespace hoofline::db
