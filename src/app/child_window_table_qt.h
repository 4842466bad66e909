#pragma once
// The child windows built into the desktop application, by window name.
#include "ui/child_windows.h"

namespace hoofline {

ChildWindowTable applicationWindows();

} // namespace hoofline
