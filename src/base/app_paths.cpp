/*
 * Resolves the program folder and its fixed file names from the environment, and builds the
 * software identifier from the settings file's Sid value. The path functions only compute paths:
 * ensureProgramFolder is the one that creates, and sweepProgramFolder clears leftover temporaries
 * of the four program-folder files.
 */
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

// An unset variable and an empty one both come back as an empty string, so callers treat them
// alike.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool validSoftwareId(std::string_view id)
{
    // Rejects an empty id, one longer than kSidMaxBytes or one with a leading blank; every byte
    // must then lie in 0x20..0x7E. Where char is signed, bytes of 0x80 and up read as negative and
    // fail too.
    if (id.empty() || id.size() > kSidMaxBytes || id.front() == ' ')
        return false;
    for (char c : id)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

std::filesystem::path userHome()
{
    std::string home = environment("HOME");
    // An empty HOME falls back to the password database entry of the real user id; with neither,
    // the root folder is used.
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return home.empty() ? std::filesystem::path("/") : std::filesystem::path(home);
}

std::filesystem::path programFolder()
{
    // A set HOOFLINE_HOME is used as given, relative or not.
    if (std::string home = environment("HOOFLINE_HOME"); !home.empty())
        return home;
    // Relative XDG values are invalid and ignored.
    if (std::string data = environment("XDG_DATA_HOME"); !data.empty() && data.front() == '/')
        return std::filesystem::path(data) / "Hoofline";
    return userHome() / ".local" / "share" / "Hoofline";
}

bool ensureProgramFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    // Errors go to ec instead of throwing; success is judged by a folder being there afterwards,
    // so one that already existed counts.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Hoofline.ini";
}
std::filesystem::path logFilePath(const std::filesystem::path& programFolder) { return programFolder / "Hoofline.log"; }
std::filesystem::path logCopyFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Hoofline.txt";
}
std::filesystem::path raceListFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Jvinfo.txt";
}

void sweepProgramFolder(const std::filesystem::path& programFolder)
{
    for (const auto& file : {settingsFilePath(programFolder), logFilePath(programFolder),
                             logCopyFilePath(programFolder), raceListFilePath(programFolder)})
        removeLeftoverTemporaries(file);
}

std::string defaultPatDir(const std::filesystem::path& programFolder)
{
    return (programFolder / "JRA-VAN" / "PAT").string() + "/";
}

std::string productName() { return "Hoofline"; }
std::string versionString() { return HOOFLINE_VERSION; }

std::string softwareIdFrom(const std::string& prefix)
{
    std::string id = prefix + kSidSuffix;
    // With prefix "ABC" the id is "ABC/Hoofline/Ver.3.0.0"; a prefix that pushes it past 64 bytes
    // gives "UNKNOWN/Hoofline/Ver.3.0.0" instead.
    return validSoftwareId(id) ? id : std::string(kDefaultSidPrefix) + kSidSuffix;
}

std::string softwareId(const std::filesystem::path& settingsFile)
{
    std::string prefix = ReadIni(kSectionApp, "Sid", settingsFile);
    // An absent or empty Sid key uses the default prefix directly.
    return softwareIdFrom(prefix.empty() ? std::string(kDefaultSidPrefix) : prefix);
}

} // namespace hoofline
