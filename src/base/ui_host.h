#pragma once
// The one door from the Qt-free core to whoever shows things to the user: message boxes,
// the four status panels, the two progress bars, message processing while a loop runs.
// Windows implement it with Qt, the command line with the console, tests with a script.
#include <string>

namespace hoofline {

enum class MessageIcon { None, Information, Question, Exclamation, Error };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class UiHost {
public:
    virtual ~UiHost() = default;

    // A message box; returns the button the user pressed.
    virtual MessageAnswer message(const std::string& text, MessageIcon icon = MessageIcon::None,
                                  MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {}) = 0;
    // Status-bar panel 1..4.
    virtual void setStatus(int panel, const std::string& text) = 0;
    // Progress bar 1 (files) or 2 (records): value out of maximum.
    virtual void setProgress(int bar, int value, int maximum) = 0;
    // Lets pending window messages run (repaint, a stop button).
    virtual void processEvents() = 0;
    // Sleeps without processing messages.
    virtual void sleepMs(int milliseconds) = 0;
    // The busy (hourglass) pointer on or off.
    virtual void setBusy(bool busy) = 0;
};

// Process messages, sleep, process messages: the wait that keeps windows alive in a loop.
inline void Wait(UiHost& host, int milliseconds)
{
    host.processEvents();
    host.sleepMs(milliseconds);
    host.processEvents();
}

} // namespace hoofline
