#pragma once
// The application's icon, drawn rather than loaded: a horseshoe on turf green with a rising
// gold line through it (hoof + line). The window icon uses it, and the installation writes
// it as the PNG files of the desktop's icon theme, so both are one picture.
#include <QIcon>
#include <QImage>

namespace hoofline {

// The icon as a square picture of `size` pixels, transparent around its rounded corners.
QImage drawAppIcon(int size);
// The icon at the sizes a desktop asks for (16 to 256 pixels).
QIcon appIcon();

} // namespace hoofline
