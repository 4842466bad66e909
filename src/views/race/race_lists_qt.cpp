/*
 * Builds the race window's report lists as QTreeWidgets and keeps what later calls need as dynamic
 * properties on the widget itself: the column table it was made from, whether it is checkable,
 * each column's designed width, and the check state seen at a mouse press. makeRaceList must come
 * first, since addListRow, fitColumns and the check-box handlers read those properties back. Rows
 * hold plain texts, so sorting compares texts and cellsOf returns them as shown.
 */
#include "views/race/race_lists_qt.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

#include "base/twips.h"

namespace hoofline {
namespace {

// Property names kept on the widget; kWidthProperty gets "%1" replaced by the column index, so
// column 3's designed width lives under "designedWidth3".
constexpr char kColumnsProperty[] = "raceList";
constexpr char kPressedState[] = "pressedCheck";
constexpr char kWidthProperty[] = "designedWidth%1";
constexpr int kCheckBoxRoom = 24; // pixels the check box takes from the first column

// Left is also the result for any value the switch does not list, since that case breaks to the
// final return.
Qt::Alignment alignmentOf(HAlign a)
{
    switch (a) {
    case HAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case HAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case HAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Reads back the RaceList stored by makeRaceList; on a widget without the property, toInt gives 0
// and the table of RaceList value 0 is used.
const std::vector<ListColumn>& columnsFor(const QTreeWidget* list)
{
    return columnsOf(static_cast<RaceList>(list->property(kColumnsProperty).toInt()));
}

bool checkable(const QTreeWidget* list) { return list->property("checkable").toBool(); }

} // namespace

QTreeWidget* makeRaceList(RaceList which, const QString& name, bool isCheckable)
{
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setProperty(kColumnsProperty, static_cast<int>(which));
    list->setProperty("checkable", isCheckable);
    QFont font = list->font();
    font.setPointSizeF(10);
    list->setFont(font);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    QStringList captions;
    for (const ListColumn& c : columnsOf(which))
        captions << QString::fromUtf8(c.caption);
    list->setHeaderLabels(captions);
    // A non-positive DPI reading falls back to 96 so twips still convert to pixels.
    const double dpi = list->logicalDpiX() > 0 ? list->logicalDpiX() : 96.0;
    const QFontMetrics metrics(font);
    int i = 0;
    for (const ListColumn& c : columnsOf(which)) {
        // The designed width, widened where this platform's font needs more for the caption.
        const int caption = metrics.horizontalAdvance(QString::fromUtf8(c.caption)) + 14;
        const int width =
            std::max(twipsToPixels(c.widthTwips, dpi), caption) + (i == 0 && isCheckable ? kCheckBoxRoom : 0);
        list->setColumnWidth(i, width);
        // Kept so fitColumns can use it as each column's lower bound.
        list->setProperty(QByteArray(kWidthProperty).replace("%1", QByteArray::number(i)), width);
        list->headerItem()->setTextAlignment(i, alignmentOf(c.align));
        ++i;
    }
    // The press handler records the check state before Qt handles the click; if the state is
    // unchanged at click time the click missed the box and the handler toggles it, while a click
    // on the box, already toggled by Qt, is not toggled a second time.
    if (isCheckable) {
        // A click on a row toggles its check mark; a click on the box itself toggles it once.
        QObject::connect(list, &QTreeWidget::itemPressed, list, [list](QTreeWidgetItem* item, int) {
            list->setProperty(kPressedState, static_cast<int>(item->checkState(0)));
        });
        QObject::connect(list, &QTreeWidget::itemClicked, list, [list](QTreeWidgetItem* item, int) {
            const QVariant before = list->property(kPressedState);
            if (before.isValid() && before.toInt() == static_cast<int>(item->checkState(0)))
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            // Cleared so a click signal with no recorded press never toggles.
            list->setProperty(kPressedState, QVariant());
        });
    }
    return list;
}

QTreeWidgetItem* addListRow(QTreeWidget* list, const ListRow& cells)
{
    // Cells past the column table are dropped; columns with no cell stay empty.
    const std::vector<ListColumn>& columns = columnsFor(list);
    auto* item = new QTreeWidgetItem;
    for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
        item->setText(static_cast<int>(c), QString::fromStdString(cells[c]));
        item->setTextAlignment(static_cast<int>(c), alignmentOf(columns[c].align));
    }
    // Only lists made checkable get the flag and an explicit unticked state, so other lists show
    // no box.
    if (checkable(list)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    list->addTopLevelItem(item);
    return item;
}

// The width is clamped between the designed width and three times it: designed 80 with texts
// needing 300 gives 240, needing 50 gives 80.
void fitColumns(QTreeWidget* list)
{
    for (int c = 0; c < list->columnCount(); ++c) {
        const int designed = list->property(QByteArray(kWidthProperty).replace("%1", QByteArray::number(c))).toInt();
        // The cast reaches the public base declaration of sizeHintForColumn; the call still
        // dispatches virtually to the tree view's measurement of the rows' texts, plus an 8-pixel
        // margin.
        const int needed = static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(c) + 8;
        list->setColumnWidth(c, std::max(designed, std::min(needed, 3 * designed)));
    }
}

void sortList(QTreeWidget* list, int column, bool descending)
{
    // An index outside the columns leaves the order unchanged.
    if (column < 0 || column >= list->columnCount())
        return;
    // Items compare their texts, so ascending order puts "10" before "9".
    list->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

ListRow cellsOf(const QTreeWidgetItem* item)
{
    ListRow cells;
    // A null item gives an empty row.
    if (!item)
        return cells;
    for (int c = 0; c < item->columnCount(); ++c)
        cells.push_back(item->text(c).toStdString());
    return cells;
}

std::vector<bool> checkMarks(const QTreeWidget* list)
{
    std::vector<bool> marks;
    // Marks follow the current row order, so after sortList they follow the sorted rows.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        marks.push_back(list->topLevelItem(i)->checkState(0) == Qt::Checked);
    return marks;
}

void setCheckMarks(QTreeWidget* list, const std::vector<bool>& marks)
{
    // Only the overlap is set: three marks on a five-row list change rows 0 to 2 and leave the
    // rest.
    for (int i = 0; i < list->topLevelItemCount() && i < static_cast<int>(marks.size()); ++i)
        list->topLevelItem(i)->setCheckState(0, marks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

void setAllChecks(QTreeWidget* list, bool on)
{
    // One mark per current row, so every row gets the same state.
    setCheckMarks(list, std::vector<bool>(static_cast<std::size_t>(list->topLevelItemCount()), on));
}

void setRowToolTip(QTreeWidgetItem* item, const std::string& text)
{
    const QString tip = QString::fromStdString(text);
    // The same text on each column, so the tip shows wherever the row is hovered.
    for (int c = 0; c < item->columnCount(); ++c)
        item->setToolTip(c, tip);
}

} // namespace hoofline
