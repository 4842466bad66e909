// The desktop application.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/feed_settings_dialog_qt.h"
#include "app/startup_qt.h"
#include "base/app_paths.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hoofline"));
    // The desktop entry (hoofline.desktop) and the icon it names are the installed ones.
    QGuiApplication::setDesktopFileName(QStringLiteral("hoofline"));
    QApplication::setWindowIcon(hoofline::appIcon());
    // The application speaks Japanese whatever the system's language: the standard buttons of
    // its message boxes too (はい / いいえ, not Yes / No), when Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    hoofline::installFontSubstitutions();
    hoofline::installFeedSettingsDialog();

    hoofline::DesktopStart start;
    hoofline::DesktopOptions options{hoofline::programFolder(), hoofline::userHome(), {}, std::nullopt};
    if (start.start(options) == hoofline::DesktopStart::Result::AlreadyRunning)
        return 0;
    return app.exec();
}
