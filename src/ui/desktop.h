#pragma once
// Documents and web pages opened with the desktop's associated program. Tests record the
// requests instead (no program is started while recording).
#include <QString>
#include <QStringList>

namespace hoofline {

// Opens a URL ("https://...") or a local file path; false when the desktop refused it.
bool openWithDesktop(const QString& urlOrPath);

namespace desktop_script {
void record(); // from now on requests are recorded, not opened
const QStringList& requests();
} // namespace desktop_script

} // namespace hoofline
