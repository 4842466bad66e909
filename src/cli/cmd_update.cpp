// hoofline-cli update: the normal update of accumulated data (option 1) for the specs the
// race kind flags ask for, from the download log or from a given date.
#include <iostream>

#include "cli/accumulated_flow.h"
#include "cli/command_registry.h"

namespace hoofline::cli {
namespace {

struct UpdateArgs {
    std::string from;
    ConsoleOptions console;
};

const CommandRegistration registration{
    "update", "Update accumulated data (option 1) for the specs of the race kind flags",
    [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
        auto args = std::make_shared<UpdateArgs>();
        sub.add_option("--from", args->from, "yyyymmdd: update from this date instead of the download log")
            ->check([](const std::string& v) {
                return v.size() == 8 && v.find_first_not_of("0123456789") == std::string::npos
                           ? std::string()
                           : std::string("not a yyyymmdd date");
            });
        addConsoleOptions(sub, args->console);
        return [args, &global]() {
            ConsoleHost host(std::cerr, args->console.verbose, args->console.yes ? MessageAnswer::Yes : MessageAnswer::No);
            auto context = openDownloadContext(global, host, true);
            if (!context)
                return 1;
            std::optional<std::string> from;
            if (!args->from.empty())
                from = args->from;
            return runAccumulatedFlow(*context, host, updateSpecs(context->settings), 1, from);
        };
    }};

} // namespace
} // namespace hoofline::cli
