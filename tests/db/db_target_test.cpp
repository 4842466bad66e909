// Where the export goes: the [Database] Target texts, the default, and connection strings
// shown without their password.
#include <gtest/gtest.h>

#include "db/db_target.h"
#include <limits>

#include "db/pg_copy_text.h"

namespace hoofline::db {
namespace {

// Each case is parsed into a fresh target. A rejected text checks only the return value, so its
// kind and location are left as `{}`. An accepted text must also print back as exactly the same
// text. The rejected texts cover a prefix with nothing after it, an unknown scheme, an upper-case
// prefix and a bare path with no prefix.
TEST(DbTarget, targetTextsReadAndWriteBack)
{
    struct Case {
        std::string text;
        bool ok;
        DbTarget::Kind kind;
        std::string where;
    };
    for (const Case& c : std::vector<Case>{
             {"sqlite:/home/u/Hoofline.db", true, DbTarget::Kind::Sqlite, "/home/u/Hoofline.db"},
             {"sqlite:rel dir/a.db", true, DbTarget::Kind::Sqlite, "rel dir/a.db"},
             {"postgres:host=/run/pg dbname=race", true, DbTarget::Kind::Postgres, "host=/run/pg dbname=race"},
             {"postgres:postgresql://u@h/db", true, DbTarget::Kind::Postgres, "postgresql://u@h/db"},
             {"sqlite:", false, {}, {}},
             {"postgres:", false, {}, {}},
             {"mysql:x", false, {}, {}},
             {"SQLITE:x", false, {}, {}},
             {"/home/u/Hoofline.db", false, {}, {}},
         }) {
        // A new target for each case, so nothing read from an earlier case can make a later
        // comparison pass.
        DbTarget target;
        ASSERT_EQ(parseDbTarget(c.text, target), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(target.kind, c.kind) << c.text;
        EXPECT_EQ(target.where, c.where) << c.text;
        // Read and then written again, the text comes back byte for byte.
        EXPECT_EQ(dbTargetText(target), c.text);
    }
}

// An empty setting gives the SQLite file Hoofline.db inside the data folder that is passed in. A
// misspelt scheme fails, and its message names the setting line but never shows the password value
// "hush".
TEST(DbTarget, anEmptySettingIsTheDefaultAndABadOneIsShownMasked)
{
    DbTarget target;
    std::string problem;
    ASSERT_TRUE(dbTargetFromSetting("", "/home/u/.local/share/Hoofline", target, problem));
    EXPECT_EQ(dbTargetText(target), "sqlite:/home/u/.local/share/Hoofline/Hoofline.db");
    EXPECT_FALSE(dbTargetFromSetting("postgress:password=hush host=x", "/h", target, problem));
    EXPECT_EQ(problem.find("hush"), std::string::npos) << problem;
    EXPECT_NE(problem.find("[Database] Target="), std::string::npos) << problem;
}

// Only the value of the key "password" is masked, never "passfile". The mask covers a quoted value
// with an escaped quote and spaces whole, and a value with a backslash-escaped space. In URIs it
// covers both the user-info password and a password in the query string. The scheme is matched
// regardless of case, and an empty string stays empty.
TEST(DbTarget, passwordsAreMaskedInEveryFormOfConnectionString)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"host=db user=u password=secret dbname=race", "host=db user=u password=**** dbname=race"},
        {"password = 'se cr\\'et' host=db", "password = **** host=db"},
        {"host=db password=sec\\ ret", "host=db password=****"},
        {"host=db passfile=/p dbname=race", "host=db passfile=/p dbname=race"},
        {"postgresql://u:secret@db:5432/race?sslmode=require", "postgresql://u:****@db:5432/race?sslmode=require"},
        {"postgres://u@db/race?password=secret&sslmode=disable", "postgres://u@db/race?password=****&sslmode=disable"},
        {"postgresql://db/race", "postgresql://db/race"},
        {"POSTGRESQL://u:secret@db", "POSTGRESQL://u:****@db"},
        {"", ""},
    };
    for (const auto& [conninfo, masked] : cases)
        EXPECT_EQ(maskedConninfo(conninfo), masked) << conninfo;
    // Only PostgreSQL targets are masked: a SQLite path that happens to contain "password=" is
    // shown unchanged.
    EXPECT_EQ(dbTargetDisplay({DbTarget::Kind::Postgres, "host=db password=secret"}), "postgres:host=db password=****");
    EXPECT_EQ(dbTargetDisplay({DbTarget::Kind::Sqlite, "/a/password=b.db"}), "sqlite:/a/password=b.db");
}

