/*
 * Reads and writes the feed link's settings in an ini file in the program folder. loadFeedSettings
 * starts from defaultFeedSettings and overrides each key the file holds. saveFeedSettings sets all
 * four keys on the document it has just loaded, then saves it.
 */
#include "acquire/feed/feed_settings.h"

#include <cstdlib>

#include "base/ini_file.h"

namespace hoofline {
namespace {

constexpr const char* kSection = "FeedJvLink";

// The leading decimal number of a setting's text, as every numeric setting is read.
long leadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

std::filesystem::path feedSettingsFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "FeedJvLink.ini";
}

FeedSettings defaultFeedSettings(const std::filesystem::path& programFolder)
{
    FeedSettings s;
    s.feedFolder = (programFolder / "feed").string();
    s.savePath = (programFolder / "JVData").string();
    return s;
}

FeedSettings loadFeedSettings(const std::filesystem::path& programFolder)
{
    FeedSettings s = defaultFeedSettings(programFolder);
    IniDocument doc = IniFile(feedSettingsFilePath(programFolder)).load();
    if (auto v = doc.value(kSection, "FeedFolder"); v && !v->empty())
        s.feedFolder = *v;
    if (auto v = doc.value(kSection, "SavePath"); v && !v->empty())
        s.savePath = *v;
    if (auto v = doc.value(kSection, "SaveFlag"))
        s.saveFlag = leadingNumber(*v) == 0 ? 0 : 1;
    if (auto v = doc.value(kSection, "PaceMs")) {
        long pace = leadingNumber(*v);
        // The pace is clamped to 0..600000, so "-5" gives 0, "900000" gives 600000 and "250ms"
        // gives 250.
        s.paceMs = pace < 0 ? 0 : pace > 600000 ? 600000 : static_cast<int>(pace);
    }
    return s;
}

bool saveFeedSettings(const std::filesystem::path& programFolder, const FeedSettings& settings)
{
    IniFile file(feedSettingsFilePath(programFolder));
    IniDocument doc = file.load();
    bool ok = doc.set(kSection, "FeedFolder", settings.feedFolder) &&
              doc.set(kSection, "SavePath", settings.savePath) &&
              doc.set(kSection, "SaveFlag", settings.saveFlag == 0 ? "0" : "1") &&
              doc.set(kSection, "PaceMs", std::to_string(settings.paceMs < 0 ? 0 : settings.paceMs));
    // The save counts as success only when save() returns zero.
    return ok && !file.save(doc);
}

} // namespace hoofline
