/*
 * Prints a built race view for the command line, as tab-separated JSON-quoted grid rows, then a
 * blank line and trailer lines, or as a PDF. raceViewSetup() adds KEY, an optional --compact and
 * --pdf to a subcommand. Its runner checks the key, reads the printing options and store roots,
 * calls the given builder, and hands the view to finishRaceView(), which picks the exit code.
 */
#include "cli/race_view_output.h"

#include <iostream>
#include <memory>

#include "cli/program_settings.h"
#include "records/member_call.h"
#include "views/race/race_store_paths.h"

namespace hoofline::cli {

void writeGridText(const GridModel& grid, const std::vector<std::string>& trailer, std::ostream& out)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c)
            out << (c ? "\t" : "") << jsonQuoted(grid.cell(r, c).text);
        out << "\n";
    }
    out << "\n";
    for (const auto& text : trailer)
        out << jsonQuoted(text) << "\n";
}

// Returns kNotInStore both when the view was not built and when PDF printing fails, kViewBuilt
// otherwise.
int finishRaceView(const std::string& command, const RaceView& view, const std::vector<std::string>& trailer,
                   const std::string& pdf, PrintoutKind kind, const std::string& missing)
{
    if (!view.built) {
        std::cerr << command << ": " << missing << " is not in the store\n";
        return kNotInStore;
    }
    if (pdf.empty()) {
        writeGridText(view.grid, trailer, std::cout);
        return kViewBuilt;
    }
    return printViewToPdf(pdf, view, kind) ? kViewBuilt : kNotInStore;
}

namespace {

struct RaceArgs {
    std::string key;
    bool compact = false;
    std::string pdf;
};

int runRaceView(const std::string& command, const RaceArgs& a, RaceViewBuilder build)
{
    // The key's shape is checked before any settings are read, so a malformed key touches no file.
    if (!isRaceKey(a.key)) {
        std::cerr << command << ": " << a.key << " is not a race key (yyyymmdd, course code, race number)\n";
        return kMalformedArgument;
    }
    const PrinterOptions options = readPrinterOptions(programSettingsFile());
    // The silks choice from the printing options goes to the builder whether or not --pdf was
    // given.
    const RaceView view = build({programStoreRoots(), a.key, a.compact, options.drawSilks()});
    // The trailer is just the grid's title.
    return finishRaceView(command, view, {view.grid.texts.title}, a.pdf, PrintoutKind::Newspaper, "race " + a.key);
}

} // namespace

CommandSetup raceViewSetup(const std::string& command, RaceViewBuilder build, bool withCompact)
{
    // command, build and withCompact are copied in, since the returned setup and runner are called
    // after raceViewSetup returns.
    return [command, build, withCompact](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
        auto args = std::make_shared<RaceArgs>();
        sub.add_option("KEY", args->key, "Race key: yyyymmdd + course code + race number")->required();
        if (withCompact)
            sub.add_flag("--compact", args->compact, "The compact form: races 3 to 8 as one-line summaries");
        sub.add_option("--pdf", args->pdf, "Print into this PDF file (with the printing options of the settings)");
        return [command, args, build]() { return runRaceView(command, *args, build); };
    };
}

} // namespace hoofline::cli
