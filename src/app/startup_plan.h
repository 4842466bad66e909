#pragma once
// Which child windows start-up opens, in which order, from the settings record.
#include <vector>

#include "base/settings.h"

namespace hoofline {

enum class StartupWindow { DataViewer, RaceInfo, Download, Flash };

// The windows to show after the main window, in showing order (the last one ends in front):
// the data viewer when FormFILE is 1, the race information window when FormDEN is 1, then the
// download and flash windows (unless their do-not-open flag is set) - download first when
// DataType is not 0, flash first when it is 0.
std::vector<StartupWindow> startupWindows(const Settings& settings);

} // namespace hoofline
