/*
 * Carries out UiHost calls for one window. Messages go through the Desktop with the window as
 * owner, status texts and progress values go to widgets bound beforehand, and the busy state maps
 * onto Qt's override cursor.
 */
#include "ui/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include "ui/desktop.h"

namespace hoofline {

MessageAnswer QtHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& caption)
{
    return desktop_.message(owner_, text, icon, buttons, caption);
}

void QtHost::setStatus(int panel, const std::string& text)
{
    // Panel numbers are 1-based, and an out-of-range or unbound panel is ignored.
    if (panel < 1 || panel > 4 || !panels_[panel - 1])
        return;
    panels_[panel - 1]->setText(QString::fromStdString(text));
}

void QtHost::setProgress(int bar, int value, int maximum)
{
    if (bar < 1 || bar > 2 || !bars_[bar - 1])
        return;
    QProgressBar* p = bars_[bar - 1];
    // A maximum of zero or less sets both the maximum and the value to 0. Otherwise the value is
    // capped, so 12 of 10 shows 10.
    p->setMaximum(maximum > 0 ? maximum : 0);
    p->setValue(maximum > 0 ? std::min(value, maximum) : 0);
}

void QtHost::processEvents() { QCoreApplication::processEvents(); }

void QtHost::sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtHost::setBusy(bool busy)
{
    // Only a change pushes or pops the override cursor, so repeated calls stay balanced, and the
    // destructor's setBusy(false) pops any cursor still pushed.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace hoofline
