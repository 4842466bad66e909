#pragma once
// The command line's UiHost: status texts become lines on stderr, message boxes are printed
// and their questions answered by a fixed answer, there are no windows to keep alive.
#include <array>
#include <iosfwd>
#include <string>

#include "base/ui_host.h"

namespace hoofline::cli {

class ConsoleHost : public UiHost {
public:
    // verbose: every panel change is printed; otherwise panel 1 (the progress counts) only.
    // questionAnswer: the answer to Yes/No questions.
    ConsoleHost(std::ostream& out, bool verbose, MessageAnswer questionAnswer = MessageAnswer::No);

    MessageAnswer message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                          const std::string& caption) override;
    void setStatus(int panel, const std::string& text) override;
    void setProgress(int bar, int value, int maximum) override;
    void processEvents() override {}
    // Only the waits for data still being downloaded reach here (the command line runs the
    // store without its pauses), so they are real waits.
    void sleepMs(int milliseconds) override;
    void setBusy(bool) override {}

    // Error messages shown so far.
    int errors() const { return errors_; }
    const std::string& status(int panel) const;

private:
    std::ostream& out_;
    bool verbose_;
    MessageAnswer questionAnswer_;
    std::array<std::string, 5> panels_;
    int errors_ = 0;
};

} // namespace hoofline::cli
