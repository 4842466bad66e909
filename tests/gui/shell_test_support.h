#pragma once
// Shared by the shell's window tests: a throwaway program folder and user home, a JV-Link
// whose panel values can be set, stand-in child windows, and a hook that acts on the next
// modal dialog.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/app_start.h"
#include "base/settings_file.h"
#include "support/scripted_jv_link.h"
#include "ui/child_windows.h"

namespace hoofline::testing {

// Program folder <tmp>/prog and user home <tmp>/user; $HOME points at the user home so that
// default roots computed anywhere agree.
struct ShellFolders {
    QTemporaryDir tmp;
    std::filesystem::path program;
    std::filesystem::path home;
    ShellFolders()
        : program(std::filesystem::path(tmp.path().toStdString()) / "prog"),
          home(std::filesystem::path(tmp.path().toStdString()) / "user")
    {
        std::filesystem::create_directories(home);
        qputenv("HOME", QByteArray::fromStdString(home.string()));
    }
    std::filesystem::path ini() const { return program / "Hoofline.ini"; }
};

class PanelJvLink : public ScriptedJvLink {
public:
    std::string folder;
    int flag = 0;
    std::string ver = "0400";
    std::string savePath() const override { return folder; }
    int saveFlag() const override { return flag; }
    std::string version() const override { return ver; }
};

// A child window that notes its opening and, when closed, writes a key the way a real window
// saves its settings.
class StandInWindow : public QWidget {
public:
    StandInWindow(std::string name, std::filesystem::path ini) : name_(std::move(name)), ini_(std::move(ini))
    {
        setObjectName(QString::fromStdString(name_));
        resize(200, 120);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        WriteIni("Preview Window", name_ + "Closed", "1", ini_);
        event->accept();
    }

private:
    std::string name_;
    std::filesystem::path ini_;
};

inline std::vector<std::string>& openedWindows()
{
    static std::vector<std::string> opened;
    return opened;
}

// A window table of stand-ins that note their opening in openedWindows().
inline ChildWindowTable standIns(const std::vector<std::string>& names)
{
    ChildWindowTable table;
    for (const std::string& name : names)
        table[name] = [name](const ChildWindowContext& c) -> QWidget* {
            openedWindows().push_back(name);
            return new StandInWindow(name, c.app.settingsFile);
        };
    return table;
}

// Runs `act` on the first modal dialog that comes up (polling, since the dialog is entered
// from inside the call under test).
inline void whenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Offscreen runs get a screen of 1600 x 1000 pixels at 96 dpi, the size of a desktop: the
// default offscreen screen (800 x 600) is smaller than the main window's minimum size, so a
// window could not be both at its size and on the screen. Called before the application is
// made; returns the configuration file, which can go once the application is made.
inline QString useDesktopSizedOffscreenScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return {}; // a real display (Xvfb for screenshots) keeps its own screen
    const QString path =
        QDir::tempPath() + QStringLiteral("/hoofline-screen-%1.json").arg(QCoreApplication::applicationPid());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(
        R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return path;
}

} // namespace hoofline::testing

// QTEST_MAIN on a desktop-sized offscreen screen.
#define HOOFLINE_DESKTOP_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        const QString screenFile = hoofline::testing::useDesktopSizedOffscreenScreen();                                \
        QApplication app(argc, argv);                                                                                  \
        if (!screenFile.isEmpty())                                                                                     \
            QFile::remove(screenFile);                                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
