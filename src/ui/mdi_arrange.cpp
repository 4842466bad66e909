/*
 * Arranges and walks the MDI area's child windows. openWindows gives the visible sub-windows that
 * hold a widget, in creation order, and tiling, neighbour activation and bringForward build on it.
 * Cascading walks stacking order instead, so the backmost window is placed first. The layout maths
 * comes from cascadePositions and tileRects; these functions only restore, resize, move and
 * activate windows.
 */
#include "ui/mdi_arrange.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <vector>

#include "base/window_placement.h"
#include "ui/window_parts.h"

namespace hoofline {
namespace {

bool fixedSize(const QMdiSubWindow* sub)
{
    const QWidget* w = sub->widget();
    // A widget whose minimum and maximum sizes are equal cannot be resized, so tiling only moves
    // it; a frame without a widget is not fixed.
    return w && w->minimumSize() == w->maximumSize();
}

void showNormalIfNeeded(QMdiSubWindow* sub)
{
    if (sub->isMinimized() || sub->isMaximized())
        sub->showNormal();
}

} // namespace

QList<QMdiSubWindow*> openWindows(const QMdiArea* area)
{
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isHidden() && sub->widget())
            out << sub;
    return out;
}

void cascadeWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> stack;
    // Stacking order runs from back to front, so the frontmost window is placed last, raised last
    // and made active.
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isHidden() && sub->widget())
            stack << sub;
    if (stack.isEmpty())
        return;
    std::vector<PixelRect> sizes;
    for (QMdiSubWindow* sub : stack) {
        // Each window is made normal before its size is read, so the size cascaded is the one it
        // will show with.
        showNormalIfNeeded(sub);
        sizes.push_back({0, 0, sub->width(), sub->height()});
    }
    const QSize room = area->viewport()->size();
    // The step is taken from the first window in the stack, the backmost.
    const std::vector<PixelPoint> at = cascadePositions(sizes, cascadeStep(stack.front()), room.width(), room.height());
    for (qsizetype i = 0; i < stack.size(); ++i) {
        stack[i]->move(at[static_cast<std::size_t>(i)].x, at[static_cast<std::size_t>(i)].y);
        stack[i]->raise();
    }
    area->setActiveSubWindow(stack.back());
}

void tileWindows(QMdiArea* area)
{
    const QList<QMdiSubWindow*> windows = openWindows(area);
    const QSize room = area->viewport()->size();
    const std::vector<PixelRect> cells =
        tileRects(static_cast<int>(windows.size()), {0, 0, room.width(), room.height()});
    if (cells.empty())
        return;
    // The active window is activated again after the moves, so tiling keeps the same window
    // active.
    QMdiSubWindow* active = area->activeSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        const PixelRect& cell = cells[static_cast<std::size_t>(i)];
        showNormalIfNeeded(sub);
        if (!fixedSize(sub))
            sub->resize(QSize(cell.width, cell.height).expandedTo(sub->minimumSizeHint()));
        sub->move(cell.left, cell.top);
    }
    if (active)
        area->setActiveSubWindow(active);
}

void leaveKeysToMainWindow(QMdiSubWindow* window)
{
    QMenu* menu = window->systemMenu();
    if (!menu)
        return;
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    for (QAction* action : menu->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        // Only actions that held Ctrl+F4 are changed, and their other shortcuts stay.
        if (keys.removeAll(closeKey) > 0)
            action->setShortcuts(keys);
    }
}

void bringForward(QMdiArea* area, QMdiSubWindow* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    area->setActiveSubWindow(window);
    if (QWidget* w = window->widget())
        w->setFocus();
}

void activateNeighbour(QMdiArea* area, int step)
{
    const QList<QMdiSubWindow*> windows = openWindows(area);
    if (windows.isEmpty())
        return;
    const qsizetype current = windows.indexOf(area->activeSubWindow());
    const qsizetype n = windows.size();
    // With no active window, step 1 starts at the first window and step -1 at the last. Otherwise
    // the index wraps both ways: current 0, step -1 and n 3 give ((-1 % 3) + 3) % 3 = 2.
    const qsizetype next = current < 0 ? (step > 0 ? 0 : n - 1) : ((current + step) % n + n) % n;
    bringForward(area, windows[next]);
}

} // namespace hoofline
