#pragma once
// What the race information window keeps in the settings file: the printing options of the
// pedigree and newspaper printouts (section "Printer"), its two newspaper check boxes (section
// "NewsPED"), and the texts of the option selectors.
#include <filesystem>
#include <string>
#include <vector>

#include "views/grid/grid_print_layout.h"

namespace hoofline {

// Selector indexes as stored (PrnColor ... PrnCurrentY) and the silks check box (PrnFukusyoku).
struct RacePrintOptions {
    int color = 0;        // 0 colour, 1 monochrome
    int orientation = 0;  // 0 portrait, 1 landscape
    int zoom = 0;         // index into 100, 200, 150, 120, 90, 70, 50 %
    int paper = 0;        // A4, B5, A3, B4, A5
    int left = 0;         // left margin in whole centimetres, 0 ... 5
    int top = 0;          // top margin in whole centimetres, 0 ... 5 (pedigree printouts)
    int fukusyoku = 0;    // 1: no owner silks in the newspapers
};

struct RaceWindowSettings {
    RacePrintOptions print;
    int seiViewer = 0;    // "SeiViewer": runners loaded with the races
    int newsSeiseki = 0;  // "NewsSeiseki": the compact eight-race newspaper
};

// Stored indexes outside a selector's range read as 0.
RaceWindowSettings readRaceWindowSettings(const std::filesystem::path& settingsFile);
// False when a key could not be written.
bool writeRaceWindowSettings(const RaceWindowSettings& settings, const std::filesystem::path& settingsFile);

// The entries of Combo1 ... Combo6.
std::vector<std::string> colorItems();
std::vector<std::string> orientationItems();
std::vector<std::string> zoomItems();
std::vector<std::string> paperItems();
std::vector<std::string> leftMarginItems();
std::vector<std::string> topMarginItems();

inline constexpr int kTwipsPerCentimetre = 567;
// The grid printer's options of a printout. Pedigree printouts keep the top margin; the
// newspapers start at the top edge of the page whatever the option says.
GridPrintOptions gridPrintOptions(const RacePrintOptions& options, bool withTopMargin);

} // namespace hoofline
