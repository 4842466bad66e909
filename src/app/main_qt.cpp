// The desktop application.
#include <QApplication>

#include "app/app_paths.h"
#include "app/startup_qt.h"
#include "ui/feed_settings_dialog.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hoofline"));
    hoofline::installFontSubstitutions();
    hoofline::installFeedSettingsDialog();

    hoofline::DesktopStart start;
    hoofline::DesktopOptions options{hoofline::ProgramFolder(), hoofline::UserHome(), {}};
    if (start.start(options) == hoofline::DesktopStart::Result::AlreadyRunning)
        return 0;
    return app.exec();
}
