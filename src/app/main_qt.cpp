// The desktop application.
#include <QApplication>
#include <QFont>

#include "app/app_paths.h"
#include "app/startup_qt.h"
#include "ui/feed_settings_dialog.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hoofline"));
    // The windows name the Windows fonts; map them to the IPA fonts so that fixed-pitch
    // columns stay fixed-pitch here.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    hoofline::installFeedSettingsDialog();

    hoofline::DesktopStart start;
    hoofline::DesktopOptions options{hoofline::ProgramFolder(), hoofline::UserHome(), {}};
    if (start.start(options) == hoofline::DesktopStart::Result::AlreadyRunning)
        return 0;
    return app.exec();
}
