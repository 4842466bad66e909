// Draws the race window's image lists into PNG files: sex icons, course-record pictures and
// finishing-position pictures. The pictures in resources/race/ were made with it:
//
//   draw-race-pictures resources/race
//
// Each picture is drawn at three times its size on screen (a device pixel ratio of 3 when it
// is loaded), so that it stays sharp when a grid is printed.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kScale = 3;

// A transparent picture of size x size screen pixels, and a painter that draws in those
// pixels at three times the resolution.
struct Picture {
    explicit Picture(int size) : image(size * kScale, size * kScale, QImage::Format_ARGB32)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(kScale, kScale);
    }
    QImage done()
    {
        painter.end();
        return image;
    }
    QRectF rect() const { return QRectF(0, 0, image.width() / kScale, image.height() / kScale); }

    QImage image;
    QPainter painter;
};

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

bool save(const QImage& image, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Sex icons, 16 pixels: a rounded square in the sex's colour with its character in white.
QImage sexIcon(const QString& text, QColor colour)
{
    Picture pic(16);
    QPainter& p = pic.painter;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(pic.rect().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(Qt::white);
    p.setFont(font(12, true));
    p.drawText(pic.rect(), Qt::AlignCenter, text);
    return pic.done();
}

// Finishing positions, 14 pixels (one line of the grid's text, so that the picture in a
// cell's top-right corner leaves the second line free): a disc with the number; first to
// third in gold, silver and bronze, the other places in white with a grey ring.
QImage positionIcon(int n)
{
    Picture pic(14);
    QPainter& p = pic.painter;
    QColor fill = Qt::white;
    QColor ring(110, 110, 110);
    QColor ink = Qt::black;
    if (n <= 3) {
        static const QColor kFill[] = {QColor(225, 160, 0), QColor(115, 125, 145), QColor(170, 95, 45)};
        fill = kFill[n - 1];
        ring = fill.darker(140);
        ink = Qt::white;
    }
    p.setPen(QPen(ring, 1));
    p.setBrush(fill);
    p.drawEllipse(pic.rect().adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(ink);
    p.setFont(font(n >= 10 ? 8 : 10, true));
    p.drawText(pic.rect(), Qt::AlignCenter, QString::number(n));
    return pic.done();
}

// Course-record pictures, 40 pixels, drawn pale behind the statistics text: a ring in the
// colour of the surface (turf green, dirt brown, jumps blue) holding the record's mark, "◎"
// course and distance, "○" distance, "△" course; 10: no good record; 11: the statistics mark.
QImage coursePicture(int index)
{
    Picture pic(40);
    QPainter& p = pic.painter;
    const QRectF box = pic.rect().adjusted(2, 2, -2, -2);
    if (index == 11) {
        // A horseshoe outline in pale grey.
        const QRectF arc = box.adjusted(7, 5, -7, -3);
        QPainterPath shoe;
        shoe.arcMoveTo(arc, 240);
        shoe.arcTo(arc, 240, -300);
        p.setPen(QPen(QColor(210, 210, 210), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shoe);
        return pic.done();
    }
    if (index == 10) {
        p.setPen(QPen(QColor(215, 215, 215), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box.adjusted(8, 8, -8, -8));
        return pic.done();
    }
    static const QColor kSurface[] = {QColor(130, 205, 130), QColor(210, 165, 105), QColor(135, 170, 230)};
    static const char* const kMarks[] = {"△", "○", "◎"};
    const int surface = (index - 1) / 3; // 1-3 turf, 4-6 dirt, 7-9 jumps
    const int grade = (index - 1) % 3;   // course, distance, both
    const QColor colour = kSurface[surface];
    p.setPen(QPen(colour, 2.5));
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 50));
    p.drawEllipse(box);
    p.setPen(colour);
    p.setFont(font(26, false));
    p.drawText(box, Qt::AlignCenter, QString::fromUtf8(kMarks[grade]));
    return pic.done();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-race-pictures FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = save(sexIcon(QStringLiteral("牡"), QColor(40, 90, 200)), dir, QStringLiteral("sex_1.png")) &&
              save(sexIcon(QStringLiteral("牝"), QColor(220, 50, 60)), dir, QStringLiteral("sex_2.png")) &&
              save(sexIcon(QStringLiteral("セ"), QColor(60, 150, 80)), dir, QStringLiteral("sex_3.png"));
    for (int i = 1; ok && i <= 11; ++i)
        ok = save(coursePicture(i), dir, QStringLiteral("course_%1.png").arg(i));
    for (int n = 1; ok && n <= 28; ++n)
        ok = save(positionIcon(n), dir, QStringLiteral("position_%1.png").arg(n));
    return ok ? 0 : 1;
}
