// hoofline-cli newspaper KEY [--compact] [--pdf FILE]: the race newspaper of a stored race.
// hoofline-cli pedigree-news KEY [--pdf FILE]: its pedigree newspaper.
//
// KEY is the race key: yyyymmdd, course code and race number (the name of the race's RA file
// without "RA" and ".txt"). Exit codes: 0 built; 1 the race is not in the store (or the PDF
// could not be written); 2 a malformed key.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/program_settings.h"
#include "cli/race_view_output.h"
#include "views/race/jv_news.h"
#include "views/race/jv_ped2.h"
#include "views/race/race_store_paths.h"

namespace hoofline::cli {
namespace {

struct RaceArgs {
    std::string key;
    bool compact = false;
    std::string pdf;
};

using Builder = RaceView (*)(const NewsRequest&);

int runRaceView(const std::string& command, const RaceArgs& a, Builder build)
{
    if (!isRaceKey(a.key)) {
        std::cerr << command << ": " << a.key << " is not a race key (yyyymmdd, course code, race number)\n";
        return kMalformedArgument;
    }
    const PrinterOptions options = readPrinterOptions(programSettingsFile());
    const RaceView view = build({programStoreRoots(), a.key, a.compact, options.drawSilks()});
    return finishRaceView(command, view, {view.grid.texts.title}, a.pdf, PrintoutKind::Newspaper, "race " + a.key);
}

CommandSetup raceViewSetup(const std::string& command, Builder build, bool withCompact)
{
    return [command, build, withCompact](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
        auto args = std::make_shared<RaceArgs>();
        sub.add_option("KEY", args->key, "Race key: yyyymmdd + course code + race number")->required();
        if (withCompact)
            sub.add_flag("--compact", args->compact, "The compact form: races 3 to 8 as one-line summaries");
        sub.add_option("--pdf", args->pdf, "Print into this PDF file (with the printing options of the settings)");
        return [command, args, build]() { return runRaceView(command, *args, build); };
    };
}

} // namespace

CommandInfo newspaperCommand()
{
    return {"newspaper", "Build the race newspaper of a stored race", raceViewSetup("newspaper", buildNewspaper, true)};
}

CommandInfo pedigreeNewsCommand()
{
    return {"pedigree-news", "Build the pedigree newspaper of a stored race",
            raceViewSetup("pedigree-news", buildPedigreeNewspaper, false)};
}

} // namespace hoofline::cli
