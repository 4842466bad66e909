// hoofline-cli meetings: fetches this week's race list (Jvinfo.txt in the program folder).
#include <iostream>

#include "acquire/jv_race.h"
#include "base/app_paths.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "cli/option_checks.h"

namespace hoofline::cli {
namespace {

} // namespace

CommandInfo meetingsCommand()
{
    return CommandInfo{
    "meetings", "Fetch this week's race list into Jvinfo.txt",
    [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
        auto today = std::make_shared<std::string>();
        sub.add_option("--today", *today, "yyyymmdd taken as today (default: the system date)")
            ->check(yyyymmddCheck());
        return downloadCommand(sub, global, [today](DownloadContext& context, ConsoleHost& host) {
            const std::filesystem::path list = RaceListFilePath(context.programFolder);
            JvRACE engine(*context.link, host, list, today->empty() ? todayText() : *today);
            engine.JvOpen();
            const bool failed = engine.request().failed();
            std::cout << engine.races() << " races in " << list.string() << (failed ? ", failed" : "") << "\n";
            return failed ? 1 : 0;
        });
    }};
}

} // namespace hoofline::cli
