// Start-up of the desktop application, driven through its real windows: the first run, the
// order of the child windows, the refusal of a second copy, the settings written on close.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <fstream>
#include <map>

#include "app/frmHFL.h"
#include "app/startup_qt.h"
#include "base/settings.h"
#include "shell_test_support.h"
#include "ui/message_box.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

DesktopOptions optionsFor(const ShellFolders& f)
{
    return {f.program, f.home,
            [](const AppStart&) -> std::unique_ptr<JvLink> {
                auto link = std::make_unique<PanelJvLink>();
                link->folder = "/"; // an existing save folder: no component dialog
                return link;
            },
            standIns({"frmDIFF", "frmODDS", "frmFILE", "frmDEN", "frmPAY"})};
}

QStringList subWindowNames(frmHFL* main)
{
    QStringList names;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        names << sub->widget()->objectName();
    return names;
}

// A missing file reads as "<missing>", so it cannot be mistaken for an empty one.
std::string readFile(const std::filesystem::path& p)
{
    QFile f(QString::fromStdString(p.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // openedWindows() is a static list shared by every test, so it is emptied here along with the
    // record of shown messages.
    void init()
    {
        message_script::enable();
        message_script::clearShown();
        openedWindows().clear();
    }

    // No settings file and no roots: a first run. The hook is armed before start() because the
    // dialog is entered inside that call.
    void firstRunWritesTheSkeletonOpensTheWindowsThenTheModalDialog()
    {
        ShellFolders f;
        DesktopStart start;
        bool dialogSeen = false;
        // This runs while start() waits in the modal dialog, so it sees the state as it is before
        // the dialog is saved.
        whenModal([&](QWidget* modal) {
            dialogSeen = true;
            QCOMPARE(modal->objectName(), QString("frmSET"));
            QCOMPARE(modal->windowTitle(), QString("初期設定"));
            // Only saving leaves the dialog on a first run.
            auto* close = modal->findChild<QPushButton*>("CloseButton");
            QVERIFY(close && !close->isEnabled());
            // Up to here the file is the bare skeleton: first-run flags are not written.
            QCOMPARE(readFile(f.ini()), std::string(settingsSkeleton()));
            frmHFL* main = start.mainWindow();
            QVERIFY(main && main->isVisible());
            // Both do-not-open flags 0 and DataType 0: flash first, download last and in front.
            QCOMPARE(subWindowNames(main), QStringList({"frmODDS", "frmDIFF"}));
            QCOMPARE(main->mdiArea()->activeSubWindow()->widget()->objectName(), QString("frmDIFF"));
            modal->findChild<QPushButton*>("SaveButton")->click(); // default roots; "Yes" creates them
        });
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        QVERIFY(dialogSeen);
        QCOMPARE(openedWindows(), std::vector<std::string>({"frmODDS", "frmDIFF"}));
        // Saving created the default roots and stored them.
        const std::string race = (f.home / "Keiba/JRA-VAN/RACE/").string();
        QVERIFY(std::filesystem::is_directory(race));
        QCOMPARE(ReadIni("Dir Directory", "DenDir", f.ini()), race);
        QCOMPARE(start.app().settings.root(StoreRoot::Race), race);
        // Saving the dialog does not end the first run for the rest of this session.
        QVERIFY(start.app().settings.firstRun());
        QVERIFY(start.app().settings.flashKind(13));
    }

    // Each row gives "Key=Value" pairs joined by "|" for the Open Form section, a DataType, and
    // the expected creation order; the last name in the order is expected to be the active window.
    // FormDIFF=1 and FormODDS=1 keep those windows closed, so the third row opens nothing.
    void childWindowsFollowTheSettingsOrder_data()
    {
        QTest::addColumn<QString>("openForm");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("download preferred, viewer and race info too")
            << "FormFILE=1|FormDEN=1" << 1 << QStringList({"frmFILE", "frmDEN", "frmDIFF", "frmODDS"});
        QTest::newRow("flash preferred, download not opened") << "FormDIFF=1" << 0 << QStringList({"frmODDS"});
        QTest::newRow("nothing opened") << "FormDIFF=1|FormODDS=1" << 1 << QStringList();
    }

    void childWindowsFollowTheSettingsOrder()
    {
        QFETCH(QString, openForm);
        QFETCH(int, dataType);
        QFETCH(QStringList, order);
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        std::filesystem::create_directories(f.home / "roots/race");
        WriteIni("Dir Directory", "DenDir", (f.home / "roots/race").string(), f.ini());
        WriteIni("Option", "DataType", std::to_string(dataType), f.ini());
        // section('=', 0, 0) is the key; section('=', 1) is everything after the first "=".
        for (const QString& kv : openForm.split('|'))
            WriteIni("Open Form", kv.section('=', 0, 0).toStdString(), kv.section('=', 1).toStdString(), f.ini());
        bool dialogSeen = false;
        // The first-run dialog is not expected here; if it came, closing it would keep start()
        // from waiting forever.
        whenModal([&](QWidget* modal) {
            dialogSeen = true;
            modal->close();
        });
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        QCOMPARE(subWindowNames(start.mainWindow()), order);
        if (!order.isEmpty())
            QCOMPARE(start.mainWindow()->mdiArea()->activeSubWindow()->widget()->objectName(), order.back());
        QVERIFY(!dialogSeen); // a root exists: no first-run dialog
        QVERIFY(!start.app().settings.firstRun());
    }

    // The settings file's path is made a folder. A root folder exists beforehand, and any dialog
    // is closed, so the start runs through to the one message expected here.
    void aSettingsFileThatIsAFolderIsNamedAtStart()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.ini());
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/ODDS");
        whenModal([](QWidget* modal) { modal->close(); });
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        // Exactly one message, which names the settings file's path after a CR LF.
        QCOMPARE(message_script::shown().size(), size_t(1));
        QCOMPARE(message_script::shown()[0].text,
                 "設定ファイルがフォルダのため、設定を読み込めず保存もできません。\r\n" + f.ini().string());
        QCOMPARE(message_script::shown()[0].icon, MessageIcon::Exclamation);
    }

    // The first copy keeps running while the second starts. Deleting the settings file shows that
    // the refused copy writes nothing, not even a new file.
    void secondCopyIsRefusedBeforeTouchingAnyFile()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/ODDS");
        DesktopStart first;
        QCOMPARE(first.start(optionsFor(f)), DesktopStart::Result::Started);
        std::filesystem::remove(f.ini());

        message_script::clearShown();
        DesktopStart second;
        QCOMPARE(second.start(optionsFor(f)), DesktopStart::Result::AlreadyRunning);
        QVERIFY(second.mainWindow() == nullptr);
        QCOMPARE(message_script::shown().size(), size_t(1));
        QCOMPARE(message_script::shown()[0].text, std::string("実行されています"));
        QCOMPARE(message_script::shown()[0].buttons, MessageButtons::Ok);
        QVERIFY(!std::filesystem::exists(f.ini()));

        // Another program folder is another copy of the program's data and may run.
        ShellFolders other;
        std::filesystem::create_directories(other.home / "Keiba/JRA-VAN/ODDS");
        DesktopStart third;
        QCOMPARE(third.start(optionsFor(other)), DesktopStart::Result::Started);
    }

    // frmPAY is opened by hand; since only the download and flash windows are asked to save on
    // close, its key must stay empty.
    void closingWritesVersionPlacementAndLetsTheDataWindowsSave()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/RACE");
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        frmHFL* main = start.mainWindow();
        main->showChildWindow("frmPAY");
        main->move(30, 45);
        main->resize(1000, 700);
        QSignalSpy closed(main, &frmHFL::closed);
        QVERIFY(main->close());
        QCOMPARE(closed.count(), 1);

        QCOMPARE(ReadIni("Hoofline", "Version", f.ini()), start.app().version);
        // Placement is stored in twips, 15 per pixel at 96 dpi: move(30, 45) gives 450 and 675,
        // and resize(1000, 700) gives 15000 and 10500.
        QCOMPARE(ReadIniNumber("Preview Window", "MainLeft", f.ini()), 450);
        QCOMPARE(ReadIniNumber("Preview Window", "MainTop", f.ini()), 675);
        QCOMPARE(ReadIniNumber("Preview Window", "MainWidth", f.ini()), 15000);
        QCOMPARE(ReadIniNumber("Preview Window", "MainHeight", f.ini()), 10500);
        // The download and flash windows saved as they closed; other windows are not asked.
        QCOMPARE(ReadIni("Preview Window", "frmDIFFClosed", f.ini()), std::string("1"));
        QCOMPARE(ReadIni("Preview Window", "frmODDSClosed", f.ini()), std::string("1"));
        QCOMPARE(ReadIni("Preview Window", "frmPAYClosed", f.ini()), std::string());
    }

    // The close saves what the load restores: the frame's position and the inner size.
    void threeStartsLeaveTheMainWindowWhereItWas()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/RACE");
        const std::map<std::string, std::string> placed{
            {"MainLeft", "1500"}, {"MainTop", "900"}, {"MainWidth", "13500"}, {"MainHeight", "9750"}};
        for (const auto& [key, value] : placed)
            WriteIni("Preview Window", key, value, f.ini());
        for (int run = 1; run <= 3; ++run) {
            DesktopStart start;
            QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
            frmHFL* main = start.mainWindow();
            // Waits until the window is shown, when its position and size are final.
            QVERIFY(QTest::qWaitForWindowExposed(main));
            QCOMPARE(main->pos(), QPoint(100, 60));
            QCOMPARE(main->size(), QSize(900, 650));
            QVERIFY(main->close());
            for (const auto& [key, value] : placed)
                QCOMPARE(ReadIni("Preview Window", key, f.ini()), value);
        }
    }

    // Sizes and positions far off the screen, as a hand-edited or damaged settings file has them.
    void outOfRangePlacementStartsOnTheScreen()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/RACE");
        // 99999999999 does not fit in an int, and 40000000 twips lies far off any screen.
        WriteIni("Preview Window", "MainWidth", "99999999999", f.ini());
        WriteIni("Preview Window", "MainHeight", "99999999999", f.ini());
        WriteIni("Preview Window", "MainLeft", "40000000", f.ini());
        WriteIni("Preview Window", "MainTop", "40000000", f.ini());
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        frmHFL* main = start.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QRect screen = main->screen()->availableGeometry();
        QVERIFY2(
            screen.contains(main->frameGeometry()),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(main->x()).arg(main->y()).arg(main->width()).arg(main->height())));
        // 821 x 593 is the main window's minimum size, the same size a stored size of 0 is raised
        // to.
        QVERIFY(main->width() >= 821 && main->height() >= 593);
        // Closing stores the place it has now, on the screen.
        QVERIFY(main->close());
        // The stored twips must fit on the screen: a screen 1000 pixels high allows top plus
        // height of at most 15000.
        QVERIFY(ReadIniNumber("Preview Window", "MainTop", f.ini()) +
                    ReadIniNumber("Preview Window", "MainHeight", f.ini()) <=
                screen.height() * 15);
        QVERIFY(ReadIniNumber("Preview Window", "MainLeft", f.ini()) +
                    ReadIniNumber("Preview Window", "MainWidth", f.ini()) <=
                screen.width() * 15);
    }

    // A settings file saved by an editor that puts a byte-order mark before its first line.
    void aSettingsFileWithAByteOrderMarkIsReadOnce()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/RACE");
        {
            std::ofstream ini(f.ini(), std::ios::binary);
            ini << "\xEF\xBB\xBF[Hoofline]\r\nVersion=0.0.1\r\nSid=BOMTEST\r\n\r\n[Option]\r\nDataType=1\r\n";
        }
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        // The first section is read: its Sid makes the software identifier.
        QCOMPARE(QString::fromStdString(start.app().softwareId), QString("BOMTEST/Hoofline/Ver.3.0.0"));
        QVERIFY(start.mainWindow()->close());
        const std::string text = readFile(f.ini());
        // The first and last "[Hoofline]" are the same one, so the save did not add a second
        // section beside the one behind the mark.
        QCOMPARE(text.find("[Hoofline]"), text.rfind("[Hoofline]"));
        QCOMPARE(ReadIni("Hoofline", "Version", f.ini()), start.app().version);
        QCOMPARE(ReadIni("Hoofline", "Sid", f.ini()), std::string("BOMTEST"));
    }

    // All three roots exist, so start() opens no dialog. The main window is moved to 0,0 so its
    // centre lies well away from the screen's, and the two checks below can tell them apart.
    void initialSettingsAreCentredOnTheScreenNotOnTheMainWindow()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        for (const char* key : {"DenDir", "UmaDir", "OdzDir"}) {
            std::filesystem::create_directories(f.home / key);
            WriteIni("Dir Directory", key, (f.home / key).string() + "/", f.ini());
        }
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        frmHFL* main = start.mainWindow();
        main->move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QPoint centre, screenCentre;
        whenModal([&](QWidget* modal) {
            centre = modal->frameGeometry().center();
            screenCentre = modal->screen()->availableGeometry().center();
            modal->close();
        });
        // Opens the initial settings dialog modally; the hook measures it and closes it before
        // this returns.
        main->showInitialSettings();
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
        QVERIFY((centre - main->frameGeometry().center()).manhattanLength() > 100);
    }

    // Both do-not-open flags are set, so no child window opens. MainTop 150 twips is 10 pixels,
    // and no stored size means 0.
    void maximisedWindowKeepsTheStoredPlacement()
    {
        ShellFolders f;
        std::filesystem::create_directories(f.program);
        std::filesystem::create_directories(f.home / "Keiba/JRA-VAN/RACE");
        WriteIni("Open Form", "FormDIFF", "1", f.ini());
        WriteIni("Open Form", "FormODDS", "1", f.ini());
        WriteIni("Preview Window", "MainLeft", "-300", f.ini());
        WriteIni("Preview Window", "MainTop", "150", f.ini());
        DesktopStart start;
        QCOMPARE(start.start(optionsFor(f)), DesktopStart::Result::Started);
        frmHFL* main = start.mainWindow();
        // A negative left reads 0; a stored size of 0 is raised to the minimum.
        QCOMPARE(main->pos(), QPoint(0, 10));
        QCOMPARE(main->size(), QSize(821, 593));
        main->showMaximized();
        QVERIFY(main->close());
        // A close while maximised keeps the stored placement instead of writing the maximised
        // geometry, yet the version is still written.
        QCOMPARE(ReadIni("Preview Window", "MainLeft", f.ini()), std::string("-300"));
        QCOMPARE(ReadIni("Hoofline", "Version", f.ini()), start.app().version);
    }
};

// Runs on the desktop-sized offscreen screen, where the main window's minimum size fits.
HOOFLINE_DESKTOP_TEST_MAIN(StartupTest)
#include "startup_test.moc"
