// The time slice that keeps a window alive while records are filed: events and panel texts
// reach the window once a slice, nothing sleeps, and nothing that waits is lost.
#include <gtest/gtest.h>

#include "base/paced_host.h"
#include "support/scripted_host.h"

namespace hoofline::testing {
namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

struct ManualClock {
    TimePoint now{};
    EventPacer::Clock clock()
    {
        return [this] { return now; };
    }
};

TEST(EventPacer, IsDueOnceASliceFromTheLastTimeItWasDue)
{
    ManualClock t;
    EventPacer pacer(t.clock());
    EXPECT_TRUE(pacer.due()) << "the first call: events were never processed";
    // Calls that were not due do not move the slice's start.
    const std::pair<std::chrono::milliseconds, bool> steps[] = {
        {1ms, false},  {10ms, false},  {24ms, false}, {25ms, true}, // 25 ms after the start
        {26ms, false}, {49ms, false},  {50ms, true},                // a slice after the last true
        {200ms, true}, {224ms, false}, {226ms, true},               // a long record: due at once
    };
    for (const auto& [at, due] : steps) {
        t.now = TimePoint{} + at;
        EXPECT_EQ(pacer.due(), due) << at.count() << " ms";
    }
}

class PacedHostTest : public ::testing::Test {
protected:
    ManualClock t;
    ScriptedHost window;
    std::vector<std::map<int, std::string>> shownAtEvents; // the window's panels when its events ran

    void SetUp() override
    {
        window.onProcessEvents = [this] { shownAtEvents.push_back(window.status); };
    }
    void at(std::chrono::milliseconds ms) { t.now = TimePoint{} + ms; }
};

TEST_F(PacedHostTest, ProcessesEventsOnceASliceWithTheSlicesLastTextsAndNeverSleeps)
{
    PacedHost host(window, t.clock());
    host.processEvents();
    ASSERT_EQ(window.processEventsCalls, 1);
    // A slice of many records: each sets its panels and asks for events.
    for (int record = 1; record <= 100; ++record) {
        at(std::chrono::milliseconds(record / 5)); // 0..20 ms
        host.setStatus(2, "file " + std::to_string(record));
        host.setStatus(3, "key " + std::to_string(record));
        host.setProgress(2, record, 100);
        host.processEvents();
    }
    EXPECT_EQ(window.processEventsCalls, 1);
    EXPECT_TRUE(window.statusLog.empty()) << "no panel drawn within the slice";
    EXPECT_TRUE(window.progress.empty());

    at(25ms);
    host.setStatus(2, "file 101");
    host.processEvents();
    EXPECT_EQ(window.processEventsCalls, 2);
    // The window's events run with the slice's last texts already set, one change each.
    ASSERT_EQ(shownAtEvents.size(), 2u);
    EXPECT_EQ(shownAtEvents[1], (std::map<int, std::string>{{2, "file 101"}, {3, "key 100"}}));
    EXPECT_EQ(window.statusLog.size(), 2u);
    EXPECT_EQ(window.progress[2], (std::pair{100, 100}));
    EXPECT_EQ(window.sleptMs, 0);
}

TEST_F(PacedHostTest, WhatWaitsIsShownBeforeAMessageASleepTheBusyPointerAndAtTheEnd)
{
    struct Case {
        const char* what;
        std::function<void(PacedHost&)> act;
    };
    const Case cases[] = {
        {"message", [](PacedHost& h) { h.message("Err 61 disk full", MessageIcon::Error); }},
        {"sleep of a status poll", [](PacedHost& h) { h.sleepMs(100); }},
        {"busy pointer", [](PacedHost& h) { h.setBusy(false); }},
        {"flush", [](PacedHost& h) { h.flush(); }},
        {"end of the loop", [](PacedHost&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window = ScriptedHost{};
        std::map<int, std::string> shownAtMessage;
        {
            PacedHost host(window, t.clock());
            host.processEvents();
            host.setStatus(1, "データ読込み中．．．(3/9)");
            host.setProgress(1, 3, 9);
            host.processEvents(); // within the slice: nothing shown
            ASSERT_TRUE(window.status.empty());
            c.act(host);
            shownAtMessage = window.status;
        }
        EXPECT_EQ(window.status[1], "データ読込み中．．．(3/9)");
        EXPECT_EQ(window.progress[1], (std::pair{3, 9}));
        EXPECT_EQ(window.statusLog.size(), 1u) << "shown once, not again at the end";
        if (std::string(c.what) != "end of the loop") {
            EXPECT_EQ(shownAtMessage[1], "データ読込み中．．．(3/9)") << "shown before the act";
        }
    }
}

TEST_F(PacedHostTest, AStopPressedDuringTheEventsIsSeenAtTheNextSlice)
{
    // A loop as the engines run it: events, then the stop flag, then a record of 5 ms.
    PacedHost host(window, t.clock());
    bool stop = false;
    window.onProcessEvents = [&] { stop = t.now >= TimePoint{} + 60ms; }; // the click is queued at 60 ms
    int records = 0;
    for (;;) {
        host.processEvents();
        if (stop)
            break;
        ++records;
        t.now += 5ms;
    }
    // The click is answered at the first slice after it: at 75 ms, no later.
    EXPECT_EQ(t.now, TimePoint{} + 75ms);
    EXPECT_EQ(records, 15);
    EXPECT_EQ(window.processEventsCalls, 4); // 0, 25, 50, 75 ms
}

} // namespace
} // namespace hoofline::testing
