// The main window driven through its widgets: toolbar, menus, status panels, the lock used
// during downloads, child windows shown once.
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/frmHFL.h"
#include "app/main_window_layout.h"
#include "base/app_start.h"
#include "gui/shell_test_support.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

struct Loaded {
    ShellFolders folders;
    AppStart app;
    PanelJvLink* link;
    std::unique_ptr<frmHFL> window;

    explicit Loaded(std::function<void(PanelJvLink&)> setUp = {})
        : app(StartApplication(folders.program, folders.home))
    {
        auto l = std::make_unique<PanelJvLink>();
        link = l.get();
        if (setUp)
            setUp(*l);
        window = std::make_unique<frmHFL>(app, std::move(l), standIns({"frmDIFF", "frmODDS"}));
    }
    QString panel(int i) const { return window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text(); }
    QPushButton* button(int i) const { return window->findChild<QPushButton*>(QStringLiteral("Button%1").arg(i)); }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        message_script::enable();
        message_script::clearShown();
        desktop_script::record();
    }

    void toolbarAndMenusAsTheTablesSay()
    {
        Loaded w;
        QCOMPARE(w.window->windowTitle(), QString::fromStdString("Hoofline ver " + w.app.version));
        const QStringList captions{"レース情報", "速報オッズ", "データビュア", "馬主勝負服",
                                   "特別登録・出馬表・新聞・血統", "払戻シュミレーション", "お知らせ", "閉じる"};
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
        QCOMPARE(menus.size(), 7);
        const QStringList menuCaptions{"JRA-VAN(&V)", "PATデータ出力(&P)", "TFJVファイル(&T)", "エクセルファイル(&E)",
                                       "設定(&S)", "ヘルプ(&H)", "閉じる(&X)"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(menus[i]->text(), menuCaptions[i]);
            QCOMPARE(menus[i]->isVisible(), i != 2 && i != 3);
        }
        QStringList helpItems;
        for (QAction* a : menus[5]->menu()->actions())
            helpItems << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(helpItems, QStringList({"開く", "-", "補足テキスト", "-", "ホームページ", "バージョン"}));
    }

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
            QCOMPARE(w.panel(4), QString("JVLink ver 3.5.1"));
            QCOMPARE(w.link->calls, std::vector<std::string>({"JvInit"}));
        }
        {
            // A save folder that does not exist leads to the component's settings dialog.
            Loaded w([](PanelJvLink& l) {
                l.folder = "/no/such/folder";
                l.initResult = -101;
            });
            QCOMPARE(w.link->calls, std::vector<std::string>({"JvInit", "settingsDialog"}));
            QCOMPARE(w.panel(1), QString("JVLinkFile 保存しない"));
            QVERIFY2(w.panel(3).startsWith("JvInit エラー-101"), qPrintable(w.panel(3)));
        }
    }

    void lockDisablesEveryButtonAndMenuAndKeepsMissingWindowsDisabled()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        QVERIFY(w.button(0)->isEnabled());
        QVERIFY(!w.button(2)->isEnabled()); // no data viewer in this program
        QVERIFY(w.button(7)->isEnabled());
        MainControls& controls = *w.window;
        controls.SetMainControlsEnabled(false);
        for (int i = 0; i < 8; ++i)
            QVERIFY(!w.button(i)->isEnabled());
        for (QAction* menu : w.window->menuBar()->actions())
            QVERIFY(!menu->isEnabled());
        controls.SetMainControlsEnabled(true);
        QVERIFY(w.button(0)->isEnabled() && w.button(1)->isEnabled() && w.button(7)->isEnabled());
        QVERIFY(!w.button(2)->isEnabled());
        // The two hidden menus stay without action; every visible one is back.
        for (QAction* menu : w.window->menuBar()->actions())
            QCOMPARE(menu->isEnabled(), menu->isVisible());
    }

    void aButtonShowsItsWindowOnceAndBringsItToTheFront()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        w.window->show();
        openedWindows().clear();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        QTest::mouseClick(w.button(1), Qt::LeftButton);
        QCOMPARE(w.window->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmODDS"));
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        QCOMPARE(openedWindows(), std::vector<std::string>({"frmDIFF", "frmODDS"}));
        QCOMPARE(w.window->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(w.window->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmDIFF"));
        // A closed window is made again next time.
        w.window->mdiArea()->activeSubWindow()->close();
        QTRY_VERIFY(w.window->childWindow("frmDIFF") == nullptr);
        QTest::mouseClick(w.button(0), Qt::LeftButton);
        QCOMPARE(openedWindows().size(), size_t(3));
    }

    void versionBoxAndDocuments()
    {
        Loaded w([](PanelJvLink& l) { l.folder = "/"; });
        w.window->showVersionBox();
        QCOMPARE(message_script::shown().size(), size_t(1));
        QCOMPARE(message_script::shown()[0].icon, MessageIcon::Information);
        QVERIFY(QString::fromStdString(message_script::shown()[0].text).contains("\r\nver " + QString::fromStdString(w.app.version)));

        const int before = desktop_script::requests().size();
        w.window->showHelp(); // no help document: nothing opens
        QCOMPARE(desktop_script::requests().size(), before);
        w.window->openSettingsFile();
        QCOMPARE(desktop_script::requests().size(), before + 1);
        QCOMPARE(desktop_script::requests().back(), QString::fromStdString(w.app.settingsFile.string()));
        std::filesystem::remove(w.app.settingsFile);
        w.window->openSettingsFile(); // a missing settings file is not opened
        QCOMPARE(desktop_script::requests().size(), before + 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
