// Windows read the store roots in use from their context: a window opened after the settings
// dialog saved a new race root reads from the new root, one opened before from the old.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include "app/frmHFL.h"
#include "app/startup_qt.h"
#include "base/app_start.h"
#include "jvgen/record_builder.h"
#include "records/race_reader.h"
#include "shell_test_support.h"
#include "ui/message_box.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

const std::string kStem = "2024/20240113/RA202401130611.txt";

void writeRace(const std::filesystem::path& root, const char* name)
{
    const std::filesystem::path file = root / kStem;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << jvgen::RecordBuilder("RA", 1272).put(3, 1, "7").put(33, 60, name).bytes();
}

// A child window that opens the race by its stem under the roots its context gives.
QWidget* makeRaceProbe(const ChildWindowContext& c)
{
    vDen den;
    den.Jv_Open_AUTO(kStem, c.app.settings.roots());
    auto* label = new QLabel(den.File() ? QString::fromStdString(den.Hondai()) : QStringLiteral("none"));
    label->setObjectName(QStringLiteral("frmPROBE"));
    return label;
}

QString probeText(frmHFL* main)
{
    auto* label = qobject_cast<QLabel*>(main->showChildWindow("frmPROBE"));
    return label ? label->text() : QStringLiteral("<no window>");
}

} // namespace

class StoreRootsContextTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        message_script::enable();
        message_script::clearShown();
    }

    void windowsReadTheRootsSavedByTheSettingsDialog()
    {
        ShellFolders f;
        const std::filesystem::path oldRoot = f.home / "old";
        const std::filesystem::path newRoot = f.home / "new";
        writeRace(oldRoot, "旧ルートのレース");
        writeRace(newRoot, "新ルートのレース");
        std::filesystem::create_directories(f.program);
        WriteIni("Dir Directory", "DenDir", oldRoot.string() + "/", f.ini());

        DesktopOptions options{f.program, f.home,
                               [](const AppStart&) -> std::unique_ptr<JvLink> {
                                   auto link = std::make_unique<PanelJvLink>();
                                   link->folder = "/";
                                   return link;
                               },
                               ChildWindowTable{{"frmPROBE", makeRaceProbe}}};
        DesktopStart start;
        QCOMPARE(start.start(options), DesktopStart::Result::Started);
        frmHFL* main = start.mainWindow();
        QCOMPARE(probeText(main), QString("旧ルートのレース"));

        whenModal([&](QWidget* modal) {
            modal->findChild<QLineEdit*>("RootText0")->setText(QString::fromStdString(newRoot.string()));
            modal->findChild<QPushButton*>("SaveButton")->click();
        });
        main->showInitialSettings();
        QCOMPARE(ReadIni("Dir Directory", "DenDir", f.ini()), newRoot.string() + "/");

        // The window open before keeps what it read; a window opened now reads the new root.
        QCOMPARE(probeText(main), QString("旧ルートのレース"));
        main->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(main->childWindow("frmPROBE") == nullptr);
        QCOMPARE(probeText(main), QString("新ルートのレース"));
    }
};

QTEST_MAIN(StoreRootsContextTest)
#include "store_roots_context_test.moc"
