#pragma once
// What the download window and the flash window share: their own JV-Link, the host that
// shows their messages, status panels and progress bars, placement from the settings file,
// and a close that waits for a running download to leave its read loop.
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "app/settings.h"
#include "ui/child_windows.h"
#include "ui/qt_host.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;

namespace hoofline {

struct AppStart;
class JvLink;

class AcquireWindow : public QWidget {
protected:
    // link: the window's own JV-Link; null makes the one configured in the program folder.
    // placement: the prefix of its position keys in [Preview Window] ("Diff", "Odds").
    AcquireWindow(const ChildWindowContext& context, std::unique_ptr<JvLink> link, const QString& name,
                  const QString& title, std::string placement);

    // "ProgressBar1" (files) beside "ProgressBar2" (records) at `row` of the window's grid,
    // the status bar at the next row, both bound to the host.
    void addProgressAndStatus(QGridLayout* grid, int row, int columns, std::array<int, 4> panelWidthsTwips);
    // The window's size and position, then JV-Link initialised (an error is shown).
    void finishSetup(int widthTwips, int heightTwips);
    // After a download: a close asked for while it ran goes ahead now.
    void closeIfAsked();
    std::string panelText(int panel) const;
    // A check box showing whether `setting` is 1; a click sets it (1 or 0) at once.
    QCheckBox* settingCheck(const char* caption, const QString& name, Setting setting);

    // On the first close: the window's settings written (its position is written before) and
    // its work told to stop; the window stays (hidden) while working() is true.
    virtual void saveSettings() = 0;
    virtual void stopWork() = 0;
    virtual bool working() const = 0;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    AppStart& app_;
    MainControls& mainControls_;
    std::unique_ptr<JvLink> link_;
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
