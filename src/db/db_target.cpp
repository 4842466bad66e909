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

std::string percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string percentEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// The unquoted value of a key=value pair as libpq reads it.
std::string keywordValue(std::string_view raw)
{
    std::string out;
    const bool quoted = !raw.empty() && raw.front() == '\'';
    for (std::size_t i = quoted ? 1 : 0; i < raw.size(); ++i) {
        if (quoted && raw[i] == '\'')
            break;
        if (raw[i] == '\\' && i + 1 < raw.size())
            ++i;
        out += raw[i];
    }
    return out;
}

// A connection string rewritten with every password passed through `replace` (its value as
// written, and as libpq reads it); "" from replace drops the password from the string.
using PasswordRewrite = std::string (*)(std::string_view written, std::string_view meant);

// postgresql://user:secret@host/db?password=secret&...
std::string rewrittenUri(std::string_view uri, std::size_t schemeEnd, PasswordRewrite replace, std::string& found)
{
    std::string out(uri.substr(0, schemeEnd));
    std::string_view rest = uri.substr(schemeEnd);
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        std::string_view userinfo = authority.substr(0, at);
        if (const std::size_t colon = userinfo.find(':'); colon != std::string_view::npos) {
            const std::string_view written = userinfo.substr(colon + 1);
            found = percentDecoded(written);
            const std::string replaced = replace(written, found);
            out += std::string(userinfo.substr(0, colon)) + (replaced.empty() ? "" : ":" + replaced) +
                   std::string(authority.substr(at));
        } else {
            out += authority;
        }
    } else {
        out += authority;
    }
    rest = rest.substr(authorityEnd);
    const std::size_t query = rest.find('?');
    if (query == std::string_view::npos)
        return out + std::string(rest);
    out += rest.substr(0, query);
    rest = rest.substr(query + 1);
    // Parameters separated by '&'.
    std::string params;
    while (true) {
        const std::size_t amp = rest.find('&');
        std::string_view param = rest.substr(0, amp);
        const std::size_t eq = param.find('=');
        std::string kept(param);
        if (eq == 8 && startsWithNoCase(param, "password")) {
            const std::string_view written = param.substr(eq + 1);
            found = percentDecoded(written);
            const std::string replaced = replace(written, found);
            kept = replaced.empty() ? std::string() : "password=" + replaced;
        }
        if (!kept.empty())
            params += (params.empty() ? "" : "&") + kept;
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    return out + (params.empty() ? "" : "?" + params);
}

// key = value pairs, values plain or in single quotes with backslash escapes.
std::string rewrittenKeywords(std::string_view text, PasswordRewrite replace, std::string& found)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            out += text[i++];
            continue;
        }
        const std::size_t pairStart = i;
        const std::size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && !isBlank(text[i]))
            ++i;
        const std::string_view key = text.substr(keyStart, i - keyStart);
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i >= text.size() || text[i] != '=') {
            out += text.substr(pairStart, i - pairStart);
            continue;
        }
        ++i;
        while (i < text.size() && isBlank(text[i]))
            ++i;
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
        const std::string_view written = text.substr(valueStart, i - valueStart);
        if (key != "password") {
            out += text.substr(pairStart, i - pairStart);
            continue;
        }
        found = keywordValue(written);
        const std::string replaced = replace(written, found);
        if (!replaced.empty())
            out += std::string(text.substr(pairStart, valueStart - pairStart)) + replaced;
    }
    return out;
}

std::string rewrittenConninfo(std::string_view conninfo, PasswordRewrite replace, std::string& found)
{
    for (std::string_view scheme : {std::string_view("postgresql://"), std::string_view("postgres://")})
        if (startsWithNoCase(conninfo, scheme))
            return rewrittenUri(conninfo, scheme.size(), replace, found);
    return rewrittenKeywords(conninfo, replace, found);
}

std::string tidied(std::string text)
{
    // Blanks left where a pair was taken out.
    std::string out;
    for (const char c : text)
        if (!(isBlank(c) && (out.empty() || isBlank(out.back()))))
            out += c;
    while (!out.empty() && isBlank(out.back()))
        out.pop_back();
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
    std::string found;
    return rewrittenConninfo(
        conninfo, [](std::string_view, std::string_view) { return std::string(kMask); }, found);
}

ConninfoParts splitConninfoPassword(std::string_view conninfo)
{
    ConninfoParts parts;
    parts.withoutPassword = tidied(rewrittenConninfo(
        conninfo, [](std::string_view, std::string_view) { return std::string(); }, parts.password));
    return parts;
}

std::string conninfoWithPassword(std::string_view withoutPassword, std::string_view password)
{
    std::string found;
    std::string text = tidied(rewrittenConninfo(
        withoutPassword, [](std::string_view, std::string_view) { return std::string(); }, found));
    if (password.empty())
        return text;
    const bool uri = startsWithNoCase(text, "postgresql://") || startsWithNoCase(text, "postgres://");
    if (uri)
        return text + (text.find('?') == std::string::npos ? "?" : "&") + "password=" + percentEncoded(password);
    std::string quoted = "'";
    for (const char c : password) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return text + (text.empty() ? "" : " ") + "password=" + quoted + "'";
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
