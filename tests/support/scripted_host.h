#pragma once
// A UiHost for tests: records every message and panel text, answers questions from a script.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/ui_host.h"

namespace hoofline::testing {

class ScriptedHost : public UiHost {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        std::string caption;
    };

    // Answers given to questions in order; Yes/Ok when the script runs out.
    std::deque<MessageAnswer> answers;
    std::vector<Message> messages;
    std::map<int, std::string> status;                  // last text of each panel
    std::vector<std::pair<int, std::string>> statusLog; // every panel change in order
    std::map<int, std::pair<int, int>> progress;        // last value/maximum of each bar
    int processEventsCalls = 0;
    long long sleptMs = 0;
    bool busy = false;
    // Runs on every processEvents (a test can press "stop" from here).
    std::function<void()> onProcessEvents;

    MessageAnswer message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                          const std::string& caption) override
    {
        messages.push_back({text, icon, buttons, caption});
        if (!answers.empty()) {
            MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                    : MessageAnswer::Yes;
    }
    void setStatus(int panel, const std::string& text) override
    {
        status[panel] = text;
        statusLog.emplace_back(panel, text);
    }
    void setProgress(int bar, int value, int maximum) override { progress[bar] = {value, maximum}; }
    void processEvents() override
    {
        ++processEventsCalls;
        if (onProcessEvents)
            onProcessEvents();
    }
    void sleepMs(int ms) override { sleptMs += ms; }
    void setBusy(bool b) override { busy = b; }
};

} // namespace hoofline::testing
