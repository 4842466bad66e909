#include "ui/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace hoofline {
namespace {

struct Recording {
    bool on = false;
    QStringList requests;
};

Recording& recording()
{
    static Recording r;
    return r;
}

} // namespace

bool openWithDesktop(const QString& urlOrPath)
{
    if (recording().on) {
        recording().requests << urlOrPath;
        return true;
    }
    const QUrl url = urlOrPath.contains(QStringLiteral("://")) ? QUrl(urlOrPath) : QUrl::fromLocalFile(urlOrPath);
    return QDesktopServices::openUrl(url);
}

namespace desktop_script {
void record() { recording().on = true; }
const QStringList& requests() { return recording().requests; }
} // namespace desktop_script

} // namespace hoofline
