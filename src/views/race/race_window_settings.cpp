/*
 * Reads and writes the window's settings, leaving the printer options to their own functions and
 * handling the two NewsPED keys here.
 */
#include "views/race/race_window_settings.h"

#include "base/settings.h"
#include "base/settings_file.h"

namespace hoofline {

RaceWindowSettings readRaceWindowSettings(const std::filesystem::path& file)
{
    RaceWindowSettings s;
    s.print = readPrinterOptions(file);
    // Any stored value other than 1 reads as 0.
    s.seiViewer = ReadIniNumber(kSectionNewsPed, "SeiViewer", file) == 1 ? 1 : 0;
    s.newsSeiseki = ReadIniNumber(kSectionNewsPed, "NewsSeiseki", file) == 1 ? 1 : 0;
    return s;
}

bool writeRaceWindowSettings(const RaceWindowSettings& s, const std::filesystem::path& file)
{
    bool ok = writePrinterOptions(s.print, file);
    // The write comes before && ok so each key is attempted even after an earlier failure; ok ends
    // false if any write failed.
    ok = WriteIni(kSectionNewsPed, "SeiViewer", std::to_string(s.seiViewer), file) && ok;
    ok = WriteIni(kSectionNewsPed, "NewsSeiseki", std::to_string(s.newsSeiseki), file) && ok;
    return ok;
}

} // namespace hoofline
