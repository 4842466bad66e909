#pragma once
// The main window's lock: a window that runs a download disables the main window's toolbar
// and menus before it starts and enables them again when it ends, so that no other window
// is opened meanwhile. The main window implements it; child windows receive it when made.
#include <string>

namespace hoofline {

class MainControls {
public:
    virtual ~MainControls() = default;
    // Enables or disables all eight toolbar buttons and the seven top-level menus at once.
    virtual void SetMainControlsEnabled(bool enabled) = 0;
    // A window closed while its download runs goes only when the download has ended (and the
    // lock may last until then): the main window tells the user what is still running while
    // `text` is not empty, one text per window.
    virtual void showWorkAfterClose(const std::string& window, const std::string& text)
    {
        (void)window;
        (void)text;
    }
};

} // namespace hoofline
