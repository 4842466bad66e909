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

// "sqlite:PATH" or "postgres:CONNINFO" (neither part empty); false when neither.
bool parseDbTarget(std::string_view text, DbTarget& out);
std::string dbTargetText(const DbTarget& target);

// The default: Hoofline.db in the application home.
DbTarget defaultDbTarget(const std::string& appHome);

// The [Database] Target text, or the default when it is empty; false with a message when it
// is neither (the message shows the text masked).
bool dbTargetFromSetting(std::string_view text, const std::string& appHome, DbTarget& out, std::string& problem);

// A connection string with its password replaced by "****" (key=value form: password=...;
// URI form: postgresql://user:...@host and ?password=...), to show or log it.
std::string maskedConninfo(std::string_view conninfo);
// dbTargetText with the password masked.
std::string dbTargetDisplay(const DbTarget& target);

std::unique_ptr<Database> openDbTarget(const DbTarget& target, DbStatus& status);

} // namespace hoofline::db
