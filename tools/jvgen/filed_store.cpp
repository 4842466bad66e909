#include "jvgen/filed_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "acquire/download_steps.h"
#include "acquire/feed/feed_jv_link.h"
#include "acquire/file_record.h"
#include "acquire/jv_diff.h"
#include "base/download_settings.h"
#include "base/ui_host.h"

namespace hoofline::jvgen {
namespace {
namespace fs = std::filesystem;

// Any message (a refusal of the store, an error of the engine) ends the filing with its text.
class ThrowingHost : public UiHost {
public:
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

// Files every record of the .jvd files below a folder.
void fileFolder(const fs::path& folder, RecordStore& store, FilingProfile profile)
{
    if (!fs::exists(folder))
        return;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".jvd")
            files.push_back(e.path());
    // In the order the data service serves them: by the time the file was made (characters 13
    // to 26 of its name), so a later correction or withdrawal comes after what it corrects.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const std::string x = a.filename().string(), y = b.filename().string();
        const std::string tx = x.size() >= 26 ? x.substr(12, 14) : x, ty = y.size() >= 26 ? y.substr(12, 14) : y;
        return tx != ty ? tx < ty : a < b;
    });
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
            store.FileRecord(std::string_view(bytes).substr(at, end - at), profile);
            at = end + 2;
        }
    }
}

// The store's roots, every race kind wanted, no pauses.
DownloadSettings settingsFor(const StoreRoots& roots)
{
    DownloadSettings settings;
    settings.raceRoot = roots.race();
    settings.masterRoot = roots.master();
    settings.flashRoot = roots.flash();
    settings.NoWait = 1;
    settings.raceKinds.fill(true);
    return settings;
}

} // namespace

StoreRoots storeRootsUnder(const fs::path& base)
{
    StoreRoots roots;
    roots[StoreRoot::Race] = (base / "RACE").string() + "/";
    roots[StoreRoot::Master] = (base / "MASTER").string() + "/";
    roots[StoreRoot::Flash] = (base / "ODDS").string() + "/";
    return roots;
}

void fileFeedIntoStore(const fs::path& feed, const StoreRoots& roots)
{
    ThrowingHost host;
    const DownloadSettings settings = settingsFor(roots);
    const FilingConfig config = filingConfigOf(settings);
    RecordStore accumulated(config, host);
    for (const char* spec : {"RACE", "DIFN", "BLDN", "SLOP", "YSCH", "HOSN", "HOYU", "SNPN"})
        fileFolder(feed / spec, accumulated, FilingProfile::Accumulated);
    RecordStore week(config, host);
    for (const char* spec : {"RACE", "TOKU"})
        fileFolder(feed / "week" / spec, week, FilingProfile::RealTimeRace);
}

FeedSummary generateFiledSeason(const GenOptions& options, const fs::path& feed, const StoreRoots& roots)
{
    const FeedSummary summary = generateFeed(options, feed.string());
    fileFeedIntoStore(feed, roots);
    return summary;
}

FiledSeason fileSeasonRaces(const GenOptions& options, const fs::path& feedFolder, const StoreRoots& roots,
                            const fs::path& workFolder)
{
    FiledSeason out;
    out.feed = generateFeed(options, feedFolder.string());
    fs::create_directories(workFolder);
    // The feed folder is its own save folder: the stand-in reads the files where they are.
    FeedJvLink link(FeedSettings{feedFolder.string(), feedFolder.string(), 1, 0});
    ThrowingHost host;
    link.JvInit("UNKNOWN/Hoofline/Ver.3.0.0");
    JvDIFF engine(link, host, settingsFor(roots), workFolder / "Hoofline.log");
    engine.JvOpen("", "19860101000000", "19860101000000", "RACE", 4);
    if (engine.request().failed())
        throw std::runtime_error("filing the season failed");
    out.recordsFiled = engine.request().counts().recordsFiled;
    return out;
}

} // namespace hoofline::jvgen
