#pragma once
// Message boxes and Yes/No questions of the windows. Tests cannot click a modal box, so the
// boxes can be scripted: while scripting is on, no box is shown, each message is recorded and
// answered from the queued answers (Ok or Yes when the queue is empty).
#include <string>
#include <vector>

#include "base/ui_host.h"

class QWidget;

namespace hoofline {

// Shows a message box owned by `parent`; the caption defaults to the product name.
MessageAnswer showMessage(QWidget* parent, const std::string& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {});

struct ShownMessage {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
    std::string caption;
};

// Test hooks.
namespace message_script {
void enable();  // from now on boxes are recorded, not shown
void disable(); // boxes are shown again; answers and records are dropped
void nextAnswer(MessageAnswer answer);
const std::vector<ShownMessage>& shown();
void clearShown();
} // namespace message_script

} // namespace hoofline
