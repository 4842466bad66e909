/*
 * Reads the store roots from the program folder's settings without creating the file. It is loaded
 * only when it is a regular file, then completeRoots gets the user home.
 */
#include "cli/program_roots.h"

#include <filesystem>

#include "base/app_paths.h"
#include "base/settings.h"

namespace hoofline::cli {

StoreRoots programStoreRoots()
{
    const std::filesystem::path file = SettingsFilePath(ProgramFolder());
    Settings settings(file);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        settings.load();
    settings.completeRoots(UserHome());
    return settings.roots();
}

} // namespace hoofline::cli
