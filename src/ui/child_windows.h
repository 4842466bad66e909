#pragma once
// How the main window makes its child windows ("frmDIFF", "frmODDS", "frmFILE", "frmFUKU",
// "frmDEN", "frmPAY", "frmINFO"; the PAT dialog "frmPAT"): a table from window name to
// factory, written out in one place by the application shell and handed to the main window.
// A name the table does not hold opens nothing, and its toolbar button stays disabled.
#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace hoofline {

struct AppStart;
class Desktop;
class JvLink;
class MainControls;

// Makes a window's own JV-Link.
using JvLinkMaker = std::function<std::unique_ptr<JvLink>()>;

// What a child window is made with. The references outlive every window; the store roots in
// use are the ones of app.settings at the time the window reads them.
struct ChildWindowContext {
    AppStart& app;              // program folder, settings file, software identifier, settings record
    MainControls& mainControls; // the main window's lock during a download
    QWidget* parent;            // the main window (owner of modal dialogs)
    // Shows the window of that name in the main window (made when none is open) and returns
    // it; null when the table holds no such window. Unset outside the main window.
    std::function<QWidget*(const std::string& name)> showWindow = {};
    // The JV-Link factory of the application (its settings operation shows the application's
    // dialog). Unset: the stand-in of the program folder, without a settings dialog.
    JvLinkMaker makeJvLink = {};
    // The desktop the windows ask for folders and documents (unset: the real one).
    Desktop* desktop = nullptr;
};

// Makes the window, not yet shown. The main window puts it in its MDI area (a dialog such as
// frmPAT, being a QDialog, is shown modally instead) and shows it; the window saves its
// settings in its close event.
using ChildWindowFactory = std::function<QWidget*(const ChildWindowContext&)>;
using ChildWindowTable = std::map<std::string, ChildWindowFactory>;

} // namespace hoofline
