#pragma once
// The Qt message box of the windows: it keeps the lines of its text and makes room for its
// title. The windows show it through their Desktop (see desktop.h).
#include <string>

#include "base/ui_host.h"

class QWidget;

namespace hoofline {

// Shows a message box owned by `parent`; the caption defaults to the product name.
MessageAnswer showMessage(QWidget* parent, const std::string& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {});

} // namespace hoofline
