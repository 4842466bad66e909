#pragma once
// The dialog "データベース出力" of the 設定 menu: whether every download ends by exporting to
// the SQL database, and which database (an SQLite file or a PostgreSQL server).
#include <QDialog>

#include "app/database_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace hoofline {

class DatabaseDialog : public QDialog {
    Q_OBJECT
public:
    // defaultFile: the SQLite file used when the file field is empty.
    DatabaseDialog(const DatabaseDialogFields& fields, const QString& defaultFile, QWidget* parent = nullptr);

    DatabaseDialogFields fields() const;

private:
    void kindChanged();
    void browse();
    void testConnection();
    void accept() override;

    QCheckBox* exportOn_;
    QRadioButton* sqlite_;
    QRadioButton* postgres_;
    QLineEdit* file_;
    QLineEdit* conninfo_;
    QLineEdit* password_;
    QLabel* result_;
    QString defaultFile_;
};

// Shows the dialog for the settings of `settings` and, on OK, saves [Database]; false when
// cancelled. A settings file that cannot be written is said in a message.
bool editDatabaseSettings(Settings& settings, const QString& defaultFile, QWidget* parent = nullptr);

} // namespace hoofline
