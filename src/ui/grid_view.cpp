/*
 * Shows a GridModel in a QTableView through a private Model that answers each role by running
 * cellLook for the requested cell alone, so only drawn cells cost work. Pictures come from the
 * PictureSource by id on demand and are held in a QCache sized by setPictureSource. setGrid resets
 * the model and applies sizes, merges, palette and font from the grid's style.
 */
#include "ui/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <map>

#include "base/twips.h"
#include "ui/grid_cell_delegate.h"
#include "ui/grid_cell_painter.h"

namespace hoofline {

// Serves the roles of each cell from the GridModel when asked (only for the cells drawn).
class GridView::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    GridModel grid;
    PictureSource source;
    // Each picture is inserted with a cost of 1, so the cost limit is a count of pictures. The
    // cache is mutable because the const data() fills it.
    mutable QCache<int, QPixmap> pictures{256};

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid.rowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid.columnCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Covered cells of a merge report no data, so only a span's top-left cell draws.
        if (!index.isValid() || grid.isCovered(index.row(), index.column()))
            return {};
        const int r = index.row();
        const int c = index.column();
        if (role == Qt::DecorationRole)
            return picture(r, c);
        // Pictures come through DecorationRole from the cache, so cellLook gets an empty table and
        // looks none up.
        static const GridImages none;
        const CellLook look = cellLook(grid, r, c, none);
        switch (role) {
        case Qt::DisplayRole: return look.text;
        case Qt::FontRole: return look.font;
        case Qt::ForegroundRole: return QBrush(look.fore);
        case Qt::BackgroundRole: return QBrush(look.back);
        case Qt::TextAlignmentRole: return static_cast<int>(look.textAlignment);
        case kPictureAlignmentRole: return static_cast<int>(look.pictureAlignment);
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    QPixmap picture(int r, int c) const
    {
        const int id = grid.cell(r, c).pictureId;
        // Separator rows never get a picture, which matches cellLook. An unset source gives no
        // picture instead of a call to an empty function.
        if (id < 0 || !source || grid.row(r).separator)
            return {};
        if (const QPixmap* kept = pictures.object(id))
            return *kept;
        QPixmap made = source(id);
        // The cache keeps its own copy, so the returned pixmap stays valid even when the cache
        // discards that copy at once (a limit of 0).
        pictures.insert(id, new QPixmap(made));
        return made;
    }

    void reset(GridModel next)
    {
        beginResetModel();
        grid = std::move(next);
        // The cache is cleared inside the reset, so no picture cached for the old grid is shown
        // with the new one.
        pictures.clear();
        endResetModel();
    }
    void changed(int r, int c) { emit dataChanged(index(r, c), index(r, c)); }
};

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new Model(this))
{
    setModel(model_);
    setUpGridTable(*this);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
}

GridView::~GridView() = default;

void GridView::setPictureSource(PictureSource source, int keptPictures)
{
    model_->source = std::move(source);
    model_->pictures.setMaxCost(keptPictures);
    model_->pictures.clear();
    viewport()->update();
}

const GridModel& GridView::grid() const { return model_->grid; }

void GridView::setGrid(GridModel grid)
{
    // Updates stay off through the many size and span changes, so the view repaints once at the
    // end.
    setUpdatesEnabled(false);
    clearSpans();
    model_->reset(std::move(grid));
    const GridModel& g = model_->grid;
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    for (int c = 0; c < g.columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(g.column(c).widthTwips, dpiX));
    // Rows of a long list are mostly of one height: that one is the header's default, and
    // only the others are sized one by one.
    std::map<int, int> heights;
    // Rows are counted by pixel height, at least 1 pixel each: 900 rows of 18 and 3 of 5 make 18
    // the default, and only the 3 rows get setRowHeight. A tie keeps the smaller height, because
    // the map runs upward and only a strictly larger count wins.
    for (int r = 0; r < g.rowCount(); ++r)
        ++heights[std::max(twipsToPixels(g.rowHeightTwips(r), dpiY), 1)];
    int common = 1, most = 0;
    for (const auto& [height, rows] : heights)
        if (rows > most) {
            common = height;
            most = rows;
        }
    verticalHeader()->setDefaultSectionSize(common);
    for (int r = 0; r < g.rowCount(); ++r)
        if (const int h = std::max(twipsToPixels(g.rowHeightTwips(r), dpiY), 1); h != common)
            setRowHeight(r, h);
    for (const GridSpan& s : g.merges())
        setSpan(s.row, s.col, s.rows, s.cols);

    setShowGrid(g.style.gridLines);
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    // A grid without a selection colour gets the application's highlight back, so an earlier
    // grid's colour does not carry over.
    p.setColor(QPalette::Highlight,
               g.style.selectionColour ? toQColor(*g.style.selectionColour) : standard.color(QPalette::Highlight));
    setPalette(p);
    QFont f(QString::fromStdString(g.style.fontName));
    f.setPointSizeF(g.style.fontPointSize);
    setFont(f);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setUpdatesEnabled(true);
}

void GridView::setCellText(int r, int c, const std::string& text)
{
    model_->grid.cell(r, c).text = text;
    model_->changed(r, c);
}

int GridView::rowCount() const { return model_->grid.rowCount(); }

// The text is read through the model, so covered cells and separator rows give "".
QString GridView::text(int r, int c) const { return model_->index(r, c).data(Qt::DisplayRole).toString(); }

QPixmap GridView::picture(int r, int c) const { return model_->picture(r, c); }

int GridView::picturesHeld() const { return model_->pictures.count(); }

} // namespace hoofline
