/*
 * Blocks SIGTERM, SIGINT and SIGHUP for the object's lifetime, polls for a pending one without
 * waiting, and can end the process by the caught signal. The previous mask is saved on
 * construction and restored both by the destructor and by endBySignal().
 */
#include "cli/held_termination.h"

#include <cstdlib>
#include <ctime>

namespace hoofline {

HeldTermination::HeldTermination()
{
    sigemptyset(&held_);
    sigaddset(&held_, SIGTERM);
    sigaddset(&held_, SIGINT);
    sigaddset(&held_, SIGHUP);
    sigprocmask(SIG_BLOCK, &held_, &previous_);
}

HeldTermination::~HeldTermination() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

bool HeldTermination::requested()
{
    if (signal_ == 0) {
        // A zero timeout makes sigtimedwait a poll; it takes the pending signal off the queue,
        // which is why the number is kept in signal_.
        const struct timespec now {
        };
        const int s = sigtimedwait(&held_, nullptr, &now);
        if (s > 0)
            signal_ = s;
    }
    return signal_ != 0;
}

void HeldTermination::endBySignal()
{
    const int s = signal_ != 0 ? signal_ : SIGTERM;
    signal(s, SIG_DFL);
    // The mask is restored before raise, so the signal, now with its default action, is delivered
    // rather than held.
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
    raise(s);
    std::_Exit(128 + s); // only when the signal was ignored before the run began
}

} // namespace hoofline
