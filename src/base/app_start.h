#pragma once
// The Qt-free part of start-up: application values, the settings record read (or the file
// created on a first run) and the store roots completed. The desktop application adds the
// single-copy check, the windows and the initial settings dialog around it.
#include <filesystem>
#include <string>

#include "base/settings.h"

namespace hoofline {

struct AppStart {
    std::filesystem::path programFolder;
    std::filesystem::path settingsFile;
    std::string productName;
    std::string version;
    std::string softwareId;
    Settings settings;
    // False when the program folder or a missing settings file could not be created.
    bool ok = true;
    // Why the settings cannot be read or kept (the settings file is a folder, cannot be read
    // or could not be made), for the user at start; empty when they can.
    std::string settingsProblem;

    explicit AppStart(std::filesystem::path folder);
};

// Creates the program folder when missing, reads or creates its settings file and completes
// the store roots (default roots under `userHome`).
AppStart startApplication(const std::filesystem::path& programFolder, const std::filesystem::path& userHome);

// Why the settings file at `file` cannot serve (after a load that reported `loaded`), or "".
std::string settingsFileProblem(const std::filesystem::path& file, bool loaded);

// True when no store root exists as a folder: the initial settings dialog follows start-up.
bool needsInitialSettings(const Settings& settings);

} // namespace hoofline
