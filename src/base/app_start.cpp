#include "base/app_start.h"

#include "base/app_paths.h"

namespace hoofline {

AppStart::AppStart(std::filesystem::path folder)
    : programFolder(std::move(folder)), settingsFile(SettingsFilePath(programFolder)), settings(settingsFile)
{
}

AppStart StartApplication(const std::filesystem::path& programFolder, const std::filesystem::path& userHome)
{
    AppStart start(programFolder);
    start.ok = EnsureProgramFolder(programFolder);
    start.productName = ProductName();
    start.version = VersionString();
    start.softwareId = SoftwareId(start.settingsFile);
    start.ok = start.settings.load() && start.ok;
    start.settings.completeRoots(userHome);
    return start;
}

bool NeedsInitialSettings(const Settings& settings) { return !AnyStoreRootExists(settings.roots()); }

} // namespace hoofline
