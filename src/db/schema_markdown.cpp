// SCHEMA.md, written from the tables themselves, so that it says what the database holds.
#include <string>

#include "db/db_schema.h"
#include "db/sql_text.h"

namespace hoofline::db {
namespace {

// Names the type as the document shows it, the same for both back ends: a date column reads DATE
// here although the SQLite table declares it TEXT. Text, and any value outside the listed cases,
// falls through to the final return.
const char* typeName(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Date: return "DATE";
    case ColumnType::Text: break;
    }
    return "TEXT";
}

std::string cell(std::string text)
{
    // Escapes each pipe so that a comment cannot split the Markdown table row. i steps by two past
    // the inserted backslash and pipe, so the same pipe is not found again: for "a|b" the pipe is
    // found at 1, the text becomes "a\|b", and the search resumes at 3.
    for (std::size_t i = 0; (i = text.find('|', i)) != std::string::npos; i += 2)
        text.replace(i, 1, "\\|");
    return text;
}

} // namespace

std::string schemaMarkdown()
{
    std::string md = "# Hoofline database schema\n\n"
                     "Generated from the record layouts by `hoofline_db` (db/schema_markdown.cpp); "
                     "a test keeps this file equal to what the code generates.\n\n"
                     "One table per record kind the store files, named by the kind in lower case, and child "
                     "tables for repeating groups. Numbers are integers in the record's units (money in "
                     "hundreds of yen), values with a decimal point are REAL with the point placed (odds, "
                     "weights in kg, times in seconds), texts are UTF-8 without trailing half- and "
                     "full-width blanks, dates ISO (yyyy-mm-dd). A blank or non-numeric number, an empty "
                     "text and an impossible date are NULL. Both record editions go into the same tables; "
                     "a column that only one edition has is NULL for records of the other.\n\n"
                     "The views `v_<kind>` show every column of the table and, beside each code column, "
                     "the code's text (`<column>_text`; a track code also its surface, `<column>_surface`).\n";
    // Built once and searched for every column below.
    const std::string views = decodedViewsSql();
    // Whether the view of a table shows a decoded column (a code table with too many codes to
    // list, such as the race symbols, is left out of the views).
    const auto inView = [&](const Table& t, const std::string& column) {
        // A view's text runs from its CREATE VIEW to the next ";\n". The start check
        // short-circuits, so a table without a view never reaches substr; if no ";\n" follows,
        // substr takes the rest of the text.
        const std::size_t start = views.find("CREATE VIEW " + quotedName("v_" + t.name) + " ");
        const std::size_t end = views.find(";\n", start);
        return start != std::string::npos &&
               views.substr(start, end - start).find(quotedName(column)) != std::string::npos;
    };
    for (const Table& t : tables()) {
        md += "\n## " + t.name + "\n\n" + cell(t.comment) + "\n\nPrimary key: ";
        for (std::size_t i = 0; i < t.key.size(); ++i)
            md += (i ? ", " : "") + ("`" + t.key[i] + "`");
        md += "\n\n| Column | Type | Meaning |\n|---|---|---|\n";
        // A column gets a pointer to its decoded companion only when the table's view selects that
        // column.
        for (const Column& c : t.columns)
            md += "| " + c.name + " | " + typeName(c.type) + " | " + cell(c.comment) +
                  (inView(t, c.name + "_text") ? " (v_" + t.name + "." + c.name + "_text)" : "") + " |\n";
    }
    return md;
}

} // namespace hoofline::db
