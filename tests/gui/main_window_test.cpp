// The main window driven through its widgets: toolbar, menus, status panels, the lock used
// during downloads, child windows shown once.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

#include <fstream>

#include "app/frmHFL.h"
#include "app/main_window_layout.h"
#include "base/app_start.h"
#include "shell_test_support.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "views/download/download_flow.h"
#include "views/flash/frmODDS.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

// Members are initialised in declaration order, so folders exists before app is started from its
// program and home paths. link points at the PanelJvLink that window owns after the move, so it
// stays valid only while window lives.
struct Loaded {
    ShellFolders folders;
    AppStart app;
    PanelJvLink* link;
    std::unique_ptr<frmHFL> window;

    // setUp edits the link before the window is built, so the window's constructor already sees
    // those fields; the status checks below show JvInit among the recorded calls once construction
    // is done.
    explicit Loaded(std::function<void(PanelJvLink&)> setUp = {}) : app(startApplication(folders.program, folders.home))
    {
        auto l = std::make_unique<PanelJvLink>();
        link = l.get();
        if (setUp)
            setUp(*l);
        // The window receives the link and the set made by standIns for the two names frmDIFF and
        // frmODDS.
        window = std::make_unique<frmHFL>(app, std::move(l), standIns({"frmDIFF", "frmODDS"}));
    }
    // Looks up the status label named PanelN by object name, for example "Panel3", and returns its
    // text.
    QString panel(int i) const { return window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text(); }
    // Returns null when no button has that object name; the caption test checks for that before
    // using it.
    QPushButton* button(int i) const { return window->findChild<QPushButton*>(QStringLiteral("Button%1").arg(i)); }
};

// Same lookup as Loaded::button, for windows created through MainWindowOnFeed.
QPushButton* toolbarButton(frmHFL& main, int i)
{
    return main.findChild<QPushButton*>(QStringLiteral("Button%1").arg(i));
}

// A child window's parent widget is its MDI frame; qobject_cast gives null for any other parent.
QMdiSubWindow* frameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

