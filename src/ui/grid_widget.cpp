#include "ui/grid_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "base/twips.h"

namespace hoofline {

namespace {

constexpr double kCellPaddingPixels = 2;

// Draws the items with the printer's cell rules: the picture where the cell places it (not
// beside the text, as Qt's decoration goes) and text lines as they are, not wrapped.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        CellLook look;
        look.text = index.data(Qt::DisplayRole).toString();
        look.font = index.data(Qt::FontRole).value<QFont>();
        look.fore = selected ? option.palette.color(QPalette::HighlightedText)
                             : index.data(Qt::ForegroundRole).value<QBrush>().color();
        look.textAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        look.picture = index.data(Qt::DecorationRole).value<QPixmap>();
        look.pictureAlignment = Qt::Alignment(index.data(GridWidget::PictureAlignmentRole).toInt());
        const QBrush back = index.data(Qt::BackgroundRole).value<QBrush>();
        painter->fillRect(option.rect, selected ? option.palette.brush(QPalette::Highlight) : back);
        paintCellContent(*painter, option.rect, look, kCellPaddingPixels, 1.0);
    }
};

} // namespace

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Separator rows are a few pixels high; the headers' minimum would stretch them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { emit rowDoubleClicked(row); });
}

void GridWidget::setImages(GridImages images)
{
    images_ = std::move(images);
    if (rowCount() > 0)
        render();
}

void GridWidget::setGrid(const GridModel& grid)
{
    grid_ = grid;
    render();
}

void GridWidget::render()
{
    setUpdatesEnabled(false);
    clearSpans();
    clearContents();
    setRowCount(grid_.rowCount());
    setColumnCount(grid_.columnCount());

    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    for (int c = 0; c < grid_.columnCount(); ++c)
        setColumnWidth(c, TwipsToPixels(grid_.column(c).widthTwips, dpiX));
    for (int r = 0; r < grid_.rowCount(); ++r)
        setRowHeight(r, std::max(TwipsToPixels(grid_.rowHeightTwips(r), dpiY), 1));

    for (int r = 0; r < grid_.rowCount(); ++r) {
        for (int c = 0; c < grid_.columnCount(); ++c) {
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
