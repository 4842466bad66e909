#pragma once
// A Desktop for window tests: nothing is shown or started. Message boxes are recorded in
// `shown` and answered from `answers` in order (Ok or Yes when it runs out); folder dialogs are
// recorded and answered from `folders` in order ("" = cancelled, also when it runs out);
// documents and web pages asked for are recorded in `opened`.
#include <QStringList>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_host.h"
#include "ui/desktop.h"

namespace hoofline::testing {

struct ScriptedDesktop : Desktop {
    ScriptedDesktop() = default;
    ScriptedDesktop(const ScriptedDesktop&) = delete; // the references below are to its own script

    ScriptedHost boxes; // the message boxes' script and record
    std::deque<MessageAnswer>& answers = boxes.answers;
    std::vector<ScriptedHost::Message>& shown = boxes.messages;
    std::deque<std::string> folders;
    std::vector<std::pair<std::string, std::string>> folderDialogs; // caption, initial folder
    QStringList opened;

    MessageAnswer message(QWidget*, const std::string& text, MessageIcon icon, MessageButtons buttons,
                          const std::string& caption) override
    {
        return boxes.message(text, icon, buttons, caption);
    }
    std::string chooseFolder(const std::string& caption, const std::string& initialFolder) override
    {
        folderDialogs.emplace_back(caption, initialFolder);
        if (folders.empty())
            return {};
        std::string chosen = std::move(folders.front());
        folders.pop_front();
        return chosen;
    }
    bool open(const QString& urlOrPath) override
    {
        opened << urlOrPath;
        return true;
    }
};

} // namespace hoofline::testing
