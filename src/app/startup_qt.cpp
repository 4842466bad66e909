/*
 * Runs desktop start-up in a fixed order: take the program folder's lock, build the start values
 * and settings, create and show the main window, open the child windows the settings name, then,
 * when no store root exists, run the initial settings dialog modally. DesktopStart keeps the lock,
 * the start values and the main window for the life of the program. Its destructor releases the
 * main window before the start values it was constructed with.
 */
#include "app/startup_qt.h"

#include <QCoreApplication>

#include "acquire/feed/jv_link_factory.h"
#include "app/child_window_table_qt.h"
#include "app/frmHFL.h"
#include "app/frmSET.h"
#include "app/startup_plan.h"
#include "base/app_paths.h"
#include "ui/message_box.h"

namespace hoofline {
namespace {

// Maps each planned window to the name showChildWindow takes; the empty string is reached only for
// a value outside the enum.
const char* windowName(StartupWindow window)
{
    switch (window) {
    case StartupWindow::DataViewer: return "frmFILE";
    case StartupWindow::RaceInfo: return "frmDEN";
    case StartupWindow::Download: return "frmDIFF";
    case StartupWindow::Flash: return "frmODDS";
    }
    return "";
}

} // namespace

DesktopStart::DesktopStart() = default;

DesktopStart::~DesktopStart()
{
    main_.reset();
    app_.reset();
}

DesktopStart::Result DesktopStart::start(const DesktopOptions& options)
{
    QCoreApplication::processEvents();

    // One program at a time on a program folder: another copy, or a writing command of the
    // command line. A lock file that cannot be made at all does not keep the program from
    // starting.
    lock_ = std::make_unique<SingleCopyLock>(singleCopyLockPath(options.programFolder));
    // A second copy gets a message and AlreadyRunning before any settings are read or any window
    // exists.
    if (lock_->tryLock() == SingleCopyLock::Result::HeldByOther) {
        lock_.reset();
        showMessage(nullptr, "実行されています", MessageIcon::None, MessageButtons::Ok);
        return Result::AlreadyRunning;
    }
    // Only the lock holder sweeps leftover temporaries; when no lock file could be made, the sweep
    // is skipped because another process may be writing those files.
    if (lock_->locked())
        sweepProgramFolder(options.programFolder);

    app_ = std::make_unique<AppStart>(startApplication(options.programFolder, options.userHome));
    std::unique_ptr<JvLink> jvLink =
        options.makeJvLink ? options.makeJvLink(*app_) : makeJvLink(app_->programFolder.string());
    main_ =
        std::make_unique<frmHFL>(*app_, std::move(jvLink), options.windows ? *options.windows : applicationWindows());
    // Queued, so quitting waits until the emitter of closed has returned to the event loop.
    QObject::connect(main_.get(), &frmHFL::closed, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    main_->show();
    QCoreApplication::processEvents();
    if (!app_->settingsProblem.empty())
        showMessage(main_.get(), app_->settingsProblem, MessageIcon::Exclamation, MessageButtons::Ok);

    for (StartupWindow window : startupWindows(app_->settings))
        main_->showChildWindow(windowName(window));

    QCoreApplication::processEvents();
    if (needsInitialSettings(app_->settings)) {
        main_->showNormal();
        frmSET dialog(*app_, main_.get());
        dialog.exec();
    }
    return Result::Started;
}

} // namespace hoofline
