/*
 * Reads and writes the PAT dialog's settings in the settings file: list indexes and on/off flags
 * under the option section, the output folder under the directory section. Reading clamps each
 * index into its list, takes a flag as on only when it is stored as 1, and completes the folder so
 * that it ends in a separator. Writing stores every value back as text and reports whether all the
 * writes succeeded.
 */
#include "views/pat/pat_settings.h"

#include "base/app_paths.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "base/text_ops.h"

namespace hoofline {
namespace {

// Any value the key reads as outside 0 ... count - 1, negative ones included, becomes index 0:
// PatHour stored as 24, with count 24, reads as 0.
int indexIn(const std::filesystem::path& file, std::string_view key, int count)
{
    const int value = ReadIniNumber(kSectionOption, key, file);
    return value >= 0 && value < count ? value : 0;
}

} // namespace

std::string completePatDir(std::string_view text, const std::filesystem::path& programFolder)
{
    // Blanks are trimmed before the test, so " /tmp/pat " gives "/tmp/pat/", and a text of blanks
    // alone falls back to the default folder.
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.empty() || trimmed == "/")
        return defaultPatDir(programFolder);
    std::string folder(trimmed);
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

PatSettings readPatSettings(const std::filesystem::path& settingsFile, const std::filesystem::path& programFolder)
{
    PatSettings s;
    s.patType = indexIn(settingsFile, "PatType", 4);
    s.meetingFiles = ReadIniNumber(kSectionOption, "PatINFO", settingsFile) == 1;
    s.deleteOld = ReadIniNumber(kSectionOption, "PatOLD", settingsFile) == 1;
    s.hour = indexIn(settingsFile, "PatHour", 24);
    s.minute = indexIn(settingsFile, "PatMinute", 60);
    // 19 items: 0, 5 ... 90 minutes in steps of five.
    s.before = indexIn(settingsFile, "PatHasso", 19);
    s.folder = completePatDir(ReadIni(kSectionDir, "PatDir", settingsFile), programFolder);
    return s;
}

bool writePatSettings(const PatSettings& s, const std::filesystem::path& settingsFile)
{
    // The write comes before "&& ok" on each line, so every key is still written after an earlier
    // failure, and the result is false if any one failed.
    bool ok = WriteIni(kSectionOption, "PatType", std::to_string(s.patType), settingsFile);
    ok = WriteIni(kSectionOption, "PatINFO", s.meetingFiles ? "1" : "0", settingsFile) && ok;
    ok = WriteIni(kSectionOption, "PatOLD", s.deleteOld ? "1" : "0", settingsFile) && ok;
    ok = WriteIni(kSectionOption, "PatHour", std::to_string(s.hour), settingsFile) && ok;
    ok = WriteIni(kSectionOption, "PatMinute", std::to_string(s.minute), settingsFile) && ok;
    ok = WriteIni(kSectionOption, "PatHasso", std::to_string(s.before), settingsFile) && ok;
    return WriteIni(kSectionDir, "PatDir", s.folder, settingsFile) && ok;
}

} // namespace hoofline
