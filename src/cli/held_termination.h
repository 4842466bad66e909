#pragma once
// Termination signals (SIGTERM, SIGINT, SIGHUP) held back while an object of this class lives,
// so that a long run that leaves files behind when it is cut off can end between two of its
// steps instead: it asks requested() and, when a signal came, tidies up and calls
// endBySignal(), which ends the process by that signal as it would have ended.
#include <signal.h>

namespace hoofline {

class HeldTermination {
public:
    HeldTermination();
    ~HeldTermination();
    HeldTermination(const HeldTermination&) = delete;
    HeldTermination& operator=(const HeldTermination&) = delete;

    // True once a termination signal has arrived (it is taken, not left pending).
    bool requested();
    // Restores the signal's default action and raises it.
    [[noreturn]] void endBySignal();

private:
    sigset_t held_{};
    sigset_t previous_{};
    int signal_ = 0;
};

} // namespace hoofline
