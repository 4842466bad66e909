#include "base/app_paths.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "base/atomic_file.h"
#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool validSoftwareId(std::string_view id)
{
    if (id.empty() || id.size() > kSidMaxBytes || id.front() == ' ')
        return false;
    for (char c : id)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

std::filesystem::path UserHome()
{
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return home.empty() ? std::filesystem::path("/") : std::filesystem::path(home);
}

std::filesystem::path ProgramFolder()
{
    if (std::string home = environment("HOOFLINE_HOME"); !home.empty())
        return home;
    // Relative XDG values are invalid and ignored.
    if (std::string data = environment("XDG_DATA_HOME"); !data.empty() && data.front() == '/')
        return std::filesystem::path(data) / "Hoofline";
    return UserHome() / ".local" / "share" / "Hoofline";
}

bool EnsureProgramFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Hoofline.ini";
}
std::filesystem::path LogFilePath(const std::filesystem::path& programFolder) { return programFolder / "Hoofline.log"; }
std::filesystem::path LogCopyFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Hoofline.txt";
}
std::filesystem::path RaceListFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Jvinfo.txt";
}

void sweepProgramFolder(const std::filesystem::path& programFolder)
{
    for (const auto& file : {SettingsFilePath(programFolder), LogFilePath(programFolder),
                             LogCopyFilePath(programFolder), RaceListFilePath(programFolder)})
        removeLeftoverTemporaries(file);
}

std::string DefaultPatDir(const std::filesystem::path& programFolder)
{
    return (programFolder / "JRA-VAN" / "PAT").string() + "/";
}

std::string ProductName() { return "Hoofline"; }
std::string VersionString() { return HOOFLINE_VERSION; }

std::string SoftwareIdFrom(const std::string& prefix)
{
    std::string id = prefix + kSidSuffix;
    return validSoftwareId(id) ? id : std::string(kDefaultSidPrefix) + kSidSuffix;
}

std::string SoftwareId(const std::filesystem::path& settingsFile)
{
    std::string prefix = ReadIni(kSectionApp, "Sid", settingsFile);
    return SoftwareIdFrom(prefix.empty() ? std::string(kDefaultSidPrefix) : prefix);
}

} // namespace hoofline
