#pragma once
// What the dialog "データベース出力" edits: export on or off, SQLite file or PostgreSQL
// connection string, the password in a field of its own (never shown in the clear).
#include <string>

#include "base/settings.h"

namespace hoofline {

struct DatabaseDialogFields {
    bool exportOn = false;
    bool postgres = false;
    std::string sqliteFile; // empty: Hoofline.db in the program folder
    std::string conninfo;   // without its password
    std::string password;
};

// The fields for the [Database] settings; a Target that is neither form shows as the default.
DatabaseDialogFields databaseDialogFields(const DatabaseSettings& settings);

// The settings the fields give; false with what to fix when they give none.
bool databaseSettingsOf(const DatabaseDialogFields& fields, DatabaseSettings& out, std::string& problem);

} // namespace hoofline
