#pragma once
// Where the export goes: the [Database] settings (Export=0|1, Target=sqlite:PATH or
// postgres:CONNINFO) and the command line's --sqlite FILE / --postgres CONNINFO.
#include <memory>
#include <string>
#include <string_view>

#include "db/database.h"

namespace hoofline::db {

struct DbTarget {
    enum class Kind { Sqlite, Postgres } kind = Kind::Sqlite;
    std::string where; // the SQLite file, or the libpq connection string
};

// "sqlite:PATH" or "postgres:CONNINFO"; false when neither.
bool parseDbTarget(std::string_view text, DbTarget& out);
std::string dbTargetText(const DbTarget& target);

// The default: Hoofline.db in the application home.
DbTarget defaultDbTarget(const std::string& appHome);

std::unique_ptr<Database> openDbTarget(const DbTarget& target, DbStatus& status);

} // namespace hoofline::db
