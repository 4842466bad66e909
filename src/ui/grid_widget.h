#pragma once
// The windows' grid: shows a GridModel read-only (texts, alignment, colours, bold, font sizes,
// pictures, spans, separator rows; sizes from twips by the screen's logical dpi), selects
// whole rows and reports a double-clicked row.
#include <QTableWidget>

#include "ui/grid_cell_delegate.h"
#include "ui/grid_cell_painter.h"
#include "views/grid/grid_model.h"

namespace hoofline {

class GridWidget : public QTableWidget {
    Q_OBJECT
public:
    // Item data beside Qt's roles: the picture's alignment in its cell (a Qt::Alignment).
    static constexpr int PictureAlignmentRole = kPictureAlignmentRole;

    explicit GridWidget(QWidget* parent = nullptr);

    // The pictures that cells name by id; shown from the next setGrid (or at once, when a
    // grid is shown).
    void setImages(GridImages images);
    const GridImages& images() const { return images_; }

    // Replaces what is shown by `grid` (a copy is kept) and scrolls to the top-left cell.
    void setGrid(const GridModel& grid);
    const GridModel& grid() const { return grid_; }

    // Lets the user widen or narrow a column, or heighten a row, by dragging its right or
    // bottom grid line (the grid has no headers to drag); the next setGrid sizes them anew.
    void setUserResizing(bool on);

signals:
    void rowDoubleClicked(int row);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void render();
    // The column whose right edge, or the row whose bottom edge, lies within a few pixels of
    // `pos` (viewport coordinates); -1 when none.
    int columnEdgeAt(QPoint pos) const;
    int rowEdgeAt(QPoint pos) const;

    GridModel grid_;
    GridImages images_;
    bool userResizing_ = false;
    struct Drag {
        Qt::Orientation along = Qt::Horizontal; // Horizontal: a column's width; Vertical: a row's height
        int index = -1;
        int startSize = 0;
        int startAt = 0;
    } drag_;
};

} // namespace hoofline
