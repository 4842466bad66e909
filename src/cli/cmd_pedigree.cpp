// hoofline-cli pedigree KETTO [--pdf FILE]: the five-generation pedigree of a stored horse.
//
// KETTO is the ten-digit registration number. The text output ends with the title, the
// printout's heading and its notes. Exit codes: 0 built; 1 the horse is not in the store (or
// the PDF could not be written); 2 a malformed number.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/program_settings.h"
#include "cli/race_view_output.h"
#include "views/race/jv_ped.h"
#include "views/race/race_store_paths.h"

namespace hoofline::cli {
namespace {

struct PedigreeArgs {
    std::string kettoNo;
    std::string pdf;
};

int runPedigree(const PedigreeArgs& a)
{
    if (!isKettoNo(a.kettoNo)) {
        std::cerr << "pedigree: " << a.kettoNo << " is not a registration number (ten digits)\n";
        return kMalformedArgument;
    }
    const PedigreeView view = buildPedigree(programStoreRoots(), a.kettoNo);
    const GridPrintTexts& t = view.grid.texts;
    return finishRaceView("pedigree", view, {t.title, t.heading, t.notes}, a.pdf, PrintoutKind::Pedigree,
                          "horse " + a.kettoNo);
}

} // namespace

CommandInfo pedigreeCommand()
{
    return {"pedigree", "Build the five-generation pedigree of a stored horse",
            [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
                auto args = std::make_shared<PedigreeArgs>();
                sub.add_option("KETTO", args->kettoNo, "Ten-digit registration number")->required();
                sub.add_option("--pdf", args->pdf,
                               "Print into this PDF file (with the printing options of the settings)");
                return [args]() { return runPedigree(*args); };
            }};
}

} // namespace hoofline::cli
