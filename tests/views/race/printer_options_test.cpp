// The seven printing options: their keys and selector entries, the settings file, and what a
// printout makes of them.
#include <gtest/gtest.h>

#include "base/settings_file.h"
#include "support/temp_folder.h"
#include "views/race/printer_options.h"

namespace hoofline {
namespace {

// Reading happens once before the file exists and again after writing all seven values, so the
// round trip covers both the defaults and the stored values. The mapping to print settings is then
// checked for a pedigree printout and a newspaper printout.
TEST(PrinterOptions, ReadWrittenAndTurnedIntoAPrintout)
{
    testing::TempFolder folder("printer");
    const auto file = folder / "Hoofline.ini";
    EXPECT_EQ(readPrinterOptions(file).values, (std::array<int, 7>{})); // missing keys read 0

    PrinterOptions o;
    o.set(PrinterOption::Color, 1);
    o.set(PrinterOption::Orientation, 1);
    o.set(PrinterOption::Zoom, 2);      // 150 %
    o.set(PrinterOption::PaperSize, 3); // B4
    o.set(PrinterOption::CurrentX, 2);
    o.set(PrinterOption::CurrentY, 5);
    o.set(PrinterOption::Fukusyoku, 1);
    // Each option is stored under its own key in the "Printer" section as plain decimal text, as
    // the two direct reads below show.
    ASSERT_TRUE(writePrinterOptions(o, file));
    EXPECT_EQ(ReadIni("Printer", "PrnZoom", file), "2");
    EXPECT_EQ(ReadIni("Printer", "PrnFukusyoku", file), "1");
    const PrinterOptions back = readPrinterOptions(file);
    EXPECT_EQ(back.values, o.values);
    EXPECT_FALSE(back.drawSilks());

    const GridPrintOptions pedigree = gridPrintOptions(back, PrintoutKind::Pedigree);
    // Color 1 is the "モノクロ" selector entry, so it gives monochrome; Orientation 1 gives landscape.
    EXPECT_TRUE(pedigree.monochrome);
    EXPECT_TRUE(pedigree.landscape);
    EXPECT_EQ(pedigree.zoomPercent, 150);
    EXPECT_EQ(pedigree.paper, PaperSize::B4);
    // Margins are counted in whole centimetres of 567 twips: CurrentX 2 gives 1134 twips and
    // CurrentY 5 gives 2835.
    EXPECT_EQ(pedigree.leftMarginTwips, 2 * 567);
    EXPECT_EQ(pedigree.topMarginTwips, 5 * 567);
    // Newspapers start at the top edge whatever the top margin says.
    EXPECT_EQ(gridPrintOptions(back, PrintoutKind::Newspaper).topMarginTwips, 0);

    // Zoom indices 0 to 6 follow the selector order; 7 and -1 lie outside it and fall back to 100
    // %.
    struct Case {
        int zoom;
        int percent;
    } zooms[] = {{0, 100}, {1, 200}, {2, 150}, {3, 120}, {4, 90}, {5, 70}, {6, 50}, {7, 100}, {-1, 100}};
    for (const Case& c : zooms) {
        o.set(PrinterOption::Zoom, c.zoom);
        EXPECT_EQ(gridPrintOptions(o, PrintoutKind::Newspaper).zoomPercent, c.percent) << c.zoom;
    }
    // Paper index 9 matches no size and falls back to A4.
    o.set(PrinterOption::PaperSize, 9);
    EXPECT_EQ(gridPrintOptions(o, PrintoutKind::Newspaper).paper, PaperSize::A4);
}

TEST(PrinterOptions, KeysAndSelectorEntries)
{
    EXPECT_EQ(printerOptionKey(PrinterOption::CurrentY), "PrnCurrentY");
    // Selector entries are indexed from 0 in the order of the stored value: zoom 4 is 90 %, as in
    // the table above.
    EXPECT_EQ(printerOptionItems(PrinterOption::Zoom).at(4), "倍率  90%");
    EXPECT_EQ(printerOptionItems(PrinterOption::PaperSize).at(1), "用紙 Ｂ５");
    EXPECT_EQ(printerOptionItems(PrinterOption::CurrentX).at(3), "余白左 ３cm");
    EXPECT_EQ(printerOptionItems(PrinterOption::CurrentY).size(), 6u);
    EXPECT_EQ(printerOptionItems(PrinterOption::Color).at(1), "モノクロ");
}

} // namespace
} // namespace hoofline
