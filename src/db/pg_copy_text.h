#pragma once
// The text format of PostgreSQL's COPY: one line per row, values separated by tabs, \N for
// NULL, backslash escapes for backslash, tab and line ends.
#include <string>
#include <string_view>

#include "db/db_schema.h"

namespace hoofline::db {

// Appends one value of a column of the given type. What the server would refuse and the other
// back end keeps as no value goes in as NULL: a real that is not a number, a date that is not
// a calendar date yyyy-mm-dd of the years 1 to 9999. A text's NUL characters (the server's
// texts cannot hold them) are left out.
void appendCopyValue(std::string& out, const Value& value, ColumnType type);

// True for yyyy-mm-dd naming a day of the calendar (years 0001 to 9999).
bool isCalendarDate(std::string_view text);

} // namespace hoofline::db
