#pragma once
// Controls the download window and the flash window share: buttons, report lists, progress
// bars, a four-panel status bar, the date fields with their year spin, placement in twips.
#include <QDate>
#include <QSize>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

class QBoxLayout;
class QLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPoint;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace hoofline {

QPushButton* makeButton(const char* caption, const QString& name);
// The narrow margins and spacing of a frame's (group box's) layout in the fixed-size windows.
void compactFrame(QLayout* layout);
// A report-style list: columns of (caption, width in twips); check boxes on its rows when asked.
QTreeWidget* makeReportList(std::initializer_list<std::pair<const char*, int>> columns, const QString& name,
                            bool checkable);
QProgressBar* makeProgressBar(const QString& name);
// "StatusBar1" with four panels "Panel1".."Panel4"; a width of 0 (twips) takes the rest.
QWidget* makeStatusBar(std::array<QLabel*, 4>& panels, std::array<int, 4> widthsTwips);
// The same with one panel per width (panels.size() == widthsTwips.size()).
QWidget* makeStatusBar(std::span<QLabel*> panels, std::span<const int> widthsTwips);

// Widens a status panel (its width in twips is then a minimum) so that `sample` shows whole.
void widenPanelFor(QLabel* panel, const QString& sample);

// An up-down control: a widget named `name` holding the arrows "<name>Up" (step -1) and
// "<name>Down" (step +1), each handing its step to `step`.
QWidget* makeUpDown(const QString& name, const std::function<void(int)>& step);

// A year box, month list ("月", "01".."12"), day list ("日", "01".."31") and a spin control
// "SpinYear" (its arrows "SpinYearUp" -1 and "SpinYearDown" +1). Names get `suffix` appended
// ("TextYear" + suffix, ...).
struct DateFields {
    QLineEdit* year = nullptr;
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QWidget* spin = nullptr;
    void addTo(QBoxLayout* layout) const;
};
DateFields makeDateFields(const QDate& date, int day, const std::function<void(int)>& spin, const QString& suffix = {});
// The year box's text (full-width digits read as half-width) plus step.
void stepYear(QLineEdit* year, int step);
// The year box's number (full-width digits read as half-width).
int yearOf(const QLineEdit* year);

// A fixed size of the given twips; larger only when the layout cannot fit in it at all.
void fixWindowSize(QWidget* window, int widthTwips, int heightTwips);
// The size in pixels of a window whose settings keep it in twips: at least `minimum`, and no
// larger than the screen's available area, so that a damaged settings file cannot open a
// window whose title bar and buttons lie beyond the screen.
QSize storedWindowSize(const QWidget* window, int widthTwips, int heightTwips, QSize minimum);
// Position from [Preview Window] <prefix>Top/<prefix>Left (the window's MDI frame when it has one).
void placeFromSettings(QWidget* window, std::string_view prefix, const std::filesystem::path& settingsFile);
// Moves the window's frame to the position read by placeFromSettings (once it is in the MDI
// area), kept inside the MDI area; a window with no stored position opens cascaded from the
// window opened before it.
void applyPlacement(QWidget* window);
// The step between cascaded windows: the height of a frame's title bar.
int cascadeStep(const QWidget* frame);
// Where an MDI frame opens that has no stored position: one step on from the frame opened
// last, or the area's top left (cascadePosition).
QPoint cascadedPosition(QMdiSubWindow* frame);
// Moves a window's MDI frame (the window may be the frame itself) back inside the visible part
// of its MDI area when it lies partly or wholly outside; a window without one stays.
void keepInsideMdiArea(QWidget* window);
// Writes <prefix>Top/<prefix>Left (withSize: also <prefix>Width/<prefix>Height, the window's
// own size) when the window is in its normal state.
void savePlacement(QWidget* window, std::string_view prefix, const std::filesystem::path& settingsFile,
                   bool withSize = false);
// Closes the window's MDI frame, or the window itself.
void closeWindow(QWidget* window);
// Hides the window's MDI frame, or the window itself.
void hideWindow(QWidget* window);

} // namespace hoofline
