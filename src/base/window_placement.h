#pragma once
// Window positions and sizes kept in [Preview Window] of the settings file, in twips:
// <prefix>Top, <prefix>Left and, for resizable windows, <prefix>Width, <prefix>Height
// (prefixes "Main", "Diff", "Odds", "File", "Fuku", "Info", "Pay", "Ped").
#include <filesystem>
#include <string_view>
#include <vector>

namespace hoofline {

struct WindowPlacement {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool stored = false; // the file holds a position (Top or Left) for the window
};

// Missing keys read 0; a negative top or left reads 0 so the window is never placed off-screen
// above or left of the desktop.
WindowPlacement readWindowPlacement(std::string_view prefix, const std::filesystem::path& file);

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
PixelRect keepInside(PixelRect window, const PixelRect& area, int minWidth = 0, int minHeight = 0);

// Where a window without a stored position opens: one step right and down from the window
// opened last (`previous`, its top left corner; none: the area's top left), so that it does not
// cover it. A window that would then reach past the area's right or bottom edge starts again
// at the top left.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};
PixelPoint cascadePosition(const PixelPoint* previous, int step, int windowWidth, int windowHeight, int areaWidth,
                           int areaHeight);

// "重ねて表示": the top left corners of `count` windows, each one step from the one before,
// in the order given, starting again at the top left when the next one would not fit (only the
// windows' sizes are used: each keeps it).
std::vector<PixelPoint> cascadePositions(const std::vector<PixelRect>& windows, int step, int areaWidth,
                                         int areaHeight);

// "並べて表示": `count` cells filling the area, in rows of ceil(sqrt(count)) columns; the
// windows of a last, shorter row share its width among them. Cells are left to right, top to
// bottom. No cells for a count of 0 or an empty area.
std::vector<PixelRect> tileRects(int count, const PixelRect& area);

// Writes the placement in one replacement of the file, but only for a window in its normal
// state (neither minimised nor maximised); otherwise the stored placement stays. Width and
// height are written only when `withSize`. False only when writing failed.
bool saveWindowPlacement(std::string_view prefix, const WindowPlacement& placement, bool withSize, bool normalState,
                         const std::filesystem::path& file);

} // namespace hoofline
