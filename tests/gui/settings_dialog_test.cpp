// The initial settings dialog driven through its widgets: close disabled without stored roots,
// the save rules, browse, and the settings record changed by clicks.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/frmSET.h"
#include "app/initial_settings.h"
#include "base/app_start.h"
#include "shell_test_support.h"
#include "ui/browse_folder.h"
#include "ui/message_box.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

// Finds the named control of type T anywhere below the widget; a missing name stops the whole run
// with qFatal naming it, so a renamed control fails here instead of crashing later on a null
// pointer.
template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Stores all three roots as the user home with its trailing "/", which counts as stored roots and
// enables the dialog's close button from the start.
void storeAllRoots(const ShellFolders& f)
{
    for (const char* key : {"DenDir", "UmaDir", "OdzDir"})
        WriteIni("Dir Directory", key, f.home.string() + "/", f.ini());
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: message boxes take the answers queued with nextAnswer, and shown()
    // lists only this test's messages.
    void init()
    {
        message_script::enable();
        message_script::clearShown();
    }

    void firstRunSaveStoresRootsOptionsAndDropsOldKeys()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        // FormTOKU and FormUMA are keys the save must remove; FormFILE=1 is what makes its
        // checkbox start checked.
        WriteIni("Open Form", "FormTOKU", "1", f.ini());
        WriteIni("Open Form", "FormUMA", "1", f.ini());
        WriteIni("Open Form", "FormFILE", "1", f.ini());
        AppStart app = startApplication(f.program, f.home);
        frmSET dialog(app);
        // No roots are stored yet, so closing is disabled.
        QVERIFY(!child<QPushButton>(&dialog, "CloseButton")->isEnabled());
        QVERIFY(child<QCheckBox>(&dialog, "CheckFormFILE")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "Option0")->isChecked());
        // The close box is no way out either.
        dialog.show();
        // reject() is what the close box does; the dialog must stay open.
        dialog.reject();
        QVERIFY(dialog.isVisible());

        // Neither folder exists; the save appends the missing "/" to the typed one, as the stored
        // DenDir and the question's text show.
        const std::string typed = f.home.string() + "/data";      // missing, no separator
        const std::string refused = f.home.string() + "/refused"; // missing, answered No
        child<QLineEdit>(&dialog, "RootText0")->setText(QString::fromStdString(typed));
        child<QLineEdit>(&dialog, "RootText1")->setText(QString::fromStdString(refused));
        // The third root already exists, so it raises no question.
        child<QLineEdit>(&dialog, "RootText2")->setText(QString::fromStdString(f.home.string()));
        child<QRadioButton>(&dialog, "Option1")->click();
        child<QCheckBox>(&dialog, "CheckFormDIFF")->click();
        child<QCheckBox>(&dialog, "CheckFormFILE")->click();
        // Answers are used in order: Yes goes to the first missing folder and creates it, No to
        // the second, which is stored as an empty root.
        message_script::nextAnswer(MessageAnswer::Yes);
        message_script::nextAnswer(MessageAnswer::No);
        QTest::mouseClick(child<QPushButton>(&dialog, "SaveButton"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Only the two missing folders ask; the existing one is silent.
        QCOMPARE(message_script::shown().size(), size_t(2));
        QCOMPARE(message_script::shown()[0].text, folderMissingQuestion(typed + "/"));
        QCOMPARE(message_script::shown()[0].buttons, MessageButtons::YesNo);
        QCOMPARE(message_script::shown()[0].icon, MessageIcon::Question);
        QVERIFY(std::filesystem::is_directory(typed));
        QVERIFY(!std::filesystem::exists(refused));

        QCOMPARE(ReadIni("Dir Directory", "DenDir", f.ini()), typed + "/");
        QCOMPARE(ReadIni("Dir Directory", "UmaDir", f.ini()), std::string());
        QCOMPARE(ReadIni("Dir Directory", "OdzDir", f.ini()), f.home.string() + "/");
        // Option1 gives DataType 1, and each checkbox click flips its flag: FormDIFF becomes 1 and
        // FormFILE 0, while FormODDS is written as "0" though it was never touched.
        QCOMPARE(ReadIniNumber("Option", "DataType", f.ini()), 1);
        QCOMPARE(ReadIniNumber("Open Form", "FormDIFF", f.ini()), 1);
        QCOMPARE(ReadIniNumber("Open Form", "FormFILE", f.ini()), 0);
        QCOMPARE(ReadIni("Open Form", "FormODDS", f.ini()), std::string("0"));
        QCOMPARE(ReadIni("Open Form", "FormTOKU", f.ini()), std::string());
        QCOMPARE(ReadIni("Open Form", "FormUMA", f.ini()), std::string());
        // The running program uses the new roots; the emptied one runs on its default root.
        QCOMPARE(app.settings.root(StoreRoot::Race), typed + "/");
        QCOMPARE(app.settings.root(StoreRoot::Master), defaultStoreRoot(StoreRoot::Master, f.home));
    }

    void browseSetsTheTextCancelLeavesIt()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        storeAllRoots(f);
        AppStart app = startApplication(f.program, f.home);
        frmSET dialog(app);
        QVERIFY(child<QPushButton>(&dialog, "CloseButton")->isEnabled());
        auto* text = child<QLineEdit>(&dialog, "RootText1");
        const QString before = text->text();

        // An empty result means the folder chooser was cancelled, which leaves the text as it was.
        browse_script::nextResult(""); // cancelled
        child<QPushButton>(&dialog, "Browse1")->click();
        QCOMPARE(text->text(), before);
        QCOMPARE(browse_script::calls().back().first, std::string("マスタデータ保存先を選択してください。"));
        QCOMPARE(browse_script::calls().back().second, f.home.string()); // without its separator

        // The chosen folder is missing; Yes creates it, and the text gains the trailing "/".
        browse_script::nextResult(f.home.string() + "/new");
        message_script::nextAnswer(MessageAnswer::Yes);
        child<QPushButton>(&dialog, "Browse1")->click();
        QCOMPARE(text->text(), QString::fromStdString(f.home.string() + "/new/"));
        QVERIFY(std::filesystem::is_directory(f.home / "new"));

        // Refusing to create the chosen folder empties the text rather than restoring the previous
        // root.
        browse_script::nextResult(f.home.string() + "/other");
        message_script::nextAnswer(MessageAnswer::No);
        child<QPushButton>(&dialog, "Browse1")->click();
        QCOMPARE(text->text(), QString());
    }

    // Closing writes nothing to the file, yet clicks already changed the settings record; the
    // typed root is not applied.
    void closeWritesNothingButClicksStayInTheRecord()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        storeAllRoots(f);
        AppStart app = startApplication(f.program, f.home);
        // Bytes of the settings file before the dialog opens, compared byte for byte after it
        // closes.
        const std::string before = [&] {
            QFile file(QString::fromStdString(f.ini().string()));
            file.open(QIODevice::ReadOnly);
            return file.readAll().toStdString();
        }();
        frmSET dialog(app);
        child<QLineEdit>(&dialog, "RootText0")->setText("/elsewhere");
        child<QCheckBox>(&dialog, "CheckFormDEN")->click();
        QTest::mouseClick(child<QPushButton>(&dialog, "CloseButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QFile file(QString::fromStdString(f.ini().string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), before);
        QCOMPARE(app.settings.value(Setting::FormDEN), 1);
        QCOMPARE(app.settings.root(StoreRoot::Race), f.home.string() + "/");
    }
};

// Plain QTEST_MAIN: this dialog needs no desktop-sized screen.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
