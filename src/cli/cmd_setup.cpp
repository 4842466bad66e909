// hoofline-cli setup: sets up accumulated data, every spec of an update (option 4) or the
// items named (option 3, as the item buttons of the download window).
#include <iostream>

#include "cli/accumulated_flow.h"
#include "cli/command_registry.h"
#include "acquire/download_log.h"

namespace hoofline::cli {
namespace {

struct SetupArgs {
    std::vector<std::string> specs;
    ConsoleOptions console;
};

const CommandRegistration registration{
    "setup", "Set up accumulated data: all specs of an update (option 4), or the named items (option 3)",
    [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
        auto args = std::make_shared<SetupArgs>();
        sub.add_option("SPEC", args->specs, "Data specs: RACE DIFN BLDN SLOP YSCH HOSN HOYU SNPN")
            ->check(CLI::IsMember(std::vector<std::string>(kLogDataSpecs.begin(), kLogDataSpecs.end())));
        addConsoleOptions(sub, args->console);
        return [args, &global]() {
            ConsoleHost host(std::cerr, args->console.verbose, args->console.yes ? MessageAnswer::Yes : MessageAnswer::No);
            auto context = openDownloadContext(global, host, true);
            if (!context)
                return 1;
            if (args->specs.empty())
                return runAccumulatedFlow(*context, host, updateSpecs(context->settings), 4, std::nullopt);
            return runAccumulatedFlow(*context, host, args->specs, 3, std::nullopt);
        };
    }};

} // namespace
} // namespace hoofline::cli
