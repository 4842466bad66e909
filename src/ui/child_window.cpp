/*
 * Implements the shared base of the child windows. The constructor stores the context and sets the
 * font. Subclasses add their controls, call addProgressAndStatus to bind the bars and panels to
 * the host, then call finishSetup to size, place and optionally initialise JV-Link. Closing saves
 * placement and settings once and asks for work to stop. While working() stays true the window is
 * hidden instead of destroyed, and closeIfAsked finishes the close after the download.
 */
#include "ui/child_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "acquire/feed/jv_link_factory.h"
#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/download_settings.h"
#include "base/main_controls.h"
#include "db/export_after_download.h"
#include "ui/fonts.h"
#include "ui/window_parts.h"

namespace hoofline {

ChildWindow::ChildWindow(const ChildWindowContext& context, std::unique_ptr<JvLink> link, const QString& name,
                         const QString& title, std::string placement)
    : QWidget(nullptr), context_(context), app_(context.app), mainControls_(context.mainControls),
      link_(std::move(link)), host_(this, context.desktop ? *context.desktop : realDesktop_),
      placement_(std::move(placement))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    // The windows' font, as the main window's toolbar (laid out to their fixed sizes with it).
    installFontSubstitutions();
    // Substitutions are installed first, so this font name resolves on systems that lack the font.
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}

JvLink& ChildWindow::jvLink()
{
    // The link is made on first use. A context factory takes precedence over the one configured in
    // the program folder.
    if (!link_)
        link_ = context_.makeJvLink ? context_.makeJvLink() : makeJvLink(app_.programFolder.string());
    return *link_;
}

void ChildWindow::addProgressAndStatus(QGridLayout* grid, int row, int columns, std::array<int, 4> panelWidthsTwips)
{
    files_ = makeProgressBar(QStringLiteral("ProgressBar1"));
    records_ = makeProgressBar(QStringLiteral("ProgressBar2"));
    auto* bars = new QHBoxLayout;
    bars->addWidget(files_);
    bars->addWidget(records_);
    grid->addLayout(bars, row, 0, 1, columns);
    // makeStatusBar fills panels_, which must be set before the host is bound to them.
    grid->addWidget(makeStatusBar(panels_, panelWidthsTwips), row + 1, 0, 1, columns);
    host_.bindStatusPanels(panels_);
    host_.bindProgressBars(files_, records_);
}

void ChildWindow::finishSetup(int widthTwips, int heightTwips, bool withJvLink)
{
    fixWindowSize(this, widthTwips, heightTwips);
    placeFromSettings(this, placement_, app_.settingsFile);
    if (!withJvLink)
        return;
    // A non-zero result from JvInit is only reported. The window stays open and usable.
    const int r = jvLink().JvInit(app_.softwareId);
    if (r != 0)
        host_.message("JvInitエラー:" + std::to_string(r), MessageIcon::Error);
}

void ChildWindow::closeIfAsked()
{
    if (!closeWhenDone_)
        return;
    mainControls_.showWorkAfterClose(objectName().toStdString(), {});
    closeWindow(this);
}

void ChildWindow::exportToDatabase()
{
    const DownloadSettings settings = downloadSettingsFrom(app_.settings);
    if (!settings.DatabaseExport)
        return;
    // The host is marked busy for the length of the export and cleared afterwards.
    host_.setBusy(true);
    db::exportAfterDownload(settings, app_.programFolder.string(), host_, true);
    host_.setBusy(false);
}

// Panels are numbered from 1, so panelText(1) reads panels_[0]. Values outside 1 to 4 are out of
// range.
std::string ChildWindow::panelText(int panel) const { return panels_[panel - 1]->text().toStdString(); }

QCheckBox* ChildWindow::settingCheck(const char* caption, const QString& name, Setting setting)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption));
    check->setObjectName(name);
    // Only the value 1 counts as checked. Any other stored value shows unchecked.
    check->setChecked(app_.settings.value(setting) == 1);
    connect(check, &QCheckBox::toggled, this,
            [this, setting](bool on) { app_.settings.setValue(setting, on ? 1 : 0); });
    return check;
}

// Once the window has been resized, explicitly or by placement, it reports its current size.
QSize ChildWindow::sizeHint() const { return testAttribute(Qt::WA_Resized) ? size() : QWidget::sizeHint(); }

void ChildWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placement is applied only on the first show, so hiding and showing again keeps where the
    // window is.
    if (!placed_) {
        placed_ = true;
        applyPlacement(this);
    }
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // The flag prevents a second close attempt, made while the window is hidden and still working,
    // from saving and stopping again.
    if (!closed_) {
        closed_ = true;
        savePlacement(this, placement_, app_.settingsFile, placementWithSize_);
        saveSettings();
        stopWork();
    }
    // The download is still on the call stack (the engines process window messages while
    // they read): the window goes once it has stopped after its current record.
    if (working()) {
        closeWhenDone_ = true;
        hideWindow(this);
        mainControls_.showWorkAfterClose(objectName().toStdString(),
                                         windowTitle().toStdString() + "　実行中のダウンロードが終わると閉じます");
        // Ignoring the event keeps the object alive, because WA_DeleteOnClose would otherwise
        // delete it while the download is still on the stack.
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace hoofline
