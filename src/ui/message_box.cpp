#include "ui/message_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <QRegularExpression>

#include <algorithm>
#include <deque>

#include "base/app_paths.h"

namespace hoofline {
namespace {

struct Script {
    bool on = false;
    std::deque<MessageAnswer> answers;
    std::vector<ShownMessage> shown;
};

Script& script()
{
    static Script s;
    return s;
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}

// A box closed by its window's close box answers as its "escape" button would.
MessageAnswer defaultAnswer(MessageButtons buttons)
{
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                : MessageAnswer::Yes;
}

// Room the window system's title bar takes besides the title: icon, buttons, margins.
constexpr int kTitleBarExtra = 120;

// The box's text keeps the lines it was given: Qt would wrap a line longer than about 500
// pixels (the disk-space question's lines end in a lone "です"), and narrows a short message's
// box until the title bar cuts its title ("H… e"). The text label is given the width of its
// longest line (within most of the screen), and at least the room the title needs.
void fitLinesAndTitle(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString& line : box.text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
    const QScreen* screen = box.screen();
    const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 1000;
    label->setMinimumWidth(std::min(std::max(longest + metrics.averageCharWidth(), title), most));
}

} // namespace

MessageAnswer showMessage(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons,
                          const std::string& caption)
{
    Script& s = script();
    if (s.on) {
        s.shown.push_back({text, icon, buttons, caption});
        if (s.answers.empty())
            return defaultAnswer(buttons);
        MessageAnswer answer = s.answers.front();
        s.answers.pop_front();
        return answer;
    }
    QMessageBox box(toQt(icon), QString::fromStdString(caption.empty() ? productName() : caption),
                    QString::fromStdString(text), toQt(buttons), parent);
    box.setTextFormat(Qt::PlainText);
    fitLinesAndTitle(box);
    return fromQt(box.exec());
}

namespace message_script {
void enable() { script().on = true; }
void disable() { script() = Script{}; }
void nextAnswer(MessageAnswer answer) { script().answers.push_back(answer); }
const std::vector<ShownMessage>& shown() { return script().shown; }
void clearShown() { script().shown.clear(); }
} // namespace message_script

} // namespace hoofline
