/*
 * Builds the values start-up needs: paths, product name, version, software identifier and the
 * loaded settings, then turns the state of the settings file into a message for the user.
 */
#include "base/app_start.h"

#include <fstream>

#include "base/app_paths.h"

namespace hoofline {

// settingsFile is built from programFolder and settings from settingsFile, so AppStart must keep
// these members declared in that order.
AppStart::AppStart(std::filesystem::path folder)
    : programFolder(std::move(folder)), settingsFile(settingsFilePath(programFolder)), settings(settingsFile)
{
}

AppStart startApplication(const std::filesystem::path& programFolder, const std::filesystem::path& userHome)
{
    AppStart start(programFolder);
    start.ok = ensureProgramFolder(programFolder);
    start.productName = productName();
    start.version = versionString();
    start.softwareId = softwareId(start.settingsFile);
    const bool loaded = start.settings.load();
    // ok ends false when either creating the folder or loading the settings failed.
    start.ok = loaded && start.ok;
    start.settingsProblem = settingsFileProblem(start.settingsFile, loaded);
    start.settings.completeRoots(userHome);
    return start;
}

std::string settingsFileProblem(const std::filesystem::path& file, bool loaded)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    std::string problem;
    // Checks go from the most specific: a folder, then another non-regular file at the path, then
    // a failed load, then a file that cannot be opened; any message gets the path on its own line.
    if (std::filesystem::is_directory(status))
        problem = "設定ファイルがフォルダのため、設定を読み込めず保存もできません。";
    else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        problem = "設定ファイルが通常のファイルでないため、設定を読み込めず保存もできません。";
    else if (!loaded)
        problem = "設定ファイルを作成できませんでした。設定は保存されません。";
    else if (std::ifstream probe(file, std::ios::binary); !probe)
        problem = "設定ファイルを読み込めませんでした。設定は既定のまま、保存もできません。";
    return problem.empty() ? problem : problem + "\r\n" + file.string();
}

bool needsInitialSettings(const Settings& settings) { return !anyStoreRootExists(settings.roots()); }

} // namespace hoofline
