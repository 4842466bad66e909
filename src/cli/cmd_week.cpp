// hoofline-cli week: fetches one weekly data spec (option 2) and files it with the real-time
// race profile; "RACE" also rewrites this week's race list.
#include <iostream>

#include "acquire/jv_race.h"
#include "acquire/jv_toku.h"
#include "base/app_paths.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "views/download/download_flow.h"

namespace hoofline::cli {
namespace {

struct WeekArgs {
    std::string spec;
    std::string from;
};

} // namespace

CommandInfo weekCommand()
{
    return CommandInfo{
        "week", "Fetch this week's data of one spec (RACE, TOKU, TCVN, RCVN) into the store",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            auto args = std::make_shared<WeekArgs>();
            sub.add_option("SPEC", args->spec, "Weekly data spec")
                ->required()
                ->check(CLI::IsMember({"RACE", "TOKU", "TCVN", "RCVN"}));
            sub.add_option("--from", args->from, "From-time yyyymmddhhmmss (default: this year's 1 January)");
            return downloadCommand(
                sub, global,
                [args](DownloadContext& context, ConsoleHost& host) {
                    const std::string from = args->from.empty() ? yearStartTime(todayText()) : args->from;
                    JvTOKU engine(*context.link, context.settings, raceListFilePath(context.programFolder));
                    engine.JvOpen(from, args->spec, 2, host);
                    const DownloadRequest& request = engine.request();
                    host.endLine();
                    std::cout << args->spec << ": " << request.counts().recordsFiled << " records filed"
                              << (request.failed() ? ", failed" : "") << "\n";
                    return request.failed() ? 1 : 0;
                },
                AfterDownload::DatabaseExport);
        }};
}

} // namespace hoofline::cli
