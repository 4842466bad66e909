/*
 * Supplies the default desktop on Qt: message boxes go through showMessage, folders through
 * QFileDialog, and documents and URLs through QDesktopServices. BrowseFolder works on whichever
 * Desktop it is handed, so a scripted one can stand in.
 */
#include "ui/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include "ui/message_box.h"

namespace hoofline {

MessageAnswer Desktop::message(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons,
                               const std::string& caption)
{
    return showMessage(parent, text, icon, buttons, caption);
}

std::string Desktop::chooseFolder(const std::string& caption, const std::string& initialFolder)
{
    return QFileDialog::getExistingDirectory(nullptr, QString::fromStdString(caption),
                                             QString::fromStdString(initialFolder))
        .toStdString();
}

bool Desktop::open(const QString& urlOrPath)
{
    const QUrl url = urlOrPath.contains(QStringLiteral("://")) ? QUrl(urlOrPath) : QUrl::fromLocalFile(urlOrPath);
    return QDesktopServices::openUrl(url);
}

std::string BrowseFolder(Desktop& desktop, const std::string& title, const std::string& initialFolder)
{
    std::string chosen =
        desktop.chooseFolder(title.empty() ? std::string("フォルダを選択して下さい。") : title, initialFolder);
    // A cancel stays "" and does not turn into "/"; "/home/x" becomes "/home/x/".
    if (!chosen.empty() && chosen.back() != '/')
        chosen += '/';
    return chosen;
}

} // namespace hoofline
