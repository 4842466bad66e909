#include "db/db_target.h"

#include <cctype>
#include <filesystem>

namespace hoofline::db {

namespace {

constexpr std::string_view kSqlitePrefix = "sqlite:";
constexpr std::string_view kPostgresPrefix = "postgres:";
constexpr std::string_view kMask = "****";

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// postgresql://user:secret@host/db?password=secret&...
std::string maskedUri(std::string_view uri, std::size_t schemeEnd)
{
    std::string out(uri.substr(0, schemeEnd));
    std::string_view rest = uri.substr(schemeEnd);
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        std::string_view userinfo = authority.substr(0, at);
        if (const std::size_t colon = userinfo.find(':'); colon != std::string_view::npos)
            out += std::string(userinfo.substr(0, colon + 1)) + std::string(kMask) + std::string(authority.substr(at));
        else
            out += authority;
    } else {
        out += authority;
    }
    rest = rest.substr(authorityEnd);
    const std::size_t query = rest.find('?');
    if (query == std::string_view::npos)
        return out + std::string(rest);
    out += rest.substr(0, query + 1);
    rest = rest.substr(query + 1);
    // Parameters separated by '&'.
    while (true) {
        const std::size_t amp = rest.find('&');
        std::string_view param = rest.substr(0, amp);
        const std::size_t eq = param.find('=');
        if (eq != std::string_view::npos && startsWithNoCase(param.substr(0, eq), "password") && eq == 8)
            out += std::string(param.substr(0, eq + 1)) + std::string(kMask);
        else
            out += param;
        if (amp == std::string_view::npos)
            break;
        out += '&';
        rest = rest.substr(amp + 1);
    }
    return out;
}

// key = value pairs, values plain or in single quotes with backslash escapes.
std::string maskedKeywords(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            out += text[i++];
            continue;
        }
        const std::size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && !isBlank(text[i]))
            ++i;
        const std::string_view key = text.substr(keyStart, i - keyStart);
        out += key;
        while (i < text.size() && isBlank(text[i]))
            out += text[i++];
        if (i >= text.size() || text[i] != '=')
            continue;
        out += text[i++];
        while (i < text.size() && isBlank(text[i]))
            out += text[i++];
        const std::size_t valueStart = i;
        if (i < text.size() && text[i] == '\'') {
            for (++i; i < text.size() && text[i] != '\''; ++i)
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
            if (i < text.size())
                ++i;
        } else {
            while (i < text.size() && !isBlank(text[i])) {
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                ++i;
            }
        }
        out += key == "password" ? std::string(kMask) : std::string(text.substr(valueStart, i - valueStart));
    }
    return out;
}

} // namespace

bool parseDbTarget(std::string_view text, DbTarget& out)
{
    for (const auto& [prefix, kind] :
         {std::pair{kSqlitePrefix, DbTarget::Kind::Sqlite}, std::pair{kPostgresPrefix, DbTarget::Kind::Postgres}}) {
        if (text.substr(0, prefix.size()) == prefix && text.size() > prefix.size()) {
            out.kind = kind;
            out.where = std::string(text.substr(prefix.size()));
            return true;
        }
    }
    return false;
}

std::string dbTargetText(const DbTarget& target)
{
    return std::string(target.kind == DbTarget::Kind::Sqlite ? kSqlitePrefix : kPostgresPrefix) + target.where;
}

DbTarget defaultDbTarget(const std::string& appHome)
{
    return {DbTarget::Kind::Sqlite, (std::filesystem::path(appHome) / "Hoofline.db").string()};
}

bool dbTargetFromSetting(std::string_view text, const std::string& appHome, DbTarget& out, std::string& problem)
{
    if (text.empty()) {
        out = defaultDbTarget(appHome);
        return true;
    }
    if (parseDbTarget(text, out))
        return true;
    // Whatever it was meant to be, it may hold a password: what follows the first ':' is shown
    // masked as a connection string.
    const std::size_t colon = text.find(':');
    const std::string shown = colon == std::string_view::npos
                                  ? maskedConninfo(text)
                                  : std::string(text.substr(0, colon + 1)) + maskedConninfo(text.substr(colon + 1));
    problem = "[Database] Target=" + shown + " is neither sqlite:PATH nor postgres:CONNINFO";
    return false;
}

std::string maskedConninfo(std::string_view conninfo)
{
    for (std::string_view scheme : {std::string_view("postgresql://"), std::string_view("postgres://")})
        if (startsWithNoCase(conninfo, scheme))
            return maskedUri(conninfo, scheme.size());
    return maskedKeywords(conninfo);
}

std::string dbTargetDisplay(const DbTarget& target)
{
    if (target.kind == DbTarget::Kind::Sqlite)
        return dbTargetText(target);
    return std::string(kPostgresPrefix) + maskedConninfo(target.where);
}

std::unique_ptr<Database> openDbTarget(const DbTarget& target, DbStatus& status)
{
    return target.kind == DbTarget::Kind::Sqlite ? openSqlite(target.where, status)
                                                 : openPostgres(target.where, status);
}

} // namespace hoofline::db
