#pragma once
// How the grids draw a cell: the printer's cell rules (the picture where the cell places it,
// not beside the text as Qt's decoration goes; text lines as they are, not wrapped), from
// the item's roles. Shared by GridWidget and GridView.
#include <QStyledItemDelegate>

class QTableView;

namespace hoofline {

// Item data beside Qt's roles: the picture's alignment in its cell (a Qt::Alignment).
inline constexpr int kPictureAlignmentRole = Qt::UserRole + 1;

class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The grids' common set-up of a table: cells drawn by GridCellDelegate, not editable, whole
// rows selected, no wrapping, no headers, and sections as small as a separator row needs.
void setUpGridTable(QTableView& table);

} // namespace hoofline
