#pragma once
// Where the program keeps its files, and the values it shows and hands to the data service.
#include <filesystem>
#include <string>

namespace hoofline {

// The program folder: $HOOFLINE_HOME when set, else $XDG_DATA_HOME/Hoofline, else
// ~/.local/share/Hoofline. Not created here.
std::filesystem::path programFolder();
// Creates the program folder when missing; false when that fails.
bool ensureProgramFolder(const std::filesystem::path& folder);
// The user's home folder ($HOME, else the password database); the default store roots lie here.
std::filesystem::path userHome();

// Files in the program folder.
std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder); // Hoofline.ini
std::filesystem::path logFilePath(const std::filesystem::path& programFolder);      // Hoofline.log
std::filesystem::path logCopyFilePath(const std::filesystem::path& programFolder);  // Hoofline.txt
std::filesystem::path raceListFilePath(const std::filesystem::path& programFolder); // Jvinfo.txt
// Removes the temporary files that a killed write of the files above left in the program
// folder; called by the holder of the program folder's lock.
void sweepProgramFolder(const std::filesystem::path& programFolder);
// Default PAT output folder: <program folder>/JRA-VAN/PAT/ (ends with "/").
std::string defaultPatDir(const std::filesystem::path& programFolder);

// "Hoofline".
std::string productName();
// Major.minor.revision of this build.
std::string versionString();

// The software identifier passed to the data service's initialisation: the provider-assigned
// leading part, then "/Hoofline/Ver.3.0.0". The leading part comes from [Hoofline] Sid of
// the settings file when that gives a valid identifier (printable ASCII, no leading blank,
// at most 64 bytes in all), else from kDefaultSidPrefix.
inline constexpr const char* kDefaultSidPrefix = "UNKNOWN";
inline constexpr const char* kSidSuffix = "/Hoofline/Ver.3.0.0";
inline constexpr std::size_t kSidMaxBytes = 64;
std::string softwareId(const std::filesystem::path& settingsFile);
// The identifier built from a given leading part; falls back to the default leading part when
// the result would not be valid.
std::string softwareIdFrom(const std::string& prefix);

} // namespace hoofline
