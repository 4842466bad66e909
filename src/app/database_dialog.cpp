/*
 * Converts between the [Database] settings, whose Target is one text naming either an SQLite file
 * or a PostgreSQL connection string, and the separate fields the dialog edits. The password is
 * split out of the connection string on the way in and joined back on the way out.
 */
#include "app/database_dialog.h"

#include "db/db_target.h"

namespace hoofline {

namespace {

// Strips blanks and tabs at both ends, and all-blank text gives an empty string. For example, "  a
// b\t" has first = 2 and last = 4, so substr(2, 3) gives "a b".
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

DatabaseDialogFields databaseDialogFields(const DatabaseSettings& settings)
{
    DatabaseDialogFields fields;
    fields.exportOn = settings.exportOn;
    db::DbTarget target;
    // A Target that does not parse leaves the default fields: SQLite with an empty file, though
    // the export flag is still copied.
    if (!db::parseDbTarget(settings.target, target))
        return fields;
    if (target.kind == db::DbTarget::Kind::Sqlite) {
        fields.sqliteFile = target.where;
    } else {
        fields.postgres = true;
        const db::ConninfoParts parts = db::splitConninfoPassword(target.where);
        fields.conninfo = parts.withoutPassword;
        fields.password = parts.password;
    }
    return fields;
}

bool databaseSettingsOf(const DatabaseDialogFields& fields, DatabaseSettings& out, std::string& problem)
{
    out.exportOn = fields.exportOn;
    if (!fields.postgres) {
        const std::string file = trimmed(fields.sqliteFile);
        // An empty or all-blank file name stores an empty Target, which means the default file.
        out.target = file.empty() ? std::string() : db::dbTargetText({db::DbTarget::Kind::Sqlite, file});
        return true;
    }
    const std::string conninfo = db::conninfoWithPassword(trimmed(fields.conninfo), fields.password);
    // An empty SQLite file is accepted, but an empty connection string is refused with this
    // message and `out.target` is left as it was.
    if (trimmed(fields.conninfo).empty()) {
        problem = "PostgreSQL の接続文字列を入力してください";
        return false;
    }
    out.target = db::dbTargetText({db::DbTarget::Kind::Postgres, conninfo});
    return true;
}

} // namespace hoofline
