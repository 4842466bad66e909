/*
 * Paints the application icon in code at any square size. drawAppIcon scales a fixed 256-unit
 * drawing onto a transparent image: a turf square, a horseshoe arch with heel caps and nail holes,
 * and an outlined gold chart line ending in a dot. appIcon gathers the renderings at several sizes
 * into one QIcon.
 */
#include "ui/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>

namespace hoofline {

QImage drawAppIcon(int size)
{
    // The image is cleared to transparent first, so the corners outside the rounded square stay
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256 x 256 grid.
    p.scale(size / 256.0, size / 256.0);

    // Turf: a rounded square, lighter at the top.
    QLinearGradient turf(0, 8, 0, 248);
    turf.setColorAt(0, QColor(0x2f, 0x8f, 0x5a));
    turf.setColorAt(1, QColor(0x17, 0x56, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(turf);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The horseshoe: an arch open at the bottom, its heels a little wider.
    const QColor shoe(0xf4, 0xf1, 0xe8);
    const QPointF centre(128, 116);
    const double radius = 62;
    QPainterPath arch;
    arch.moveTo(centre.x() - radius, 196);
    arch.lineTo(centre.x() - radius, centre.y());
    // The arc starts at 180° and sweeps −180°, so it runs clockwise over the top from the left
    // side to the right, giving the closed top of the arch.
    arch.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    arch.lineTo(centre.x() + radius, 196);
    p.setBrush(Qt::NoBrush);
    // A flat cap ends the 36-wide stroke squarely at y 196, and the heel caps drawn next cover
    // those ends.
    p.setPen(QPen(shoe, 36, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(arch);
    p.setPen(Qt::NoPen);
    p.setBrush(shoe);
    for (double x : {centre.x() - radius, centre.x() + radius})
        p.drawRoundedRect(QRectF(x - 22, 190, 44, 16), 4, 4);

    // Nail holes along the middle of the shoe.
    p.setBrush(QColor(0x17, 0x56, 0x35));
    constexpr double kPi = 3.14159265358979;
    for (double degrees : {20.0, 60.0, 120.0, 160.0}) {
        const double a = degrees * kPi / 180;
        // y is subtracted because screen y grows downward, so the angles 20° to 160° put the holes
        // on the upper half of the arch.
        p.drawEllipse(QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)), 5, 5);
    }
    for (double x : {centre.x() - radius, centre.x() + radius})
        p.drawEllipse(QPointF(x, 160), 5, 5);

    // The line: a gold chart rising through the shoe, ending in a dot.
    const std::array<QPointF, 5> line{QPointF(36, 200), QPointF(90, 150), QPointF(126, 172), QPointF(170, 102),
                                      QPointF(214, 64)};
    p.setBrush(Qt::NoBrush);
    // The line is drawn twice, dark and 20 wide, then gold and 11 wide over it, so the gold shows
    // with a dark outline.
    p.setPen(QPen(QColor(0x10, 0x3d, 0x26), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line.data(), static_cast<int>(line.size()));
    p.setPen(QPen(QColor(0xff, 0xc9, 0x2e), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line.data(), static_cast<int>(line.size()));
    p.setPen(QPen(QColor(0x10, 0x3d, 0x26), 4));
    p.setBrush(QColor(0xff, 0xc9, 0x2e));
    p.drawEllipse(line.back(), 14, 14);
    // end() finishes painting on the image before the image is returned by value.
    p.end();
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    // Each size is drawn on its own rather than scaled from one image, so the small sizes are
    // antialiased at their own resolution.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(drawAppIcon(size)));
    return icon;
}

} // namespace hoofline
