// hoofline-cli meetings: fetches this week's race list (Jvinfo.txt in the program folder).
#include <fstream>
#include <iostream>
#include <set>

#include "acquire/jv_race.h"
#include "base/app_paths.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "cli/option_checks.h"

namespace hoofline::cli {
namespace {

// The races of the list. It holds every version of a race's record published so far (special
// registration, race card, result), so each race counts once, by its key: year, date,
// course, meeting, day and race number (bytes 12 to 27).
std::size_t racesInList(const std::filesystem::path& list)
{
    std::ifstream in(list, std::ios::binary);
    std::set<std::string> keys;
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 27 && line.compare(0, 2, "RA") == 0)
            keys.insert(line.substr(11, 16));
    return keys.size();
}

} // namespace

CommandInfo meetingsCommand()
{
    return CommandInfo{"meetings", "Fetch this week's race list into Jvinfo.txt",
                       [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
                           auto today = std::make_shared<std::string>();
                           sub.add_option("--today", *today, "yyyymmdd taken as today (default: the system date)")
                               ->check(yyyymmddCheck());
                           return downloadCommand(sub, global, [today](DownloadContext& context, ConsoleHost& host) {
                               const std::filesystem::path list = raceListFilePath(context.programFolder);
                               JvRACE engine(*context.link, host, list, today->empty() ? todayText() : *today);
                               engine.JvOpen();
                               const bool failed = engine.request().failed();
                               host.endLine();
                               std::cout << racesInList(list) << " races (" << engine.races() << " race records) in "
                                         << list.string() << (failed ? ", failed" : "") << "\n";
                               return failed ? 1 : 0;
                           });
                       }};
}

} // namespace hoofline::cli
