#pragma once
// The main window's child windows arranged and walked from its "ウィンドウ(&W)" menu and keys:
// cascaded or tiled over the MDI area, listed in the order they were opened, the next or the
// previous one brought forward. Windows of a fixed size keep it when tiled.
#include <QList>

class QMdiArea;
class QMdiSubWindow;

namespace hoofline {

// The child windows on the screen (minimised ones too; hidden ones not), in opening order.
QList<QMdiSubWindow*> openWindows(const QMdiArea* area);

// "重ねて表示": each window one title bar's height right and down from the one below it,
// from the back to the front, each keeping its size; a window that would reach past the area
// starts again at the top left. Minimised and maximised windows are shown normal first.
void cascadeWindows(QMdiArea* area);
// "並べて表示": the windows side by side over the area (tileRects), in opening order;
// resizable windows take their cell's size (never below what their layout needs).
void tileWindows(QMdiArea* area);

// The main window's keys for its child windows (Ctrl+F4 closes the active one) act alone: a
// frame's own menu would otherwise hold the same key, and a key held twice does nothing.
void leaveKeysToMainWindow(QMdiSubWindow* window);

// Brings a window forward: shown normal when minimised, activated (raised, focused).
void bringForward(QMdiArea* area, QMdiSubWindow* window);
// The next (step 1) or previous (step -1) window in opening order after the active one,
// brought forward; nothing without windows.
void activateNeighbour(QMdiArea* area, int step);

} // namespace hoofline
