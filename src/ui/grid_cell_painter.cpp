/*
 * Resolves a GridModel cell into a CellLook of Qt colours, font, alignments and picture, then
 * draws that look inside a rectangle. Screen and print share both steps; each caller fills the
 * background and chooses the unit scale (pixels or twips).
 */
#include "ui/grid_cell_painter.h"

#include <QPainter>
#include <QRectF>

#include "views/grid/grid_model.h"

namespace hoofline {

QColor toQColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// The horizontal and vertical flags are or-ed together; Right and Centre give AlignRight |
// AlignVCenter.
Qt::Alignment toQtAlignment(const Alignment& alignment)
{
    Qt::Alignment a;
    switch (alignment.h) {
    case HAlign::Left: a |= Qt::AlignLeft; break;
    case HAlign::Centre: a |= Qt::AlignHCenter; break;
    case HAlign::Right: a |= Qt::AlignRight; break;
    }
    switch (alignment.v) {
    case VAlign::Top: a |= Qt::AlignTop; break;
    case VAlign::Centre: a |= Qt::AlignVCenter; break;
    case VAlign::Bottom: a |= Qt::AlignBottom; break;
    }
    return a;
}

QColor toGrey(const QColor& colour)
{
    // qGray weighs red, green and blue into one level. The alpha is kept, so a transparent colour
    // stays transparent.
    const int g = qGray(colour.rgb());
    return QColor(g, g, g, colour.alpha());
}

CellLook cellLook(const GridModel& grid, int r, int c, const GridImages& images)
{
    const GridCell& cell = grid.cell(r, c);
    CellLook look;
    look.font = QFont(QString::fromStdString(grid.style.fontName));
    look.font.setPointSizeF(cell.fontPointSize.value_or(grid.style.fontPointSize));
    look.font.setBold(cell.bold);
    look.fore = toQColor(cell.foreColour.value_or(Rgb{0, 0, 0}));
    look.textAlignment = toQtAlignment(grid.alignmentOf(r, c));
    look.pictureAlignment = toQtAlignment(cell.pictureAlignment);
    // Separator rows return here with only font, colours and alignments set, so their text and
    // picture are never shown, whatever the cell holds.
    if (grid.row(r).separator) {
        look.back = toQColor(grid.style.separatorColour);
        return look;
    }
    if (cell.backColour)
        look.back = toQColor(*cell.backColour);
    else
        look.back = grid.isFixed(r, c) ? toQColor(grid.style.fixedBackColour) : QColor(Qt::white);
    look.text = QString::fromStdString(cell.text);
    // "\r\n" is replaced before a lone "\r"; in the other order "\r\n" would become two line
    // breaks.
    look.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    look.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (cell.pictureId >= 0)
        look.picture = images.value(cell.pictureId);
    return look;
}

namespace {

// Returns where a span of `size` starts within `room`: at start for the low flag, flush with the
// end for the high one, centred otherwise. Centred with start 10, room 100 and size 40, it gives
// 10 + 60 / 2 = 40.
double placed(double start, double room, double size, Qt::Alignment a, Qt::Alignment low, Qt::Alignment high)
{
    if (a & low)
        return start;
    if (a & high)
        return start + room - size;
    return start + (room - size) / 2;
}

} // namespace

void paintCellContent(QPainter& painter, const QRectF& rect, const CellLook& look, double padding,
                      double unitsPerPicturePixel)
{
    painter.save();
    // Intersecting keeps any clip the caller already set, and the restore below undoes the change.
    painter.setClipRect(rect, Qt::IntersectClip);
    const QRectF inner = rect.adjusted(padding, padding, -padding, -padding);
    // The picture is drawn before the text, so text lies on top where they overlap.
    if (!look.picture.isNull()) {
        // A picture drawn at a higher resolution (device pixel ratio above 1) keeps its size.
        const QSizeF size = look.picture.deviceIndependentSize();
        const double w = size.width() * unitsPerPicturePixel;
        const double h = size.height() * unitsPerPicturePixel;
        const double x = placed(inner.left(), inner.width(), w, look.pictureAlignment, Qt::AlignLeft, Qt::AlignRight);
        const double y = placed(inner.top(), inner.height(), h, look.pictureAlignment, Qt::AlignTop, Qt::AlignBottom);
        painter.drawPixmap(QRectF(x, y, w, h), look.picture, QRectF(look.picture.rect()));
    }
    if (!look.text.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(look.fore);
        painter.drawText(inner, static_cast<int>(look.textAlignment), look.text);
    }
    painter.restore();
}

} // namespace hoofline
