/*
 * Reads, writes and interprets the race window's printer choices. Each option is stored as an
 * index under its own key in the settings file's printer section. gridPrintOptions maps those
 * indexes to zoom percentages, paper sizes and margins, and printerOptionItems supplies the
 * selector texts in the same order as those lists.
 */
#include "views/race/printer_options.h"

#include "base/settings.h"
#include "base/settings_file.h"
#include "base/text_ops.h"

namespace hoofline {

namespace {

constexpr const char* kKeys[kPrinterOptionCount] = {"PrnColor",    "PrnOrientation", "PrnZoom",     "PrnPaperSize",
                                                    "PrnCurrentX", "PrnCurrentY",    "PrnFukusyoku"};
// Zoom percentages in selector order, matching the texts built in printerOptionItems; index 3
// gives 120.
constexpr int kZoomPercent[] = {100, 200, 150, 120, 90, 70, 50};
constexpr PaperSize kPapers[] = {PaperSize::A4, PaperSize::B5, PaperSize::A3, PaperSize::B4, PaperSize::A5};
constexpr int kMarginSteps = 6;
constexpr int kTwipsPerCentimetre = 567;

// An out-of-range index, negative ones included, falls back to the first entry of its list.
int inList(int index, int size) { return index >= 0 && index < size ? index : 0; }

std::vector<std::string> marginItems(const std::string& label)
{
    std::vector<std::string> items;
    for (int i = 0; i < kMarginSteps; ++i)
        items.push_back(label + ToWide(std::to_string(i)) + "cm");
    return items;
}

} // namespace

std::string printerOptionKey(PrinterOption option) { return kKeys[static_cast<int>(option)]; }

std::vector<std::string> printerOptionItems(PrinterOption option)
{
    switch (option) {
    case PrinterOption::Color: return {"カラー", "モノクロ"};
    case PrinterOption::Orientation: return {"縦方向", "横方向"};
    case PrinterOption::Zoom: {
        std::vector<std::string> items;
        for (const char* v : {"100", "200", "150", "120", " 90", " 70", " 50"})
            items.push_back(std::string("倍率 ") + v + "%");
        return items;
    }
    case PrinterOption::PaperSize: {
        std::vector<std::string> items;
        for (const char* v : {"Ａ４", "Ｂ５", "Ａ３", "Ｂ４", "Ａ５"})
            items.push_back(std::string("用紙 ") + v);
        return items;
    }
    case PrinterOption::CurrentX: return marginItems("余白左 ");
    case PrinterOption::CurrentY: return marginItems("余白上 ");
    // Fukusyoku is a check box, so it has no selector entries.
    case PrinterOption::Fukusyoku: return {};
    }
    return {};
}

PrinterOptions readPrinterOptions(const std::filesystem::path& settingsFile)
{
    PrinterOptions options;
    // Keys are read in enum order, so values[i] always belongs to kKeys[i].
    for (int i = 0; i < kPrinterOptionCount; ++i)
        options.values[static_cast<size_t>(i)] = ReadIniNumber(kSectionPrinter, kKeys[i], settingsFile);
    return options;
}

bool writePrinterOptions(const PrinterOptions& options, const std::filesystem::path& settingsFile)
{
    bool ok = true;
    for (int i = 0; i < kPrinterOptionCount; ++i)
        ok =
            WriteIni(kSectionPrinter, kKeys[i], std::to_string(options.values[static_cast<size_t>(i)]), settingsFile) &&
            ok;
    return ok;
}

GridPrintOptions gridPrintOptions(const PrinterOptions& options, PrintoutKind kind)
{
    GridPrintOptions g;
    g.monochrome = options.value(PrinterOption::Color) == 1;
    g.landscape = options.value(PrinterOption::Orientation) == 1;
    // The list sizes 7 and 5 are written out by hand and must match kZoomPercent and kPapers.
    g.zoomPercent = kZoomPercent[inList(options.value(PrinterOption::Zoom), 7)];
    g.paper = kPapers[inList(options.value(PrinterOption::PaperSize), 5)];
    // Margins come in whole centimetres: index 2 gives 2 × 567 = 1134 twips.
    g.leftMarginTwips = inList(options.value(PrinterOption::CurrentX), kMarginSteps) * kTwipsPerCentimetre;
    g.topMarginTwips = kind == PrintoutKind::Pedigree
                           ? inList(options.value(PrinterOption::CurrentY), kMarginSteps) * kTwipsPerCentimetre
                           : 0;
    return g;
}

} // namespace hoofline
