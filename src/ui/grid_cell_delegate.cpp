/*
 * Draws grid cells on screen from item roles through paintCellContent, the routine the printer
 * uses too. setUpGridTable installs this delegate together with the table settings that both grid
 * widgets rely on.
 */
#include "ui/grid_cell_delegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include "ui/grid_cell_painter.h"

namespace hoofline {
namespace {

constexpr double kCellPaddingPixels = 2;

} // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // While a cell is selected, the palette's highlight pair replaces both its background and its
    // text colour; the cell's own colours are ignored.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    CellLook look;
    look.text = index.data(Qt::DisplayRole).toString();
    look.font = index.data(Qt::FontRole).value<QFont>();
    look.fore = selected ? option.palette.color(QPalette::HighlightedText)
                         : index.data(Qt::ForegroundRole).value<QBrush>().color();
    look.textAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    look.picture = index.data(Qt::DecorationRole).value<QPixmap>();
    look.pictureAlignment = Qt::Alignment(index.data(kPictureAlignmentRole).toInt());
    const QBrush back = index.data(Qt::BackgroundRole).value<QBrush>();
    painter->fillRect(option.rect, selected ? option.palette.brush(QPalette::Highlight) : back);
    // A scale of 1.0 draws each picture pixel as one unit. The background must already be filled
    // here, because paintCellContent does not fill it.
    paintCellContent(*painter, option.rect, look, kCellPaddingPixels, 1.0);
}

void setUpGridTable(QTableView& table)
{
    // Parenting the delegate to the table makes the table own it.
    table.setItemDelegate(new GridCellDelegate(&table));
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.setWordWrap(false);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    // Separator rows are a few pixels high; the headers' minimum would stretch them.
    table.horizontalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setMinimumSectionSize(1);
}

} // namespace hoofline
