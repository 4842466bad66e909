#include "views/race/race_window_settings.h"

#include <array>
#include <string_view>

#include "base/settings.h"
#include "base/settings_file.h"
#include "base/text_ops.h"

namespace hoofline {
namespace {

constexpr std::array<int, 7> kZoom{100, 200, 150, 120, 90, 70, 50};
constexpr std::array<PaperSize, 5> kPaper{PaperSize::A4, PaperSize::B5, PaperSize::A3, PaperSize::B4, PaperSize::A5};

// A stored selector index; outside 0 ... count - 1 it reads 0.
int index(std::string_view key, int count, const std::filesystem::path& file)
{
    const int v = ReadIniNumber(kSectionPrinter, key, file);
    return v >= 0 && v < count ? v : 0;
}

int flag(std::string_view section, std::string_view key, const std::filesystem::path& file)
{
    return ReadIniNumber(section, key, file) == 1 ? 1 : 0;
}

std::vector<std::string> marginItems(const char* caption)
{
    std::vector<std::string> items;
    for (int cm = 0; cm <= 5; ++cm)
        items.push_back(std::string(caption) + ToWide(std::to_string(cm)) + "cm");
    return items;
}

} // namespace

RaceWindowSettings readRaceWindowSettings(const std::filesystem::path& file)
{
    RaceWindowSettings s;
    s.print.color = index("PrnColor", 2, file);
    s.print.orientation = index("PrnOrientation", 2, file);
    s.print.zoom = index("PrnZoom", static_cast<int>(kZoom.size()), file);
    s.print.paper = index("PrnPaperSize", static_cast<int>(kPaper.size()), file);
    s.print.left = index("PrnCurrentX", 6, file);
    s.print.top = index("PrnCurrentY", 6, file);
    s.print.fukusyoku = flag(kSectionPrinter, "PrnFukusyoku", file);
    s.seiViewer = flag(kSectionNewsPed, "SeiViewer", file);
    s.newsSeiseki = flag(kSectionNewsPed, "NewsSeiseki", file);
    return s;
}

bool writeRaceWindowSettings(const RaceWindowSettings& s, const std::filesystem::path& file)
{
    bool ok = true;
    const auto put = [&](std::string_view section, std::string_view key, int value) {
        ok = WriteIni(section, key, std::to_string(value), file) && ok;
    };
    put(kSectionPrinter, "PrnColor", s.print.color);
    put(kSectionPrinter, "PrnOrientation", s.print.orientation);
    put(kSectionPrinter, "PrnZoom", s.print.zoom);
    put(kSectionPrinter, "PrnPaperSize", s.print.paper);
    put(kSectionPrinter, "PrnCurrentX", s.print.left);
    put(kSectionPrinter, "PrnCurrentY", s.print.top);
    put(kSectionPrinter, "PrnFukusyoku", s.print.fukusyoku);
    put(kSectionNewsPed, "SeiViewer", s.seiViewer);
    put(kSectionNewsPed, "NewsSeiseki", s.newsSeiseki);
    return ok;
}

std::vector<std::string> colorItems() { return {"カラー", "モノクロ"}; }
std::vector<std::string> orientationItems() { return {"縦方向", "横方向"}; }

std::vector<std::string> zoomItems()
{
    std::vector<std::string> items;
    for (const char* v : {"100", "200", "150", "120", " 90", " 70", " 50"})
        items.push_back(std::string("倍率 ") + v + "%");
    return items;
}

std::vector<std::string> paperItems()
{
    std::vector<std::string> items;
    for (const char* v : {"Ａ４", "Ｂ５", "Ａ３", "Ｂ４", "Ａ５"})
        items.push_back(std::string("用紙 ") + v);
    return items;
}

std::vector<std::string> leftMarginItems() { return marginItems("余白左 "); }
std::vector<std::string> topMarginItems() { return marginItems("余白上 "); }

GridPrintOptions gridPrintOptions(const RacePrintOptions& o, bool withTopMargin)
{
    GridPrintOptions g;
    g.monochrome = o.color == 1;
    g.landscape = o.orientation == 1;
    g.zoomPercent = kZoom[static_cast<std::size_t>(o.zoom >= 0 && o.zoom < 7 ? o.zoom : 0)];
    g.paper = kPaper[static_cast<std::size_t>(o.paper >= 0 && o.paper < 5 ? o.paper : 0)];
    g.leftMarginTwips = o.left * kTwipsPerCentimetre;
    g.topMarginTwips = withTopMargin ? o.top * kTwipsPerCentimetre : 0;
    return g;
}

} // namespace hoofline
