#pragma once
// A database's record tables as sorted text: two databases hold the same rows exactly when
// their dumps are equal, whatever back end and whatever order the rows were written in.
#include <string>
#include <vector>

#include "db/database.h"

namespace hoofline::db {

// One value as a dump shows it: NULL as \N, integers in decimal, reals in the shortest form
// that reads back as the same number, texts with backslash, tab and line ends escaped.
std::string dumpValue(const Value& value);

// A table's rows, one line each (values separated by tabs), sorted.
DbStatus dumpTable(Database& database, const Table& table, std::vector<std::string>& lines);

// Every table of tables(): a line "== name rows" and then its sorted rows.
DbStatus dumpDatabase(Database& database, std::string& out);

} // namespace hoofline::db
