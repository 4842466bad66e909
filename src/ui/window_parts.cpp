/*
 * Builds the widgets that the download and flash windows share, and places those windows. Sizes
 * given in twips become pixels through the widget's logical vertical DPI, or 96 when it reports
 * none. Position, close and hide act on the window's MDI sub-window when it sits in one, else on
 * the window itself. Placement comes in steps: placeFromSettings reads the stored twips into the
 * window's properties "placeLeft", "placeTop" and "placeStored", then calls applyPlacement, which
 * can run again later because it reads only those properties. keepInsideMdiArea pulls the frame
 * back into the area's viewport, and savePlacement writes the frame's position and the window's
 * own size back as twips.
 */
#include "ui/window_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "base/text_ops.h"
#include "base/twips.h"
#include "base/window_placement.h"

namespace hoofline {
namespace {

// A DPI of 0 or below falls back to 96, so every twips conversion here gets a positive DPI.
double dpiOf(const QWidget* w) { return w->logicalDpiY() > 0 ? w->logicalDpiY() : 96.0; }

// The MDI sub-window when the window's parent is one, else the window itself. Moving, closing and
// hiding act on this frame so that the whole sub-window, title bar included, is affected.
QWidget* frameOf(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : window;
}

} // namespace

QPushButton* makeButton(const char* caption, const QString& name)
{
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(name);
    return b;
}

void compactFrame(QLayout* layout)
{
    layout->setContentsMargins(5, 1, 5, 3);
    layout->setSpacing(3);
}

// Column order follows `columns`; each pair's second value is a width in twips that the platform's
// font can only widen, never narrow.
QTreeWidget* makeReportList(std::initializer_list<std::pair<const char*, int>> columns, const QString& name,
                            bool checkable)
{
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    QStringList captions;
    for (const auto& c : columns)
        captions << QString::fromUtf8(c.first);
    list->setHeaderLabels(captions);
    // The given widths, widened where this platform's font needs more room for the caption
    // or for four letters (the data spec names).
    const QFontMetrics metrics(list->font());
    int i = 0;
    for (const auto& c : columns) {
        // For example, if the caption measures 30 px and "WWWW" 44 px, text is 44 + 16 = 60; when
        // the twips give 40 px the column gets 60, and when they give 80 px it keeps 80.
        const int text = std::max(metrics.horizontalAdvance(QString::fromUtf8(c.first)),
                                  metrics.horizontalAdvance(QStringLiteral("WWWW"))) +
                         16;
        list->setColumnWidth(i++, std::max(twipsToPixels(c.second, dpiOf(list)), text));
    }
    // Only recorded as the dynamic property "checkable"; nothing here adds check boxes to the
    // rows.
    list->setProperty("checkable", checkable);
    return list;
}

QProgressBar* makeProgressBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setTextVisible(false);
    // Caps the bar at 14 px whatever height the style asks for.
    bar->setMaximumHeight(14);
    return bar;
}

// Both arrays have four entries, so the two spans handed on always match in size.
QWidget* makeStatusBar(std::array<QLabel*, 4>& panels, std::array<int, 4> widthsTwips)
{
    return makeStatusBar(std::span<QLabel*>(panels), std::span<const int>(widthsTwips));
}

// widthsTwips is indexed by the panel index, so it needs at least as many entries as there are
// panels.
QWidget* makeStatusBar(std::span<QLabel*> panels, std::span<const int> widthsTwips)
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = new QLabel;
        // Names count from 1: panel 0 is "Panel1".
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A positive width is fixed. A width of 0 or below stretches with factor 1, so several
        // such panels share what the fixed ones leave. For widths {0, 3000, 2000, 700}, only the
        // first panel stretches.
        if (widthsTwips[i] > 0) {
            panel->setFixedWidth(twipsToPixels(widthsTwips[i], dpiOf(panel)));
            row->addWidget(panel);
        } else {
            panel->setMinimumWidth(40);
            row->addWidget(panel, 1);
        }
        // Written back so that the caller can set the panels' texts later.
        panels[i] = panel;
    }
    return bar;
}

