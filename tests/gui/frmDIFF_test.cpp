// The download window driven through its widgets against a generated feed.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/frmHFL.h"
#include "base/settings_file.h"
#include "db/database.h"
#include "views/download/download_flow.h"
#include "views/download/frmDIFF.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

// Looks up the download log row whose first column equals spec exactly, among top-level items
// only; returns nullptr when no row matches, though callers dereference the result directly.
QTreeWidgetItem* logRow(QWidget* w, const char* spec)
{
    auto found = w->findChild<QTreeWidget*>("ListViewLog")->findItems(QString::fromUtf8(spec), Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// Counts regular files at any depth below root; the error_code constructor makes a missing or
// unreadable root give the end iterator, so the count is 0 rather than an exception.
std::size_t filesUnder(const fs::path& root)
{
    std::size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it)
        n += it->is_regular_file() ? 1 : 0;
    return n;
}

// Counts the paint events a widget and its children receive.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Only observes: returning false lets every event, paints included, reach its widget as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class FrmDiffTest : public QObject {
    Q_OBJECT

    struct Window : OpenWindow<frmDIFF> {
        // Builds a feed of the given number of days before opening the window; with days 0 no feed
        // is made, so the window opens on a home with nothing to download.
        explicit Window(int days = 2, bool noWait = true) : OpenWindow(noWait)
        {
            if (days > 0)
                home.makeFeed(days);
            open();
        }
    };

private slots:
    // With no feed, the window must show its fixed captions, the first-run check defaults and a
    // log of eight empty rows.
    void loadShowsCaptionsSettingsAndAnEmptyLog()
    {
        Window t(0);
        QCOMPARE(t.w->windowTitle(), QString("レースデータダウンロード　蓄積系データ　セットアップ"));
        QCOMPARE(button(t.w, "ItemButton5")->text(), QString("出走別着度数"));
        QCOMPARE(button(t.w, "UpdateButton2")->text(), QString("今週データ確定後に更新"));
        QCOMPARE(t.w->findChild<QCheckBox*>("Check0")->isChecked(), true); // first-run race kinds 0-7, 11, 17
        QCOMPARE(t.w->findChild<QCheckBox*>("Check13")->isChecked(), false);
        QVERIFY(t.w->findChild<QRadioButton*>("OptionSetup")->isChecked());
        QVERIFY(!t.w->findChild<QCheckBox*>("CheckFromDate")->isChecked());
        QCOMPARE(t.w->findChild<QLineEdit*>("TextYear")->text(), QString::number(QDate::currentDate().year()));
        auto* log = t.w->findChild<QTreeWidget*>("ListViewLog");
        QCOMPARE(log->topLevelItemCount(), 8);
        QCOMPARE(log->topLevelItem(7)->text(0), QString("SNPN"));
        QCOMPARE(log->topLevelItem(0)->text(1), QString());
        auto* files = t.w->findChild<QProgressBar*>("ProgressBar1");
        // At rest the file progress bar is shown full, not empty.
        QCOMPARE(files->value(), files->maximum());
        QVERIFY(t.home.desktop.shown.empty()); // JvInit answered 0
    }

    void diskSpaceQuestionAnsweredNoChangesNothing()
    {
        Window t;
        // The answer is queued before the click, so the disk-space question gets No and the run
        // never starts: no lock, no open spec, no log file and no status text.
        t.home.desktop.answers.push_back(MessageAnswer::No);
        button(t.w, "ItemButton0")->click();
        QCOMPARE(t.home.desktop.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(t.home.desktop.shown[0].text), QString::fromUtf8(kDiskSpaceQuestion));
        QVERIFY(t.home.desktop.shown[0].buttons == MessageButtons::YesNo);
        QVERIFY(t.controls.calls.empty());
        QVERIFY(t.link->opens.empty());
        QVERIFY(!fs::exists(t.home.folder / "Hoofline.log"));
        QCOMPARE(panel(t.w, 1), QString());

        // The update buttons lock the main window first and give it back on No.
        t.home.desktop.answers.push_back(MessageAnswer::No);
        button(t.w, "UpdateButton0")->click();
        // false then true: the main window's controls are disabled before the question and enabled
        // again after the No.
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));
        QVERIFY(t.link->opens.empty());
    }

    void itemButtonSetsUpOneSpecAndShowsTheLog()
    {
        Window t;
        bool lockedDuringRun = false;
        // Samples the lock at every record read, so the assertion proves the controls were
        // disabled while data flowed, not merely toggled.
        t.link->onRead = [&](int) { lockedDuringRun = !t.controls.enabled(); };
        button(t.w, "ItemButton0")->click();
        QVERIFY(lockedDuringRun);
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));
        QCOMPARE(t.link->opens, std::vector<std::string>{"RACE"});
        // Panel 1 starts with the mode and the elapsed time; a generated two-day feed finishes
        // within the first minute.
        QVERIFY(panel(t.w, 1).startsWith("セットアップ  0 時間 0 分"));
        QCOMPARE(panel(t.w, 3), QString("　終了"));
        QTreeWidgetItem* race = logRow(t.w, "RACE");
        QVERIFY(race->text(1).endsWith(".jvd"));
        QCOMPARE(race->text(3), QString("0"));
        QVERIFY(logRow(t.w, "DIFN")->text(1).isEmpty());
        // The file name kept in Hoofline.txt under RACE must match the one the log shows, since
        // later runs resume from it.
        QCOMPARE(QString::fromStdString(ReadIni("FileName", "RACE", t.home.folder / "Hoofline.txt")), race->text(1));
        QVERIFY(filesUnder(t.home.app->settings.root(StoreRoot::Race)) > 0);
        QVERIFY(t.w->findChild<QLabel*>("Label1")->text().isEmpty());
        QVERIFY(t.w->findChild<QWidget*>("Frame1")->isEnabled());
        auto* records = t.w->findChild<QProgressBar*>("ProgressBar2");
        // The record bar is left full once the spec has finished.
        QCOMPARE(records->value(), records->maximum());
        // The second click finds a log: no question any more.
        t.home.desktop.shown.clear();
        button(t.w, "ItemButton1")->click();
        QVERIFY(t.home.desktop.shown.empty());
        QCOMPARE(logRow(t.w, "DIFN")->text(3), QString("0"));
    }

    void withDatabaseExportASetupEndsByExportingItsFiles()
    {
        Window t;
        // An enabled database with an empty path falls back to Hoofline.db in the program folder,
        // which is opened directly below.
        t.home.app->settings.setDatabase({true, ""}); // the default: Hoofline.db in the program folder
        button(t.w, "ItemButton0")->click();
        QVERIFY2(panel(t.w, 1).startsWith("データベース出力: ") && panel(t.w, 1).contains(" files exported, "),
                 qPrintable(panel(t.w, 1)));
        db::DbStatus status;
        auto database = db::openSqlite((t.home.folder / "Hoofline.db").string(), status);
        QVERIFY2(database, status.error.c_str());
        std::vector<db::ExportedFile> files;
        QVERIFY(database->exportedFiles(files));
        QVERIFY(!files.empty());
        std::vector<std::pair<std::string, std::int64_t>> counts;
        QVERIFY(database->tableCounts(counts));
        std::int64_t rows = 0;
        // Sums rows over every table; any positive total shows records reached the database, not
        // just the export list.
        for (const auto& [table, count] : counts)
            rows += count;
        QVERIFY(rows > 0);
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));
    }

    void updateTakesTheSpecsOfTheTickedKinds()
    {
        Window t;
        // Check17 on and Check13, Check14 off must leave exactly the four specs below, opened in
        // this order.
        t.w->findChild<QCheckBox*>("Check17")->setChecked(true);
        t.w->findChild<QCheckBox*>("Check14")->setChecked(false);
        t.w->findChild<QCheckBox*>("Check13")->setChecked(false);
        button(t.w, "UpdateButton0")->click();
        QCOMPARE(t.link->opens, (std::vector<std::string>{"RACE", "DIFN", "BLDN", "SNPN"}));
        QVERIFY(QRegularExpression("^データ更新  \\d+ 分 \\d+ 秒$").match(panel(t.w, 1)).hasMatch());
        // YSCH belongs to an unticked kind, so its row keeps no file name.
        QVERIFY(logRow(t.w, "YSCH")->text(1).isEmpty());
        QCOMPARE(logRow(t.w, "BLDN")->text(3), QString("0"));
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));

        // A normal update afterwards asks only for newer files, from the log.
        t.w->findChild<QRadioButton*>("OptionNormal")->setChecked(true);
        t.link->opens.clear();
        button(t.w, "UpdateButton1")->click();
        // The normal update opens the same four specs again and adds TOKU.
        QCOMPARE(t.link->opens, (std::vector<std::string>{"RACE", "DIFN", "BLDN", "SNPN", "TOKU"}));
    }

    void stopDuringTheFirstSpecSkipsTheRestButTheSpecialDataStillRuns()
    {
        Window t;
        int readsAtStop = 0;
        t.link->onRead = [&](int reads) {
            // Stops at read 40 only while RACE is the sole open spec, i.e. inside the first spec.
            if (reads == 40 && t.link->opens.size() == 1) {
                button(t.w, "StopButton")->click();
                readsAtStop = reads;
            }
        };
        button(t.w, "UpdateButton1")->click();
        QVERIFY(readsAtStop > 0);
        QCOMPARE(t.link->opens, (std::vector<std::string>{"RACE", "TOKU"}));
        // The second true comes from the stop itself; the end of the run releases the controls
        // once more.
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true, true})); // stop gives the controls back at once
        bool told = false;
        for (const auto& m : t.home.desktop.shown)
            told |= m.text == "データ処理を中止しました" && m.icon == MessageIcon::Information;
        QVERIFY(told);
        QVERIFY(logRow(t.w, "DIFN")->text(1).isEmpty());
        // The record column of a spec that ends normally reads 0; a stopped one keeps the length
        // of its last record.
        QVERIFY(logRow(t.w, "RACE")->text(3) != "0"); // stopped inside the data spec: a record length
    }

    void fromDateAsksEverySpecFromThatDate()
    {
        Window t;
        t.w->findChild<QCheckBox*>("CheckFromDate")->setChecked(true);
        // Full-width digits are typed here so the test covers their conversion.
        t.w->findChild<QLineEdit*>("TextYear")->setText("２００５"); // full-width digits read as half-width
        t.w->findChild<QComboBox*>("ComboMonth")->setCurrentIndex(3);
        t.w->findChild<QComboBox*>("ComboDay")->setCurrentIndex(1);
        QStringList labels;
        t.link->onRead = [&](int reads) {
            // Read on the first record, while the run still shows the start date it asked for.
            if (reads == 1)
                labels << t.w->findChild<QLabel*>("Label1")->text() << t.w->findChild<QLabel*>("Label2")->text();
        };
        button(t.w, "ItemButton0")->click();
        // Year 2005, month index 3 and day index 1 become 2005-03-01 at midnight for both labels.
        QCOMPARE(labels, (QStringList{"20050301000000", "20050301000000"}));
    }

    void spinControlSteps()
    {
        Window t(0);
        auto* year = t.w->findChild<QLineEdit*>("TextYear");
        // The full-width year is converted before stepping: 2024 down gives 2025, then two steps
        // up give 2023, so down raises the year and up lowers it.
        year->setText("２０２４");
        t.w->findChild<QToolButton*>("SpinYearDown")->click();
        QCOMPARE(year->text(), QString("2025"));
        t.w->findChild<QToolButton*>("SpinYearUp")->click();
        t.w->findChild<QToolButton*>("SpinYearUp")->click();
        QCOMPARE(year->text(), QString("2023"));
    }

    // Closing while a spec downloads stops the engine after its record; the window goes once
    // the engine has left its loop, its settings written.
    void closeDuringARunWaitsForTheEngine()
    {
        Window t;
        // QPointer becomes null once the window is deleted, which is how the test notices the
        // delayed close.
        QPointer<frmDIFF> window(t.w);
        int readsAtClose = -1;
        t.link->onRead = [&](int reads) {
            if (reads == 20 && readsAtClose < 0) {
                readsAtClose = reads;
                // Closing from inside a read must be refused; the window closes itself later.
                QVERIFY(!t.w->close()); // not yet: the engine is still inside its read
            }
        };
        button(t.w, "ItemButton0")->click();
        // No read happens after the one during which close was asked.
        QCOMPARE(t.link->reads, readsAtClose);
        QTRY_VERIFY(window.isNull());
        // The window is gone, so the fixture is given no dangling pointer.
        t.w = nullptr;
        QCOMPARE(t.controls.calls.back(), true);
        // Check0 is ticked by default, so the settings written on the way out hold 1 for it.
        QCOMPARE(ReadIni("RACE", "0SIKI", t.home.folder / "Hoofline.ini"), std::string("1"));
    }

    // Status panel 2 shows the file being read: the longest name of the feed fits in it.
    void statusPanelTwoHoldsAWholeFileName()
    {
        Window t(2);
        QString longest;
        // Picks the longest .jvd file name in the feed; with equal lengths the first one found
        // stays.
        for (const auto& e : fs::recursive_directory_iterator(t.home.feed))
            if (e.is_regular_file() && e.path().extension() == ".jvd")
                longest = std::max(longest, QString::fromStdString(e.path().filename().string()),
                                   [](const QString& a, const QString& b) { return a.size() < b.size(); });
        // Names of at least 26 characters make the width check meaningful.
        QVERIFY(longest.size() >= 26);
        auto* p2 = t.w->findChild<QLabel*>("Panel2");
        p2->setText(longest);
        // A framed label keeps an indent of half an "x" before its text.
        const int needed = p2->fontMetrics().horizontalAdvance(longest) + p2->fontMetrics().horizontalAdvance('x') / 2;
        // Compares against the contents rectangle, which already excludes the frame.
        QVERIFY2(needed <= p2->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(p2->contentsRect().width())));
    }

    void closeWritesItsKeys()
    {
        Window t(0);
        t.w->findChild<QCheckBox*>("Check13")->setChecked(true);
        t.w->findChild<QCheckBox*>("Check0")->setChecked(false);
        t.w->findChild<QRadioButton*>("OptionNormal")->setChecked(true);
        t.w->findChild<QCheckBox*>("CheckMasterRC")->setChecked(true);
        // Position is stored times 15: x 150 becomes DiffLeft 2250 and y 75 becomes DiffTop 1125.
        t.w->move(150, 75);
        QVERIFY(t.w->close());
        t.w = nullptr; // deleted on close
        const fs::path ini = t.home.folder / "Hoofline.ini";
        QCOMPARE(ReadIni("RACE", "13SIKI", ini), std::string("1"));
        QCOMPARE(ReadIni("RACE", "0SIKI", ini), std::string("0"));
        QCOMPARE(ReadIni("Option", "DIFF", ini), std::string("1"));
        QCOMPARE(ReadIni("Option", "MasterRC", ini), std::string("1"));
        // MasterUM is never touched here, so it is written as 0.
        QCOMPARE(ReadIni("Option", "MasterUM", ini), std::string("0"));
        QCOMPARE(ReadIni("Preview Window", "DiffLeft", ini), std::string("2250"));
        QCOMPARE(ReadIni("Preview Window", "DiffTop", ini), std::string("1125"));
    }

    // The main window opens the download window from its toolbar; a demo setup runs in it with
    // the main window locked, and the main window is usable again afterwards.
    void mainWindowOpensTheDownloadWindowForADemoSetup()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.resize(1000, 880);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QPushButton*>("Button0")->click();
        // The toolbar button opens the download window as a child the main window can look up by
        // name.
        auto* w = qobject_cast<frmDIFF*>(main.childWindow("frmDIFF"));
        QVERIFY(w);
        bool lockedDuringRun = false;
        auto* flashButton = main.findChild<QPushButton*>("Button1");
        QTimer probe;
        // A zero-interval timer fires whenever the event loop runs during the setup, so it samples
        // Button1 while the run is still going; the null check guards the raw pointer.
        connect(&probe, &QTimer::timeout, [&] { lockedDuringRun |= flashButton && !flashButton->isEnabled(); });
        probe.start(0);
        button(w, "UpdateButton0")->click();
        probe.stop();
        QVERIFY(lockedDuringRun);
        // After the run Button1 is enabled again.
        QVERIFY(flashButton->isEnabled());
        QVERIFY(w->isVisible());
        QCOMPARE(logRow(w, "RACE")->text(3), QString("0"));
        QCOMPARE(logRow(w, "DIFN")->text(3), QString("0"));
        QVERIFY(panel(w, 1).startsWith("データ更新  "));
        QCoreApplication::processEvents(); // the last texts painted before the picture
        saveScreenshot(main, "main_with_download_window");
    }

    // A whole setup with the store's pauses on: the window repaints while it runs and a stop
    // pressed from the event loop is honoured before the next record is read.
    void staysResponsiveDuringAFullSetup()
    {
        // noWait false keeps the store's pauses, so the event loop actually runs between records.
        Window t(3, false);
        PaintCounter counter;
        // Filters go on every child widget, not on the window itself, so only child repaints are
        // counted.
        for (QWidget* child : t.w->findChildren<QWidget*>())
            child->installEventFilter(&counter);
        int readsAtStop = -1;
        int paintsBeforeStop = 0;
        int paintsAtFirstRead = -1;
        t.link->onRead = [&](int reads) {
            // The paint count at the first record is the baseline; only paints after it show
            // repainting during reads.
            if (reads == 1)
                paintsAtFirstRead = counter.paints;
        };
        // A timer of the event loop, not a call from the engine: it fires only when the
        // running setup lets window messages through.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            // Waits for 300 reads so the stop lands in the middle of RACE, and fires only once.
            if (t.link->reads >= 300 && readsAtStop < 0) {
                paintsBeforeStop = counter.paints;
                button(t.w, "StopButton")->click();
                readsAtStop = t.link->reads;
                poll.stop();
            }
        });
        poll.start();
        button(t.w, "UpdateButton0")->click();
        QVERIFY(readsAtStop >= 300);
        // The stop takes effect before another record is read.
        QCOMPARE(t.link->reads, readsAtStop); // not one read after the stop
        QVERIFY(paintsAtFirstRead >= 0);
        QVERIFY(paintsBeforeStop > paintsAtFirstRead); // repainted while records were read
        // Stopping during the first spec ends the whole setup; no other spec is opened.
        QCOMPARE(t.link->opens, std::vector<std::string>{"RACE"});
        QVERIFY(logRow(t.w, "RACE")->text(1).endsWith(".jvd"));
    }
};

QTEST_MAIN(FrmDiffTest)
#include "frmDIFF_test.moc"
