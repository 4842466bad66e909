/*
 * Copies the download-relevant values out of a settings record, and loads that record from the
 * program folder for callers that run without start-up.
 */
#include "base/download_settings.h"

#include "base/app_paths.h"
#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {

DownloadSettings downloadSettingsFrom(const Settings& settings)
{
    DownloadSettings d;
    d.raceRoot = settings.root(StoreRoot::Race);
    d.masterRoot = settings.root(StoreRoot::Master);
    d.flashRoot = settings.root(StoreRoot::Flash);
    d.MasterUM = settings.value(Setting::MasterUM);
    d.MasterRC = settings.value(Setting::MasterRC);
    d.OdzSave = settings.value(Setting::OdzSave);
    // Any NoWait value other than 1, a missing key included, becomes 0.
    d.NoWait = ReadIniNumber(kSectionOption, "NoWait", settings.file()) == 1 ? 1 : 0;
    for (int i = 0; i < kRaceKindCount; ++i)
        d.raceKinds[static_cast<std::size_t>(i)] = settings.raceKind(i);
    for (int i = 0; i < kFlashKindCount; ++i)
        d.flashKinds[static_cast<std::size_t>(i)] = settings.flashKind(i);
    d.DatabaseExport = settings.database().exportOn;
    d.DatabaseTarget = settings.database().target;
    return d;
}

bool loadDownloadSettings(const std::filesystem::path& programFolder, const std::filesystem::path& userHome,
                          DownloadSettings& out)
{
    Settings settings(settingsFilePath(programFolder));
    // A failed load, as when the settings file cannot be created, returns false and leaves out
    // untouched.
    if (!settings.load())
        return false;
    // A first run's kind flags live only in memory until a window closes; written now, the
    // next run (window or command line) wants the same records.
    if (settings.firstRun() && !(settings.saveRaceKinds() && settings.saveFlashKinds()))
        return false;
    // Roots are completed before copying because downloadSettingsFrom takes them as the record
    // holds them.
    settings.completeRoots(userHome);
    out = downloadSettingsFrom(settings);
    return true;
}

} // namespace hoofline
