// The PAT dialog driven through its widgets over a generated meeting day: the day and race
// lists, every layout written by the three run buttons, the check buttons, the folder
// question, the settings kept, and the dialog opened from the main window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <set>

#include "acquire/file_record.h"
#include "app/frmHFL.h"
#include "base/settings_file.h"
#include "support/pat_file_check.h"
#include "support/scripted_host.h"
#include "ui/browse_folder.h"
#include "ui/message_box.h"
#include "views/pat/frmPAT.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDay = "20240106"; // the one generated race day, a Saturday of this week

// Files the week's race data (race details, runners, payouts, final odds) as the download
// does, and the day's announced weights as the flash download does.
void fileMeetingDay(const TestHome& home)
{
    // The store files into the same race, master and flash roots that the dialog reads through the
    // home's settings, so whatever is filed here is what the dialog lists.
    const StoreRoots& roots = home.app->settings.roots();
    ScriptedHost host;
    RecordStore store(FilingConfig{roots.race(), roots.master(), roots.flash(), 0, 0, 0}, host);
    std::vector<std::pair<fs::path, FilingProfile>> files;
    // Walks the whole generated feed, nested folders included. Only `.jvd` files are considered,
    // and of those only the week's race data and the realtime `0B11` files; every other file is
    // ignored.
    for (const auto& e : fs::recursive_directory_iterator(home.feed)) {
        const std::string path = e.path().string();
        if (e.path().extension() != ".jvd")
            continue;
        // The path is matched as a string with forward slashes. Week race files are filed as
        // accumulated data and `0B11` files as flash data.
        if (path.find("/week/RACE/") != std::string::npos)
            files.push_back({e.path(), FilingProfile::Accumulated});
        else if (path.find("/rt/0B11/") != std::string::npos)
            files.push_back({e.path(), FilingProfile::Flash});
    }
    // The directory walk has no fixed order, so the pairs are sorted, by path first, to file the
    // records in the same order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& [file, profile] : files) {
        const std::string bytes = readBytes(file);
        // Splits the file on CRLF and files each record without its line end. For "AB\r\nCD\r\n"
        // it files "AB" (bytes 0 to 2), moves `at` to 4 and files "CD". Bytes after the last CRLF
        // are never filed. A failing record makes QVERIFY return from this helper only; the dialog
        // is still built.
        for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            QVERIFY(!store.FileRecord(std::string_view(bytes).substr(at, end - at), profile).failed());
    }
}

// Every file of the folder is one line of valid Shift-JIS of its layout's length.
void checkFolder(const fs::path& folder, int layout, const StoreRoots& roots)
{
    // Every problem is printed before the single check, so a failing run shows all of them rather
    // than only the first.
    const auto problems = patFolderProblems(folder, layout, roots, kDay);
    for (const std::string& p : problems)
        qWarning("%s", p.c_str());
    QVERIFY(problems.empty());
}

// Counts only the files directly in the folder, not in subfolders. Each name adds 1 if it starts
// with the prefix and 0 if not.
int countPrefix(const fs::path& folder, const std::string& prefix)
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().starts_with(prefix);
    return n;
}

// Counts the top-level rows whose column 0 is checked. The dialog's lists are flat, so child rows
// never come into it.
int checkedCount(QTreeWidget* list)
{
    int n = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        n += list->topLevelItem(i)->checkState(0) == Qt::Checked;
    return n;
}

} // namespace

// Each private slot is one test. Qt Test runs `init` before each slot and `cleanup` after it.
class FrmPatTest : public QObject {
    Q_OBJECT

    struct Dialog {
        // The home and the recorded controls are declared before `w`, and the destructor body
        // deletes `w` before either member is destroyed, so the dialog never outlives the context
        // it was given.
        TestHome home;
        RecordingMainControls controls;
        frmPAT* w = nullptr;

