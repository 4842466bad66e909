// The request driver on its own: how it waits on JVStatus, what a stop ends, what an open or a
// read that fails shows and leaves, and what it counts and hands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "acquire/download_request.h"
#include "acquire/jv_request.h"
#include "acquire/result_text.h"
#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"

namespace hoofline {
namespace {

using testing::ScriptedHost;
using testing::ScriptedJvLink;

// A request on a scripted link and host that records what the handlers saw.
struct RequestTest : ::testing::Test {
    ScriptedJvLink link;
    ScriptedHost host;
    // Held in an optional so fresh() can rebuild the request in place on the new link and host
    // that it is constructed with.
    std::optional<DownloadRequest> request{std::in_place, link, host};
    RequestPolicy policy;
    std::vector<std::string> records; // "file#ordinal:bytes"
    int nextFiles = 0;
    bool began = false;
    // The outer optional tells whether onEnd ran at all; the inner one is empty when nothing was
    // read before the end.
    std::optional<std::optional<int>> ended; // set when onEnd ran: the last result

    // A new request on a new link and host (the policy stays).
    void fresh()
    {
        // The link and host are replaced before emplace, so the new request is built on the fresh
        // objects and no earlier script or log carries over.
        link = ScriptedJvLink{};
        host = ScriptedHost{};
        request.emplace(link, host);
        records.clear();
        nextFiles = 0;
        began = false;
        ended.reset();
    }
    RequestHandlers handlers()
    {
        RequestHandlers h;
        h.onBegin = [this] { began = true; };
        // Returning true lets reading go on; a handler that returns false ends it.
        h.onRecord = [this](const ReadRecord& r) {
            records.push_back(r.file + "#" + std::to_string(r.ordinal) + ":" + std::string(r.bytes));
            return true;
        };
        h.onNextFile = [this] { ++nextFiles; };
        h.onEnd = [this](std::optional<int> last) { ended = last; };
        return h;
    }
    void runStored(const RequestHandlers& h)
    {
        JvRequest(*request, policy).run(RequestSource::stored("RACE", "20240101000000", 4), h);
    }
    void runStored() { runStored(handlers()); }
    void runLive() { JvRequest(*request, policy).run(RequestSource::live("0B14", "20240113"), handlers()); }
    // Counts how many times the scripted link logged a call of this name.
    long calls(const char* name) const { return std::count(link.calls.begin(), link.calls.end(), name); }
    // Searches the whole status log, so a text that a later one overwrote on the same panel still
    // counts as shown.
    bool shown(int panel, const std::string& text) const
    {
        return std::find(host.statusLog.begin(), host.statusLog.end(), std::pair{panel, text}) != host.statusLog.end();
    }
};

// With downloadCount 3, the wait calls JVStatus and pauses kStatusPollMs after each result short
// of 3, stopping at 3 or more, at a stop or at a negative result.
TEST_F(RequestTest, TheWaitPollsWithAPauseUntilTheCountIsReachedOrPassedAndEndsAtAStopOrAnError)
{
    struct Case {
        const char* what;
        std::deque<int> statuses;
        const char* failure;
        int stopAfter; // JVStatus calls before the stop is pressed; 0: never
        long polls;
        long long pausedMs;
        bool reads;
    };
    // Traced: {0,1,1,3} polls four times and pauses after the first three; {1,7} passes 3 on the
    // second poll after one pause; a stop pressed after the second poll still leaves two pauses;
    // -502 ends after one pause with the failure text.
    const Case cases[] = {
        {"stalls, then completes", {0, 1, 1, 3}, "", 0, 4, 3 * kStatusPollMs, true},
        {"overshoots the count", {1, 7}, "", 0, 2, kStatusPollMs, true},
        {"a stop while it stalls", std::deque<int>(50, 1), "", 2, 2, 2 * kStatusPollMs, false},
        {"a status error", {1, -502}, "JVStatusエラー:-502", 0, 2, kStatusPollMs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        link.readCount = 1;
        link.downloadCount = 3;
        link.statusResults = c.statuses;
        link.reads = {ScriptedJvLink::record("RA one\r\n")};
        // Runs whenever the request processes events during the wait and presses stop once
        // JVStatus has been called stopAfter times.
        host.onProcessEvents = [&] {
            if (c.stopAfter > 0 && calls("JVStatus") >= c.stopAfter)
                request->stop();
        };
        runStored();
        EXPECT_EQ(calls("JVStatus"), c.polls);
        EXPECT_EQ(host.sleptMs, c.pausedMs);
        EXPECT_EQ(calls("JvRead") > 0, c.reads);
        EXPECT_EQ(began, c.reads);
        EXPECT_EQ(request->failed(), *c.failure != 0);
        EXPECT_EQ(request->failure(), c.failure);
        if (*c.failure) {
            // The failure text also goes to status panel 1.
            EXPECT_EQ(host.status[1], c.failure);
        }
        // The link is closed last in every case, after a stop or a status error as well as after
        // reading.
        EXPECT_EQ(link.calls.back(), "JVClose");
        // The request's end: files bar full, normal pointer, panel 4 empty.
        EXPECT_EQ(host.progress[1], std::make_pair(3, 3));
        EXPECT_FALSE(host.busy);
        EXPECT_EQ(host.status[4], "");
    }
}

// With downloadCount 0 there is nothing to wait for, so reading begins without any JVStatus call.
TEST_F(RequestTest, NothingToDownloadReadsAtOnceAndTheTextsGoToThePoliciesPanels)
{
    // Each kind of text is routed to the panel the policy names: progress to 2, counts and results
    // to 1, the file change text "next" to 3.
    policy.panels = {.progress = 2,
                     .counts = 1,
                     .openResult = 1,
                     .endOfData = 1,
                     .fileChange = 3,
                     .fileChangeText = "next",
                     .damage = 1};
    link.readCount = 2;
    // The -1 result marks the change to B.jvd: it shows "next" on panel 3 and moves the progress
    // count from 0/2 to 1/2.
    link.reads = {ScriptedJvLink::record("RA one\r\n", "A.jvd"), ScriptedJvLink::result(-1, "B.jvd"),
                  ScriptedJvLink::record("RA two\r\n", "B.jvd")};
    runStored();
    EXPECT_EQ(calls("JVStatus"), 0);
    EXPECT_TRUE(shown(2, "JvOpen正常終了:0"));
    EXPECT_TRUE(shown(1, "Read: 2 , Download: 0"));
    EXPECT_TRUE(shown(2, "データ読込み中．．．(0/2)"));
    EXPECT_TRUE(shown(3, "next"));
    EXPECT_TRUE(shown(2, "データ読込み中．．．(1/2)"));
    EXPECT_EQ(host.status[2], "データ読込み終了．．．(1/2)");
    // When the scripted reads run out, the final result 0 is shown on panel 1.
    EXPECT_EQ(host.status[1], "JvRead EndOfFile :0");
    EXPECT_EQ(host.progress[2], std::make_pair(2, 2));
    EXPECT_FALSE(request->failed());
}

TEST_F(RequestTest, ItCountsRecordsPerFileAndHandsThemOnWithoutTheirLineEnd)
{
    link.readCount = 3;
    link.downloadCount = 1;
    link.lastFileTimestamp = "20240115093000";
    // The -3 result makes the request pause kStillDownloadingWaitMs and read again; each -1 starts
    // a new file.
    link.reads = {ScriptedJvLink::record("RA one\r\n", "A.jvd"),
                  ScriptedJvLink::record("RA two\r\ntrailing", "A.jvd"),
                  ScriptedJvLink::result(-3, "A.jvd"),
                  ScriptedJvLink::result(-1, "B.jvd"),
                  ScriptedJvLink::record("SE three", "B.jvd"),
                  ScriptedJvLink::result(-1, "C.jvd"),
                  ScriptedJvLink::result(0, "C.jvd")};
    runStored();
    // A record is cut at its first CRLF, so "trailing" is dropped too, and ordinals restart at 1
    // in each file.
    EXPECT_EQ(records, (std::vector<std::string>{"A.jvd#1:RA one", "A.jvd#2:RA two", "B.jvd#1:SE three"}));
    EXPECT_EQ(request->counts().readCount, 3);
    EXPECT_EQ(request->counts().downloadCount, 1);
    EXPECT_EQ(request->counts().lastFileTimestamp, "20240115093000");
    // filesBegun and nextFiles both count the two -1 results, for B.jvd and C.jvd.
    EXPECT_EQ(request->counts().filesBegun, 2) << "-3 begins no file";
    EXPECT_EQ(nextFiles, 2);
    EXPECT_EQ(host.sleptMs, kStillDownloadingWaitMs);
    ASSERT_TRUE(ended.has_value());
    // onEnd receives the result of the last read, here 0.
    EXPECT_EQ(*ended, 0);
    EXPECT_FALSE(request->failed());
}

TEST_F(RequestTest, AStopOrATimeLimitEndsTheReadingBeforeTheNextReadWithoutFailing)
{
    for (const bool byTimeLimit : {false, true}) {
        SCOPED_TRACE(byTimeLimit ? "time limit" : "stop");
        fresh();
        for (int i = 0; i < 5; ++i)
            link.reads.push_back(ScriptedJvLink::record("RA " + std::to_string(i) + "\r\n"));
        // expired is checked before each read; once two records are in, the third read never
        // happens.
        policy.expired = [&] { return byTimeLimit && records.size() >= 2; };
        RequestHandlers h = handlers();
        const auto keep = h.onRecord;
        // Wraps the logging handler and presses stop right after the second record.
        h.onRecord = [&](const ReadRecord& r) {
            keep(r);
            if (!byTimeLimit && records.size() == 2)
                request->stop();
            return true;
        };
        runStored(h);
        EXPECT_EQ(calls("JvRead"), 2);
        EXPECT_EQ(records.size(), 2u);
        ASSERT_TRUE(ended.has_value());
        EXPECT_EQ(*ended, 6) << "the last read was a record of 6 bytes";
        EXPECT_FALSE(request->failed());
        EXPECT_EQ(link.calls.back(), "JVClose");
    }

    // A stop before the first read: the end is told that nothing was read.
    fresh();
    // Stopped before run: no read happens, yet onEnd still runs, with an empty result.
    request->stop();
    runStored();
    EXPECT_EQ(calls("JvRead"), 0);
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(ended->has_value());
}

TEST_F(RequestTest, AHandlerThatSaysNoLeavesTheReading)
{
    link.reads = {ScriptedJvLink::record("RA one\r\n", "A.jvd"), ScriptedJvLink::record("RA two\r\n", "B.jvd"),
                  ScriptedJvLink::record("RA three\r\n", "B.jvd")};
    RequestHandlers h = handlers();
    // afterRead sees each read's file name; refusing B.jvd ends reading after the second JvRead,
    // before its record reaches onRecord.
    h.afterRead = [](int, const std::string& file) { return file != "B.jvd"; };
    runStored(h);
    EXPECT_EQ(records, std::vector<std::string>{"A.jvd#1:RA one"});
    EXPECT_EQ(calls("JvRead"), 2);

    records.clear();
    link.reads = {ScriptedJvLink::record("RA one\r\n"), ScriptedJvLink::record("RA two\r\n")};
    h = handlers();
    // onRecord returning false ends reading after the first record.
    h.onRecord = [&](const ReadRecord&) {
        records.push_back("seen");
        return false;
    };
    runStored(h);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(RequestTest, AFailedOpenIsShownAndFailsTheRequestUnlessItIsAQuietEmptyOne)
{
    struct Case {
        const char* what;
        bool realTime;
        int result;
        bool quiet;
        bool namesSpec;
        const char* failure; // "" when the request does not fail
        const char* message; // "" when no box is shown
    };
    // Result texts are taken from ResultText so the expected box and panel text match whatever it
    // produces.
    const std::string text504 = ResultText(-504);
    // Traced: -1 with emptyOpenIsQuiet neither fails nor shows anything; -1 without it fails like
    // -504; a real-time -1 is always quiet, and a real-time error fails without a box.
    const Case cases[] = {
        {"stored error", false, -504, false, false, "JvOpenエラー:-504", "x"},
        {"stored error, the message naming the data kind", false, -504, true, true, "JvOpenエラー:-504", "RACE "},
        {"stored empty, quiet", false, -1, true, false, "", ""},
        {"stored empty, an error", false, -1, false, false, "JvOpenエラー:-1", "x"},
        {"real-time error", true, -504, false, false, "x", ""},
        {"real-time empty", true, -1, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        link.openResult = c.result;
        link.reads = {ScriptedJvLink::record("RA one\r\n")};
        // The policy is reset each case so flags from an earlier case do not carry over.
        policy = RequestPolicy{};
        policy.emptyOpenIsQuiet = c.quiet;
        policy.openMessageNamesSpec = c.namesSpec;
        policy.panels.openResult = 3;
        c.realTime ? runLive() : runStored();
        const std::string resultText = ResultText(c.result);
        // A failed open calls neither JVStatus, JvRead nor readBytes, runs neither onBegin nor
        // onEnd, and still closes the link.
        EXPECT_EQ(calls("JVStatus") + calls("JvRead") + calls("readBytes"), 0);
        EXPECT_FALSE(began);
        EXPECT_FALSE(ended.has_value());
        EXPECT_EQ(link.calls.back(), "JVClose");
        if (*c.failure == 0) {
            EXPECT_FALSE(request->failed());
            EXPECT_EQ(host.status[3], "");
        } else {
            EXPECT_TRUE(request->failed());
            EXPECT_EQ(host.status[3], resultText);
            if (!c.realTime) {
                // Only stored requests are checked on their failure text; a real-time one only on
                // failed().
                EXPECT_EQ(request->failure(), c.failure);
            }
        }
        if (*c.message == 0) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
            // When namesSpec is set, the box text is the data kind "RACE " followed by the result
            // text.
            EXPECT_EQ(host.messages[0].text, (c.namesSpec ? std::string("RACE ") : std::string()) + resultText);
        }
        if (!c.realTime && *c.failure != 0) {
            EXPECT_EQ(host.status[1], c.failure);
        }
    }
}

TEST_F(RequestTest, AReadErrorEndsTheRequestFailedAndADamagedFileIsDeleted)
{
    struct Case {
        const char* what;
        bool realTime;
        int result;
        std::string failure;
        bool message; // shown in a box (stored data) or on the damage panel (real-time data)
        bool deletes;
    };
    const Case cases[] = {
        {"stored, damaged", false, -402, "JvReadエラー:-402 BAD.jvd 異常ファイルを削除", true, true},
        {"stored, damaged too", false, -403, "JvReadエラー:-403 BAD.jvd 異常ファイルを削除", true, true},
        {"stored, another error", false, -502, "JvReadエラー:" + ResultText(-502), true, false},
        {"real-time, damaged", true, -402, "異常ファイルを削除しました。", false, true},
        {"real-time, another error", true, -502, "JvReadエラー:" + ResultText(-502), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        policy = RequestPolicy{};
        policy.panels.damage = 2;
        // The record from NEXT.jvd after the error shows that reading stops at the failing read.
        link.reads = {ScriptedJvLink::record("RA one\r\n", "GOOD.jvd"), ScriptedJvLink::result(c.result, "BAD.jvd"),
                      ScriptedJvLink::record("RA two\r\n", "NEXT.jvd")};
        c.realTime ? runLive() : runStored();
        EXPECT_EQ(records.size(), 1u) << "nothing is read after the error";
        EXPECT_TRUE(request->failed());
        EXPECT_EQ(request->failure(), c.failure);
        // Only -402 and -403 delete a file, and it is the one named by the failing read.
        EXPECT_EQ(link.deletedFiles, c.deletes ? std::vector<std::string>{"BAD.jvd"} : std::vector<std::string>{});
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.failure);
        } else {
            EXPECT_TRUE(host.messages.empty());
            // Real-time failures show on the damage panel the policy names, here 2, instead of in
            // a box.
            EXPECT_EQ(host.status[2], c.failure);
        }
        EXPECT_EQ(link.calls.back(), "JVClose");
    }
}

TEST_F(RequestTest, ARealTimeRequestReadsBytesWithoutAWaitAndEndsQuietlyAtTheEndOfItsData)
{
    link.reads = {ScriptedJvLink::record("WE one\r\n", "A.jvd"), ScriptedJvLink::result(-1, "B.jvd"),
                  ScriptedJvLink::record("WE two\r\n", "B.jvd"), ScriptedJvLink::result(0, "B.jvd")};
    runLive();
    EXPECT_EQ(link.calls.front(), "JVRTOpen");
    EXPECT_EQ(calls("JVStatus"), 0);
    EXPECT_EQ(calls("JvRead"), 0);
    // Four readBytes calls: the two records, the -1 file change and the 0 that ends the data.
    EXPECT_EQ(calls("readBytes"), 4);
    EXPECT_EQ(records, (std::vector<std::string>{"A.jvd#1:WE one", "B.jvd#1:WE two"}));
    // Only the -1 result counts as a file change; the first file begins without one.
    EXPECT_EQ(nextFiles, 1);
    EXPECT_FALSE(request->failed());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.busy);
}

} // namespace
} // namespace hoofline