void widenPanelFor(QLabel* panel, const QString& sample)
{
    // The text, the frame on both sides and the indent a framed label keeps (half an "x").
    const QFontMetrics metrics(panel->font());
    // For example, a sample of 200 px, a frame of 2 px and an "x" of 7 px give 200 + 4 + 7 + 2 =
    // 213. setFixedWidth also raises the minimum, so repeated calls only ever widen the panel.
    const int needed = metrics.horizontalAdvance(sample) + 2 * panel->frameWidth() + metrics.horizontalAdvance('x') + 2;
    if (needed > panel->minimumWidth())
        panel->setFixedWidth(needed);
}

// The stretch last keeps the four fields packed to the left of the row.
void DateFields::addTo(QBoxLayout* layout) const
{
    layout->addWidget(year);
    layout->addWidget(spin);
    layout->addWidget(month);
    layout->addWidget(day);
    layout->addStretch();
}

// Index 0 of the month and day lists is the placeholder, so index n is month or day n. The month
// comes from `date`, but the day comes from `day` as an index, so 0 selects the placeholder. A
// March date selects "03".
DateFields makeDateFields(const QDate& date, int day, const std::function<void(int)>& spin, const QString& suffix)
{
    DateFields f;
    f.year = new QLineEdit(QString::number(date.year()));
    f.year->setObjectName(QStringLiteral("TextYear") + suffix);
    f.year->setMaximumWidth(60);
    f.month = new QComboBox;
    f.month->setObjectName(QStringLiteral("ComboMonth") + suffix);
    f.month->addItem(QStringLiteral("月"));
    for (int m = 1; m <= 12; ++m)
        f.month->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    f.month->setCurrentIndex(date.month());
    f.day = new QComboBox;
    f.day->setObjectName(QStringLiteral("ComboDay") + suffix);
    f.day->addItem(QStringLiteral("日"));
    for (int d = 1; d <= 31; ++d)
        f.day->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    f.day->setCurrentIndex(day);
    f.spin = makeUpDown(QStringLiteral("SpinYear") + suffix, spin);
    return f;
}

