#pragma once
// The windows' grid for long lists (thousands of rows): shows a GridModel as GridWidget does,
// but a cell is looked up only when it is drawn, and a picture is asked for by its id only
// when its cell is drawn and kept in a bounded cache, so that a list of tens of thousands of
// rows shows at once and holds the pictures of the rows in view, not those of every row.
#include <QCache>
#include <QPixmap>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>

#include "views/grid/grid_model.h"

namespace hoofline {

class GridView : public QTableView {
    Q_OBJECT
public:
    // The picture of an id (a null pixmap: none).
    using PictureSource = std::function<QPixmap(int id)>;

    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // Where pictures come from, and how many are kept at most (the rows in view need fewer).
    void setPictureSource(PictureSource source, int keptPictures = 256);
    // Replaces what is shown by `grid` and scrolls to the top-left cell; pictures are asked
    // for again.
    void setGrid(GridModel grid);
    const GridModel& grid() const;
    // One cell's text changed (the rest as it was).
    void setCellText(int r, int c, const std::string& text);

    int rowCount() const;
    // As drawn: the cell's text and picture.
    QString text(int r, int c) const;
    QPixmap picture(int r, int c) const;
    // The pictures held now.
    int picturesHeld() const;

signals:
    void cellClicked(int row, int column);

private:
    class Model;
    Model* model_;
};

} // namespace hoofline
