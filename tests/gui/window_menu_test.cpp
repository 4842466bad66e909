// The main window's "ウィンドウ(&W)" menu and keys over real child windows: where windows
// without a stored position open, cascade and tile, the list of open windows, Ctrl+F4 and
// Ctrl+Tab / Ctrl+Shift+Tab.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include "app/frmHFL.h"
#include "shell_test_support.h"
#include "ui/message_box.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

QMdiSubWindow* frameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

QMenu* windowMenu(frmHFL& main)
{
    for (QAction* a : main.menuBar()->actions())
        if (a->objectName() == "MenuWindow")
            return a->menu();
    return nullptr;
}

QAction* menuItem(frmHFL& main, const QString& name)
{
    QMenu* menu = windowMenu(main);
    emit menu->aboutToShow(); // as when the user opens it
    return menu->findChild<QAction*>(name);
}

QString active(frmHFL& main)
{
    QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
    return sub && sub->widget() ? sub->widget()->objectName() : QString();
}

// The data viewer, the owner silks window and the notices window, opened by their buttons.
void openThree(frmHFL& main)
{
    for (const char* name : {"frmFILE", "frmFUKU", "frmINFO"})
        QVERIFY2(main.showChildWindow(name), name);
}

} // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        message_script::enable();
        message_script::clearShown();
    }

    void windowsWithoutStoredPositionOpenCascaded()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.resize(1400, 900);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        openThree(main);
        const QPoint a = frameOf(main.childWindow("frmFILE"))->pos();
        const QPoint b = frameOf(main.childWindow("frmFUKU"))->pos();
        const QPoint c = frameOf(main.childWindow("frmINFO"))->pos();
        QCOMPARE(a, QPoint(0, 0));
        QVERIFY2(b.x() > a.x() && b.y() > a.y(), qPrintable(QStringLiteral("%1,%2").arg(b.x()).arg(b.y())));
        QVERIFY2(c.x() > b.x() && c.y() > b.y(), qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
        QCOMPARE(c - b, b - a);

        // A stored position is kept: the window opens where it was closed.
        QWidget* file = main.childWindow("frmFILE");
        frameOf(file)->move(300, 200);
        frameOf(file)->close();
        QTRY_VERIFY(main.childWindow("frmFILE") == nullptr);
        QWidget* again = main.showChildWindow("frmFILE");
        QCOMPARE(frameOf(again)->pos(), QPoint(300, 200));
    }

    void cascadeAndTileArrangeEveryOpenWindow()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.resize(1500, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        openThree(main);
        QMenu* menu = windowMenu(main);
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->text(), QString("ウィンドウ(&W)"));
        // After the other menus.
        QCOMPARE(main.menuBar()->actions().back(), menu->menuAction());

        QAction* tile = menuItem(main, "MenuTile");
        QVERIFY(tile);
        QCOMPARE(tile->text(), QString("並べて表示"));
        tile->trigger();
        const QRect area = main.mdiArea()->viewport()->rect();
        QList<QRect> frames;
        for (const char* name : {"frmFILE", "frmFUKU", "frmINFO"})
            frames << frameOf(main.childWindow(name))->geometry();
        // Two side by side above, the third below at the left edge, in the order they were
        // opened. The data viewer keeps its fixed size; the silks window, which can be
        // resized, takes its cell's width.
        QCOMPARE(frames[0].topLeft(), QPoint(0, 0));
        QCOMPARE(frames[1].topLeft(), QPoint(area.width() / 2, 0));
        QCOMPARE(frames[2].topLeft(), QPoint(0, area.height() / 2));
        QCOMPARE(main.childWindow("frmFILE")->size(), QSize(641, 481));
        QCOMPARE(frames[1].width(), area.width() - area.width() / 2);
        QVERIFY(!frames[0].intersects(frames[1]));
        saveScreenshot(main, QStringLiteral("window-menu-tiled"));
        // The same with the window menu open over it: the whole screen, as the menu is a
        // window of its own.
        if (!qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR").isEmpty()) {
            emit menu->aboutToShow();
            menu->popup(main.mapToGlobal(
                QPoint(main.menuBar()->actionGeometry(menu->menuAction()).left(), main.menuBar()->height())));
            QTest::qWait(300);
            main.screen()->grabWindow(0).save(qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR") +
                                              "/window-menu-open.png");
            menu->hide();
        }

        QAction* cascade = menuItem(main, "MenuCascade");
        QCOMPARE(cascade->text(), QString("重ねて表示"));
        cascade->trigger();
        QList<QPoint> corners;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::StackingOrder))
            corners << sub->pos();
        QCOMPARE(corners.size(), 3);
        QCOMPARE(corners[0], QPoint(0, 0));
        QVERIFY(corners[1].x() > 0 && corners[1] - corners[0] == corners[2] - corners[1]);
        // The window at the front stays active.
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.mdiArea()->subWindowList(QMdiArea::StackingOrder).back());
    }

    void theListBringsAHiddenWindowForward()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        openThree(main);
        QCOMPARE(active(main), QString("frmINFO"));
        // The list in opening order, the active window checked.
        QStringList items;
        QMenu* menu = windowMenu(main);
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith("MenuWindow_"))
                items << a->text() + (a->isChecked() ? "*" : "");
        QCOMPARE(items, QStringList({"&1 JRA-VANデータファイルビュア", "&2 馬主別勝負服",
                                     "&3 お知らせ（速報開催情報・変更内容）*"}));
        // The data viewer lies under the two others (and minimised, out of sight altogether).
        frameOf(main.childWindow("frmFILE"))->showMinimized();
        QAction* file = menuItem(main, "MenuWindow_frmFILE");
        QVERIFY(file);
        file->trigger();
        QCOMPARE(active(main), QString("frmFILE"));
        QVERIFY(!frameOf(main.childWindow("frmFILE"))->isMinimized());
        QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).back()->widget()->objectName(),
                 QString("frmFILE"));
        QVERIFY(menuItem(main, "MenuWindow_frmFILE")->isChecked());
        QVERIFY(!menuItem(main, "MenuWindow_frmINFO")->isChecked());
    }

    void keysCloseAndMoveBetweenWindows()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        openThree(main);
        QCOMPARE(active(main), QString("frmINFO"));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &main;
        // Ctrl+Tab: the next in opening order, round to the first; Ctrl+Shift+Tab back.
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(active(main), QString("frmFILE"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(active(main), QString("frmFUKU"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(active(main), QString("frmFILE"));
        // Ctrl+F4 closes the active window only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(main.childWindow("frmFILE") == nullptr);
        QVERIFY(main.childWindow("frmFUKU") && main.childWindow("frmINFO"));
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 2);
    }
};

HOOFLINE_DESKTOP_TEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
