// Writes the application icon as the PNG files the installation puts into the desktop's
// icon theme: <folder>/<size>x<size>/hoofline.png for each size given.
//
//   hoofline-make-icons FOLDER SIZE...
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "ui/app_icon.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    // Painting needs no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString sized = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        if (size < 8 || !QDir().mkpath(sized) || !hoofline::drawAppIcon(size).save(sized + "/hoofline.png")) {
            std::fprintf(stderr, "%s: cannot write the %s-pixel icon under %s\n", argv[0], argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
