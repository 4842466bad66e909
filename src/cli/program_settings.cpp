/*
 * Gives the reading subcommands the settings file path and its store roots, loading the file only
 * when it is a regular file and completing the roots from the user home.
 */
#include "cli/program_settings.h"

#include "base/app_paths.h"
#include "base/settings.h"

namespace hoofline::cli {

std::filesystem::path programSettingsFile() { return settingsFilePath(programFolder()); }

StoreRoots programStoreRoots()
{
    const std::filesystem::path file = programSettingsFile();
    Settings settings(file);
    std::error_code ec;
    // Missing files and folders both leave the settings unloaded, and the error-code overload
    // never throws.
    if (std::filesystem::is_regular_file(file, ec))
        settings.load();
    settings.completeRoots(userHome());
    return settings.roots();
}

} // namespace hoofline::cli
