#pragma once
// What the windows ask of the desktop: message boxes, the folder-selection dialog, and
// documents and web pages opened with their associated program. The application hands its
// windows one (the child-window context, the main window, the settings dialog, the window's
// host); tests hand them one that records the requests and answers from a script.
#include <QString>

#include <string>

#include "base/ui_host.h"

class QWidget;

namespace hoofline {

class Desktop {
public:
    virtual ~Desktop() = default;
    // A message box owned by `parent`; the button the user pressed. The caption defaults to
    // the product name.
    virtual MessageAnswer message(QWidget* parent, const std::string& text, MessageIcon icon = MessageIcon::None,
                                  MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {});
    // The folder-selection dialog titled `caption`, starting at `initialFolder` when given;
    // the folder chosen, "" when cancelled.
    virtual std::string chooseFolder(const std::string& caption, const std::string& initialFolder);
    // Opens a URL ("https://...") or a local file path; false when the desktop refused it.
    virtual bool open(const QString& urlOrPath);
};

// The folder dialog of `desktop` titled `title` ("フォルダを選択して下さい。" when empty); the
// chosen folder ends with "/", a cancel gives "".
std::string BrowseFolder(Desktop& desktop, const std::string& title, const std::string& initialFolder);

} // namespace hoofline
