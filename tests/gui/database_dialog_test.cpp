// The dialog "データベース出力" of the 設定 menu, driven through its widgets: the settings as
// fields (the password hidden), OK saving [Database], the connection test saying what failed.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/database_dialog_qt.h"
#include "base/settings.h"
#include "base/settings_file.h"

using namespace hoofline;

// Each slot queues its widget actions with whenShown before calling the editing function, whose
// modal dialog runs the event loop that carries them out.
class DatabaseDialogTest : public QObject {
    Q_OBJECT

    // Runs `fill` on the dialog once it is shown, then presses the button.
    static void whenShown(const std::function<void(QDialog*)>& fill, QDialogButtonBox::StandardButton press)
    {
        // A zero-delay timer only fires once the event loop turns, which is after the editing call
        // has opened its modal dialog. That is why whenShown must be called before that call. A
        // failing QVERIFY here only leaves the lambda.
        QTimer::singleShot(0, [fill, press] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            fill(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(press)->click();
        });
    }

private slots:
    void showsTheSettingsWithThePasswordHiddenAndSavesTheEditedOnes()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath("Hoofline.ini").toStdString());
        QVERIFY(settings.load());
        // The stored string carries the kind as a prefix and the password inside it. The socket
        // path does not exist, so the connection test must fail.
        settings.setDatabase({true, "postgres:host=/nonexistent/hoofline dbname=race password=hush"});
        QVERIFY(settings.saveDatabase());
        whenShown(
            [](QDialog* d) {
                QCOMPARE(d->windowTitle(), QString("データベース出力"));
                QVERIFY(d->findChild<QCheckBox*>("ExportOn")->isChecked());
                QVERIFY(d->findChild<QRadioButton*>("KindPostgres")->isChecked());
                // The password is expected to be taken out of the connection field and shown only
                // in the hidden password field.
                QCOMPARE(d->findChild<QLineEdit*>("Conninfo")->text(),
                         QString("host=/nonexistent/hoofline dbname=race"));
                auto* password = d->findChild<QLineEdit*>("Password");
                QCOMPARE(password->echoMode(), QLineEdit::Password);
                QVERIFY(!d->findChild<QLineEdit*>("SqliteFile")->isEnabled());

                // The connection test names the server and never the password.
                d->findChild<QPushButton*>("TestConnection")->click();
                const QString said = d->findChild<QLabel*>("TestResult")->text();
                // The failure message must name the server kind and must not repeat the password.
                QVERIFY2(said.contains("PostgreSQL") && !said.contains("hush"), qPrintable(said));
                // A picture of the dialog is saved only when this variable names a folder.
                if (const QByteArray shots = qgetenv("HOOFLINE_SHOT_DIR"); !shots.isEmpty())
                    d->grab().save(QString::fromUtf8(shots) + "/database_dialog.png");

                d->findChild<QRadioButton*>("KindSqlite")->setChecked(true);
                // Choosing SQLite disables the password field.
                QVERIFY(!password->isEnabled());
                d->findChild<QLineEdit*>("SqliteFile")->setText("/srv/keiba.db");
                d->findChild<QCheckBox*>("ExportOn")->setChecked(false);
            },
            QDialogButtonBox::Ok);
        QVERIFY(editDatabaseSettings(settings, "/home/u/Hoofline.db"));
        // The SQLite choice is saved as the "sqlite:" prefix followed by the file, with export
        // off.
        QVERIFY(settings.database() == (DatabaseSettings{false, "sqlite:/srv/keiba.db"}));
        // A fresh Settings read from the same file shows the change reached the disk, not only the
        // object in memory.
        Settings reread(settings.file());
        QVERIFY(reread.load());
        QVERIFY(reread.database() == (DatabaseSettings{false, "sqlite:/srv/keiba.db"}));
    }

    void anEmptyConnectionStringIsRefusedAndCancelChangesNothing()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath("Hoofline.ini").toStdString());
        QVERIFY(settings.load());
        whenShown(
            [](QDialog* d) {
                // With no stored database settings, SQLite is chosen, and the default file passed
                // to the editing function appears as the placeholder.
                QVERIFY(d->findChild<QRadioButton*>("KindSqlite")->isChecked());
                QCOMPARE(d->findChild<QLineEdit*>("SqliteFile")->placeholderText(), QString("/home/u/Hoofline.db"));
                d->findChild<QCheckBox*>("ExportOn")->setChecked(true);
                d->findChild<QRadioButton*>("KindPostgres")->setChecked(true);
                // OK with no connection string: a message, and the dialog stays.
                QTimer::singleShot(0, [] {
                    auto* box = QApplication::activeModalWidget();
                    QVERIFY(box && box->objectName() != "DatabaseDialog");
                    box->close();
                });
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                // A refused OK leaves the dialog open, and Cancel is then pressed on it.
                QVERIFY(d->isVisible());
            },
            QDialogButtonBox::Cancel);
        QVERIFY(!editDatabaseSettings(settings, "/home/u/Hoofline.db"));
        QVERIFY(settings.database() == DatabaseSettings{});
        // Cancel writes nothing: the Export key stays absent from the ini file.
        QCOMPARE(QString::fromStdString(ReadIni("Database", "Export", settings.file())), QString());
    }
};

QTEST_MAIN(DatabaseDialogTest)
#include "database_dialog_test.moc"
