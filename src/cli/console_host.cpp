/*
 * Turns the UiHost calls of the download code into text on a stream. Status panels 1 to 4 are
 * remembered and printed as "[n] text" lines. Message boxes are printed as one line and answered
 * with the fixed answer given at construction, and error messages are counted. On a terminal,
 * panel 1 is redrawn in place on one line. lineOpen_ records that such a line has no newline yet,
 * so endLine(), message() and the destructor end it first.
 */
#include "cli/console_host.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace hoofline::cli {
namespace {

// Flattens a text onto one output line: carriage returns are dropped and each newline becomes " /
// ", so "a\r\nb" prints as "a / b".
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

// The terminal's width in columns (80 when it cannot be asked).
int terminalColumns()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// The text cut to fit `columns` terminal columns (East Asian characters take two), so that a
// line rewritten in place never wraps onto a second line.
std::string fitColumns(const std::string& text, int columns)
{
    int used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length is taken from the lead byte alone: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, else four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three- and four-byte sequences count as two columns. With 10 columns, "abc" and four
        // three-byte characters use 3+2+2+2+2 = 11, so the fourth character is cut and 9 columns
        // are printed.
        const int width = length >= 3 ? 2 : 1;
        if (used + width > columns)
            break;
        used += width;
        i += length;
    }
    return text.substr(0, std::min(i, text.size()));
}

} // namespace

// inPlace_ is forced off when verbose, because every panel change then gets a line of its own.
ConsoleHost::ConsoleHost(std::ostream& out, bool verbose, MessageAnswer questionAnswer, bool inPlace)
    : out_(out), verbose_(verbose), questionAnswer_(questionAnswer), inPlace_(inPlace && !verbose)
{
}

void ConsoleHost::endLine()
{
    if (!lineOpen_)
        return;
    out_ << "\n" << std::flush;
    lineOpen_ = false;
}

MessageAnswer ConsoleHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                                   const std::string&)
{
    endLine();
    const char* kind = icon == MessageIcon::Error ? "error" : icon == MessageIcon::Question ? "question" : "message";
    if (icon == MessageIcon::Error)
        ++errors_;
    out_ << kind << ": " << oneLine(text);
    if (buttons == MessageButtons::Ok) {
        out_ << "\n" << std::flush;
        return MessageAnswer::Ok;
    }
    // Yes/No questions get the fixed answer as it is; for OK/Cancel, Yes becomes Ok and anything
    // else Cancel, and the printed "yes"/"no" follows that final answer.
    MessageAnswer answer = questionAnswer_;
    if (buttons == MessageButtons::OkCancel)
        answer = answer == MessageAnswer::Yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    out_ << " -> " << (answer == MessageAnswer::Yes || answer == MessageAnswer::Ok ? "yes" : "no") << "\n"
         << std::flush;
    return answer;
}

void ConsoleHost::setStatus(int panel, const std::string& text)
{
    // Panels outside 1 to 4 and unchanged texts are ignored, so a repeated status prints nothing.
    if (panel < 1 || panel > 4 || panels_[static_cast<std::size_t>(panel)] == text)
        return;
    panels_[static_cast<std::size_t>(panel)] = text;
    // The text is stored before this test, so status() reports it even when it is not printed; an
    // empty text clears the panel silently.
    if (text.empty() || (!verbose_ && panel != 1))
        return;
    const std::string line = "[" + std::to_string(panel) + "] " + oneLine(text);
    if (inPlace_) {
        // Back to the line's start, the new text, the rest of the old one erased.
        out_ << "\r" << fitColumns(line, terminalColumns() - 1) << "\x1b[K" << std::flush;
        // Marks the line as still open, so the next message or endLine() starts on a fresh line
        // instead of writing over the progress.
        lineOpen_ = true;
        return;
    }
    out_ << line << "\n" << std::flush;
}

void ConsoleHost::setProgress(int, int, int) {}

void ConsoleHost::sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

const std::string& ConsoleHost::status(int panel) const
{
    // A static empty string, so an out-of-range panel still gets a reference that outlives the
    // call.
    static const std::string none;
    return panel >= 1 && panel <= 4 ? panels_[static_cast<std::size_t>(panel)] : none;
}

} // namespace hoofline::cli
