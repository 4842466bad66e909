/*
 * Asks the user for a folder, or, once a test has queued results, returns those in order and
 * records the title and starting folder of each call. Either way the result ends with "/" unless
 * it is empty.
 */
#include "ui/browse_folder.h"

#include <QFileDialog>

#include <deque>

namespace hoofline {
namespace {

struct Script {
    bool on = false;
    std::deque<std::string> results;
    std::vector<std::pair<std::string, std::string>> calls;
};

Script& script()
{
    // A function-local static holds the script, so every call in the program shares one queue and
    // one call log.
    static Script s;
    return s;
}

} // namespace

std::string BrowseFolder(const std::string& title, const std::string& initialFolder)
{
    const std::string caption = title.empty() ? std::string("フォルダを選択して下さい。") : title;
    std::string chosen;
    if (script().on) {
        // The caption is recorded after the default title has been applied, so tests see the title
        // that would have been shown.
        script().calls.emplace_back(caption, initialFolder);
        if (!script().results.empty()) {
            chosen = script().results.front();
            script().results.pop_front();
        }
    } else {
        chosen = QFileDialog::getExistingDirectory(nullptr, QString::fromStdString(caption),
                                                   QString::fromStdString(initialFolder))
                     .toStdString();
    }
    // An empty result, meaning a cancel, gets no slash.
    if (!chosen.empty() && chosen.back() != '/')
        chosen += '/';
    return chosen;
}

namespace browse_script {
void nextResult(const std::string& folder)
{
    // Nothing turns scripting off again, so after the first queued result the dialog is never
    // shown.
    script().on = true;
    script().results.push_back(folder);
}
const std::vector<std::pair<std::string, std::string>>& calls() { return script().calls; }
} // namespace browse_script

} // namespace hoofline
