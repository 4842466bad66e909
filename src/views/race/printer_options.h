#pragma once
// The seven printing options of the race window (section "Printer" of the settings file),
// shared by every pedigree and newspaper printout: colour, orientation, zoom, paper, left and
// top margins, and whether owners' silks are left out of the newspapers.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "views/grid/grid_print_layout.h"

namespace hoofline {

enum class PrinterOption { Color, Orientation, Zoom, PaperSize, CurrentX, CurrentY, Fukusyoku };
inline constexpr int kPrinterOptionCount = 7;

// The settings keys: "PrnColor", "PrnOrientation", "PrnZoom", "PrnPaperSize", "PrnCurrentX",
// "PrnCurrentY", "PrnFukusyoku".
std::string printerOptionKey(PrinterOption option);
// The selector's entries, by index ("カラー", "モノクロ"; ...; "余白上 ５cm"); none for the
// check box "PrnFukusyoku".
std::vector<std::string> printerOptionItems(PrinterOption option);

struct PrinterOptions {
    // Selector indexes (the check box value for Fukusyoku), as stored.
    std::array<int, kPrinterOptionCount> values{};

    int value(PrinterOption option) const { return values[static_cast<size_t>(option)]; }
    void set(PrinterOption option, int v) { values[static_cast<size_t>(option)] = v; }
    // Silks are drawn in the newspapers unless "PrnFukusyoku" is 1.
    bool drawSilks() const { return value(PrinterOption::Fukusyoku) != 1; }
};

// Read with the settings-file reader; a missing key reads 0.
PrinterOptions readPrinterOptions(const std::filesystem::path& settingsFile);
bool writePrinterOptions(const PrinterOptions& options, const std::filesystem::path& settingsFile);

enum class PrintoutKind { Pedigree, Newspaper };

// The options of one printout: colour mode, orientation, zoom (100, 200, 150, 120, 90, 70, 50 %),
// paper (A4, B5, A3, B4, A5) and the margins in whole centimetres (567 twips each); newspapers
// start at the page's top whatever the top margin says. An index outside its list reads as 0.
GridPrintOptions gridPrintOptions(const PrinterOptions& options, PrintoutKind kind);

} // namespace hoofline
