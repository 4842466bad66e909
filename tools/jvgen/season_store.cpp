/*
 * Files a generated season into the record store: the feed is written to the feed folder, a
 * FeedJvLink serves those files, and a JvDIFF engine set up with the store roots reads the RACE
 * spec and files it. ThrowingHost turns any engine message into a std::runtime_error, so a failure
 * surfaces either from a message or from the request check after JvOpen.
 */
#include "jvgen/season_store.h"

#include <stdexcept>

#include "acquire/feed/feed_jv_link.h"
#include "acquire/jv_diff.h"
#include "base/download_settings.h"
#include "base/ui_host.h"

namespace hoofline::jvgen {
namespace {

// Any message of the engine is an error here.
class ThrowingHost : public UiHost {
public:
    // Every message aborts the filing, and the engine's text goes into the exception so the caller
    // sees why.
    MessageAnswer message(const std::string& text, MessageIcon, MessageButtons, const std::string&) override
    {
        throw std::runtime_error("filing the season failed: " + text);
    }
    void setStatus(int, const std::string&) override {}
    void setProgress(int, int, int) override {}
    void processEvents() override {}
    void sleepMs(int) override {}
    void setBusy(bool) override {}
};

} // namespace

FiledSeason fileSeasonRaces(const GenOptions& options, const std::filesystem::path& feedFolder, const StoreRoots& roots,
                            const std::filesystem::path& workFolder)
{
    FiledSeason out;
    out.feed = generateFeed(options, feedFolder.string());
    std::filesystem::create_directories(workFolder);
    DownloadSettings settings;
    settings.raceRoot = roots.race();
    settings.masterRoot = roots.master();
    settings.flashRoot = roots.flash();
    settings.NoWait = 1;
    settings.raceKinds.fill(true);
    // The feed folder is its own save folder: the stand-in reads the files where they are.
    FeedJvLink link(FeedSettings{feedFolder.string(), feedFolder.string(), 1, 0});
    ThrowingHost host;
    link.JvInit("UNKNOWN/Hoofline/Ver.3.0.0");
    JvDIFF engine(link, host, settings, workFolder / "Hoofline.log");
    engine.JvOpen("", "19860101000000", "19860101000000", "RACE", 4);
    // This catches failures that the engine records in the request's state without sending a
    // message.
    if (engine.request().failed())
        throw std::runtime_error("filing the season failed");
    out.recordsFiled = engine.request().counts().recordsFiled;
    return out;
}

} // namespace hoofline::jvgen
