#pragma once
// The stand-in's own settings, kept in FeedJvLink.ini in the program folder:
//   [FeedJvLink]
//   FeedFolder=<folder served as the data service>
//   SavePath=<folder the downloaded files are copied to>
//   SaveFlag=1        (0: the copies of a request are removed when it closes)
//   PaceMs=0          (simulated download time of one file in ms, at most 600000;
//                      0 = files arrive at once)
#include <filesystem>
#include <functional>
#include <string>

namespace hoofline {

struct FeedSettings {
    std::string feedFolder;
    std::string savePath;
    int saveFlag = 1;
    int paceMs = 0;
};

// Shows the settings for editing (the desktop application's dialog); true when the user
// accepted them.
using FeedSettingsEditor = std::function<bool(FeedSettings&)>;

std::filesystem::path feedSettingsFilePath(const std::filesystem::path& programFolder);

// Defaults: <program folder>/feed, <program folder>/JVData, save flag 1, pace 0.
FeedSettings defaultFeedSettings(const std::filesystem::path& programFolder);

// Reads the file; a missing file or key keeps the default. Empty folders read as their
// defaults; a save flag other than 0 reads as 1; a negative or unreadable pace reads as 0.
FeedSettings loadFeedSettings(const std::filesystem::path& programFolder);

// Writes all four keys; false when the file cannot be written.
bool saveFeedSettings(const std::filesystem::path& programFolder, const FeedSettings& settings);

} // namespace hoofline
