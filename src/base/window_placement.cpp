#include "base/window_placement.h"

#include <algorithm>
#include <string>

#include "base/ini_file.h"
#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {

WindowPlacement ReadWindowPlacement(std::string_view prefix, const std::filesystem::path& file)
{
    const IniDocument doc = IniFile(file).load();
    auto number = [&](const char* name) {
        return static_cast<int>(IniNumber(LimitIniText(doc.value(kSectionWindow, std::string(prefix) + name).value_or(""))));
    };
    WindowPlacement p;
    p.top = std::max(0, number("Top"));
    p.left = std::max(0, number("Left"));
    p.width = number("Width");
    p.height = number("Height");
    return p;
}

PixelRect KeepInside(PixelRect w, const PixelRect& area, int minWidth, int minHeight)
{
    w.width = std::max(std::min(w.width, area.width), minWidth);
    w.height = std::max(std::min(w.height, area.height), minHeight);
    // Right and bottom edges first, so that a window too large for the area keeps its top left
    // corner (and with it the title bar) inside.
    w.left = std::max(std::min(w.left, area.left + area.width - w.width), area.left);
    w.top = std::max(std::min(w.top, area.top + area.height - w.height), area.top);
    return w;
}

bool SaveWindowPlacement(std::string_view prefix, const WindowPlacement& placement, bool withSize,
                         bool normalState, const std::filesystem::path& file)
{
    if (!normalState)
        return true;
    return IniFile(file).change([&](IniDocument& doc) {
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
