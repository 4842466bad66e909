// hoofline-cli meetings: fetches this week's race list (Jvinfo.txt in the program folder).
#include <iostream>

#include "acquire/jv_race.h"
#include "app/app_paths.h"
#include "cli/command_registry.h"
#include "cli/download_context.h"

namespace hoofline::cli {
namespace {

struct MeetingsArgs {
    std::string today;
    ConsoleOptions console;
};

const CommandRegistration registration{
    "meetings", "Fetch this week's race list into Jvinfo.txt",
    [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
        auto args = std::make_shared<MeetingsArgs>();
        sub.add_option("--today", args->today, "yyyymmdd taken as today (default: the system date)")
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
            const std::filesystem::path list = RaceListFilePath(context->programFolder);
            JvRACE engine(*context->link, host, list, args->today.empty() ? todayText() : args->today);
            engine.JvOpen();
            std::cout << engine.races() << " races in " << list.string() << (engine.failed() ? ", failed" : "")
                      << "\n";
            return engine.failed() ? 1 : 0;
        };
    }};

} // namespace
} // namespace hoofline::cli
