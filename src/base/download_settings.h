#pragma once
// What the download engines need of the settings record: the store roots, the store options
// and the kind flags. Kept free of the store's and the settings' headers so that engines,
// windows and the command line can pass it around without pulling either in.
#include <array>
#include <filesystem>
#include <string>

namespace hoofline {

class Settings;

struct DownloadSettings {
    std::string raceRoot; // completed store roots, each ending with "/"
    std::string masterRoot;
    std::string flashRoot;
    int MasterUM = 0;
    int MasterRC = 0;
    int OdzSave = 0;
    int NoWait = 0;                    // [Option] NoWait = 1: events only, never a pause (filing no longer pauses
                                       // either way: a window processes its events once a time slice)
    std::array<bool, 18> raceKinds{};  // [RACE] 0SIKI..17SIKI
    std::array<bool, 14> flashKinds{}; // [Odds] 0SIKI..13SIKI
    bool DatabaseExport = false;       // [Database] Export=1: the SQL database follows every download
    std::string DatabaseTarget;        // [Database] Target (empty: the default)
};

// The values of a loaded settings record (roots as the record holds them: complete them
// first). NoWait is not part of the record; it is read from the record's file.
DownloadSettings downloadSettingsFrom(const Settings& settings);

// Loads the settings file of the program folder the way start-up does (creating the skeleton
// when there is none, with the first run's kind flags written to it) and completes the roots under userHome. False when the settings file
// could not be created.
bool loadDownloadSettings(const std::filesystem::path& programFolder, const std::filesystem::path& userHome,
                          DownloadSettings& out);

} // namespace hoofline
