/*
 * Turns the settings record into the list of child windows start-up opens, in opening order, so
 * the last entry ends in front.
 */
#include "app/startup_plan.h"

namespace hoofline {

std::vector<StartupWindow> startupWindows(const Settings& settings)
{
    std::vector<StartupWindow> windows;
    if (settings.value(Setting::FormFILE) == 1)
        windows.push_back(StartupWindow::DataViewer);
    if (settings.value(Setting::FormDEN) == 1)
        windows.push_back(StartupWindow::RaceInfo);

    // FormDIFF and FormODDS are do-not-open flags: a value of 0 means that window opens.
    const bool download = settings.value(Setting::FormDIFF) == 0;
    const bool flash = settings.value(Setting::FormODDS) == 0;
    // The preferred data window is shown last, so it ends in front.
    const bool downloadFirst = settings.value(Setting::DataType) != 0;
    // With DataType 2 and both flags 0 the list ends Download, Flash; with DataType 0 it ends
    // Flash, Download.
    if (downloadFirst) {
        if (download)
            windows.push_back(StartupWindow::Download);
        if (flash)
            windows.push_back(StartupWindow::Flash);
    } else {
        if (flash)
            windows.push_back(StartupWindow::Flash);
        if (download)
            windows.push_back(StartupWindow::Download);
    }
    return windows;
}

} // namespace hoofline