        // With `withDay` false there is no feed and nothing is filed, so the dialog starts on an
        // empty store.
        explicit Dialog(bool withDay = true)
        {
            if (withDay) {
                home.makeFeed(1, kDay);
                fileMeetingDay(home);
            }
            // Built only after the day is filed, so the stores it reads already hold the day.
            w = new frmPAT(home.context(controls));
            w->show();
        }
        ~Dialog() { delete w; }
        template <class T>
        T* find(const char* name) const
        {
            // Looks the widget up by object name and type. It is null if no such child exists, and
            // the caller then crashes on use rather than failing a check.
            return w->findChild<T*>(QString::fromLatin1(name));
        }
        QTreeWidget* days() const { return find<QTreeWidget>("ListView1"); }
        QTreeWidget* races() const { return find<QTreeWidget>("ListView2"); }
        // A click on the day in the day list.
        void pickDay(const QString& day)
        {
            // The day must appear exactly once. The signal is emitted directly, so the dialog's
            // handler runs just as it would for a mouse click on that row.
            const auto items = days()->findItems(day, Qt::MatchExactly);
            QVERIFY(items.size() == 1);
            emit days()->itemClicked(items.first(), 0);
        }
        void setFolder(const fs::path& folder)
        {
            auto* text = find<QLineEdit>("Text2");
            // The old text is cleared and the path is typed key by key, so the dialog reacts as it
            // does to typing, not to a programmatic `setText`.
            text->clear();
            QTest::keyClicks(text, QString::fromStdString(folder.string()));
        }
        void press(const char* name) { find<QPushButton>(name)->click(); }
        const StoreRoots& roots() const { return home.app->settings.roots(); }
    };

private slots:
    void init()
    {
        // Message boxes are answered by script for each test, and the record of shown messages is
        // emptied so each test sees only its own.
        message_script::enable();
        message_script::clearShown();
    }
    void cleanup() { message_script::disable(); }

    void listsTheDaysOfTheYearAndTheRacesOfADay()
    {
        Dialog d;
        QCOMPARE(d.w->windowTitle(), QString("PAT出力"));
        QVERIFY(d.w->isModal());
        auto* year = d.find<QLineEdit>("Text1");
        // The year field starts at the current year. It is set to 2024 so the generated week's
        // days appear.
        QCOMPARE(year->text(), QString::number(QDate::currentDate().year()));
        year->setText("2024");
        // The generated week: Saturday's results and Sunday's race cards, newest first.
        QCOMPARE(column(d.days(), 0), (QStringList{"20240107", kDay}));
        // The down arrow raises the year here: 2024 becomes 2025, which has no days, and the up
        // arrow brings both days back.
        d.find<QToolButton>("UpDown1Down")->click();
        QCOMPARE(year->text(), QString("2025"));
        QCOMPARE(d.days()->topLevelItemCount(), 0);
        d.find<QToolButton>("UpDown1Up")->click();
        QCOMPARE(d.days()->topLevelItemCount(), 2);
        // Full-width digits select the same year as ASCII digits.
        year->setText("２０２４"); // typed in full-width digits
        QCOMPARE(d.days()->topLevelItemCount(), 2);

        d.pickDay(kDay);
        // Picking a day shows it in status panel 2 after two spaces.
        QCOMPARE(panel(d.w, 2), QString("  ") + kDay);
        auto* races = d.races();
        QVERIFY(races->topLevelItemCount() >= 12);
        QCOMPARE(races->headerItem()->text(0), QString("馬場"));
        QCOMPARE(races->headerItem()->text(10), QString("PAT INFO"));
        // Every race of the picked day starts checked.
        QCOMPARE(checkedCount(races), races->topLevelItemCount());
        // Column 8 holds the race keys. They come out in ascending order and begin with the day.
        const QStringList keys = column(races, 8);
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(keys, sorted);
        QVERIFY(keys.first().startsWith(kDay));
        QCOMPARE(races->topLevelItem(0)->text(7), QString(kDay));
        // Column 9 is the race root, then the year folder, then the day folder, each ending in a
        // separator.
        QCOMPARE(races->topLevelItem(0)->text(9), QString::fromStdString(d.roots().race() + "2024/" + kDay + "/"));
        QCOMPARE(races->topLevelItem(0)->text(5).size(), 5); // hh:mm

        saveScreenshot(*d.w, "frmPAT");

        // `Command6(0)` unchecks every race and `Command6(1)` checks them all again.
        d.press("Command6(0)");
        QCOMPARE(checkedCount(races), 0);
        d.press("Command6(1)");
        QCOMPARE(checkedCount(races), races->topLevelItemCount());
    }

