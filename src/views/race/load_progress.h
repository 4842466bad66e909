#pragma once
// What a loader of the race information window reports to while it runs: the host that shows
// its progress in the status bar and lets the window repaint, and the window's stop flag
// (set when the window closes in the middle of a load).
#include "base/ui_host.h"

namespace hoofline {

struct LoadProgress {
    UiHost& host;
    const bool* stop = nullptr;
    bool stopped() const { return stop && *stop; }
};

} // namespace hoofline
