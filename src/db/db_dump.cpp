#include "db/db_dump.h"

#include <algorithm>
#include <charconv>

namespace hoofline::db {

std::string dumpValue(const Value& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return "\\N";
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc() ? std::string(buffer, end) : std::string("?");
    }
    std::string out;
    for (const char c : std::get<std::string>(value)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

DbStatus dumpTable(Database& database, const Table& table, std::vector<std::string>& lines)
{
    lines.clear();
    DbStatus status = database.readRows(table, [&](std::vector<Value>&& values) {
        std::string line;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i)
                line += '\t';
            line += dumpValue(values[i]);
        }
        lines.push_back(std::move(line));
    });
    std::sort(lines.begin(), lines.end());
    return status;
}

DbStatus dumpDatabase(Database& database, std::string& out)
{
    out.clear();
    std::vector<std::string> lines;
    for (const Table& table : tables()) {
        if (DbStatus status = dumpTable(database, table, lines); !status)
            return status;
        out += "== " + table.name + ' ' + std::to_string(lines.size()) + '\n';
        for (const std::string& line : lines)
            out += line + '\n';
    }
    return DbStatus::ok();
}

} // namespace hoofline::db
