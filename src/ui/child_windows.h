#pragma once
// The main window's child windows, found by their window name ("frmDIFF", "frmODDS", "frmFILE",
// "frmFUKU", "frmDEN", "frmPAY", "frmINFO"; the PAT dialog "frmPAT"). Each window's own file
// registers how it is made, at static initialisation:
//
//   static const bool registered = hoofline::registerChildWindow("frmDIFF",
//       [](const hoofline::ChildWindowContext& c) { return new frmDIFF(c); });
//
// The application links every window file in (whole archive), so a window that exists is
// found; a name nobody registered opens nothing and its toolbar button stays inert.
#include <functional>
#include <string>

class QWidget;

namespace hoofline {

struct AppStart;
class MainControls;

// What a child window is made with. The references outlive every window.
struct ChildWindowContext {
    AppStart& app;              // program folder, settings file, software identifier, settings record
    MainControls& mainControls; // the main window's lock during a download
    QWidget* parent;            // the main window (owner of modal dialogs)
};

// Makes the window, not yet shown. The main window puts it in its MDI area (a dialog such as
// frmPAT, being a QDialog, is shown modally instead) and shows it; the window saves its
// settings in its close event.
using ChildWindowFactory = std::function<QWidget*(const ChildWindowContext&)>;

// Returns true so that it can initialise a static; a second registration of a name replaces the first.
bool registerChildWindow(const std::string& name, ChildWindowFactory factory);
// The factory registered for `name`, or an empty function.
ChildWindowFactory findChildWindow(const std::string& name);
// Removes a registration (tests).
void unregisterChildWindow(const std::string& name);

} // namespace hoofline
