/*
 * Shows a modal dialog that edits the database-export settings and can try a connection before
 * anything is saved. The constructor fills the widgets from DatabaseDialogFields, and fields()
 * reads them back. Both the connection test and OK pass those fields through databaseSettingsOf,
 * so one set of checks decides what may be tested and what may be saved. editDatabaseSettings runs
 * the dialog, converts its fields and writes [Database]. If the file cannot be written, it puts
 * the earlier settings back in memory.
 */
#include "app/database_dialog_qt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "db/db_target.h"
#include "ui/message_box.h"

namespace hoofline {

namespace {

// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

DatabaseDialog::DatabaseDialog(const DatabaseDialogFields& fields, const QString& defaultFile, QWidget* parent)
    : QDialog(parent), exportOn_(new QCheckBox(QStringLiteral("ダウンロードの後にデータベースへ出力する"))),
      sqlite_(new QRadioButton(QStringLiteral("SQLite（ファイル）"))),
      postgres_(new QRadioButton(QStringLiteral("PostgreSQL（サーバー）"))),
      file_(new QLineEdit(qs(fields.sqliteFile))), conninfo_(new QLineEdit(qs(fields.conninfo))),
      password_(new QLineEdit(qs(fields.password))), result_(new QLabel), defaultFile_(defaultFile)
{
    setObjectName(QStringLiteral("DatabaseDialog"));
    setWindowTitle(QStringLiteral("データベース出力"));
    exportOn_->setObjectName(QStringLiteral("ExportOn"));
    exportOn_->setChecked(fields.exportOn);
    sqlite_->setObjectName(QStringLiteral("KindSqlite"));
    postgres_->setObjectName(QStringLiteral("KindPostgres"));
    (fields.postgres ? postgres_ : sqlite_)->setChecked(true);
    file_->setObjectName(QStringLiteral("SqliteFile"));
    // An empty file field shows the default file as its placeholder, the same file the test opens
    // when the field is empty.
    file_->setPlaceholderText(defaultFile);
    conninfo_->setObjectName(QStringLiteral("Conninfo"));
    conninfo_->setPlaceholderText(QStringLiteral("host=localhost dbname=keiba user=hoofline"));
    password_->setObjectName(QStringLiteral("Password"));
    // The password is typed and kept in its own field but always shown masked.
    password_->setEchoMode(QLineEdit::Password);
    result_->setObjectName(QStringLiteral("TestResult"));
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fileRow = new QHBoxLayout;
    auto* browse = new QPushButton(QStringLiteral("参照..."));
    browse->setObjectName(QStringLiteral("BrowseFile"));
    connect(browse, &QPushButton::clicked, this, &DatabaseDialog::browse);
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(exportOn_);
    form->addRow(QStringLiteral("出力先"), sqlite_);
    form->addRow(QStringLiteral("ファイル"), fileRow);
    form->addRow(QString(), postgres_);
    form->addRow(QStringLiteral("接続文字列"), conninfo_);
    form->addRow(QStringLiteral("パスワード"), password_);

    auto* test = new QPushButton(QStringLiteral("接続テスト"));
    test->setObjectName(QStringLiteral("TestConnection"));
    connect(test, &QPushButton::clicked, this, &DatabaseDialog::testConnection);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test);
    testRow->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DatabaseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(testRow);
    layout->addWidget(result_);
    layout->addWidget(buttons);

    // Only sqlite_ is connected. With two exclusive buttons, any change of choice toggles sqlite_
    // as well, so one handler sees every switch. The direct call that follows sets the initial
    // state, because setChecked ran before this connection existed.
    connect(sqlite_, &QRadioButton::toggled, this, &DatabaseDialog::kindChanged);
    kindChanged();
    setMinimumWidth(560); // a long connection string and the test's message stay readable
    adjustSize();
}

DatabaseDialogFields DatabaseDialog::fields() const
{
    DatabaseDialogFields f;
    f.exportOn = exportOn_->isChecked();
    f.postgres = postgres_->isChecked();
    f.sqliteFile = file_->text().toStdString();
    f.conninfo = conninfo_->text().toStdString();
    f.password = password_->text().toStdString();
    return f;
}

// Enables only the fields of the chosen kind and clears any earlier test result, since that result
// described the other kind.
void DatabaseDialog::kindChanged()
{
    const bool pg = postgres_->isChecked();
    file_->setEnabled(!pg);
    conninfo_->setEnabled(pg);
    password_->setEnabled(pg);
    result_->clear();
}

void DatabaseDialog::browse()
{
    // Starts at the typed file, or at the default file when the field is empty.
    // DontConfirmOverwrite lets an existing database file be picked without an overwrite question.
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("データベースファイル"), file_->text().isEmpty() ? defaultFile_ : file_->text(),
        QStringLiteral("SQLite (*.db *.sqlite);;すべて (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
    // A cancelled file dialog returns an empty name and leaves the field unchanged.
    if (!file.isEmpty())
        file_->setText(file);
}

void DatabaseDialog::testConnection()
{
    DatabaseSettings settings;
    std::string problem;
    if (!databaseSettingsOf(fields(), settings, problem)) {
        result_->setText(qs(problem));
        return;
    }
    // Starts from the default SQLite file, which is what an empty file field gives (an empty
    // Target).
    db::DbTarget target{db::DbTarget::Kind::Sqlite, defaultFile_.toStdString()};
    // A non-empty Target that does not parse ends the test without changing the result text.
    if (!settings.target.empty() && !db::parseDbTarget(settings.target, target))
        return;
    result_->setText(QStringLiteral("接続中..."));
    // Paints the "connecting" text now, because openDbTarget runs on this thread and the event
    // loop cannot repaint until it returns.
    result_->repaint();
    db::DbStatus status;
    const auto database = db::openDbTarget(target, status);
    // Success needs both a good status and an opened database. Otherwise the status's error text
    // is shown.
    result_->setText(status && database ? QStringLiteral("接続できました") : qs(status.error));
    // Lets the dialog grow to fit a long error message.
    adjustSize();
}

// Keeps the dialog open with a message when the fields fail the checks, so exec() only returns
// Accepted for fields that convert.
void DatabaseDialog::accept()
{
    DatabaseSettings settings;
    std::string problem;
    if (!databaseSettingsOf(fields(), settings, problem)) {
        showMessage(this, problem, MessageIcon::Exclamation);
        return;
    }
    QDialog::accept();
}

bool editDatabaseSettings(Settings& settings, const QString& defaultFile, QWidget* parent)
{
    DatabaseDialog dialog(databaseDialogFields(settings.database()), defaultFile, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    DatabaseSettings edited;
    std::string problem;
    // The dialog's accept already passed this check. The call is repeated here to get the settings
    // themselves.
    if (!databaseSettingsOf(dialog.fields(), edited, problem))
        return false;
    // The earlier settings are kept so that a failed save leaves memory matching the file.
    const DatabaseSettings before = settings.database();
    settings.setDatabase(edited);
    if (!settings.saveDatabase()) {
        settings.setDatabase(before);
        showMessage(parent, "設定ファイルに書き込めません: " + settings.file().string(), MessageIcon::Error);
        return false;
    }
    return true;
}

} // namespace hoofline
