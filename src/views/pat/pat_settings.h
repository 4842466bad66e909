#pragma once
// The PAT dialog's settings: [Option] PatType, PatINFO, PatOLD, PatHour, PatMinute, PatHasso
// and [Dir Directory] PatDir, read when the dialog opens and written when it closes. The
// command line reads the same keys for its defaults.
#include <filesystem>
#include <string>
#include <string_view>

namespace hoofline {

struct PatSettings {
    int patType = 0;           // Option1 index: 0 PAT95, 1 PAT98, 2 PAT50, 3 PAT60
    bool meetingFiles = false; // Check1 "開催要項"
    bool deleteOld = false;    // Check2 "旧ファイル削除"
    int hour = 0;              // Combo1 index (00-23)
    int minute = 0;            // Combo2 index (00-59)
    int before = 0;            // Combo3 index (00, 05 ... 90 minutes)
    std::string folder;        // PatDir, completed
};

// The output folder as the dialog uses it: a separator is appended when missing; an empty
// text, or one that is only a separator, becomes <program folder>/JRA-VAN/PAT/.
std::string completePatDir(std::string_view text, const std::filesystem::path& programFolder);

// Indexes outside their lists read as 0.
PatSettings readPatSettings(const std::filesystem::path& settingsFile, const std::filesystem::path& programFolder);
bool writePatSettings(const PatSettings& settings, const std::filesystem::path& settingsFile);

} // namespace hoofline
