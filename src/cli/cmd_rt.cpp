// hoofline-cli rt: fetches one real-time data spec for a date or race key and files it with
// the flash profile (odds into their series files).
#include <iostream>

#include "acquire/jv_odds.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "cli/option_checks.h"

namespace hoofline::cli {
namespace {

struct RtArgs {
    std::string spec;
    std::string key;
    bool all = false;
};

} // namespace

CommandInfo rtCommand()
{
    return CommandInfo{"rt", "Fetch one real-time data spec (0B11 .. 0B42) for a date or race key",
                       [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
                           auto args = std::make_shared<RtArgs>();
                           sub.add_option("SPEC", args->spec, "Real-time data spec, e.g. 0B12 or 0B31")->required();
                           sub.add_option("KEY", args->key, "yyyymmdd, or yyyymmdd + course + race (12 digits)")
                               ->required()
                               ->check(digitsOfLength({8, 12}, "not a date or race key"));
                           sub.add_flag("--all", args->all, "File every record, whatever the flash kind flags");
                           return downloadCommand(
                               sub, global,
                               [args](DownloadContext& context, ConsoleHost& host) {
                                   JvOdds engine(*context.link, host, context.settings);
                                   engine.JvOpen(args->spec, args->key, args->all ? 1 : 0);
                                   // An error of the open stays in panel 1 (nothing to read leaves it empty).
                                   const DownloadRequest& request = engine.request();
                                   const bool failed = request.failed() || host.errors() > 0;
                                   host.endLine();
                                   std::cout << args->spec << " " << args->key << ": " << request.counts().recordsFiled
                                             << " records filed" << (failed ? ", failed" : "") << "\n";
                                   return failed ? 1 : 0;
                               },
                               AfterDownload::DatabaseExport);
                       }};
}

} // namespace hoofline::cli
