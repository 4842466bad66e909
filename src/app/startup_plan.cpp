#include "app/startup_plan.h"

namespace hoofline {

std::vector<ChildWindow> StartupWindows(const Settings& settings)
{
    std::vector<ChildWindow> windows;
    if (settings.value(Setting::FormFILE) == 1)
        windows.push_back(ChildWindow::DataViewer);
    if (settings.value(Setting::FormDEN) == 1)
        windows.push_back(ChildWindow::RaceInfo);

    const bool download = settings.value(Setting::FormDIFF) == 0;
    const bool flash = settings.value(Setting::FormODDS) == 0;
    // The preferred data window is shown last, so it ends in front.
    const bool downloadFirst = settings.value(Setting::DataType) != 0;
    if (downloadFirst) {
        if (download)
            windows.push_back(ChildWindow::Download);
        if (flash)
            windows.push_back(ChildWindow::Flash);
    } else {
        if (flash)
            windows.push_back(ChildWindow::Flash);
        if (download)
            windows.push_back(ChildWindow::Download);
    }
    return windows;
}

} // namespace hoofline
