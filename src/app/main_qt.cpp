// The desktop application. Start-up grows here as the windows arrive.
#include <QApplication>
#include <QFont>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The windows name the Windows fonts; map them to the IPA fonts so that fixed-pitch
    // columns stay fixed-pitch here.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hoofline"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
