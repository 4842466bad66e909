#pragma once
// Keeping a window alive while a loop files records, at the speed of the loop: pending
// events are processed once a time slice (25 ms) has passed since they last were, and
// nothing sleeps. The status panels and progress bars take the last text and value given
// in a slice, shown when the slice ends, so that a loop over tens of thousands of records
// does not redraw a panel for each one.
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/ui_host.h"

namespace hoofline {

// Says when a time slice has passed. The clock is injected, so that tests drive it.
class EventPacer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kSlice{25};

    explicit EventPacer(Clock clock = &std::chrono::steady_clock::now, std::chrono::milliseconds slice = kSlice)
        : clock_(std::move(clock)), slice_(slice)
    {
    }

    // True when at least a slice has passed since the last true (the first call is true);
    // a true starts the next slice.
    bool due();

private:
    Clock clock_;
    std::chrono::milliseconds slice_;
    std::optional<std::chrono::steady_clock::time_point> last_;
};

// A UiHost in front of a window's host for the time of a loop: processEvents goes through
// once a slice, panel texts and bar values wait for it. Messages, sleeps, the busy pointer
// and flush() show what waits first; so does the end of the PacedHost.
class PacedHost : public UiHost {
public:
    explicit PacedHost(UiHost& inner, EventPacer::Clock clock = &std::chrono::steady_clock::now)
        : inner_(inner), pacer_(std::move(clock))
    {
    }
    ~PacedHost() override { flush(); }
    PacedHost(const PacedHost&) = delete;
    PacedHost& operator=(const PacedHost&) = delete;

    MessageAnswer message(const std::string& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {}) override;
    void setStatus(int panel, const std::string& text) override;
    void setProgress(int bar, int value, int maximum) override;
    void processEvents() override;
    void sleepMs(int milliseconds) override;
    void setBusy(bool busy) override;

    // Shows the texts and values that wait, in the window's host.
    void flush();

private:
    UiHost& inner_;
    EventPacer pacer_;
    std::array<std::optional<std::string>, 4> panels_;
    std::array<std::optional<std::pair<int, int>>, 2> bars_;
};

} // namespace hoofline