// Formats a rectangle for failure messages, for example QRect(10, 20, 30, 40) as "10,20 30x40".
QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function. It turns message_script on and clears what it has shown,
    // and starts desktop_script recording, so each test sees only its own messages and open
    // requests.
    void init()
    {
        message_script::enable();
        message_script::clearShown();
        desktop_script::record();
    }

    void toolbarAndMenusAsTheTablesSay()
    {
        Loaded w;
        // The title is built from the version the application start reports.
        QCOMPARE(w.window->windowTitle(), QString::fromStdString("Hoofline ver " + w.app.version));
        const QStringList captions{
            "レース情報",           "速報オッズ", "データビュア", "馬主勝負服", "特別登録・出馬表・新聞・血統",
            "払戻シュミレーション", "お知らせ",   "閉じる"};
        // Example: 80 is a left edge of 1200 twips divided by 15.
        const QList<int> lefts{0, 80, 160, 240, 320, 536, 664, 736}; // twips / 15
        for (int i = 0; i < 8; ++i) {
            QPushButton* b = w.button(i);
            QVERIFY(b);
            QCOMPARE(b->text(), captions[i]);
            QCOMPARE(b->x(), lefts[i]);
            QCOMPARE(b->height(), 25);
            // The caption fits its button.
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(), qPrintable(b->text()));
        }
        QCOMPARE(w.button(4)->toolTip(), QString("特別登録馬・開催出走馬・競馬新聞・五代血統表"));
        QCOMPARE(w.button(6)->toolTip(), QString("お知らせ（速報開催情報・変更内容）"));

        const QList<QAction*> menus = w.window->menuBar()->actions();
        // The menu bar holds 8 actions. The window menu is last and is checked apart from the
        // other 7.
        QCOMPARE(menus.size(), 8);
        QCOMPARE(menus[7]->text(), QString("ウィンドウ(&W)"));
        const QStringList menuCaptions{"JRA-VAN(&V)", "PATデータ出力(&P)", "TFJVファイル(&T)", "エクセルファイル(&E)",
                                       "設定(&S)",    "ヘルプ(&H)",        "閉じる(&X)"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(menus[i]->text(), menuCaptions[i]);
            // Menus 2 and 3 exist but are hidden.
            QCOMPARE(menus[i]->isVisible(), i != 2 && i != 3);
        }
        QStringList helpItems;
        // Separators are written as "-" so the whole help menu layout can be compared as one list.
        for (QAction* a : menus[5]->menu()->actions())
            helpItems << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(helpItems, QStringList({"開く", "-", "補足テキスト", "-", "ホームページ", "バージョン"}));
    }

    // Each block builds and destroys its own window, so the two link setups never share state.
    void statusPanelsReportTheComponent()
    {
        {
            Loaded w([](PanelJvLink& l) {
                l.folder = "/";
                l.flag = 1;
                l.ver = "0351";
            });
            QCOMPARE(w.panel(1), QString("JVLinkFile 保存する"));
            QCOMPARE(w.panel(2), QString("保存先 /"));
            QCOMPARE(w.panel(3), QString("JvInit 正常"));
            // The version string "0351" is shown as "3.5.1".
            QCOMPARE(w.panel(4), QString("JVLink ver 3.5.1"));
            // With a save folder that exists, only JvInit is called.
            QCOMPARE(w.link->calls, std::vector<std::string>({"JvInit"}));
        }
        {
            // A save folder that does not exist leads to the component's settings dialog.
            Loaded w([](PanelJvLink& l) {
                l.folder = "/no/such/folder";
                // A failing init result of -101 is recorded after JvInit, and the settings dialog
                // is asked for next.
                l.initResult = -101;
            });
            QCOMPARE(w.link->calls, std::vector<std::string>({"JvInit", "settingsDialog"}));
            QCOMPARE(w.panel(1), QString("JVLinkFile 保存しない"));
            // Only the start of the text is compared, since more may follow the error code.
            QVERIFY2(w.panel(3).startsWith("JvInit エラー-101"), qPrintable(w.panel(3)));
        }
    }

    void lockDisablesEveryButtonAndMenuAndKeepsMissingWindowsDisabled()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        QVERIFY(w.button(0)->isEnabled());
        // Button 2 starts disabled, and re-enabling the controls must not turn it on.
        QVERIFY(!w.button(2)->isEnabled()); // no data viewer in this program
        QVERIFY(w.button(7)->isEnabled());
        // The lock is driven through the MainControls interface, so the check covers what any
        // holder of that interface triggers.
        MainControls& controls = *w.window;
        controls.SetMainControlsEnabled(false);
        for (int i = 0; i < 8; ++i)
            QVERIFY(!w.button(i)->isEnabled());
        // The window menu opens no window: it stays, to look at the other windows meanwhile.
        for (QAction* menu : w.window->menuBar()->actions())
            QCOMPARE(menu->isEnabled(), menu->objectName() == "MenuWindow");
        controls.SetMainControlsEnabled(true);
        QVERIFY(w.button(0)->isEnabled() && w.button(1)->isEnabled() && w.button(7)->isEnabled());
        QVERIFY(!w.button(2)->isEnabled());
        // The two hidden menus stay without action; every visible one is back.
        for (QAction* menu : w.window->menuBar()->actions())
            QCOMPARE(menu->isEnabled(), menu->isVisible());
    }

    // openedWindows is cleared after show so that only the clicks below are counted.
    void aButtonShowsItsWindowOnceAndBringsItToTheFront()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        w.window->show();
        openedWindows().clear();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        QTest::mouseClick(w.button(1), Qt::LeftButton);
        // The second click brings its window to the front.
        QCOMPARE(w.window->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmODDS"));
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        // Clicking button 0 again creates nothing new; it reactivates the existing frmDIFF, as the
        // active subwindow check shows.
        QCOMPARE(openedWindows(), std::vector<std::string>({"frmDIFF", "frmODDS"}));
        QCOMPARE(w.window->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(w.window->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmDIFF"));
        // A closed window is made again next time.
        w.window->mdiArea()->activeSubWindow()->close();
        // QTRY_VERIFY waits until childWindow no longer reports the closed window.
        QTRY_VERIFY(w.window->childWindow("frmDIFF") == nullptr);
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        // The next click creates the window a third time.
        QCOMPARE(openedWindows().size(), size_t(3));
    }

    // A window closed by its own "閉じる" takes its frame along, and its toolbar button opens
    // it again (right away, or after the close has been carried out).
    void closeButtonThenToolbarOpensTheWindowAgain_data()
    {
        // Each data row runs the test once, with a window name, its toolbar button index and
        // whether to wait for the close.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("waitForTheClose");
        QTest::newRow("download window") << "frmDIFF" << 0 << true;
        QTest::newRow("flash window") << "frmODDS" << 1 << true;
        QTest::newRow("download window, reopened at once") << "frmDIFF" << 0 << false;
        QTest::newRow("flash window, reopened at once") << "frmODDS" << 1 << false;
    }
    void closeButtonThenToolbarOpensTheWindowAgain()
    {
        QFETCH(QString, name);
        QFETCH(int, button);
        QFETCH(bool, waitForTheClose);
        // MainWindowOnFeed supplies the main window these later tests drive.
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        toolbarButton(main, button)->click();
        QWidget* window = main.childWindow(name.toStdString());
        QVERIFY(window);
        // The window's own close button is the one named "CloseButton" inside it.
        QTest::mouseClick(window->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        // Without the wait, the toolbar click comes while the close may still be pending. The
        // window must still come back, alone in the MDI area.
        if (waitForTheClose)
            QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        toolbarButton(main, button)->click();
        QWidget* again = main.childWindow(name.toStdString());
        QVERIFY(again);
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 1);
        // The only frame left holds the newly returned widget.
        QCOMPARE(main.mdiArea()->subWindowList().front()->widget(), again);
        QVERIFY(again->isVisible());
        QCOMPARE(again->objectName(), name);
    }

    // At the main window's first size the data windows and the data viewer show everything:
    // they have their own size (10620 x 6745, 11265 x 6985 and 9615 x 7215 twips: 708 x 450,
    // 751 x 466 and 641 x 481 pixels at 96 dpi), every control inside it, none squeezed, and
    // the frame inside the main area.
    void dataWindowsHaveTheirSizeAndFitTheMainWindowAtItsFirstSize()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The first size the main window shows at is 821 x 593.
        QCOMPARE(main.size(), QSize(821, 593));
        struct Expected {
            const char* name;
            int button;
            QSize size;
            QStringList mustShow;
        };
        // The button indexes match the toolbar order, and the sizes are the twips from the comment
        // above divided by 15.
        const Expected windows[] = {
            {"frmDIFF",
             0,
             QSize(708, 450),
             {"ListViewLog", "ProgressBar1", "ProgressBar2", "StatusBar1", "UpdateButton0"}},
            {"frmODDS", 1, QSize(751, 466), {"ListViewRA", "ProgressBar1", "ProgressBar2", "StatusBar1", "ButtonAuto"}},
            {"frmFILE",
             2,
             QSize(641, 481),
             {"ListViewFolder", "ListViewFile", "TextFile", "CommandClose", "ListCourse", "OptionKind15", "Panel5"}},
        };
        for (const Expected& e : windows) {
            toolbarButton(main, e.button)->click();
            QWidget* w = main.childWindow(e.name);
            QVERIFY(w);
            QCOMPARE(w->size(), e.size);
            // The layout's minimum size must fit inside the fixed window size, or controls would
            // be squeezed.
            QVERIFY2(w->layout()->minimumSize().width() <= e.size.width() &&
                         w->layout()->minimumSize().height() <= e.size.height(),
                     qPrintable(QStringLiteral("%1 needs %2x%3")
                                    .arg(e.name)
                                    .arg(w->layout()->minimumSize().width())
                                    .arg(w->layout()->minimumSize().height())));
            // Top-level children and children hidden inside w are skipped. Each remaining child's
            // rectangle is mapped into w's coordinates and must lie inside w.
            for (QWidget* child : w->findChildren<QWidget*>()) {
                if (child->isWindow() || !child->isVisibleTo(w))
                    continue;
                const QRect r(child->mapTo(w, QPoint(0, 0)), child->size());
                QVERIFY2(w->rect().contains(r), qPrintable(child->objectName() + " " + describe(r)));
                // A caption is never cut.
                if (auto* b = qobject_cast<QAbstractButton*>(child); b && !b->text().isEmpty())
                    QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->text()));
            }
            for (const QString& name : e.mustShow) {
                QWidget* c = w->findChild<QWidget*>(name);
                // The 10-pixel height floor catches controls that are visible but collapsed.
                QVERIFY2(c && c->isVisible() && c->height() >= 10, qPrintable(name));
            }
            QMdiSubWindow* sub = frameOf(w);
            // The frame's geometry is in the MDI viewport's coordinates, so it is compared with
            // the viewport's rectangle.
            QVERIFY2(main.mdiArea()->viewport()->rect().contains(sub->geometry()),
                     qPrintable(describe(sub->geometry())));
            saveScreenshot(main, QStringLiteral("main-first-size-%1").arg(e.name));
            sub->close();
            // Each window is closed and the area emptied before the next one opens.
            QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        }
    }

    // A window placed far outside the main area (by the settings, or dragged there) is shown
    // inside it, and closing stores where it is now.
    void dataWindowsOutsideTheMainAreaComeBackIntoIt()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        const auto ini = demo.home.folder / "Hoofline.ini";
        // The stored position is written before the window is first opened, so the window reads
        // these far-off values when it is created.
        WriteIni("Preview Window", "DiffTop", "40000000", ini);
        WriteIni("Preview Window", "DiffLeft", "40000000", ini);
        main.resize(1000, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        toolbarButton(main, 0)->click();
        QMdiSubWindow* sub = frameOf(main.childWindow("frmDIFF"));
        const QRect area = main.mdiArea()->viewport()->rect();
        QVERIFY2(area.contains(sub->geometry()), qPrintable(describe(sub->geometry())));
        // A frame dragged far out is brought back inside the area by clicking its toolbar button
        // again.
        sub->move(3000, 2000);
        toolbarButton(main, 0)->click();
        QVERIFY2(area.contains(sub->geometry()), qPrintable(describe(sub->geometry())));
        sub->move(40, 30);
        sub->close();
        QTRY_VERIFY(main.childWindow("frmDIFF") == nullptr);
        // The frame is left at 40, 30 pixels, and closing stores the position in twips: 40 * 15 =
        // 600 and 30 * 15 = 450.
        QCOMPARE(ReadIni("Preview Window", "DiffLeft", ini), std::string("600"));
        QCOMPARE(ReadIni("Preview Window", "DiffTop", ini), std::string("450"));
    }

    // A frame takes the size its window has set: a fixed window fills its frame (no spare
    // room above and below it), a resizable one opens at the size the settings file keeps,
    // but never larger than the screen, whatever a damaged settings file says.
    void framesTakeTheSizeTheirWindowsSet()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        const auto ini = demo.home.folder / "Hoofline.ini";
        // The stored 11700 x 7500 twips come to the 780 x 500 pixels checked further down.
        WriteIni("Preview Window", "FukuWidth", "11700", ini);
        WriteIni("Preview Window", "FukuHeight", "7500", ini);
        // The Info values are meant to be unusable: a width far beyond any screen and a negative
        // height.
        WriteIni("Preview Window", "InfoWidth", "999999999", ini);
        WriteIni("Preview Window", "InfoHeight", "-70", ini);
        main.resize(1000, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        for (const char* name : {"frmDIFF", "frmODDS", "frmFILE", "frmINFO"}) {
            QWidget* w = main.showChildWindow(name);
            QVERIFY2(w, name);
            QTRY_VERIFY(w->isVisible());
            const QRect inFrame = w->geometry();
            // Below the window as much frame as beside it.
            QCOMPARE(frameOf(w)->height() - inFrame.bottom() - 1, inFrame.left());
        }
        const QSize screen = main.screen()->availableGeometry().size();
        QWidget* notices = main.childWindow("frmINFO");
        QVERIFY2(notices->width() <= screen.width(), qPrintable(QString::number(notices->width())));
        // The negative stored height is not used; the height is the larger of the size hint's
        // height and 6960 twips, which is 464 pixels.
        QCOMPARE(notices->height(), notices->minimumSizeHint().expandedTo(QSize(0, 6960 / 15)).height());

        QWidget* owners = main.showChildWindow("frmFUKU");
        QVERIFY(owners);
        QTRY_VERIFY(owners->isVisible());
        QCOMPARE(owners->size(), QSize(780, 500));
        frameOf(owners)->close();
        QTRY_VERIFY(main.childWindow("frmFUKU") == nullptr);
        // The frame is closed and gone before these values are written, so the next open reads
        // them. 2147483647 is the largest 32-bit int.
        WriteIni("Preview Window", "FukuWidth", "99999999", ini);
        WriteIni("Preview Window", "FukuHeight", "2147483647", ini);
        owners = main.showChildWindow("frmFUKU");
        QTRY_VERIFY(owners->isVisible());
        QVERIFY(owners->width() <= screen.width() && owners->height() <= screen.height());
    }

    // The flash window closed while its automatic mode fetches goes once the fetch has ended;
    // meanwhile the main window, its buttons locked, says what is still running.
    void aWindowClosedDuringItsDownloadIsNamedUntilTheDownloadEnds()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.resize(1000, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // A fixed local time is returned by the clock lambda, so the window's time-dependent
        // behaviour is the same on every run.
        LocalTime now = std::chrono::local_days{std::chrono::year{2024} / 1 / 13} + std::chrono::hours{9};
        auto link = demo.home.link();
        ObservedJvLink* observed = link.get();
        // The flash window is built by hand with the observed link, so its reads can be hooked.
        // Its frame deletes it on close, which QPointer alive notices.
        auto* w = new frmODDS(ChildWindowContext{*demo.home.app, main, &main}, std::move(link), [&] { return now; });
        QPointer<QWidget> alive(w);
        QMdiSubWindow* sub = main.mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        // Selects the second entry of the interval combo before starting the automatic mode.
        w->findChild<QComboBox*>("ComboInterval")->setCurrentIndex(1);
        bool closed = false, lockedMeanwhile = false;
        QString said;
        // The hook acts only once, and only while the most recently opened spec starts with "0B";
        // rfind with position 0 is a prefix test.
        observed->onRead = [&](int) {
            if (closed || observed->opens.empty() || observed->opens.back().rfind("0B", 0) != 0)
                return;
            closed = true;
            sub->close(); // the user closes the window while the interval pass runs
            // The status message and the lock are read inside the hook, while the download is
            // still running.
            said = main.statusBar()->currentMessage();
            lockedMeanwhile = !toolbarButton(main, 0)->isEnabled();
        };
        button(w, "ButtonAuto")->click();
        // The waits are long because the automatic pass runs real fetch steps before the hook
        // fires and before the window goes away.
        QTRY_VERIFY_WITH_TIMEOUT(closed, 20000);
        QCOMPARE(said, QString("速報データダウンロード　実行中のダウンロードが終わると閉じます"));
        QVERIFY(lockedMeanwhile);
        // The window is deleted only after the running download ends.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 60000);
        // Once the window is deleted, the status message is cleared, the buttons are unlocked and
        // no frame remains.
        QCOMPARE(main.statusBar()->currentMessage(), QString());
        QVERIFY(toolbarButton(main, 0)->isEnabled());
        QCOMPARE(main.mdiArea()->subWindowList().size(), 0);
    }

    // Message boxes keep the lines they are given (the disk-space question's long line does
    // not wrap before its last word) and are wide enough for their title and a title bar.
    void messageBoxesKeepTheirLinesAndTheirTitle()
    {
        // With message_script off, real QMessageBox dialogs appear, and whenModal inspects each
        // one and closes it.
        message_script::disable();
        QWidget owner;
        owner.show();
        const QStringList texts{QString::fromUtf8(kDiskSpaceQuestion), QStringLiteral("実行されています")};
        for (const QString& text : texts) {
            int labelWidth = 0, longest = 0, boxWidth = 0, titleWidth = 0;
            whenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                const QFontMetrics metrics(label->font());
                // Lines are split on CRLF or LF, and the widest one must fit the label without
                // wrapping.
                for (const QString& line : box->text().split(QRegularExpression("\\r\\n|\\n")))
                    longest = std::max(longest, metrics.horizontalAdvance(line));
                labelWidth = label->contentsRect().width();
                QFont bold = box->font();
                bold.setBold(true);
                titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
                boxWidth = box->width();
                // Clicking the first button closes the box, so showMessage returns and the loop
                // goes on.
                box->buttons().front()->click();
            });
            // Text that holds a line break is asked as a Yes/No question. Other text gets only OK.
            showMessage(&owner, text.toStdString(), MessageIcon::Question,
                        text.contains("\n") ? MessageButtons::YesNo : MessageButtons::Ok);
            QVERIFY2(labelWidth >= longest, qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(longest)));
            // The title, and beside it a title bar's icon and three buttons.
            QVERIFY2(boxWidth >= titleWidth + 4 * 24,
                     qPrintable(QStringLiteral("%1 < %2").arg(boxWidth).arg(titleWidth)));
        }
        message_script::enable();
    }

    void versionBoxAndDocuments()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        // The version box goes through message_script, which records one Information message
        // carrying "\r\nver " and the version.
        w.window->showVersionBox();
        QCOMPARE(message_script::shown().size(), size_t(1));
        QCOMPARE(message_script::shown()[0].icon, MessageIcon::Information);
        QVERIFY(QString::fromStdString(message_script::shown()[0].text)
                    .contains("\r\nver " + QString::fromStdString(w.app.version)));

        // Counting from before makes the check independent of requests recorded earlier.
        const int before = desktop_script::requests().size();
        // Only the program folder is searched, and it holds no help document, so showHelp requests
        // nothing.
        w.window->setDocumentFolders({w.folders.program});
        w.window->showHelp(); // no help document: nothing opens
        QCOMPARE(desktop_script::requests().size(), before);
        w.window->openSettingsFile();
        QCOMPARE(desktop_script::requests().size(), before + 1);
        QCOMPARE(desktop_script::requests().back(), QString::fromStdString(w.app.settingsFile.string()));
        std::filesystem::remove(w.app.settingsFile);
        // The settings file is removed first, so this call must add no request.
        w.window->openSettingsFile(); // a missing settings file is not opened
        QCOMPARE(desktop_script::requests().size(), before + 1);
    }

    // "開く" opens the user guide shipped with the program (a help file of the program folder
    // first), "補足テキスト" the history of changes shipped beside it (the program folder's
    // own copy first).
    void helpOpensTheShippedGuideAndHistory()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        // A reference to the recorded list, so opened.back() sees each later request.
        const QStringList& opened = desktop_script::requests();
        w.window->showHelp();
        QVERIFY2(opened.back().endsWith("/doc/Hoofline.html"), qPrintable(opened.back()));
        QFile guide(opened.back());
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(guide.readAll());
        // The shipped guide must contain each of these section titles.
        for (const char* section : {"初めての起動とフォルダ", "データのダウンロード", "各ウィンドウ", "コマンドライン",
                                    "ファイルの置き場所", "ウィンドウ(W)"})
            QVERIFY2(page.contains(QString::fromUtf8(section)), section);
        w.window->openNotes();
        QVERIFY2(opened.back().endsWith(QStringLiteral("/doc/Hoofline履歴.txt")), qPrintable(opened.back()));
        QVERIFY(QFile::exists(opened.back()));

        // Copies placed in the program folder now take precedence over the shipped documents for
        // both help and notes.
        std::filesystem::create_directories(w.folders.program);
        std::ofstream(w.folders.program / "Hoofline.chm") << "chm";
        std::ofstream(w.folders.program / "Hoofline履歴.txt") << "mine";
        w.window->showHelp();
        QCOMPARE(opened.back(), QString::fromStdString((w.folders.program / "Hoofline.chm").string()));
        w.window->openNotes();
        QCOMPARE(opened.back(), QString::fromStdString((w.folders.program / "Hoofline履歴.txt").string()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
