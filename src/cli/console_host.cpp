#include "cli/console_host.h"

#include <chrono>
#include <ostream>
#include <thread>

namespace hoofline::cli {
namespace {

std::string oneLine(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        out += text[i] == '\n' ? std::string(" / ") : std::string(1, text[i]);
    }
    return out;
}

} // namespace

ConsoleHost::ConsoleHost(std::ostream& out, bool verbose, MessageAnswer questionAnswer)
    : out_(out), verbose_(verbose), questionAnswer_(questionAnswer)
{
}

MessageAnswer ConsoleHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                                   const std::string&)
{
    const char* kind = icon == MessageIcon::Error ? "error" : icon == MessageIcon::Question ? "question" : "message";
    if (icon == MessageIcon::Error)
        ++errors_;
    out_ << kind << ": " << oneLine(text);
    if (buttons == MessageButtons::Ok) {
        out_ << "\n" << std::flush;
        return MessageAnswer::Ok;
    }
    MessageAnswer answer = questionAnswer_;
    if (buttons == MessageButtons::OkCancel)
        answer = answer == MessageAnswer::Yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    out_ << " -> " << (answer == MessageAnswer::Yes || answer == MessageAnswer::Ok ? "yes" : "no") << "\n"
         << std::flush;
    return answer;
}

void ConsoleHost::setStatus(int panel, const std::string& text)
{
    if (panel < 1 || panel > 4 || panels_[static_cast<std::size_t>(panel)] == text)
        return;
    panels_[static_cast<std::size_t>(panel)] = text;
    if (text.empty() || (!verbose_ && panel != 1))
        return;
    out_ << "[" << panel << "] " << oneLine(text) << "\n" << std::flush;
}

void ConsoleHost::setProgress(int, int, int) {}

void ConsoleHost::sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

const std::string& ConsoleHost::status(int panel) const
{
    static const std::string none;
    return panel >= 1 && panel <= 4 ? panels_[static_cast<std::size_t>(panel)] : none;
}

} // namespace hoofline::cli