// Splitting gives back the connection string without its password term and the password decoded.
// In keyword form it unquotes and unescapes, so 'a b\\c\'d' becomes a b\c'd. In URI form it
// percent-decodes, so %40 becomes @ and %26 becomes &. Joining and splitting again must give the
// same parts.
TEST(DbTarget, aPasswordIsTakenOutOfAConnectionStringAndPutBack)
{
    struct Case {
        std::string conninfo, without, password;
    };
    for (const Case& c : std::vector<Case>{
             {"host=db password=secret dbname=race", "host=db dbname=race", "secret"},
             {"password='a b\\\\c\\'d' host=db", "host=db", "a b\\c'd"},
             {"host=db dbname=race", "host=db dbname=race", ""},
             {"postgresql://u:p%40ss@db/race?sslmode=require", "postgresql://u@db/race?sslmode=require", "p@ss"},
             {"postgresql://u@db/race?password=x%26y&sslmode=require", "postgresql://u@db/race?sslmode=require", "x&y"},
             {"postgresql://u@db/race?password=x", "postgresql://u@db/race", "x"},
         }) {
        const ConninfoParts parts = splitConninfoPassword(c.conninfo);
        EXPECT_EQ(parts.withoutPassword, c.without) << c.conninfo;
        EXPECT_EQ(parts.password, c.password) << c.conninfo;
        // Put back and taken out again: the same parts.
        const std::string joined = conninfoWithPassword(parts.withoutPassword, parts.password);
        const ConninfoParts again = splitConninfoPassword(joined);
        EXPECT_EQ(again.withoutPassword, c.without) << joined;
        EXPECT_EQ(again.password, c.password) << joined;
    }
    // Joining quotes a keyword-form password and escapes its quote, and adds a URI password as a
    // percent-encoded query parameter. An empty password removes an existing one, and an empty
    // base leaves just the quoted password term.
    EXPECT_EQ(conninfoWithPassword("host=db", "it's"), "host=db password='it\\'s'");
    EXPECT_EQ(conninfoWithPassword("postgresql://db/race", "a b"), "postgresql://db/race?password=a%20b");
    EXPECT_EQ(conninfoWithPassword("host=db password=old", ""), "host=db");
    EXPECT_EQ(conninfoWithPassword("", "p"), "password='p'");
}

// A null value and an infinite real both become \N. Tab, backslash, newline and carriage return
// are escaped, so a literal "\N" text cannot be read back as null. NUL bytes are dropped. A date
// must be a real calendar day written as zero-padded digits: 2024 and 2000 have 29 February, while
// 2023 and 1900 do not.
TEST(PgCopyText, valuesAreWrittenInTheCopyTextFormat)
{
    struct Case {
        Value value;
        ColumnType type;
        std::string copy;
    };
    for (const Case& c : std::vector<Case>{
             {Value(), ColumnType::Text, "\\N"},
             {std::int64_t{-42}, ColumnType::Integer, "-42"},
             {0.1, ColumnType::Real, "0.1"},
             {12.5, ColumnType::Real, "12.5"},
             {std::numeric_limits<double>::infinity(), ColumnType::Real, "\\N"},
             {std::string("a\tb\\c\nd\re"), ColumnType::Text, "a\\tb\\\\c\\nd\\re"},
             {std::string("\\N"), ColumnType::Text, "\\\\N"},
             {std::string("馬 名"), ColumnType::Text, "馬 名"},
             {std::string("x\0y", 3), ColumnType::Text, "xy"},
             {std::string("2024-02-29"), ColumnType::Date, "2024-02-29"},
             {std::string("2023-02-29"), ColumnType::Date, "\\N"},
             {std::string("1900-02-29"), ColumnType::Date, "\\N"},
             {std::string("2000-02-29"), ColumnType::Date, "2000-02-29"},
             {std::string("0000-01-01"), ColumnType::Date, "\\N"},
             {std::string("2024-13-01"), ColumnType::Date, "\\N"},
             {std::string("2024-04-31"), ColumnType::Date, "\\N"},
             {std::string("2024-4-1"), ColumnType::Date, "\\N"},
             {std::string("2024-04-3x"), ColumnType::Date, "\\N"},
         }) {
        // The output starts empty for each case, so the comparison sees only what this one value
        // appended.
        std::string out;
        appendCopyValue(out, c.value, c.type);
        EXPECT_EQ(out, c.copy);
    }
}

} // namespace
} // namespace hoofline::db
