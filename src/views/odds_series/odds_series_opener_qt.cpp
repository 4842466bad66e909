/*
 * Hooks the odds-over-time window onto a race list. A context-menu action and a push button both
 * call one helper, which reads the race key from the current row's key column and opens frmSERIES
 * for it. Both lambdas capture the context by reference, so it must outlive every signal the list
 * or button can still emit.
 */
#include "views/odds_series/odds_series_opener_qt.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/window_parts.h"
#include "views/odds_series/frmSERIES.h"

namespace hoofline {
namespace {

constexpr char kCaption[] = "オッズ推移";

void openForCurrentRow(QTreeWidget* list, int keyColumn, const ChildWindowContext& context)
{
    // With no current row, for example on an empty list, nothing opens.
    const QTreeWidgetItem* item = list->currentItem();
    if (!item)
        return;
    frmSERIES::openFor(context, item->text(keyColumn).trimmed().toStdString());
}

} // namespace

void addOddsSeriesMenuEntry(QTreeWidget* list, int keyColumn, const ChildWindowContext& context)
{
    auto* action = new QAction(QString::fromUtf8(kCaption), list);
    // The action is named after its list, so a list named "ListView2" gets an action named
    // "ListView2OddsSeries".
    action->setObjectName(list->objectName() + QStringLiteral("OddsSeries"));
    QObject::connect(action, &QAction::triggered, list,
                     [list, keyColumn, &context] { openForCurrentRow(list, keyColumn, context); });
    // ActionsContextMenu turns the list's own actions into its right-click menu.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->addAction(action);
}

QPushButton* makeOddsSeriesButton(QTreeWidget* list, int keyColumn, const ChildWindowContext& context,
                                  const QString& name)
{
    QPushButton* button = makeButton(kCaption, name);
    button->setToolTip(QStringLiteral("選択したレースのオッズ推移"));
    QObject::connect(button, &QPushButton::clicked, list,
                     [list, keyColumn, &context] { openForCurrentRow(list, keyColumn, context); });
    return button;
}

} // namespace hoofline