// The step is copied into each arrow's handler, and the connection has upDown as its context, so
// it ends when the widget goes.
QWidget* makeUpDown(const QString& name, const std::function<void(int)>& step)
{
    auto* upDown = new QWidget;
    upDown->setObjectName(name);
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // The first arrow (Up) hands on -1 and the second (Down) +1, so with stepYear the Up arrow
    // lowers the year.
    for (int s : {-1, +1}) {
        auto* b = new QToolButton;
        b->setObjectName(name + (s < 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        b->setArrowType(s < 0 ? Qt::UpArrow : Qt::DownArrow);
        // Two 11 px arrows stacked with no spacing make a 22 px control.
        b->setFixedSize(16, 11);
        QObject::connect(b, &QToolButton::clicked, upDown, [step, s] { step(s); });
        arrows->addWidget(b);
    }
    return upDown;
}

// atoi stops at the first non-digit and gives 0 when there are none, so an empty or non-numeric
// box reads as year 0.
int yearOf(const QLineEdit* year) { return std::atoi(ToNarrow(year->text().toStdString()).c_str()); }

// An empty box stepped by -1 becomes "-1".
void stepYear(QLineEdit* year, int step) { year->setText(QString::number(yearOf(year) + step)); }

void fixWindowSize(QWidget* window, int widthTwips, int heightTwips)
{
    // The layout's minimum, not its preferred size: lists and stretches take what is left of
    // the window's own size instead of growing it.
    const double dpi = dpiOf(window);
    const QSize least = window->minimumSizeHint();
    // For example, if the twips give 708 px but the layout needs at least 720 px, the width
    // becomes 720; otherwise the twips win.
    window->setFixedSize(std::max(twipsToPixels(widthTwips, dpi), least.width()),
                         std::max(twipsToPixels(heightTwips, dpi), least.height()));
}

QSize storedWindowSize(const QWidget* window, int widthTwips, int heightTwips, QSize minimum)
{
    const double dpi = dpiOf(window);
    // The screen falls back from the window's own to the primary screen; with neither, the size is
    // not bounded by a screen.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The minimum is applied after the screen clamp, so it wins: a stored width of 40000 twips on
    // a 1920 px area with a minimum of 400 gives 1920, and a minimum of 2000 gives 2000.
    return {std::max(minimum.width(), std::min(twipsToPixels(widthTwips, dpi), area.width())),
            std::max(minimum.height(), std::min(twipsToPixels(heightTwips, dpi), area.height()))};
}

void placeFromSettings(QWidget* window, std::string_view prefix, const std::filesystem::path& settingsFile)
{
    const WindowPlacement p = readWindowPlacement(prefix, settingsFile);
    const double dpi = dpiOf(window);
    // Kept as properties rather than used to move at once, so that applyPlacement can be repeated
    // once the window has its MDI frame.
    window->setProperty("placeLeft", twipsToPixels(p.left, dpi));
    window->setProperty("placeTop", twipsToPixels(p.top, dpi));
    window->setProperty("placeStored", p.stored);
    applyPlacement(window);
}

void applyPlacement(QWidget* window)
{
    // A fixed-size window: no maximise box on its frame (a resizable one keeps it).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // Fixed means the minimum and maximum sizes are equal, as fixWindowSize leaves them.
        const bool fixed = window->minimumSize() == window->maximumSize();
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                            (fixed ? Qt::WindowFlags() : Qt::WindowMaximizeButtonHint));
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    const QVariant stored = window->property("placeStored");
    // Cascades only when placeFromSettings has run (the property is valid) and found no stored
    // position. A window that never went through placeFromSettings falls through and is moved to
    // 0, 0, since an invalid property reads as 0.
    if (sub && sub->mdiArea() && stored.isValid() && !stored.toBool()) {
        // No position of its own yet: one step on from the window opened before it, so that
        // it does not open on top of it.
        sub->move(cascadedPosition(sub));
        return;
    }
    // The move applies to the MDI frame when there is one, and the frame is then kept inside the
    // area.
    frameOf(window)->move(window->property("placeLeft").toInt(), window->property("placeTop").toInt());
    keepInsideMdiArea(window);
}

int cascadeStep(const QWidget* frame)
{
    const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    // At least 16 px, even when the style reports a lower title bar.
    return std::max(title, 16);
}

QPoint cascadedPosition(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    const QSize room = area->viewport()->size();
    // The last window opened before this one that is on the screen.
    QMdiSubWindow* previous = nullptr;
    // Creation order with the last match kept gives the most recently created sub-window that is
    // visible and not minimised. Hidden windows are skipped, and so is the one being placed.
    for (QMdiSubWindow* other : area->subWindowList(QMdiArea::CreationOrder))
        if (other != sub && other->isVisible() && !other->isMinimized())
            previous = other;
    PixelPoint last;
    if (previous)
        last = {previous->x(), previous->y()};
    // A null previous position means no other window qualified.
    const PixelPoint at = cascadePosition(previous ? &last : nullptr, cascadeStep(sub), sub->width(), sub->height(),
                                          room.width(), room.height());
    return {at.x, at.y};
}

void keepInsideMdiArea(QWidget* window)
{
    // Accepts either the frame itself or the window inside it.
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    if (!sub)
        sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    if (area.isEmpty())
        return; // not laid out yet: nothing to keep it inside of
    // The window keeps its size; a window larger than the area shows its top left corner.
    const PixelRect kept = keepInside({sub->x(), sub->y(), sub->width(), sub->height()},
                                      {0, 0, area.width(), area.height()}, sub->width(), sub->height());
    sub->move(kept.left, kept.top);
}

void savePlacement(QWidget* window, std::string_view prefix, const std::filesystem::path& settingsFile, bool withSize)
{
    QWidget* frame = frameOf(window);
    // A minimised, maximised or full-screen frame is reported as not normal, and
    // saveWindowPlacement gets that flag.
    const bool normal = !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const double dpi = dpiOf(window);
    const QPoint pos = frame->pos();
    // The position comes from the frame but the size from the inner window, so the stored size
    // leaves out the frame's title bar and borders. Top (y) comes before Left (x) in the
    // placement.
    saveWindowPlacement(prefix,
                        {pixelsToTwips(pos.y(), dpi), pixelsToTwips(pos.x(), dpi), pixelsToTwips(window->width(), dpi),
                         pixelsToTwips(window->height(), dpi)},
                        withSize, normal, settingsFile);
}

void closeWindow(QWidget* window) { frameOf(window)->close(); }

void hideWindow(QWidget* window) { frameOf(window)->hide(); }

} // namespace hoofline
