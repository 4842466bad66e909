#pragma once
// Where the program keeps its files, and the values it shows and hands to the data service.
#include <filesystem>
#include <string>

namespace hoofline {

// The program folder: $HOOFLINE_HOME when set, else $XDG_DATA_HOME/Hoofline, else
// ~/.local/share/Hoofline. Not created here.
std::filesystem::path ProgramFolder();
// Creates the program folder when missing; false when that fails.
bool EnsureProgramFolder(const std::filesystem::path& folder);
// The user's home folder ($HOME, else the password database); the default store roots lie here.
std::filesystem::path UserHome();

// Files in the program folder.
std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder); // Hoofline.ini
std::filesystem::path LogFilePath(const std::filesystem::path& programFolder);      // Hoofline.log
std::filesystem::path LogCopyFilePath(const std::filesystem::path& programFolder);  // Hoofline.txt
std::filesystem::path RaceListFilePath(const std::filesystem::path& programFolder); // Jvinfo.txt
// Removes the temporary files that a killed write of the files above left in the program
// folder; called by the holder of the program folder's lock.
void sweepProgramFolder(const std::filesystem::path& programFolder);
// Default PAT output folder: <program folder>/JRA-VAN/PAT/ (ends with "/").
std::string DefaultPatDir(const std::filesystem::path& programFolder);

// "Hoofline".
std::string ProductName();
// Major.minor.revision of this build.
std::string VersionString();

// The software identifier passed to the data service's initialisation: the provider-assigned
// leading part, then "/Hoofline/Ver.3.0.0". The leading part comes from [Hoofline] Sid of
// the settings file when that gives a valid identifier (printable ASCII, no leading blank,
// at most 64 bytes in all), else from kDefaultSidPrefix.
inline constexpr const char* kDefaultSidPrefix = "UNKNOWN";
inline constexpr const char* kSidSuffix = "/Hoofline/Ver.3.0.0";
inline constexpr std::size_t kSidMaxBytes = 64;
std::string SoftwareId(const std::filesystem::path& settingsFile);
// The identifier built from a given leading part; falls back to the default leading part when
// the result would not be valid.
std::string SoftwareIdFrom(const std::string& prefix);

} // namespace hoofline
