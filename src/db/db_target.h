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
// A connection string without its password, and the password (empty when it has none), so
// that a dialog shows the one and hides the other.
struct ConninfoParts {
    std::string withoutPassword;
    std::string password;
};
ConninfoParts splitConninfoPassword(std::string_view conninfo);
// The connection string with the password put back (none when empty), in its form: a
// password='...' pair, or for a URI a password query parameter.
std::string conninfoWithPassword(std::string_view withoutPassword, std::string_view password);

// dbTargetText with the password masked.
std::string dbTargetDisplay(const DbTarget& target);

std::unique_ptr<Database> openDbTarget(const DbTarget& target, DbStatus& status);

} // namespace hoofline::db