    void writesEveryLayoutOfTheDay()
    {
        Dialog d;
        d.find<QLineEdit>("Text1")->setText("2024");
        d.pickDay(kDay);
        const int races = d.races()->topLevelItemCount();
        d.find<QCheckBox>("Check1")->setChecked(true);
        const fs::path base = d.home.folder / "out";
        // Layouts 0 to 3 are chosen with the `Option1(n)` radios, and each is written into its own
        // folder so the checks see only that layout's files.
        for (int layout = 0; layout < 4; ++layout) {
            const fs::path folder = base / std::to_string(layout);
            fs::create_directories(folder);
            d.setFolder(folder);
            d.find<QRadioButton>(QString("Option1(%1)").arg(layout).toLatin1().constData())->setChecked(true);
            // A run unchecks every race it wrote, so all races are checked again before each
            // layout.
            d.press("Command6(1)");
            d.press("Command4");                  // latest odds
            QCOMPARE(checkedCount(d.races()), 0); // every race written
            // The folder exists, so no question or error is shown.
            QVERIFY(message_script::shown().empty());
            checkFolder(folder, layout, d.roots());
            // One `DE-` file is written per race.
            QCOMPARE(countPrefix(folder, "DE-"), races);
            // The set of files by kind must equal the expected set for this layout on this day.
            QVERIFY(patFilesByKind(folder) == patExpectedFiles(d.roots(), kDay, layout));
            QVERIFY(countPrefix(folder, "UY-") >= 1);
            QCOMPARE(panel(d.w, 1), QString());
        }
        // The other two buttons: 20 minutes before each post, and a set time.
        for (const char* button : {"Command3", "Command2"}) {
            const fs::path folder = base / button;
            fs::create_directories(folder);
            d.setFolder(folder);
            d.find<QComboBox>("Combo3")->setCurrentIndex(4);
            d.find<QComboBox>("Combo1")->setCurrentIndex(12);
            d.press("Command6(1)");
            d.press(button);
            QCOMPARE(checkedCount(d.races()), 0);
            checkFolder(folder, 3, d.roots());
            // Each of these buttons writes one `QO-` file per race.
            QCOMPARE(countPrefix(folder, "QO-"), races);
        }
    }

