#pragma once
// How the race lists open the odds-over-time window: the entry "オッズ推移" of a list's context
// menu and a button "オッズ推移", both on the race of the list's current row.
#include <QString>

class QPushButton;
class QTreeWidget;

namespace hoofline {

struct ChildWindowContext;

// keyColumn: the list's column holding the race key. The context must outlive the list.
void addOddsSeriesMenuEntry(QTreeWidget* list, int keyColumn, const ChildWindowContext& context);
QPushButton* makeOddsSeriesButton(QTreeWidget* list, int keyColumn, const ChildWindowContext& context,
                                  const QString& name);

} // namespace hoofline
