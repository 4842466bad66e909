#pragma once
// Window positions and sizes kept in [Preview Window] of the settings file, in twips:
// <prefix>Top, <prefix>Left and, for resizable windows, <prefix>Width, <prefix>Height
// (prefixes "Main", "Diff", "Odds", "File", "Fuku", "Info", "Pay", "Ped").
#include <filesystem>
#include <string_view>

namespace hoofline {

struct WindowPlacement {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

// Missing keys read 0; a negative top or left reads 0 so the window is never placed off-screen
// above or left of the desktop.
WindowPlacement ReadWindowPlacement(std::string_view prefix, const std::filesystem::path& file);

// A window's frame or an area of the screen, in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A restored window kept where the user can reach it: larger than the area, it is shrunk to
// the area (never below the minimum size); then it is moved so that it lies inside the area.
// A window that does not fit even at its minimum size starts at the area's top (or left) edge.
PixelRect KeepInside(PixelRect window, const PixelRect& area, int minWidth = 0, int minHeight = 0);

// Writes the placement in one replacement of the file, but only for a window in its normal
// state (neither minimised nor maximised); otherwise the stored placement stays. Width and
// height are written only when `withSize`. False only when writing failed.
bool SaveWindowPlacement(std::string_view prefix, const WindowPlacement& placement, bool withSize,
                         bool normalState, const std::filesystem::path& file);

} // namespace hoofline
