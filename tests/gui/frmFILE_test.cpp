// The data file viewer driven through its widgets on a generated season filed into the
// store: kinds, folders, files, a file's text with the caret panels, sorting, deleting to a
// trash folder of the test's own after the confirmation, opening, the year arrows and the
// settings written on close.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>
#include <iterator>

#include "base/settings_file.h"
#include "base/sjis.h"
#include "base/text_ops.h"
#include "jvgen/record_builder.h"
#include "season_store_support.h"
#include "views/viewer/frmFILE.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

// Clicks a top-level row the way a user would. It scrolls the item into view first, because the
// rectangle of a row outside the viewport would place the click elsewhere. It then presses at
// mid-height of the row.
void clickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->scrollToItem(item);
    // Near the row's left end: a wide row reaches beyond the narrow list's visible part.
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 4, rect.center().y()));
}

// Types a text as key presses carrying each character (kana and full-width characters too).
void typeText(QWidget* w, const QString& text)
{
    // Each event carries Qt::Key_unknown with the character as its text, so the widget inserts the
    // text itself; characters with no key of their own still arrive one by one.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Each private slot is one test. QtTest calls initTestCase once before them, so every test reads
// the same generated season through its own copy.
class FrmFileTest : public QObject {
    Q_OBJECT

    // One season for every test: set up once, the store copied for each window.
    TestHome season_;

    // The per-test fixture: a fresh home holding a copy of the season's store, a FileShell that
    // records its calls, and the viewer window already shown.
    struct Window {
        // Starts with an empty store that the constructor fills by copying the season's Keiba
        // folder.
        TestHome home;
        RecordingMainControls controls;
        // The folder that files "deleted" through the shell are moved into; it is removed, with
        // them, when the Window goes.
        QTemporaryDir trash;
        // The paths handed to the shell's trash and open callbacks, in call order; a path is
        // recorded even when the move fails.
        QStringList trashed, opened;
        // The result the open callback reports; false at first, so the first Open makes the window
        // say that no program is associated.
        bool openSucceeds = false;
        // Owned by the fixture and deleted in the destructor; a test that closes the window itself
        // sets it to null, so that delete does nothing.
        frmFILE* w = nullptr;

        explicit Window(const TestHome& season)
        {
            const fs::path from = season.dir.path().toStdString() + "/Keiba";
            // fs::copy without an error_code throws on failure, so a store that cannot be copied
            // ends the test at once.
            fs::copy(from, home.dir.path().toStdString() + "/Keiba", fs::copy_options::recursive);
            // The first callback takes the place of moving to the trash, the second of opening
            // with the associated program. Both capture this, so the fixture must outlive the
            // window.
            FileShell shell{[this](const std::string& path) {
                                trashed << QString::fromStdString(path);
                                std::error_code ec;
                                // rename with an error_code reports failure instead of throwing.
                                // The callback returns true only when the file really left the
                                // store, keeping its name inside the trash folder.
                                fs::rename(path, fs::path(trash.path().toStdString()) / fs::path(path).filename(), ec);
                                return !ec;
                            },
                            [this](const std::string& path) {
                                opened << QString::fromStdString(path);
                                return openSucceeds;
                            }};
            w = new frmFILE(home.context(controls), shell);
            // Shown so the lists have a laid-out geometry for the clicks that clickRow computes.
            w->show();
        }
        // The destructor body runs before the members are destroyed, so the window goes before the
        // home and trash folder it refers to.
        ~Window() { delete w; }
        // Looks up widgets by object name; a missing name gives a null pointer.
        QTreeWidget* folders() const { return w->findChild<QTreeWidget*>("ListViewFolder"); }
        QTreeWidget* files() const { return w->findChild<QTreeWidget*>("ListViewFile"); }
        QPlainTextEdit* text() const { return w->findChild<QPlainTextEdit*>("TextFile"); }
        // Clicks the radio button OptionKind<k> rather than setting it, so the window reacts as it
        // does to a user. The tests use kinds 0, 1, 2, 5, 6, 9 and 10.
        void kind(int k) const { w->findChild<QRadioButton*>(QStringLiteral("OptionKind%1").arg(k))->click(); }
        void year(int y) const
        {
            // The year is written as plain digits, then CommandRead lists that year's folders.
            w->findChild<QLineEdit*>("TextYear")->setText(QString::number(y));
            button(w, "CommandRead")->click();
        }
        std::string master() const { return home.app->settings.roots().master(); }
    };

    // Panel 1 shows the folder count, 2 the file count, 3 the caret column, 4 the selected total
    // and 5 the chosen file, as the tests below read them.
    static QString statusPanel(QWidget* w, int i)
    {
        return w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    }

private slots:
    void initTestCase()
    {
        // Builds the shared season: the feed, every race kind, and the three specs. Each Window
        // then copies its store.
        season_.makeFeed(9);
        wantEveryRaceKind(season_);
        setUpSpecs(season_, {"RACE", "DIFN", "SLOP"});
    }
    void raceKindListsDatesThenFilesThenTheText()
    {
        Window t(season_);
        QCOMPARE(t.w->windowTitle(), QString("JRA-VANデータファイルビュア"));
        QVERIFY(t.w->findChild<QRadioButton*>("OptionKind0")->isChecked());
        // On opening, the window is in kind 0 with the first course row chosen.
        QCOMPARE(t.w->findChild<QListWidget*>("ListCourse")->currentRow(), 0);
        t.year(2024);
        const int dates = t.folders()->topLevelItemCount();
        QVERIFY(dates > 1);
        const QString firstDate = t.folders()->topLevelItem(0)->text(0);
        QVERIFY(firstDate.startsWith("2024"));
        QCOMPARE(t.folders()->topLevelItem(0)->text(1),
                 QString::fromStdString(t.home.app->settings.roots().race()) + "2024/");
        QCOMPARE(statusPanel(t.w, 1), QString("フォルダ数：%1").arg(dates));
        button(t.w, "CommandFolderZA")->click();
        QVERIFY(column(t.folders(), 0).first() > column(t.folders(), 0).last());
        button(t.w, "CommandFolderAZ")->click();
        // Sorting A to Z brings back the first date, so the window lists dates ascending from the
        // start.
        QCOMPARE(t.folders()->topLevelItem(0)->text(0), firstDate);

        // The latest date: a whole meeting's races.
        const QString lastDate = column(t.folders(), 0).last();
        // The last row is the latest date, because the list is ascending again.
        clickRow(t.folders(), dates - 1);
        // QTRY_VERIFY polls until the file list has filled or the default timeout ends.
        QTRY_VERIFY(t.files()->topLevelItemCount() > 1);
        const QStringList names = column(t.files(), 0);
        // The race files, then the special registrations of the date (when any).
        int races = 0;
        // Counts the leading names of the race files of the date; every later name must be a
        // special registration, so the list groups RA files before TK files.
        while (races < names.size() && names[races].startsWith("RA" + lastDate))
            ++races;
        QVERIFY(races > 1);
        for (int i = races; i < names.size(); ++i)
            QVERIFY(names[i].startsWith("TK" + lastDate));
        QCOMPARE(statusPanel(t.w, 2), QString("ファイル数：%1").arg(names.size()));
        button(t.w, "CommandFileZA")->click();
        QVERIFY(column(t.files(), 0).first() > column(t.files(), 0).last());

        // After the Z-to-A sort this row holds the greatest name.
        clickRow(t.files(), 0);
        QTRY_VERIFY(!t.text()->toPlainText().isEmpty());
        QVERIFY(t.text()->toPlainText().startsWith("RA") || t.text()->toPlainText().startsWith("TK"));
        // Panel 5 names the file whose text is shown.
        QCOMPARE(statusPanel(t.w, 5), column(t.files(), 0).first());
    }

    void caretPanelsCountShiftJisBytesFromOneWithLineEndsAsTwo()
    {
        Window t(season_);
        t.year(2024);
        clickRow(t.folders(), 0);
        clickRow(t.files(), 0);
        QPlainTextEdit* text = t.text();
        QTRY_VERIFY(!text->toPlainText().isEmpty());
        text->setFocus();
        // A click at the text's top left puts the caret before the first character: column 1,
        // nothing selected.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(statusPanel(t.w, 3), QString("現在桁 : 1"));
        QCOMPARE(statusPanel(t.w, 4), QString("計 : 0"));
        QTest::keyClick(text, Qt::Key_Right);
        QTest::keyClick(text, Qt::Key_Right);
        // Columns count from one, so two moves right give column 3.
        QCOMPARE(statusPanel(t.w, 3), QString("現在桁 : 3"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier); // a release of an arrow shows it
        // The record begins with single-byte characters, so the six selected characters are also
        // six bytes.
        QCOMPARE(statusPanel(t.w, 4), QString("計 : 6"));
        // The line below the record: after the record's bytes as stored and its CR LF. The
        // race names are kanji, so bytes and characters differ.
        QTest::keyClick(text, Qt::Key_Down);
        // Home puts the caret at the start of the second line.
        QTest::keyClick(text, Qt::Key_Home);
        const QString path = t.files()->topLevelItem(0)->text(1) + t.files()->topLevelItem(0)->text(0);
        QFile stored(path);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The offset of the first CR LF in the raw file is the record's length in bytes.
        const qsizetype bytes = stored.readAll().indexOf("\r\n");
        // A block's length includes its closing separator, hence the minus one.
        const int characters = text->document()->firstBlock().length() - 1;
        // More bytes than characters proves the line holds two-byte characters, so the check below
        // tells bytes from characters.
        QVERIFY(bytes > characters);
        // After a 1270-byte record, the CR LF takes bytes 1271 and 1272, so the second line starts
        // at column 1273, which is bytes + 3.
        QCOMPARE(statusPanel(t.w, 3), QString::fromStdString(groupedCount(bytes + 3)).prepend("現在桁 : "));
        saveScreenshot(*t.w, "frmFILE-record");
    }

    void deleteMovesTheFileToTheTrashAfterTheConfirmation()
    {
        Window t(season_);
        // In kind 6 the file list fills at once, with no folder to choose.
        t.kind(6); // jockeys: files, no folders
        const int count = t.files()->topLevelItemCount();
        QVERIFY(count > 1);
        QCOMPARE(t.folders()->topLevelItemCount(), 0);
        QCOMPARE(statusPanel(t.w, 2), QString("ファイル数：%1").arg(count));
        const QString name = t.files()->topLevelItem(0)->text(0);
        // Jockey files sit in the master root's KS folder.
        const fs::path stored = fs::path(t.master()) / "KS" / name.toStdString();
        QVERIFY(fs::exists(stored));

        // "No": the file stays.
        clickRow(t.files(), 0);
        // The desktop answers the next message from this queue; No must leave the file and the
        // shell untouched.
        t.home.desktop.answers.push_back(MessageAnswer::No);
        button(t.w, "CommandDelete")->click();
        // Exactly one confirmation is shown: a Yes/No question naming the file.
        QCOMPARE(t.home.desktop.shown.size(), std::size_t{1});
        QCOMPARE(t.home.desktop.shown[0].buttons, MessageButtons::YesNo);
        QVERIFY(QString::fromStdString(t.home.desktop.shown[0].text).contains(name));
        QVERIFY(fs::exists(stored));
        QVERIFY(t.trashed.isEmpty());

        // "Yes": into the trash, and the kind is listed again.
        t.home.desktop.answers.push_back(MessageAnswer::Yes);
        button(t.w, "CommandDelete")->click();
        // Waits for the listing again after the move; it should have one file fewer.
        QTRY_COMPARE(t.files()->topLevelItemCount(), count - 1);
        QVERIFY(!fs::exists(stored));
        QVERIFY(QFile::exists(t.trash.path() + "/" + name));
        // The shell receives the full stored path, once.
        QCOMPARE(t.trashed, QStringList{QString::fromStdString(stored.string())});
        QVERIFY(!column(t.files(), 0).contains(name));

        // In a kind with folders the chosen folder's files are listed again.
        t.kind(2);
        t.year(2024);
        const int dates = t.folders()->topLevelItemCount();
        // The second date is chosen, so a refresh has to keep that folder's files rather than the
        // first.
        clickRow(t.folders(), 1);
        const int inFolder = t.files()->topLevelItemCount();
        clickRow(t.files(), 0);
        // No answer is queued this time, yet the test expects the file to go.
        button(t.w, "CommandDelete")->click();
        QTRY_COMPARE(t.files()->topLevelItemCount(), inFolder - 1);
        // Only the file list changes; the dates stay as they were.
        QCOMPARE(t.folders()->topLevelItemCount(), dates);
        QCOMPARE(statusPanel(t.w, 2), QString("ファイル数：%1").arg(inFolder - 1));
    }

    void theDesktopTrashIsTheHomeTrashEvenOfAFreshHome()
    {
        // A fresh home without .local/share, started from a folder that is not writable: the
        // trash is made in the home and nothing lands in the current folder; where the home
        // trash cannot be made the file stays.
        QTemporaryDir home, current;
        // The environment and the current folder are restored before the QVERIFYs below. A failing
        // QVERIFY returns from the function and would otherwise leave HOME and the folder changed
        // for later tests.
        const QByteArray oldHome = qgetenv("HOME"), oldDataHome = qgetenv("XDG_DATA_HOME");
        const QString oldCurrent = QDir::currentPath();
        qputenv("HOME", home.path().toLocal8Bit());
        // With XDG_DATA_HOME unset, the freedesktop trash lives under $HOME/.local/share/Trash,
        // which the fresh home lacks.
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(current.path());
        fs::permissions(current.path().toStdString(), fs::perms::owner_read | fs::perms::owner_exec);
        const fs::path homePath = home.path().toStdString();
        const fs::path record = homePath / "store" / "RA202401130611.txt";
        fs::create_directories(record.parent_path());
        std::ofstream(record) << "RA";
        // This is the real desktop shell, not the fixture's callbacks.
        const bool moved = desktopFileShell().moveToTrash(record.string());

        const fs::path blockedHome = homePath / "blocked";
        fs::create_directories(blockedHome);
        // A plain file named .local stops .local/share/Trash from being created in the second
        // home.
        std::ofstream(blockedHome / ".local") << "not a folder";
        qputenv("HOME", QByteArray::fromStdString(blockedHome.string()));
        // The first move removed the record, so it is written again.
        std::ofstream(record) << "RA";
        const bool movedWithoutTrash = desktopFileShell().moveToTrash(record.string());

        QDir::setCurrent(oldCurrent);
        qputenv("HOME", oldHome);
        if (!oldDataHome.isEmpty())
            qputenv("XDG_DATA_HOME", oldDataHome);
        // Full owner rights again so QTemporaryDir can remove the folder.
        fs::permissions(current.path().toStdString(), fs::perms::owner_all);

        QVERIFY(moved);
        QVERIFY(fs::exists(homePath / ".local/share/Trash/files/RA202401130611.txt"));
        // The trash keeps the file under files and its record under info, named after the file
        // with .trashinfo added.
        QVERIFY(fs::exists(homePath / ".local/share/Trash/info/RA202401130611.txt.trashinfo"));
        QVERIFY(!movedWithoutTrash);
        QVERIFY(fs::exists(record));
        QVERIFY(fs::is_empty(current.path().toStdString()));
    }

    void openUsesTheAssociatedProgramOrSaysThereIsNone()
    {
        Window t(season_);
        t.kind(9); // owners
        clickRow(t.files(), 0);
        button(t.w, "CommandOpen")->click();
        QCOMPARE(t.opened.size(), 1);
        QCOMPARE(t.home.desktop.shown.size(), std::size_t{1});
        // With openSucceeds false, the window tells the user, in an information box, that the
        // extension has no program.
        QCOMPARE(t.home.desktop.shown[0].text, std::string("拡張子が関連付けされていません"));
        QCOMPARE(t.home.desktop.shown[0].icon, MessageIcon::Information);
        t.openSucceeds = true;
        button(t.w, "CommandOpen")->click();
        QCOMPARE(t.opened.size(), 2);
        // A successful open shows no further message.
        QCOMPARE(t.home.desktop.shown.size(), std::size_t{1});
    }

    void horsesRecordsCoursesAndTheYearArrows()
    {
        Window t(season_);
        // The horses' birth years: the year folders under UM.
        std::vector<std::string> years;
        // The folder names under UM are birth years. Sorted as strings, four-digit years keep
        // numeric order, so back() is the latest; std::stoi throws on a name that is not a number.
        for (const auto& e : fs::directory_iterator(fs::path(t.master()) / "UM"))
            years.push_back(e.path().filename().string());
        std::sort(years.begin(), years.end());
        t.kind(5);
        t.year(std::stoi(years.back()));
        QVERIFY(t.folders()->topLevelItemCount() > 0);
        clickRow(t.folders(), 0);
        for (const QString& name : column(t.files(), 0))
            QVERIFY(name.startsWith("UM") || name.startsWith("SE"));

        auto* year = t.w->findChild<QLineEdit*>("TextYear");
        // The year is typed in full-width digits, and the Down arrow still yields 2025: the arrows
        // read full-width input, Down raising the year and Up lowering it.
        year->setText(QStringLiteral("２０２４"));
        t.w->findChild<QToolButton*>("UpDownYearDown")->click();
        QCOMPARE(year->text(), QString("2025"));
        t.w->findChild<QToolButton*>("UpDownYearUp")->click();
        t.w->findChild<QToolButton*>("UpDownYearUp")->click();
        QCOMPARE(year->text(), QString("2023"));

        // Records: "馬場" lists RC/00; a course lists at once; "馬場" again does not.
        t.kind(10);
        QCOMPARE(t.folders()->topLevelItemCount(), 0);
        auto* courses = t.w->findChild<QListWidget*>("ListCourse");
        int withRecords = 0;
        // Tries course rows 1 to 10 and stops at the first one that lists folders on its own.
        for (int c = 1; c <= 10 && withRecords == 0; ++c) {
            courses->setCurrentRow(c);
            if (t.folders()->topLevelItemCount() > 0)
                withRecords = c;
        }
        QVERIFY(withRecords > 0);
        // Choosing row 0 again lists folders again.
        courses->setCurrentRow(0);
        QVERIFY(t.folders()->topLevelItemCount() > 0);
        clickRow(t.folders(), 0);
        for (const QString& name : column(t.files(), 0))
            QVERIFY(name.startsWith("RC"));
    }

    // The field panel names the field of the record's layout at the caret's byte, for a race,
    // a runner and a horse master of either edition (kanji before the caret: bytes, not characters).
    void theFieldPanelNamesTheFieldUnderTheCaret()
    {
        Window t(season_);
        // The records below are written into year 2031 and birth year 2029, so each case finds
        // exactly these files.
        const fs::path race = fs::path(t.home.app->settings.roots().race()) / "2031/20310105";
        const fs::path master = t.master();
        // Written in binary, so the bytes stay exactly as the builder made them.
        auto write = [](const fs::path& file, const jvgen::RecordBuilder& b) {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << b.bytes();
        };
        // Each put takes the start byte and length that the expected panel text names for the
        // field, e.g. 33 and 60 for Hondai.
        write(race / "RA2031010506011.txt",
              jvgen::RecordBuilder("RA", 1272).put(33, 60, "東京優駿").put(593, 12, "日本ダービ"));
        write(race / "SE203101050601101.txt",
              jvgen::RecordBuilder("SE", 555).put(41, 36, "ドウテイオー").put(77, 2, "01"));
        write(master / "UM/2029/2029100001/UM2029100001.txt",
              jvgen::RecordBuilder("UM", 1577).put(12, 10, "2029100001").put(47, 36, "イチゴウ"));
        // The two horse records differ in length, standing for the two editions: byte 213 and the
        // trainer code fall in different fields, as the cases show.
        write(master / "UM/2029/2029100002/UM2029100002.txt",
              jvgen::RecordBuilder("UM", 1609).put(12, 10, "2029100002").put(47, 36, "ニゴウ"));

        // byte is the one-based caret column to test; panel is the text expected in PanelField.
        struct Case {
            int kind;
            int year;
            QString folder;
            QString file;
            int byte;
            QString panel;
        } cases[] = {
            {0, 2031, "20310105", "RA2031010506011.txt", 41, "33: Hondai 競走名本題 (60)"},
            {0, 2031, "20310105", "RA2031010506011.txt", 601, "593: Ryakusyo6 競走名略称６字 (12)"},
            {1, 2031, "20310105", "SE203101050601101.txt", 45, "41: Bamei 馬名 (36)"},
            {1, 2031, "20310105", "SE203101050601101.txt", 77, "77: UmaKigo 馬記号コード (2)"},
            {1, 2031, "20310105", "SE203101050601101.txt", 554, "改行"},
            {5, 2029, "2029100001", "UM2029100001.txt", 213, "213: KettoBamei(1) ３代血統 馬名 (36)"},
            {5, 2029, "2029100001", "UM2029100001.txt", 822, "822: ChokCode 調教師コード (5)"},
            {5, 2029, "2029100002", "UM2029100002.txt", 213, "205: KettoHansyokuNo(1) ３代血統 繁殖登録番号 (10)"},
            {5, 2029, "2029100002", "UM2029100002.txt", 850, "850: ChokCode 調教師コード (5)"},
        };
        auto* field = t.w->findChild<QLabel*>("PanelField");
        QVERIFY(field);
        for (const Case& c : cases) {
            // Labels the failure messages with the file and byte.
            const QString what = c.file + " " + QString::number(c.byte);
            t.kind(c.kind);
            t.year(c.year);
            const int folder = column(t.folders(), 0).indexOf(c.folder);
            QVERIFY2(folder >= 0, qPrintable(what));
            clickRow(t.folders(), folder);
            const int file = column(t.files(), 0).indexOf(c.file);
            QVERIFY2(file >= 0, qPrintable(what));
            clickRow(t.files(), file);
            QTRY_VERIFY(!t.text()->toPlainText().isEmpty());
            // Right after a file opens, before any key, the field panel is empty.
            QCOMPARE(field->text(), QString());
            // The characters before the byte, as the text shows them (a kanji is one).
            const std::string stored = [&] {
                std::ifstream in(t.files()->topLevelItem(file)->text(1).toStdString() + c.file.toStdString(),
                                 std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }();
            // Counts the characters that the bytes before the target take up. If the 40 bytes
            // before byte 41 are 32 single-byte characters and four two-byte kanji, this gives 36.
            const int characters = static_cast<int>(
                QString::fromStdString(sjisToUtf8(stored.substr(0, static_cast<std::size_t>(c.byte - 1)))).size());
            QTextCursor cursor = t.text()->textCursor();
            // Set one short so that the Right arrow lands on the target; the panels are read after
            // a key, as in the caret test.
            cursor.setPosition(characters - 1);
            t.text()->setTextCursor(cursor);
            t.text()->setFocus();
            QTest::keyClick(t.text(), Qt::Key_Right);
            QCOMPARE(statusPanel(t.w, 3), QString::fromStdString("現在桁 : " + groupedCount(c.byte)));
            QCOMPARE(field->text(), c.panel);
        }
        saveScreenshot(*t.w, "frmFILE-field-panel");
    }

    // The filter field keeps the files whose name holds what is typed; a chosen file is the
    // one shown, filtered or not.
    void theFilterNarrowsTheFileList()
    {
        Window t(season_);
        t.year(2024);
        clickRow(t.folders(), t.folders()->topLevelItemCount() - 1);
        QTRY_VERIFY(t.files()->topLevelItemCount() > 2);
        const QStringList all = column(t.files(), 0);
        const QString last = all.last();
        auto* filter = t.w->findChild<QLineEdit*>("TextFilter");
        QVERIFY(filter);
        // The last file's race key, typed in full-width digits.
        const QString key = last.mid(2, last.size() - 6).right(4);
        // Typed in full-width digits, yet the expected list is matched with the plain digits, so
        // the filter must treat the two alike.
        typeText(filter, QString::fromStdString(ToWide(key.toStdString())));
        QStringList kept;
        for (const QString& name : all)
            if (name.contains(key))
                kept << name;
        // The kept files keep their order in the list.
        QCOMPARE(column(t.files(), 0), kept);
        QVERIFY(kept.size() < all.size());
        clickRow(t.files(), kept.size() - 1);
        // The row clicked in the filtered list is the file that panel 5 names.
        QTRY_COMPARE(statusPanel(t.w, 5), kept.last());
        filter->clear();
        // Clearing the filter brings back every file, in the same order.
        QCOMPARE(column(t.files(), 0), all);
    }

    void closeWritesItsPosition()
    {
        Window t(season_);
        t.w->move(30, 45);
        // close() returns true once the window accepts closing; the position is written to the
        // settings then.
        QVERIFY(t.w->close());
        t.w = nullptr;
        const fs::path ini = t.home.folder / "Hoofline.ini";
        // The settings hold the position times fifteen: 30 and 45 are stored as 450 and 675.
        QCOMPARE(ReadIni("Preview Window", "FileLeft", ini), std::string("450"));
        QCOMPARE(ReadIni("Preview Window", "FileTop", ini), std::string("675"));
    }

    void screenshot()
    {
        Window t(season_);
        t.year(2024);
        clickRow(t.folders(), 0);
        clickRow(t.files(), 0);
        QTRY_VERIFY(!t.text()->toPlainText().isEmpty());
        // A click on the first line puts the caret there, so the screenshot shows the caret panels
        // filled.
        QTest::mouseClick(t.text()->viewport(), Qt::LeftButton, {}, QPoint(40, 4));
        saveScreenshot(*t.w, "frmFILE");
    }
};

// QTEST_MAIN provides main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FrmFileTest)
#include "frmFILE_test.moc"
