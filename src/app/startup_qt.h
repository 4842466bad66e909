#pragma once
// The desktop application's start-up: refuses a second copy, reads or creates the settings,
// shows the main window and the child windows the settings ask for, and on a first run the
// initial settings dialog.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/app_start.h"
#include "base/single_copy_lock.h"
#include "ui/child_windows.h"
#include "ui/desktop.h"

namespace hoofline {

class Desktop;
class JvLink;
class frmHFL;

struct DesktopOptions {
    std::filesystem::path programFolder;
    std::filesystem::path userHome;
    // The main window's JV-Link; by default the feed stand-in of the program folder.
    std::function<std::unique_ptr<JvLink>(const AppStart&)> makeJvLink;
    // The child windows the main window can open; by default every window of the application.
    std::optional<ChildWindowTable> windows;
    // What the windows ask for messages, folders and documents; by default the real desktop.
    Desktop* desktop = nullptr;
};

class DesktopStart {
public:
    enum class Result { Started, AlreadyRunning };

    DesktopStart();
    ~DesktopStart();

    // Runs the whole start-up; the initial settings dialog, when due, runs modally inside.
    Result start(const DesktopOptions& options);

    AppStart& app() { return *app_; }
    frmHFL* mainWindow() { return main_.get(); }

private:
    Desktop realDesktop_; // when the options hand in none
    std::unique_ptr<SingleCopyLock> lock_;
    std::unique_ptr<AppStart> app_;
    std::unique_ptr<frmHFL> main_;
};

} // namespace hoofline
