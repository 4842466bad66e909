/*
 * Reads and writes window placements in the settings file, and computes pixel geometry for placing
 * windows. Reading loads the file once and takes the prefixed keys, and saving sets them in one
 * change of the file. The geometry helpers clamp a window into an area, step cascaded windows and
 * split an area into tiles, using only their arguments.
 */
#include "base/window_placement.h"

#include <algorithm>
#include <string>

#include "base/ini_file.h"
#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {

WindowPlacement readWindowPlacement(std::string_view prefix, const std::filesystem::path& file)
{
    const IniDocument doc = IniFile(file).load();
    // Each key's text is limited and read as a number; a missing key gives the empty text and so
    // reads 0.
    auto number = [&](const char* name) {
        return static_cast<int>(
            IniNumber(limitIniText(doc.value(kSectionWindow, std::string(prefix) + name).value_or(""))));
    };
    WindowPlacement p;
    // Only whether the keys are present counts, so a stored top of 0 still marks the position as
    // stored.
    p.stored = doc.value(kSectionWindow, std::string(prefix) + "Top").has_value() ||
               doc.value(kSectionWindow, std::string(prefix) + "Left").has_value();
    p.top = std::max(0, number("Top"));
    p.left = std::max(0, number("Left"));
    p.width = number("Width");
    p.height = number("Height");
    return p;
}

PixelRect keepInside(PixelRect w, const PixelRect& area, int minWidth, int minHeight)
{
    // With an area 1920 wide and a minimum of 800, a width of 2000 becomes 1920 and a width of 500
    // becomes 800.
    w.width = std::max(std::min(w.width, area.width), minWidth);
    w.height = std::max(std::min(w.height, area.height), minHeight);
    // Right and bottom edges first, so that a window too large for the area keeps its top left
    // corner (and with it the title bar) inside.
    w.left = std::max(std::min(w.left, area.left + area.width - w.width), area.left);
    w.top = std::max(std::min(w.top, area.top + area.height - w.height), area.top);
    return w;
}

PixelPoint cascadePosition(const PixelPoint* previous, int step, int windowWidth, int windowHeight, int areaWidth,
                           int areaHeight)
{
    if (!previous)
        return {};
    const PixelPoint next{previous->x + step, previous->y + step};
    // The returned default point restarts the cascade at 0,0, and the fit test uses only the
    // area's size.
    if (next.x + windowWidth > areaWidth || next.y + windowHeight > areaHeight)
        return {};
    return next;
}

std::vector<PixelPoint> cascadePositions(const std::vector<PixelRect>& windows, int step, int areaWidth, int areaHeight)
{
    std::vector<PixelPoint> out;
    out.reserve(windows.size());
    for (const PixelRect& w : windows)
        out.push_back(
            cascadePosition(out.empty() ? nullptr : &out.back(), step, w.width, w.height, areaWidth, areaHeight));
    return out;
}

std::vector<PixelRect> tileRects(int count, const PixelRect& area)
{
    std::vector<PixelRect> out;
    if (count <= 0 || area.width <= 0 || area.height <= 0)
        return out;
    int columns = 1;
    // Finds the smallest column count whose square reaches count: 5 windows give 3 columns and 2
    // rows, and the second row holds 2.
    while (columns * columns < count)
        ++columns;
    const int rows = (count + columns - 1) / columns;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(columns, count - row * columns);
        // Edges come from fractions of the whole area, so cells meet without gaps and the last one
        // ends at the area's edge: a height of 1000 in 3 rows gives heights 333, 333 and 334.
        const int top = area.top + area.height * row / rows;
        const int bottom = area.top + area.height * (row + 1) / rows;
        for (int column = 0; column < inRow; ++column) {
            const int left = area.left + area.width * column / inRow;
            const int right = area.left + area.width * (column + 1) / inRow;
            out.push_back({left, top, right - left, bottom - top});
        }
    }
    return out;
}

bool saveWindowPlacement(std::string_view prefix, const WindowPlacement& placement, bool withSize, bool normalState,
                         const std::filesystem::path& file)
{
    if (!normalState)
        return true;
    return !IniFile(file).change([&](IniDocument& doc) {
        const std::string p(prefix);
        doc.set(kSectionWindow, p + "Top", std::to_string(placement.top));
        doc.set(kSectionWindow, p + "Left", std::to_string(placement.left));
        if (withSize) {
            doc.set(kSectionWindow, p + "Width", std::to_string(placement.width));
            doc.set(kSectionWindow, p + "Height", std::to_string(placement.height));
        }
        return true;
    });
}

} // namespace hoofline
