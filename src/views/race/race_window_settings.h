#pragma once
// What the race information window keeps in the settings file: the printing options of its
// printouts (section "Printer") and its two newspaper check boxes (section "NewsPED").
#include <filesystem>

#include "views/race/printer_options.h"

namespace hoofline {

struct RaceWindowSettings {
    PrinterOptions print;
    int seiViewer = 0;   // "SeiViewer": runners loaded with the races, a race double-click shows the newspaper
    int newsSeiseki = 0; // "NewsSeiseki": the compact eight-race newspaper
};

RaceWindowSettings readRaceWindowSettings(const std::filesystem::path& settingsFile);
// False when a key could not be written.
bool writeRaceWindowSettings(const RaceWindowSettings& settings, const std::filesystem::path& settingsFile);

} // namespace hoofline
