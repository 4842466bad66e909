// The decoded views v_<kind>: every column of the kind's table, and beside each code column
// whose code table the records layer has, the code's text (column name + "_text"; a track
// code also its surface, + "_surface"). The texts are those of records/code_tables.h, listed
// by asking each table for every code of the column's width.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "db/db_schema.h"
#include "db/schema_tables.h"
#include "db/sql_text.h"
#include "records/code_tables.h"

namespace hoofline::db {
namespace {

using Decoding = std::string (*)(std::string_view);

// A code table as (code without trailing blanks, text) and the text of the codes it does not
// list when that is one text for most codes ("不明" of the race conditions); pairs with an
// empty text are kept so that they are not taken for that one.
struct Listing {
    std::vector<std::pair<std::string, std::string>> codes;
    std::string otherwise;
    bool usable = true;
};

constexpr std::string_view kCodeChars = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kMostCodes = 1200;

Listing listing(Decoding decode, int width)
{
    Listing out;
    std::map<std::string, std::vector<std::string>> byText;
    std::string code(static_cast<std::size_t>(width), ' ');
    // A letter stands first in a code (the race symbols "A01", the margins "Z  "), digits and
    // blanks after it.
    const auto charsAt = [](std::size_t i) { return i == 0 ? kCodeChars : std::string_view(" 0123456789"); };
    std::vector<std::size_t> at(static_cast<std::size_t>(width), 0);
    for (;;) {
        for (std::size_t i = 0; i < at.size(); ++i)
            code[i] = charsAt(i)[at[i]];
        std::string text = decode(code);
        std::string key = code;
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        if (!key.empty() && !text.empty())
            byText[text].push_back(key);
        std::size_t i = at.size();
        while (i > 0 && ++at[i - 1] == charsAt(i - 1).size())
            at[--i] = 0;
        if (i == 0)
            break;
    }
    std::size_t total = 0, largest = 0;
    for (const auto& [text, codes] : byText) {
        total += codes.size();
        if (codes.size() > largest) {
            largest = codes.size();
            if (largest > 100)
                out.otherwise = text;
        }
    }
    if (!out.otherwise.empty())
        total -= byText[out.otherwise].size();
    if (total > kMostCodes) {
        out.usable = false;
        return out;
    }
    for (const auto& [text, codes] : byText)
        if (text != out.otherwise)
            for (const std::string& c : codes)
                out.codes.emplace_back(c, text);
    return out;
}

std::string quoted(std::string_view text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

std::string caseOf(const std::string& column, const Listing& l)
{
    std::string sql = "CASE t." + quotedName(column);
    for (const auto& [code, text] : l.codes)
        sql += " WHEN " + quoted(code) + " THEN " + quoted(text);
    if (!l.otherwise.empty())
        sql += " WHEN '' THEN NULL ELSE " + quoted(l.otherwise);
    return sql + " END";
}

} // namespace

std::string decodedViewsSql()
{
    const Schema& s = schema();
    std::map<std::pair<Decoding, int>, Listing> listings;
    const auto listed = [&](Decoding d, int width) -> const Listing& {
        auto it = listings.find({d, width});
        if (it == listings.end())
            it = listings.emplace(std::make_pair(d, width), listing(d, width)).first;
        return it->second;
    };
    std::string sql;
    for (const KindTables& k : s.kinds) {
        const Table& table = s.tables[k.table];
        const std::vector<Slot>& slots = k.slots.rbegin()->second;
        std::string extra;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const Column& c = table.columns[i];
            if (!c.decode || slots[i].len == 0)
                continue;
            const Listing& l = listed(c.decode, slots[i].len);
            if (!l.usable)
                continue;
            extra += ",\n  " + caseOf(c.name, l) + " AS " + quotedName(c.name + "_text");
            if (c.decode == trackText)
                extra += ",\n  " + caseOf(c.name, listed(surfaceText, slots[i].len)) + " AS " +
                         quotedName(c.name + "_surface");
        }
        if (extra.empty())
            continue;
        sql += "CREATE VIEW " + quotedName("v_" + table.name) + " AS SELECT t.*" + extra + "\nFROM " +
               quotedName(table.name) + " t;\n";
    }
    return sql;
}

} // namespace hoofline::db
