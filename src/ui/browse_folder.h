#pragma once
// The folder-selection dialog. Tests queue the folders "chosen" instead of showing it.
#include <string>
#include <vector>

namespace hoofline {

// Shows the dialog titled `title` ("フォルダを選択して下さい。" when empty), starting at
// `initialFolder` when given; the chosen folder ends with "/", a cancel gives "".
std::string BrowseFolder(const std::string& title, const std::string& initialFolder);

namespace browse_script {
// From now on BrowseFolder shows nothing and returns the queued results in order ("" = cancel,
// also when the queue is empty).
void nextResult(const std::string& folder);
// Title and initial folder of each scripted call.
const std::vector<std::pair<std::string, std::string>>& calls();
} // namespace browse_script

} // namespace hoofline
