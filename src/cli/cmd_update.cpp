// hoofline-cli update: the normal update of accumulated data (option 1) for the specs the
// race kind flags ask for, from the download log or from a given date.
#include "cli/accumulated_flow.h"
#include "cli/commands.h"
#include "cli/option_checks.h"
#include "views/download/download_flow.h"

namespace hoofline::cli {
namespace {

} // namespace

CommandInfo updateCommand()
{
    return CommandInfo{
        "update", "Update accumulated data (option 1) for the specs of the race kind flags",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            auto from = std::make_shared<std::string>();
            sub.add_option("--from", *from, "yyyymmdd: update from this date instead of the download log")
                ->check(yyyymmddCheck());
            return downloadCommand(
                sub, global,
                [from](DownloadContext& context, ConsoleHost& host) {
                    std::optional<std::string> userDate;
                    if (!from->empty())
                        userDate = *from;
                    return runAccumulatedFlow(context, host, updateDataSpecs(context.settings.raceKinds), 1, userDate);
                },
                AfterDownload::DatabaseExport);
        }};
}

} // namespace hoofline::cli
