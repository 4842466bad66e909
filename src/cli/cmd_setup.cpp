// hoofline-cli setup: sets up accumulated data, every spec of an update (option 4) or the
// items named (option 3, as the item buttons of the download window).
#include "acquire/download_log.h"
#include "cli/accumulated_flow.h"
#include "cli/commands.h"
#include "views/download/download_flow.h"

namespace hoofline::cli {
namespace {

} // namespace

CommandInfo setupCommand()
{
    return CommandInfo{
        "setup", "Set up accumulated data: all specs of an update (option 4), or the named items (option 3)",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            auto specs = std::make_shared<std::vector<std::string>>();
            sub.add_option("SPEC", *specs, "Data specs: RACE DIFN BLDN SLOP YSCH HOSN HOYU SNPN")
                ->check(CLI::IsMember(std::vector<std::string>(kLogDataSpecs.begin(), kLogDataSpecs.end())));
            return downloadCommand(
                sub, global,
                [specs](DownloadContext& context, ConsoleHost& host) {
                    if (specs->empty())
                        return runAccumulatedFlow(context, host, updateDataSpecs(context.settings.raceKinds), 4,
                                                  std::nullopt);
                    return runAccumulatedFlow(context, host, *specs, 3, std::nullopt);
                },
                AfterDownload::DatabaseExport);
        }};
}

} // namespace hoofline::cli
