/*
 * Paces a window's host during a loop. EventPacer answers true once a slice has passed on its
 * injected clock. PacedHost keeps the latest text of panels 1-4 and value of bars 1-2 until
 * flush() hands them to the inner host. That happens before messages, sleeps, busy changes, each
 * paced event pass and on destruction.
 */
#include "base/paced_host.h"

namespace hoofline {

bool EventPacer::due()
{
    const auto now = clock_();
    // With a 25 ms slice and the last true at 100 ms, a call at 124 ms is false and one at 125 ms
    // is true.
    if (last_ && now - *last_ < slice_)
        return false;
    last_ = now;
    return true;
}

MessageAnswer PacedHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                                 const std::string& caption)
{
    flush();
    return inner_.message(text, icon, buttons, caption);
}

void PacedHost::setStatus(int panel, const std::string& text)
{
    if (panel < 1 || panel > static_cast<int>(panels_.size()))
        return inner_.setStatus(panel, text);
    panels_[static_cast<std::size_t>(panel - 1)] = text;
}

void PacedHost::setProgress(int bar, int value, int maximum)
{
    if (bar < 1 || bar > static_cast<int>(bars_.size()))
        return inner_.setProgress(bar, value, maximum);
    bars_[static_cast<std::size_t>(bar - 1)] = std::pair{value, maximum};
}

void PacedHost::processEvents()
{
    if (!pacer_.due())
        return;
    flush();
    inner_.processEvents();
}

void PacedHost::sleepMs(int milliseconds)
{
    flush();
    inner_.sleepMs(milliseconds);
}

void PacedHost::setBusy(bool busy)
{
    flush();
    inner_.setBusy(busy);
}

void PacedHost::flush()
{
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (auto& text = panels_[i]) {
            inner_.setStatus(static_cast<int>(i) + 1, *text);
            text.reset();
        }
    for (std::size_t i = 0; i < bars_.size(); ++i)
        if (auto& bar = bars_[i]) {
            inner_.setProgress(static_cast<int>(i) + 1, bar->first, bar->second);
            bar.reset();
        }
}

} // namespace hoofline
