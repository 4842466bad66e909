/*
 * Shows a copy of a GridModel in a read-only QTableWidget and, when enabled, lets the user drag
 * column and row lines inside the viewport. setGrid and setImages both lead to render, which
 * rebuilds every item, span, size, palette and font from grid_ and images_. Sizes the user dragged
 * therefore last only until the next render. Dragging lives in viewportEvent: a press near a line
 * stores that line and its starting size in drag_, moves resize it, and a release or double click
 * ends it. columnEdgeAt and rowEdgeAt decide which line the pointer is near.
 */
#include "ui/grid_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "base/twips.h"
#include "ui/grid_cell_delegate.h"

namespace hoofline {

namespace {

// How near a grid line the pointer grabs it, and the smallest size a drag leaves.
constexpr int kEdgeGrabPixels = 3;
constexpr int kSmallestDraggedSize = 4;

} // namespace

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent)
{
    setUpGridTable(*this);
    // The column is dropped, so a double click on any cell reports only its row.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { emit rowDoubleClicked(row); });
}

void GridWidget::setImages(GridImages images)
{
    images_ = std::move(images);
    // With no rows shown yet there is nothing to redraw, so the pictures wait for the next
    // setGrid.
    if (rowCount() > 0)
        render();
}

void GridWidget::setGrid(const GridModel& grid)
{
    grid_ = grid;
    render();
}

void GridWidget::setUserResizing(bool on)
{
    userResizing_ = on;
    // The pointer shows a grid line it can drag before a button is pressed.
    viewport()->setMouseTracking(on);
}

int GridWidget::columnEdgeAt(QPoint pos) const
{
    const int c = columnAt(pos.x());
    if (c < 0)
        return -1;
    const int left = columnViewportPosition(c);
    // Being within kEdgeGrabPixels of column c's right edge grabs c itself: with left 100, width
    // 50 and x 148, the gap of 2 is at most 3.
    if (left + columnWidth(c) - pos.x() <= kEdgeGrabPixels)
        return c;
    // Near c's left edge the line belongs to the previous column, and column 0's left edge has no
    // column to resize.
    if (pos.x() - left <= kEdgeGrabPixels && c > 0)
        return c - 1;
    return -1;
}

int GridWidget::rowEdgeAt(QPoint pos) const
{
    const int r = rowAt(pos.y());
    if (r < 0)
        return -1;
    const int top = rowViewportPosition(r);
    // Rows follow the same rule as columns, measured from the bottom edge and the top edge.
    if (top + rowHeight(r) - pos.y() <= kEdgeGrabPixels)
        return r;
    if (pos.y() - top <= kEdgeGrabPixels && r > 0)
        return r - 1;
    return -1;
}

bool GridWidget::viewportEvent(QEvent* event)
{
    // Without resizing enabled, every event goes straight to the table.
    if (!userResizing_)
        return QTableWidget::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint pos = e->position().toPoint();
        // A drag sizes from where it started rather than by increments: startSize 80, startAt 200
        // and the pointer at 170 give 50. The floor stops a line from collapsing, and returning
        // true keeps the table from treating the move as a selection drag.
        if (drag_.index >= 0) {
            if (drag_.along == Qt::Horizontal)
                setColumnWidth(drag_.index, std::max(kSmallestDraggedSize, drag_.startSize + pos.x() - drag_.startAt));
            else
                setRowHeight(drag_.index, std::max(kSmallestDraggedSize, drag_.startSize + pos.y() - drag_.startAt));
            return true;
        }
        // When the pointer is near both kinds of line, the column line wins, the same order the
        // press handler uses.
        if (columnEdgeAt(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else if (rowEdgeAt(pos) >= 0)
            viewport()->setCursor(Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            break;
        const QPoint pos = e->position().toPoint();
        if (const int c = columnEdgeAt(pos); c >= 0) {
            // Consuming the press keeps it from also selecting a row.
            drag_ = {Qt::Horizontal, c, columnWidth(c), pos.x()};
            return true;
        }
        if (const int r = rowEdgeAt(pos); r >= 0) {
            drag_ = {Qt::Vertical, r, rowHeight(r), pos.y()};
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    // A double click during a drag ends the drag as a release does, and it is consumed.
    case QEvent::MouseButtonDblClick:
        if (drag_.index >= 0) {
            drag_ = {};
            return true;
        }
        break;
    case QEvent::Leave:
        // During a drag the split cursor stays even when the pointer leaves the viewport.
        if (drag_.index < 0)
            viewport()->unsetCursor();
        break;
    default: break;
    }
    // Events not consumed above, including moves that only set the cursor, still reach the table.
    return QTableWidget::viewportEvent(event);
}

void GridWidget::render()
{
    // Updates are held off while the table is torn down and rebuilt, and are enabled again at the
    // end.
    setUpdatesEnabled(false);
    // Spans and items of the previous grid are cleared before the counts change, so none of them
    // survive.
    clearSpans();
    clearContents();
    setRowCount(grid_.rowCount());
    setColumnCount(grid_.columnCount());

    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    for (int c = 0; c < grid_.columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(grid_.column(c).widthTwips, dpiX));
    for (int r = 0; r < grid_.rowCount(); ++r)
        setRowHeight(r, std::max(twipsToPixels(grid_.rowHeightTwips(r), dpiY), 1));

    for (int r = 0; r < grid_.rowCount(); ++r) {
        for (int c = 0; c < grid_.columnCount(); ++c) {
            // A cell covered by a merge gets no item, and the span set from merges() draws the
            // anchor cell over it.
            if (grid_.isCovered(r, c))
                continue;
            const CellLook look = cellLook(grid_, r, c, images_);
            auto* item = new QTableWidgetItem(look.text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(Qt::TextAlignmentRole, static_cast<int>(look.textAlignment));
            item->setForeground(look.fore);
            item->setBackground(look.back);
            item->setFont(look.font);
            if (!look.picture.isNull())
                item->setData(Qt::DecorationRole, look.picture);
            item->setData(PictureAlignmentRole, static_cast<int>(look.pictureAlignment));
            setItem(r, c, item);
        }
    }
    for (const GridSpan& s : grid_.merges())
        setSpan(s.row, s.col, s.rows, s.cols);

    setShowGrid(grid_.style.gridLines);
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    // A grid without its own selection colour gets the application's standard highlight back, so
    // an earlier grid's colour does not linger.
    p.setColor(QPalette::Highlight, grid_.style.selectionColour ? toQColor(*grid_.style.selectionColour)
                                                                : standard.color(QPalette::Highlight));
    setPalette(p);
    QFont f(QString::fromStdString(grid_.style.fontName));
    f.setPointSizeF(grid_.style.fontPointSize);
    setFont(f);

    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setUpdatesEnabled(true);
}

} // namespace hoofline
