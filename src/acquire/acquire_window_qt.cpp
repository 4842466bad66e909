/*
 * Builds the common shell of the download-type windows. The constructor names the window, has it
 * deleted when a close is accepted, and makes a JV-Link from the program folder when none is
 * passed. A derived window then adds its bars and status panels with addProgressAndStatus, which
 * binds them to host_, and calls finishSetup to size, place and initialise JV-Link. closeEvent
 * saves and stops only once; while working() is true it hides the window and ignores the close,
 * and closeIfAsked closes it after the download has returned.
 */
#include "acquire/acquire_window_qt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "acquire/feed/jv_link_factory.h"
#include "acquire/jv_link.h"
#include "acquire/window_parts_qt.h"
#include "app/startup.h"
#include "ui/message_box.h"

namespace hoofline {

AcquireWindow::AcquireWindow(const ChildWindowContext& context, std::unique_ptr<JvLink> link, const QString& name,
                             const QString& title, std::string placement)
    : QWidget(nullptr), app_(context.app), mainControls_(context.mainControls), link_(std::move(link)), host_(this),
      placement_(std::move(placement))
{
    setObjectName(name);
    // Qt deletes the widget once a close is accepted, so closeEvent's choice to ignore a close is
    // what keeps the object alive during a download.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    // A null link is replaced here, so the later calls through link_ (JvInit in finishSetup) go to
    // this program-folder link.
    if (!link_)
        link_ = makeJvLink(app_.programFolder.string());
}

void AcquireWindow::addProgressAndStatus(QGridLayout* grid, int row, int columns, std::array<int, 4> panelWidthsTwips)
{
    files_ = makeProgressBar(QStringLiteral("ProgressBar1"));
    records_ = makeProgressBar(QStringLiteral("ProgressBar2"));
    auto* bars = new QHBoxLayout;
    bars->addWidget(files_);
    bars->addWidget(records_);
    grid->addLayout(bars, row, 0, 1, columns);
    // The status bar takes the row below the bars and spans every column. The host is bound only
    // after makeStatusBar has been given panels_ and both bars exist.
    grid->addWidget(makeStatusBar(panels_, panelWidthsTwips), row + 1, 0, 1, columns);
    host_.bindStatusPanels(panels_);
    host_.bindProgressBars(files_, records_);
}

void AcquireWindow::finishSetup(int widthTwips, int heightTwips)
{
    fixWindowSize(this, widthTwips, heightTwips);
    placeFromSettings(this, placement_, app_.settingsFile);

    // A non-zero result is shown as an error, but setup still ends normally and the window stays
    // open.
    const int r = link_->JvInit(app_.softwareId);
    if (r != 0)
        host_.message("JvInitエラー:" + std::to_string(r), MessageIcon::Error);
}

void AcquireWindow::closeIfAsked()
{
    if (closeWhenDone_)
        closeWindow(this);
}

// Panels are numbered from 1: panel 1 reads panels_[0], so only 1 to 4 are in range.
std::string AcquireWindow::panelText(int panel) const { return panels_[panel - 1]->text().toStdString(); }

QCheckBox* AcquireWindow::settingCheck(const char* caption, const QString& name, Setting setting)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption));
    check->setObjectName(name);
    // The box starts checked only when the stored value is exactly 1; any other value shows it
    // unchecked.
    check->setChecked(app_.settings.value(setting) == 1);
    // Each toggle writes the setting at once, without waiting for the window to close.
    connect(check, &QCheckBox::toggled, this, [this, setting](bool on) { app_.settings.setValue(setting, on ? 1 : 0); });
    return check;
}

void AcquireWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The placement is applied on the first show only, so a later show does not move the window
    // again.
    if (!placed_) {
        placed_ = true;
        applyPlacement(this);
    }
}

void AcquireWindow::closeEvent(QCloseEvent* event)
{
    // After the first close, a second close (asked while the hidden window still works) saves
    // nothing and does not stop the work again.
    if (!closed_) {
        closed_ = true;
        savePlacement(this, placement_, app_.settingsFile);
        saveSettings();
        stopWork();
    }
    // The download is still on the call stack (the engines process window messages while
    // they read): the window goes once it has stopped after its current record.
    if (working()) {
        // closeIfAsked reads this flag once the download has unwound, and closes the window then.
        closeWhenDone_ = true;
        hideWindow(this);
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace hoofline
