#pragma once
// The race information window's report lists: made from their column tables, filled with
// loader rows, sorted once by a header click, and their check marks read and set as a whole.
#include <QString>

#include <vector>

#include "views/race/list_columns.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace hoofline {

// A report list with the columns of `list` (widths from twips, font size 10, several rows
// selectable); `checkable` lists show a check box on every row, and a click on a row toggles it.
QTreeWidget* makeRaceList(RaceList list, const QString& name, bool checkable);
// Appends a row (cells aligned as their columns), unticked on a checkable list.
QTreeWidgetItem* addListRow(QTreeWidget* list, const ListRow& cells);
// Each column as wide as designed, or wider (up to three times) where its texts need more.
void fitColumns(QTreeWidget* list);
// Sorts the rows once by the text of a column (the list is not kept sorted).
void sortList(QTreeWidget* list, int column, bool descending);
// The cells of a row.
ListRow cellsOf(const QTreeWidgetItem* item);
// The check marks of the rows in list order, and back.
std::vector<bool> checkMarks(const QTreeWidget* list);
void setCheckMarks(QTreeWidget* list, const std::vector<bool>& marks);
void setAllChecks(QTreeWidget* list, bool on);
// The row's tooltip on every column.
void setRowToolTip(QTreeWidgetItem* item, const std::string& text);

} // namespace hoofline
