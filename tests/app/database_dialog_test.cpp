// The fields of the dialog "データベース出力" and the [Database] settings they give.
#include <gtest/gtest.h>

#include "app/database_dialog.h"

namespace hoofline {
namespace {

TEST(DatabaseDialogFields, settingsShowAsFieldsAndComeBackTheSame)
{
    struct Case {
        DatabaseSettings settings;
        DatabaseDialogFields fields;
    };
    for (const Case& c : std::vector<Case>{
             {{false, ""}, {false, false, "", "", ""}},
             {{true, "sqlite:/srv/keiba.db"}, {true, false, "/srv/keiba.db", "", ""}},
             {{true, "postgres:host=db dbname=race password='se cret'"},
              {true, true, "", "host=db dbname=race", "se cret"}},
             {{false, "postgres:postgresql://u:pw@db/race"}, {false, true, "", "postgresql://u@db/race", "pw"}},
         }) {
        const DatabaseDialogFields fields = databaseDialogFields(c.settings);
        EXPECT_EQ(fields.exportOn, c.fields.exportOn) << c.settings.target;
        EXPECT_EQ(fields.postgres, c.fields.postgres) << c.settings.target;
        EXPECT_EQ(fields.sqliteFile, c.fields.sqliteFile) << c.settings.target;
        EXPECT_EQ(fields.conninfo, c.fields.conninfo) << c.settings.target;
        EXPECT_EQ(fields.password, c.fields.password) << c.settings.target;

        // Saved as they are shown, the settings connect to the same place.
        DatabaseSettings back;
        std::string problem;
        ASSERT_TRUE(databaseSettingsOf(fields, back, problem)) << problem;
        EXPECT_EQ(databaseDialogFields(back).password, c.fields.password);
        EXPECT_EQ(databaseDialogFields(back).conninfo, c.fields.conninfo);
        EXPECT_EQ(back.exportOn, c.settings.exportOn);
    }
    // A Target of no known form shows as the default file.
    const DatabaseDialogFields damaged = databaseDialogFields({true, "mysql:x"});
    EXPECT_FALSE(damaged.postgres);
    EXPECT_EQ(damaged.sqliteFile, "");
}

TEST(DatabaseDialogFields, fieldsGiveTheTargetTextOrWhatToFix)
{
    DatabaseSettings out;
    std::string problem;
    ASSERT_TRUE(databaseSettingsOf({true, false, "  ", "host=x", "p"}, out, problem));
    EXPECT_EQ(out, (DatabaseSettings{true, ""})); // the default file
    ASSERT_TRUE(databaseSettingsOf({false, false, " /a b/c.db ", "", ""}, out, problem));
    EXPECT_EQ(out, (DatabaseSettings{false, "sqlite:/a b/c.db"}));
    ASSERT_TRUE(databaseSettingsOf({true, true, "/ignored.db", " host=db ", "it's"}, out, problem));
    EXPECT_EQ(out, (DatabaseSettings{true, "postgres:host=db password='it\\'s'"}));
    // The password field wins over one typed into the connection string.
    ASSERT_TRUE(databaseSettingsOf({true, true, "", "host=db password=typed", "field"}, out, problem));
    EXPECT_EQ(out, (DatabaseSettings{true, "postgres:host=db password='field'"}));

    EXPECT_FALSE(databaseSettingsOf({true, true, "", "  ", "p"}, out, problem));
    EXPECT_EQ(problem, "PostgreSQL の接続文字列を入力してください");
}

} // namespace
} // namespace hoofline
