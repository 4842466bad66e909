#pragma once
// The command line's UiHost: status texts become lines on stderr (on a terminal, the progress
// is one line rewritten in place), message boxes are printed and their questions answered by
// a fixed answer, there are no windows to keep alive.
#include <array>
#include <iosfwd>
#include <string>

#include "base/ui_host.h"

namespace hoofline::cli {

class ConsoleHost : public UiHost {
public:
    // verbose: every panel change is printed; otherwise panel 1 (the progress counts) only.
    // questionAnswer: the answer to Yes/No questions.
    // inPlace (a terminal, not verbose): the progress rewrites one line instead of adding lines.
    ConsoleHost(std::ostream& out, bool verbose, MessageAnswer questionAnswer = MessageAnswer::No,
                bool inPlace = false);
    ~ConsoleHost() override { endLine(); }

    MessageAnswer message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                          const std::string& caption) override;
    void setStatus(int panel, const std::string& text) override;
    void setProgress(int bar, int value, int maximum) override;
    void processEvents() override {}
    // Only the waits for data still being downloaded reach here (the command line runs the
    // store without its pauses), so they are real waits.
    void sleepMs(int milliseconds) override;
    void setBusy(bool) override {}

    // Ends the progress line rewritten in place, so that what is printed next starts a line
    // of its own (the last progress stays visible above it).
    void endLine();

    // Error messages shown so far.
    int errors() const { return errors_; }
    const std::string& status(int panel) const;

private:
    std::ostream& out_;
    bool verbose_;
    MessageAnswer questionAnswer_;
    std::array<std::string, 5> panels_;
    int errors_ = 0;
    bool inPlace_ = false;
    bool lineOpen_ = false;
};

} // namespace hoofline::cli