    void missingFolderIsOfferedAndKeptInTheSettings()
    {
        Dialog d;
        d.find<QLineEdit>("Text1")->setText("2024");
        d.pickDay(kDay);
        const int first = d.races()->topLevelItemCount();
        d.press("Command6(0)");
        // Only the first race is checked, so a successful run writes exactly one `DE-` file.
        d.races()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        const fs::path folder = d.home.folder / "new" / "pat";
        d.setFolder(folder); // without the separator: the folder rule adds it
        // The folder ".../new/pat" is kept as ".../new/pat/".
        QCOMPARE(d.w->folder(), folder.string() + "/");

        // Answering No to the create question gives two messages: the question, then the not-found
        // error. Nothing is created and the race stays checked.
        message_script::nextAnswer(MessageAnswer::No);
        d.press("Command4");
        QCOMPARE(message_script::shown().size(), size_t(2));
        QCOMPARE(message_script::shown()[0].text, folder.string() + "/フォルダを作成しますか");
        QCOMPARE(message_script::shown()[1].text, std::string("PATフォルダが見つかりません"));
        QVERIFY(!fs::exists(folder));
        QCOMPARE(checkedCount(d.races()), 1);

        message_script::clearShown();
        // Answering Yes creates the folder and writes the single checked race. The race list keeps
        // all its rows.
        message_script::nextAnswer(MessageAnswer::Yes);
        d.press("Command4");
        QCOMPARE(countPrefix(folder, "DE-"), 1);
        QCOMPARE(checkedCount(d.races()), 0);
        QCOMPARE(d.races()->topLevelItemCount(), first);

        d.find<QRadioButton>("Option1(2)")->setChecked(true);
        d.find<QCheckBox>("Check2")->setChecked(true);
        d.find<QComboBox>("Combo1")->setCurrentIndex(15);
        d.find<QComboBox>("Combo2")->setCurrentIndex(30);
        d.find<QComboBox>("Combo3")->setCurrentIndex(6);
        // `Command5` hides the dialog and writes the settings below.
        d.press("Command5");
        QVERIFY(!d.w->isVisible());
        const fs::path ini = d.home.folder / "Hoofline.ini";
        // The stored numbers match the widgets set above: layout 2, `Check2` on, and combo indices
        // 15, 30 and 6.
        QCOMPARE(ReadIni("Option", "PatType", ini), std::string("2"));
        QCOMPARE(ReadIni("Option", "PatINFO", ini), std::string("0"));
        QCOMPARE(ReadIni("Option", "PatOLD", ini), std::string("1"));
        QCOMPARE(ReadIni("Option", "PatHour", ini), std::string("15"));
        QCOMPARE(ReadIni("Option", "PatMinute", ini), std::string("30"));
        QCOMPARE(ReadIni("Option", "PatHasso", ini), std::string("6"));
        QCOMPARE(ReadIni("Dir Directory", "PatDir", ini), folder.string() + "/");

        // A new dialog starts from them.
        frmPAT again(d.home.context(d.controls));
        QVERIFY(again.findChild<QRadioButton*>("Option1(2)")->isChecked());
        QVERIFY(again.findChild<QCheckBox*>("Check2")->isChecked());
        // Index 6 of `Combo3`, stored as 6, shows as "30 分前" when the dialog is opened again.
        QCOMPARE(again.findChild<QComboBox*>("Combo3")->currentText(), QString("30 分前"));
        QCOMPARE(again.findChild<QLineEdit*>("Text2")->text(), QString::fromStdString(folder.string() + "/"));
    }

    void browseSetsTheFolder()
    {
        // No day is filed, since browsing needs none.
        Dialog d(false);
        // The folder chooser returns this scripted path instead of opening.
        browse_script::nextResult("/srv/pat/");
        d.press("Command1");
        QCOMPARE(d.find<QLineEdit>("Text2")->text(), QString("/srv/pat/"));
        QCOMPARE(d.w->folder(), std::string("/srv/pat/"));
        browse_script::nextResult(""); // cancelled: unchanged
        d.press("Command1");
        QCOMPARE(d.w->folder(), std::string("/srv/pat/"));
    }

    void theMainWindowOpensItModally()
    {
        TestHome home;
        // The main window is built over the same test home.
        frmHFL main(*home.app, home.link(), applicationWindows());
        main.show();
        QString seen;
        bool modal = false;
        // The modal dialog runs its own event loop inside `showChildWindow`, so the check must be
        // queued. It fires once that loop runs, records the active modal widget and rejects it to
        // end the loop.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // With no modal widget, `seen` stays empty and the check below fails.
            if (!dialog)
                return;
            seen = dialog->objectName();
            modal = dialog->isModal();
            static_cast<QDialog*>(dialog)->reject();
        });
        // For this modal dialog `showChildWindow` returns null.
        QCOMPARE(main.showChildWindow("frmPAT"), static_cast<QWidget*>(nullptr));
        QCOMPARE(seen, QString("frmPAT"));
        QVERIFY(modal);
        saveScreenshot(main, "frmPAT_main");
    }
};

// Creates the application object, then runs every private slot of the test class.
QTEST_MAIN(FrmPatTest)
#include "frmPAT_test.moc"
