#pragma once
// What every child window of the main window shares: placement from the settings file, the
// host that shows its messages, status panels and progress bars, its own JV-Link (made when
// first used), and a close that waits for running work to leave its loop.
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "base/settings.h"
#include "ui/child_windows.h"
#include "ui/desktop.h"
#include "ui/qt_host.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;

namespace hoofline {

struct AppStart;
class JvLink;

class ChildWindow : public QWidget {
public:
    // A window that has set its size (fixed, or as the settings file keeps it) asks for that
    // size, so that its frame in the main window takes it: the layout's own hint would make
    // the frame another size, leaving a fixed window centred in spare room and a resizable
    // one without the size it was given.
    QSize sizeHint() const override;

protected:
    // link: the window's own JV-Link; null makes the one configured in the program folder
    // when the window first uses it.
    // placement: the prefix of its position keys in [Preview Window] ("Diff", "Odds").
    ChildWindow(const ChildWindowContext& context, std::unique_ptr<JvLink> link, const QString& name,
                const QString& title, std::string placement);

    // "ProgressBar1" (files) beside "ProgressBar2" (records) at `row` of the window's grid,
    // the status bar at the next row, both bound to the host.
    void addProgressAndStatus(QGridLayout* grid, int row, int columns, std::array<int, 4> panelWidthsTwips);
    // The window's size and position, then (withJvLink) JV-Link initialised (an error is shown).
    void finishSetup(int widthTwips, int heightTwips, bool withJvLink = true);
    JvLink& jvLink();
    // After a download: a close asked for while it ran goes ahead now.
    void closeIfAsked();
    // At the end of a download (setup, update, week, flash, notices): with [Database] Export=1
    // the SQL database brought in step with the store, its progress and outcome in the status
    // bar; a failure is shown there and changes nothing of the download.
    void exportToDatabase();
    std::string panelText(int panel) const;
    // A check box showing whether `setting` is 1; a click sets it (1 or 0) at once.
    QCheckBox* settingCheck(const char* caption, const QString& name, Setting setting);
    // The desktop of the context the window was made with.
    Desktop& desktop() { return context_.desktop ? *context_.desktop : realDesktop_; }

    // On the first close: the window's settings written (its position is written before) and
    // its work told to stop; the window stays (hidden) while working() is true.
    virtual void saveSettings() {}
    virtual void stopWork() {}
    virtual bool working() const { return false; }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Set by resizable windows: their size is kept with their position (<prefix>Width/Height).
    bool placementWithSize_ = false;
    // The context the window was made with (to open other windows the same way).
    ChildWindowContext context_;
    AppStart& app_;
    MainControls& mainControls_;
    std::unique_ptr<JvLink> link_;
    Desktop realDesktop_; // when the context hands in none
    QtHost host_;
    QProgressBar* files_ = nullptr;
    QProgressBar* records_ = nullptr;
    std::array<QLabel*, 4> panels_{};

private:
    std::string placement_;
    bool closed_ = false;
    bool closeWhenDone_ = false;
    bool placed_ = false;
};

} // namespace hoofline
