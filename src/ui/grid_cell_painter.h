#pragma once
// How one cell of a GridModel looks and is drawn. The grid widget (in pixels) and the grid
// printer (in twips) both go through here, so a grid prints as it shows.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace hoofline {

class GridModel;
struct Alignment;
struct Rgb;

// A window's pictures by picture id (GridCell::pictureId).
using GridImages = QHash<int, QPixmap>;

struct CellLook {
    QString text;
    QFont font; // point size set; the printer turns it into a size in twips
    QColor fore;
    QColor back;
    Qt::Alignment textAlignment;
    QPixmap picture; // null: none
    Qt::Alignment pictureAlignment;
};

QColor toQColor(const Rgb& rgb);
Qt::Alignment toQtAlignment(const Alignment& alignment);
QColor toGrey(const QColor& colour);

// Cell (r, c) with its defaults resolved: black on white (grey in fixed rows and columns, the
// separator colour and no contents in separator rows), the column's alignment when the cell
// sets none, the grid's font, its picture looked up (none when the id is not in `images`).
CellLook cellLook(const GridModel& grid, int r, int c, const GridImages& images);

// Draws the picture and then the text inside `rect`, `padding` in from its sides, clipped to
// the rect; the picture at `unitsPerPicturePixel` painter units per pixel. The background is
// the caller's (the widget paints the selection over it).
void paintCellContent(QPainter& painter, const QRectF& rect, const CellLook& look, double padding,
                      double unitsPerPicturePixel);

} // namespace hoofline
