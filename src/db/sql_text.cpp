/*
 * Builds the SQL texts for a schema table: names quoted through quotedName, column types per
 * dialect, the CREATE TABLE with file_id after the schema columns, the file_id index, and the
 * insert whose placeholders follow the same column order.
 */
#include "db/sql_text.h"

namespace hoofline::db {

std::string quotedName(std::string_view name)
{
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        // A quote inside the name is doubled, so a"b comes out as "a""b".
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::string columnTypeSql(ColumnType type, SqlDialect dialect)
{
    const bool pg = dialect == SqlDialect::Postgres;
    switch (type) {
    case ColumnType::Integer: return pg ? "BIGINT" : "INTEGER";
    case ColumnType::Real: return pg ? "DOUBLE PRECISION" : "REAL";
    // SQLite has no date type, so the ISO date text goes into a TEXT column.
    case ColumnType::Date: return pg ? "DATE" : "TEXT";
    case ColumnType::Text: break;
    }
    return "TEXT";
}

std::string createTableSql(const Table& table, SqlDialect dialect)
{
    std::string sql = "CREATE TABLE IF NOT EXISTS " + quotedName(table.name) + " (";
    for (const Column& column : table.columns)
        sql += quotedName(column.name) + " " + columnTypeSql(column.type, dialect) + ", ";
    sql += std::string(kFileIdColumn) + " " + columnTypeSql(ColumnType::Integer, dialect) + " NOT NULL";
    if (!table.key.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < table.key.size(); ++i)
            sql += (i ? ", " : "") + quotedName(table.key[i]);
        sql += ")";
    }
    return sql + ")";
}

std::string fileIndexSql(const Table& table)
{
    return "CREATE INDEX IF NOT EXISTS " + quotedName(table.name + "_" + kFileIdColumn) + " ON " +
           quotedName(table.name) + " (" + kFileIdColumn + ")";
}

std::string insertSql(const Table& table, std::string_view verb)
{
    std::string sql = std::string(verb) + quotedName(table.name) + " (";
    std::string marks;
    for (const Column& column : table.columns) {
        sql += quotedName(column.name) + ", ";
        marks += "?, ";
    }
    // There is one mark per column and a last one for file_id, so values bind in column order with
    // file_id last. The verb is joined straight to the name and must end with its own space.
    return sql + kFileIdColumn + ") VALUES (" + marks + "?)";
}

} // namespace hoofline::db
